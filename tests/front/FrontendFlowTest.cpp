// The front end driven as a person would: the logo, the main menu, the
// save-slot and hero pages and the start of a load, with screenshots of the
// software renderer compared against goldens; the button timing; the slot
// rules; and the back key in every front-end status and in play.
#include <gtest/gtest.h>

#include <functional>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Pause.h"
#include "shell/JavaBridge.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "support/Golden.h"
#include "support/LaunchedGame.h"
#include "world/Games.h"

namespace {

class Frontend : public LaunchedGameTest {
protected:
    void SetUp() override {
        JavaBridge::registerVoidMethod("exit_game", [this] { ++quits; });
        LaunchedGameTest::SetUp();
    }
    void TearDown() override {
        LaunchedGameTest::TearDown();
        JavaBridge::registerVoidMethod("exit_game", nullptr);
    }

    // Straight to the menu's buttons, without waiting through the logo.
    void toMenu() {
        engine.step(4);  // two ticks and the first paint passes
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_LOGO_SCENE);
        disp->nCanvasStatus = CANVAS_MENU;
        disp->nMenuSubStatus = 0;
    }
    // A tap between two ticks: pressed and lifted, then one tick.
    void touch(int x, int y) {
        disp->pointerPressed(x, y);
        disp->pointerReleased(x, y);
        disp->run();
    }
    int quits = 0;
};

TEST_F(Frontend, LogoMenuSlotPageHeroPageAndTheLoadBegins) {
    engine.step(60);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_LOGO_SCENE);
    eng::Node* top = getSceneLayer(LAYER_TOP);
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->getChildByTag(1), nullptr);
    expectMatchesGolden(engine.screenshot(), "front_logo");

    // The menu opens exactly when the logo's timeline ends, and the logo is gone.
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus != CANVAS_LOGO_SCENE; }));
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_MENU);
    EXPECT_EQ(disp->nMenuSubStatus, 3);
    EXPECT_EQ(disp->nMenuIntroFrames, 24);
    engine.step(1);
    EXPECT_EQ(top->getChildrenCount(), 0u);

    ASSERT_TRUE(stepUntil([] { return disp->nMenuSubStatus == 0; }));
    engine.step(10);
    expectMatchesGolden(engine.screenshot(), "front_menu");

    // All slots empty: the start button opens the hero page for slot 0.
    tap(850, 490);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    EXPECT_EQ(disp->nSelectPage, 1);
    EXPECT_EQ(disp->nSaveSlot, 0);
    engine.step(20);
    expectMatchesGolden(engine.screenshot(), "front_hero");

    // Back shows the slot page; slot 0 is empty, so slot 1 is chosen.
    tap(47, 45);
    ASSERT_EQ(disp->nSelectPage, 0);
    EXPECT_EQ(disp->nSaveSlot, 1);
    engine.step(10);
    expectMatchesGolden(engine.screenshot(), "front_slots");

    // An empty slot opens the hero page; the second hero, then confirm.
    tap(227, 195);
    ASSERT_EQ(disp->nSelectPage, 1);
    EXPECT_EQ(disp->nSaveSlot, 0);
    engine.step(4);
    tap(97, 350);
    EXPECT_EQ(disp->nHeroChoice, 1);
    tap(677, 415);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(disp->nLoadType, 1);
    EXPECT_EQ(getSceneLayer(LAYER_MAP_EFFECT)->getChildrenCount(), 0u) << "the sparkles go with the hero page";
}

TEST_F(Frontend, StartButtonActsOnTheSecondTickAfterTheLift) {
    toMenu();
    disp->pointerPressed(850, 490);
    for (int i = 0; i < 5; ++i) disp->run();
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_MENU) << "held down: nothing yet";
    EXPECT_EQ(disp->isMenuPressed, 1);
    disp->pointerReleased(850, 490);
    disp->run();
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_MENU) << "the lifted finger is delivered once more";
    disp->run();
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
}

TEST_F(Frontend, StartButtonActsOnTheFirstTickTheFingerIsOffTheButtons) {
    toMenu();
    disp->pointerPressed(850, 490);
    disp->run();
    disp->pointerPressed(570, 250);  // the newest touch is the one delivered
    disp->run();
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
}

TEST_F(Frontend, MusicSwitchSavesTheSettingsAtOnce) {
    toMenu();
    ASSERT_EQ(disp->isMusicOn, 1);
    disp->pointerPressed(200, 570);
    disp->pointerReleased(200, 570);
    disp->run();
    disp->run();
    disp->run();
    EXPECT_EQ(disp->isMusicOn, 0);
    const std::vector<uint8_t> file =
        eng::FileUtils::getInstance()->getFileData(eng::FileUtils::getInstance()->getWritablePath() + "gameSet");
    ASSERT_EQ(file.size(), 409600u);
    EXPECT_EQ(file[0], 0);
}

