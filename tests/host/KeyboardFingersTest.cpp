// The keyboard's fingers: the direction keys hold the joystick pushed their
// way and the battle keys hold their buttons, as ordinary touches; input
// scripts name their fingers.
#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/Catdisp.h"
#include "engine/Node.h"
#include "host/HeadlessRunner.h"
#include "host/InputScript.h"
#include "host/KeyboardFingers.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

using namespace host;

namespace {

TEST(InputScript, FingersNumberTheirTouches) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(parseInputScript("at 1 press finger 1 design 10 20\nat 2 tap finger 9 5 6\nat 3 drag 7 8\n", s, error))
        << error;
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].finger, 1);
    EXPECT_TRUE(s.commands[0].designUnits);
    EXPECT_EQ(s.commands[1].finger, 9);
    EXPECT_EQ(s.commands[2].finger, 0) << "no finger named: finger 0";
    EXPECT_EQ(s.commands[3].finger, 9) << "the tap's release keeps its finger";
    for (const char* bad : {"press finger 10 1 2\n", "press finger x 1 2\n", "press finger 1\n"}) {
        EXPECT_FALSE(parseInputScript(bad, s, error)) << bad;
        EXPECT_EQ(error, std::string("line 1: 'press' wants [finger N] X Y (or design X Y)"));
    }
}

TEST(KeyboardFingers, DirectionKeysHoldTheJoystickAndBattleKeysTheirButtons) {
    HeadlessConfig config;
    config.frameWidth = 1140;
    config.frameHeight = 640;
    config.saveDir = ::testing::TempDir() + "arpg-keys/";
    std::filesystem::create_directories(config.saveDir);
    HeadlessRunner runner(config);
    ASSERT_TRUE(runner.ok());
    runner.step(4);
    ASSERT_NE(disp, nullptr);
    // Straight into a new game, past the logo.
    if (eng::Node* top = getSceneLayer(LAYER_TOP)) top->removeAllChildren();
    disp->nCanvasStatus = CANVAS_LOADING;
    disp->nLoadStep = 0;
    disp->nLoadType = 1;
    disp->getLoadingPicture();
    for (int i = 0; i < 600 && disp->nCanvasStatus != CANVAS_GAME; ++i) runner.step(1);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    XPlayer* hero = disp->games->player;
    ASSERT_NE(hero, nullptr);
    disp->isAttackUnlocked = 1;
    // The first lessons are over: the guide no longer holds the input.
    hero->isGuideMove = hero->isGuideAttack = hero->isGuideSkill = hero->isGuideBurst = 0;
    hero->nGuideStep = -1;
    disp->games->isGuideInputLock = 0;
    // The stage holds the hero until its monsters have appeared.
    disp->games->reflashNpcs();
    runner.step(1);
    for (int i = 0; i < 600 && disp->games->isSkipMapStart; ++i) runner.step(1);
    ASSERT_EQ(disp->games->isSkipMapStart, 0);
    for (int i = 0; i < 600 && disp->games->getStatus() != GS_PLAY; ++i) runner.step(1);
    for (int i = 0; i < 600 && !hero->isGuideAttack; ++i) runner.step(1);
    // The attack lesson that starts now is taken as done.
    hero->isGuideAttack = 0;
    hero->nGuideStep = -1;
    disp->games->isGuideInputLock = 0;

    KeyboardFingers keys(runner.session());
    keys.keyDown(FingerKey::Right);
    runner.step(1);
    EXPECT_EQ(hero->nJoyDirKey, 106);
    keys.keyDown(FingerKey::Up);
    runner.step(1);
    EXPECT_EQ(hero->nJoyDirKey, 246) << "up and right together push up-right";
    keys.keyDown(FingerKey::Attack);
    runner.step(1);
    EXPECT_EQ(hero->nTouchCmd, 105) << "attack held while walking";
    EXPECT_EQ(hero->nJoyDirKey, 246) << "the joystick stays held";
    keys.keyUp(FingerKey::Attack);
    runner.step(1);
    EXPECT_EQ(hero->nTouchCmd, 0);
    keys.keyUp(FingerKey::Up);
    keys.keyUp(FingerKey::Right);
    runner.step(1);
    EXPECT_EQ(hero->nJoyDirKey, -1) << "the joystick is let go";
    EXPECT_EQ(hero->nJoyState, 255);
}

}  // namespace
