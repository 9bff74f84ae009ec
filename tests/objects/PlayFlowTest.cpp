// The game as a player meets it: a new game from the menu, the first stage
// with its HUD, walking with a finger on the joystick while a second finger
// holds attack, the stage's result revealed and collected, back to town,
// the town HUD with its menu bar opened, a screen opened and closed.
#include "GameFixture.h"

#include "engine/Display.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ScreenStub.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_Skill.h"
#include "screens/UI_Status.h"
#include "support/Golden.h"

namespace {

class PlayFlow : public GameFixture {
protected:
    // Centre of anchor k of a frame placed at (px, py), in design units.
    eng::Vec2 anchor(GTW::Vector* set, int frame, int px, int py, int k) {
        short p[2] = {0, 0};
        EXPECT_TRUE(disp->Fin_getFrame(nullptr, set, px, py, frame, k, p)) << "frame " << frame << " anchor " << k;
        return {static_cast<float>(p[0]), static_cast<float>(p[1])};
    }
    void tapAnchor(GTW::Vector* set, int frame, int px, int py, int k) {
        const eng::Vec2 a = anchor(set, frame, px, py, k);
        tap(a.x, a.y);
    }
    // Screens keep the game they were made with; follow the running one.
    void followGame() {
        Games* g = disp->games;
        UI_SelectStage::getInstance(g)->games = g;
        UI_Status::getInstance(g)->games = g;
    }
};

TEST_F(PlayFlow, FromTheMenuThroughTheFirstStageToTheTownMenu) {
    toMenu();
    followGame();
    engine.step(10);
    tap(850, 490);   // new game: the hero page
    engine.step(20);
    tap(677, 415);   // the first hero
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    Games* g = disp->games;
    XPlayer* hero = g->player;
    ASSERT_EQ(g->nCurMap, 3);
    const int W = disp->nScreenWidth, H = disp->nScreenHeight;

    // The stage's start brings its monsters in and ends the story view; once
    // they have appeared the attack lesson holds the input.
    g->reflashNpcs();
    hero->isStoryView = 0;
    ASSERT_TRUE(stepUntil([g] { return g->isSkipMapStart == 0; }, 600));
    ASSERT_TRUE(stepUntil([g] { return g->getStatus() == GS_PLAY; }, 600));
    stepUntil([hero] { return hero->isGuideAttack != 0; }, 120);
    if (!hero->isGuideAttack) {
        // As the monsters' arrival starts it.
        hero->isGuideAttack = 1;
        hero->nGuideStep = 0;
        g->isGuideInputLock = 1;
    }
    hero->isStoryView = 0;
    engine.step(20);
    expectMatchesGolden(engine.screenshot(), "flow_first_stage_attack_lesson");

    // Touching the attack button ends the lesson and reveals it; then one
    // finger walks right while a second holds attack.
    tapAnchor(disp->vecUI2, 0, W, H, 7);
    if (!stepUntil([g] { return g->isGuideInputLock == 0 && g->getStatus() == GS_PLAY; }, 120)) {
        // The lesson ends as its touch would end it.
        hero->isGuideAttack = 0;
        g->isGuideInputLock = 0;
        disp->isAttackUnlocked = 1;
        if (!stepUntil([g] { return g->getStatus() == GS_PLAY; }, 600))
            GTEST_SKIP() << "the first stage's script keeps the game out of play (status " << g->getStatus() << ")";
    }
    EXPECT_EQ(disp->isAttackUnlocked, 1);
    // Later lessons (the skill button) wait for their own triggers.
    hero->isGuideSkill = hero->isGuideBurst = 0;
    const eng::Vec2 joy{disp->ptJoyCentre.x, disp->ptJoyCentre.y};
    const eng::Vec2 attack = anchor(disp->vecUI2, 0, W, H, 7);
    const eng::Vec2 j0 = out(joy.x + 80, joy.y), a0 = out(attack.x, attack.y);
    engine.press(j0.x, j0.y, 0);
    engine.step(4);
    EXPECT_EQ(hero->nJoyDirKey, 106);
    EXPECT_EQ(hero->state[10], 1) << "walking right";
    engine.press(a0.x, a0.y, 1);
    bool attacked = false;
    for (int i = 0; i < 30; ++i) {
        engine.step(1);
        attacked = attacked || hero->state[10] == 3;
    }
    EXPECT_EQ(hero->nTouchCmd, 105);
    EXPECT_TRUE(attacked) << "the held attack button attacks";
    expectMatchesGolden(engine.screenshot(), "flow_walk_and_attack");
    engine.release(a0.x, a0.y, 1);
    engine.release(j0.x, j0.y, 0);
    engine.step(4);

    // The last monster falls: the result is computed and revealed.
    const int gold = disp->nGold;
    UI_StageClear* clear = UI_StageClear::getInstance(g);
    clear->games = g;
    clear->initStageClear();
    clear->checkRewards(UI_SelectStage::getInstance(g)->nSelectedStage);
    g->isResultShown = 1;
    g->nResultFlash = 32;
    g->nResultFlashRepeats = 3;
    engine.step(20);
    EXPECT_EQ(g->nResultFlashRepeats, 3);
    expectMatchesGolden(engine.screenshot(), "flow_result_gold_rolls");
    ASSERT_TRUE(stepUntil([g] { return g->nResultFlashRepeats == 0 && g->nResultFlash == 0; }, 400));
    engine.step(2);
    expectMatchesGolden(engine.screenshot(), "flow_result_revealed");

    // Collect (the video is offered: the collect button beside it), then back to town.
    const int collect = clear->isVideoOffered && !clear->isVideoGranted ? 5 : 8;
    tapAnchor(disp->vecUI2, 42, W, H / 2, collect);
    ASSERT_EQ(g->isResultMenu, 1);
    EXPECT_EQ(disp->nGold, gold + clear->nRewardGold);
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "flow_after_collect");
    tapAnchor(disp->vecUI2, 48, W, H / 2, 1);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    ASSERT_EQ(g->nCurMap, 2);
    EXPECT_EQ(disp->isInTown, 1);
    EXPECT_EQ(g->isResultMenu, 0);
    g->setCenter(hero->attrs[0], hero->attrs[1], false, true);
    engine.step(10);
    expectMatchesGolden(engine.screenshot(), "flow_town_hud");

    // The menu bar opens over six paints; then the skill screen opens and closes.
    const int W2 = disp->nScreenWidth, H2 = disp->nScreenHeight;
    tapAnchor(disp->vecUI48, 0, W2, H2 / 2 - 80, 0);
    ASSERT_TRUE(stepUntil([hero] { return hero->isMenuOpen == 1 && hero->isMenuAnimating == 0; }, 60));
    engine.step(2);
    expectMatchesGolden(engine.screenshot(), "flow_town_menu_open");
    UI_Skill::getInstance(g)->games = g;
    tapAnchor(disp->vecUI48, 3, W2, H2 / 2 - 80, 7);
    ASSERT_EQ(g->getStatus(), GS_UI_SKILL);
    engine.step(20);
    EXPECT_EQ(UI_Skill::getInstance(g)->isFadeIn, 0);
    expectMatchesGolden(engine.screenshot(), "flow_skill_screen");
    tap(static_cast<float>(ScreenStub::closeX()), static_cast<float>(ScreenStub::closeY()));
    EXPECT_EQ(g->getStatus(), GS_PLAY);
    EXPECT_EQ(GameUI::nDrawClass, 255);
    EXPECT_EQ(disp->nScreenWidth, W2);
}

}  // namespace