TEST_F(Frontend, SlotRulesWithSlotZeroEmptyAndSlotOneInUse) {
    toMenu();
    useSlot(1, 0, 125);
    disp->doSelect(0, 0);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    EXPECT_EQ(disp->nSelectPage, 0);
    EXPECT_EQ(disp->nSaveSlot, 1);

    // Touch slot 0 (empty): the hero page opens for it, hero 0 chosen.
    touch(227, 195);
    EXPECT_EQ(disp->nSelectPage, 1);
    EXPECT_EQ(disp->nSaveSlot, 0);
    EXPECT_EQ(disp->nHeroChoice, 0);
    disp->run();  // the page becomes ready on the next tick
    ASSERT_EQ(disp->isHeroPageReady, 1);
    // Touching the chosen hero again changes nothing; back returns with slot 1 chosen.
    touch(97, 200);
    EXPECT_EQ(disp->nHeroChoice, 0);
    touch(47, 45);
    EXPECT_EQ(disp->nSelectPage, 0);
    EXPECT_EQ(disp->nSaveSlot, 1);

    // A touch on the chosen slot in use loads it.
    touch(227, 345);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(disp->nLoadType, 2);
}

TEST_F(Frontend, SlotLabelsFromDamagedSummariesDrawWithoutCrashing) {
    toMenu();
    useSlot(0, -1, 125);  // a label in use over an empty summary
    useSlot(1, 7, 9999);
    disp->doSelect(0, 0);
    disp->nSaveSlot = 0;
    engine.step(3);
    disp->nSaveSlot = 1;
    engine.step(3);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
}

TEST_F(Frontend, BackKeyQuitsInEveryFrontEndStatus) {
    disp->handleAndroidExit();
    EXPECT_EQ(quits, 0) << "start-up ignores the back key";
    disp->run();
    disp->run();
    for (int status : {CANVAS_LOGO_SCENE, CANVAS_MENU, CANVAS_ABOUT, CANVAS_SELECT_PLAYER, CANVAS_LOADING}) {
        quits = 0;
        disp->nCanvasStatus = static_cast<int8_t>(status);
        disp->handleAndroidExit();
        EXPECT_EQ(quits, 1) << "status " << status;
    }
}

TEST_F(Frontend, BackKeyInPlayAndInScreens) {
    disp->run();
    disp->run();
    Games* g = disp->games;
    ASSERT_NE(g, nullptr);
    disp->nCanvasStatus = CANVAS_GAME;
    struct Case {
        const char* what;
        int map, status;
        bool asks;
        int statusAfter;
    };
    const Case cases[] = {
        {"play in town 1", 1, GS_PLAY, true, GS_PLAY},
        {"play in town 2", 2, GS_PLAY, true, GS_PLAY},
        {"play on a stage", 5, GS_PLAY, false, GS_UI_PAUSE},
        {"crafting screen", 5, GS_UI_COMBINING, true, GS_UI_COMBINING},
    };
    for (const Case& c : cases) {
        g->nCurMap = static_cast<int16_t>(c.map);
        g->getSetStatus(STATUS_GAME, c.status, true);
        disp->handleAndroidExit();
        Dialog* dialog = Dialog::getInstance(g);
        EXPECT_EQ(dialog->isOpen(), c.asks) << c.what;
        if (dialog->isOpen()) {
            EXPECT_EQ((*Dialog::strInfo)[0], "Back to main menu?") << c.what;
            dialog->resetDialog();
        }
        EXPECT_EQ(g->getSetStatus(STATUS_GAME, 0, false), c.statusAfter) << c.what;
        EXPECT_EQ(quits, 0) << c.what;
    }
    EXPECT_EQ(disp->nGameReturnStatus, GS_PLAY);

    // In the pause menu it presses resume; in the bag it presses back.
    g->getSetStatus(STATUS_GAME, GS_UI_PAUSE, true);
    disp->handleAndroidExit();
    EXPECT_EQ(UI_Pause::getInstance(g)->nLastKey, 2);
    g->getSetStatus(STATUS_GAME, GS_UI_GOODS, true);
    disp->handleAndroidExit();
    EXPECT_EQ(UI_Goods::getInstance(g)->nLastKey, -7);

    // While the guide holds the input nothing happens.
    g->isGuideInputLock = 1;
    g->getSetStatus(STATUS_GAME, GS_PLAY, true);
    g->nCurMap = 5;
    disp->handleAndroidExit();
    EXPECT_EQ(g->getSetStatus(STATUS_GAME, 0, false), GS_PLAY);
    g->isGuideInputLock = 0;
}

TEST_F(Frontend, LeavingAGameShowsTheMenuAtOnceWithoutTheHero) {
    disp->run();
    disp->run();
    disp->games->player = new XPlayer();
    disp->nCanvasStatus = CANVAS_GAME;
    disp->nMenuSubStatus = 0;
    disp->leaveGame();  // the hero goes with the game
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_MENU);
    EXPECT_EQ(disp->nMenuSubStatus, 0);
    EXPECT_EQ(disp->games->player, nullptr);
    EXPECT_EQ(disp->games->bufferMap, nullptr);
    EXPECT_EQ(disp->games->nCurMap, -1);
    EXPECT_GT(Catdisp::uiFrameCount(disp->vecUI3), 0) << "the menu's sets are loaded again";
}

}  // namespace
