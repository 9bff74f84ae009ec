// The stage select and the challenges as a player meets them: from the menu
// into a game, the story mode's grid, a stage's information, the team and the
// start; the stage cleared and collected, and the next stage unlocking on the
// next opening; the material challenge chosen, started and collected; a tower
// death given up to the tower result and collected.
#include <gtest/gtest.h>

#include "objects/GameFixture.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_EndlessMode.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_StageClearRandom.h"
#include "screens/UI_WareHouse.h"
#include "support/Golden.h"

namespace {

class StageFlow : public GameFixture {
protected:
    void tapAnchor(GTW::Vector* set, int frame, int px, int py, int k) {
        short p[2] = {0, 0};
        ASSERT_TRUE(disp->Fin_getFrame(nullptr, set, px, py, frame, k, p)) << "frame " << frame << " anchor " << k;
        tap(p[0], p[1]);
    }
    void tapCentre(GTW::Vector* set, int frame, int k) {
        tapAnchor(set, frame, disp->nScreenWidth / 2, disp->nScreenHeight / 2, k);
    }
    void followGame(Games* g) {
        for (GameUI* s : std::initializer_list<GameUI*>{UI_SelectStage::getInstance(g), UI_StageClear::getInstance(g),
                                                        UI_EndlessMode::getInstance(g), UI_StageClearRandom::getInstance(g),
                                                        UI_WareHouse::getInstance(g)}) {
            s->games = g;
            s->catdisp = disp;
        }
    }
    // Opens a screen as the HUD's command does in town (where the home sets are loaded).
    template <class Screen, class Init>
    void open(Games* g, Screen* s, int status, Init init) {
        disp->loadHomeUI();
        GameUI::openingCover(g, status);
        init();
        s->openingFade(255);
    }
    void newGame() {
        toMenu();
        engine.step(10);
        tap(850, 490);
        engine.step(20);
        tap(677, 415);
        ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
        followGame(disp->games);
    }
    // The stage's start brings its monsters in and ends its story view, as the
    // first stage's opening would; the world then plays.
    void intoPlay(Games* g) {
        g->reflashNpcs();
        g->player->isStoryView = 0;
        g->isSkipMapStart = 0;
        g->setStatus(GS_PLAY);
        engine.step(2);
    }
    void revealResult(Games* g) {
        g->isResultShown = 1;
        g->nResultFlash = 32;
        g->nResultFlashRepeats = 3;
        ASSERT_TRUE(stepUntil([g] { return g->nResultFlashRepeats == 0 && g->nResultFlash == 0; }, 400));
        engine.step(2);
    }
};

TEST_F(StageFlow, StoryStageChosenPlayedCollectedAndTheNextOneUnlocks) {
    newGame();
    Games* g = disp->games;
    XPlayer* hero = g->player;
    UI_SelectStage* select = UI_SelectStage::getInstance(g);
    for (int& s : disp->nBattlePet) s = -1;
    open(g, select, GS_UI_SELECT_STAGE, [&] { select->initStage(); });
    engine.step(10);
    ASSERT_EQ(g->getStatus(), GS_UI_SELECT_STAGE);
    EXPECT_EQ(select->nLatestStage, 0);
    expectMatchesGolden(engine.screenshot(), "stage_grid");

    tapCentre(disp->vecUI59, 7, 15);
    ASSERT_EQ(select->nPanel, 1);
    EXPECT_EQ(select->nSelectedStage, 0);
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "stage_information");

    tapCentre(disp->vecUI59, 2, 19);
    ASSERT_EQ(select->nPanel, 2);
    tapCentre(disp->vecUI59, 3, 17);
    EXPECT_EQ(disp->nBattlePet[0], select->teamCandidates[0]);
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "stage_team");

    tapCentre(disp->vecUI59, 3, 9);
    EXPECT_EQ(disp->nCurStage, 0);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    EXPECT_NE(g->getStatus(), GS_UI_SELECT_STAGE);
    EXPECT_EQ(g->nCurMap, disp->nEntryMap);
    intoPlay(g);

    // The last monster falls: cleared and collected on the hero's panel.
    const int gold = disp->nGold, pet = Catdisp::vecGetSetData(disp->vecStage, 0, 23, 0, nullptr, false);
    const int souls = disp->petRecords[pet].nSouls;
    const int exp = hero->nExp[0], level = hero->getCurrentFakeLevel();
    UI_StageClear* clear = UI_StageClear::getInstance(g);
    clear->initStageClear();
    clear->checkRewards(select->nSelectedStage);
    revealResult(g);
    const int collect = clear->isVideoOffered && !clear->isVideoGranted ? 5 : 8;
    tapAnchor(disp->vecUI2, 42, disp->nScreenWidth, disp->nScreenHeight / 2, collect);
    ASSERT_EQ(g->isResultMenu, 1);
    EXPECT_EQ(disp->nGold, gold + clear->nRewardGold);
    EXPECT_EQ(disp->petRecords[pet].nSouls, souls + 1);
    EXPECT_TRUE(hero->nExp[0] == exp + clear->nRewardExp || hero->getCurrentFakeLevel() > level);
    EXPECT_EQ(disp->stageProgress[1].isNormalOpen, 1);
    EXPECT_EQ(select->isUnlocking, 1);

    // The next opening: the marker on stage 0, then the unlock moves it to stage 1.
    g->isResultMenu = 0;
    open(g, select, GS_UI_SELECT_STAGE, [&] { select->initStage(); });
    EXPECT_EQ(select->nLatestStage, 0);
    engine.step(70);
    EXPECT_EQ(select->isUnlocking, 0);
    EXPECT_EQ(select->nLatestStage, 1);
}

