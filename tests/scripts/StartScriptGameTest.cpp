// The demo's scripts as a player meets them, headless from the menu: the
// first stage's start script (bars, pan, speech, the move lesson), the town
// villager's two talks and the hazards of an elite entry.
#include <cstdlib>
#include <string>

#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "engine/Display.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/GameFixture.h"
#include "objects/XPlayer.h"
#include "support/Golden.h"
#include "world/BufferMap.h"
#include "world/GameShare.h"
#include "world/Weather.h"

namespace {

class DemoScripts : public GameFixture {
protected:
    void newGameFromTheMenu() {
        startNewGameFromTheMenu();
        ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
        // Past the attack and skill lessons, which would otherwise hold the input over the speech.
        disp->isAttackUnlocked = disp->isSkillUnlocked = 1;
    }
    static Games* g() { return disp->games; }
    static std::string shownLine() {
        return Dialog::strInfo && !Dialog::strInfo->empty() ? Dialog::strInfo->at(0) : std::string();
    }
    // Passes speech lines by tapping the box until the scripts are done.
    void passLines(int limit = 80) {
        for (int i = 0; i < limit && g()->getStatus() == GS_SCRIPT; ++i) {
            if (Dialog::strInfo) {
                tap(570, 600);
                continue;
            }
            for (int f = 0; f < 5; ++f) {
                engine.step(1);
                if (disp->isUiAnimeOn) bannerSet = disp->nUiAnimeId;
            }
        }
    }
    int bannerSet = -1;   // the overlay animation set seen while passing lines
    // Talks to NPC number 1 of the map, as the hero's talk key will.
    void talkToVillager() {
        XObj* villager = nullptr;
        for (int i = 0; i < g()->vecNpcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(g()->vecNpcs->elementAt(i));
            if (o && o->state && o->state[8] == 1) villager = o;
        }
        ASSERT_NE(villager, nullptr);
        villager->runTrigger(TK_TALK);
    }
    void enter(int map, int col, int row) {
        disp->nEntryMap = map;
        disp->nEntryCol = col;
        disp->nEntryRow = row;
        disp->nEntryDir = 0;
        startLoad(3);
        ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
        ASSERT_EQ(g()->nCurMap, map);
    }
};

TEST_F(DemoScripts, ANewGamePlaysTheStartScriptAndReachesPlay) {
    newGameFromTheMenu();
    // The bars open, then the camera pans over the stage toward the hut.
    ASSERT_TRUE(stepUntil([] { return g()->nCameraX >= 664; }, 300));
    EXPECT_EQ(g()->getStatus(), GS_SCRIPT);
    EXPECT_EQ(g()->bufferMap->nBarHeight, 40);
    expectMatchesGolden(engine.screenshot(), "scripts_start_pan");

    // The scout speaks with a portrait.
    ASSERT_TRUE(stepUntil([] { return shownLine().find("Monsters gather") == 0; }, 300));
    EXPECT_EQ(Dialog::getInstance(g())->strSpeaker, "Scout");
    EXPECT_NE(Dialog::getInstance(g())->pPicture, nullptr);
    engine.step(10);
    expectMatchesGolden(engine.screenshot(), "scripts_start_speech");

    passLines();
    EXPECT_EQ(g()->getStatus(), GS_PLAY);
    // Panned back to the hero, bars closing, the move lesson started.
    EXPECT_LE(std::abs(g()->nCameraX - g()->player->attrs[0]), 47);
    EXPECT_EQ(g()->bufferMap->isBarsOpening, 0);
    EXPECT_EQ(bannerSet, 62);   // the banner played before the lesson
    EXPECT_EQ(disp->isMoveGuideSeen, 1);
    EXPECT_EQ(g()->isGuideInputLock, 1);
}

TEST_F(DemoScripts, TheVillagerGivesGoldOnceThenOffersTheStage) {
    newGameFromTheMenu();
    passLines();
    enter(1, 8, 10);
    const int gold = disp->nGold;
    talkToVillager();
    ASSERT_TRUE(stepUntil([] { return shownLine() == "Welcome, traveller."; }, 60));
    tap(570, 600);
    ASSERT_TRUE(stepUntil([] { return shownLine().find("Take 500 gold") == 0; }, 60));
    Dialog::getInstance(g())->doKey(KEY_CONFIRM, 0);   // yes
    ASSERT_TRUE(stepUntil([] { return g()->getStatus() == GS_PLAY; }, 60));
    EXPECT_EQ(disp->nGold, gold + 500);
    EXPECT_EQ(g()->getSetNPCStatus(-1, 1, 0, false), 2);

    // The second talk differs and sends the hero to the stage through the loading screen.
    talkToVillager();
    ASSERT_TRUE(stepUntil([] { return shownLine().find("The first stage waits") == 0; }, 60));
    tap(570, 600);
    ASSERT_TRUE(stepUntil([] { return shownLine().find("Go to the first stage") == 0; }, 60));
    Dialog::getInstance(g())->doKey(KEY_CONFIRM, 0);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_LOADING; }, 30));
    EXPECT_EQ(disp->nEntryMap, 3);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
    EXPECT_EQ(g()->nCurMap, 3);
    EXPECT_EQ(disp->nGold, gold + 500);
}

// An elite entry of the first stage brings up to three hazards; one that
// meets the hero takes 7 % of his maximum HP.
TEST_F(DemoScripts, AnEliteEntryShowsHazardsThatHurt) {
    newGameFromTheMenu();
    passLines();
    disp->nStageMode = 1;   // elite, until stage select sets it
    srand48(5);
    enter(3, 3, 6);
    ASSERT_GT(g()->nWeatherCount, 0);
    // Put the hazards in view in a row beside the hero, then take the picture.
    XPlayer* hero = g()->player;
    for (int i = 0; i < g()->nWeatherCount; ++i) {
        Weather* w = g()->weathers[i];
        ASSERT_NE(w->frames, nullptr) << "hazard " << i << " has its class";
        w->nX = hero->attrs[0] + 150 + 120 * i;
        w->nY = hero->attrs[1];
    }
    passLines();
    engine.step(2);
    expectMatchesGolden(engine.screenshot(), "scripts_elite_hazards");

    hero->stats[1] = 1000;
    hero->stats[0] = 1000;
    hero->nHurtWait = 0;
    Weather* w = g()->weathers[0];
    w->nType = 10;   // standing still on the hero
    w->nX = hero->attrs[0];
    w->nY = hero->attrs[1];
    short box[4];
    w->getRect(box);
    ASSERT_TRUE(hero->hitObj(box));
    w->run();
    EXPECT_EQ(hero->stats[0], 930);
}

}  // namespace