TEST_F(StageFlow, MaterialChallengeAndTowerResult) {
    newGame();
    Games* g = disp->games;
    XPlayer* hero = g->player;
    UI_EndlessMode* modes = UI_EndlessMode::getInstance(g);
    for (StageProgress& p : disp->stageProgress) p.isNormalOpen = 0;
    disp->stageProgress[0].isNormalOpen = 1;
    disp->nChallengeTries3 = 2;
    open(g, modes, GS_UI_ENDLESS_MODE, [&] { modes->initEndlessMode(); });
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "challenge_modes_locked");

    tapCentre(disp->vecUI46, 0, 19);
    ASSERT_EQ(modes->nState, 3);
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "challenge_material_difficulties");
    tapCentre(disp->vecUI46, 1, 20);
    ASSERT_EQ(modes->nState, 5);
    tapCentre(disp->vecUI59, 3, 9);
    EXPECT_GE(disp->nEntryMap, 146);
    EXPECT_LE(disp->nEntryMap, 150);
    EXPECT_EQ(disp->nChallengeChoice, 3);
    // The demo has no challenge maps: the room is played on the first stage's map.
    disp->nEntryMap = 3;
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    ASSERT_EQ(disp->nChallengeMode, 3);
    ASSERT_EQ(disp->nChallengeLevel, 0);
    intoPlay(g);

    // The last monster falls: the material result, collected on the hero's panel.
    const int gold = disp->nGold, diamonds = disp->nDiamond;
    auto goodsCount = [hero](int id) { return int(hero->goodsSlots[id + hero->nSpecialItemCount][2]); };
    ASSERT_GT(hero->nGoodsSlotCount, 23 + hero->nSpecialItemCount);
    int before[4];
    for (int k = 0; k < 4; ++k) before[k] = goodsCount(20 + k);
    UI_StageClearRandom* result = UI_StageClearRandom::getInstance(g);
    result->initStageClear();
    result->isLoading = 0;
    EXPECT_EQ(result->nRewardExp, 2500);
    revealResult(g);
    const int collect = result->isVideoOffered && !result->isVideoGranted ? 5 : 8;
    tapAnchor(disp->vecUI2, 42, disp->nScreenWidth, disp->nScreenHeight / 2, collect);
    EXPECT_EQ(disp->nGold, gold + 5000);
    EXPECT_EQ(disp->nDiamond, diamonds + 5);
    EXPECT_EQ(disp->nChallengeTries3, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(goodsCount(20 + k), before[k] + result->nMaterialCount) << "goods " << 20 + k;
    EXPECT_GE(result->nMaterialCount, 5);
    EXPECT_LE(result->nMaterialCount, 9);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));

    // A tower death on floor 6 given up: the tower result, collected.
    disp->nChallengeMode = 1;
    disp->nChallengeLevel = 0;
    disp->bestFloor[0] = 2;
    g->nChallengeFloor = 6;
    UI_WareHouse* death = UI_WareHouse::getInstance(g);
    open(g, death, GS_UI_WAREHOUSE, [&] { death->isLoading = 0; });
    g->nTouchDelay = 0;
    death->doKey(-7, GS_UI_WAREHOUSE, 0);
    ASSERT_EQ(g->getStatus(), GS_UI_STAGE_CLEAR_RANDOM);
    EXPECT_EQ(result->nRewardGold, 720);
    EXPECT_EQ(disp->bestFloor[0], 5);
    ASSERT_TRUE(stepUntil([g] { return g->nResultFlashRepeats == 0 && g->nResultFlash == 0; }, 400));
    engine.step(2);
    expectMatchesGolden(engine.screenshot(), "tower_result");
    const int goldBefore = disp->nGold;
    tapCentre(disp->vecUI2, 51, 15);
    EXPECT_EQ(disp->nGold, goldBefore + 720);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(disp->nChallengeChoice, 0);
}

}  // namespace
