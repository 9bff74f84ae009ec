// The shared behaviour of every screen: opening, the first frame, the
// fade-in, the touch lock, the guide's one button and closing.
#include <gtest/gtest.h>

#include "canvas/TouchInput.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "objects/GameFixture.h"
#include "screens/GameUI.h"
#include "screens/ScreenStub.h"
#include "screens/UI_Skill.h"
#include "shell/SceneLayer.h"

namespace {

// Uses the skill screen as a sample to check what `GameUI` gives its screens. A test opens it as
// the HUD does, then moves it on by hand: `drawUI` and `doKey` for the frames of the fade,
// `Games::run` for touches with the lock. What was drawn is judged by the number of nodes in the
// frame layer, the rest by flags on the screen, the game and the display. Some of that state is
// static, so tests set the values they rely on.
class ScreenFramework : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        // The screen object is shared through `getInstance`, so it is pointed at this test's game
        // and display.
        status = UI_Skill::getInstance(g);
        status->games = g;
        status->catdisp = disp;
    }

    // A screen that is still a stub, opened as the HUD opens its screens.
    void openStatus() {
        // The cover switches the game status and the resolution first; the screen's own set-up and
        // the fade follow.
        GameUI::openingCover(g, GS_UI_SKILL);
        GameUI::nDrawClass = 2;
        status->initSkill();
        status->openingFade(150);
    }

    size_t frameNodes() {
        eng::Node* frame = getSceneLayer(LAYER_FRAME);
        // A layer that does not exist counts as empty.
        return frame ? frame->getChildrenCount() : 0;
    }
    void clearFrame() {
        if (eng::Node* frame = getSceneLayer(LAYER_FRAME)) frame->removeAllChildren();
    }
    // Touches are handed over as one packed number, here for the middle of the close button.
    int closeTouch() { return packTouch(ScreenStub::closeX(), ScreenStub::closeY()); }

    Games* g = nullptr;
    UI_Skill* status = nullptr;
};

TEST_F(ScreenFramework, FirstFrameEmptyThenSixTickFadeThenTheScreen) {
    openStatus();
    EXPECT_EQ(g->getStatus(), GS_UI_SKILL);
    EXPECT_EQ(g->isUIOpen, 1);
    EXPECT_EQ(disp->nScreenWidth, 854);   // the screen resolution of a 1140-wide world
    ASSERT_EQ(status->isLoading, 1);

    GTW::Graphics* gr = GTW::Graphics::getInstanceGraphics();
    // Nodes stay in the layer until removed, so it is emptied before a draw whose output is
    // counted.
    clearFrame();
    status->drawUI(gr, GS_UI_SKILL);
    EXPECT_EQ(frameNodes(), 0u) << "the first frame draws nothing";
    EXPECT_EQ(status->isLoading, 0);

    // The back key is ignored while the background fades in.
    for (int tick = 0; tick < 5; ++tick) {
        status->doKey(KEY_BACK, 0, 0);
        clearFrame();
        status->drawUI(gr, GS_UI_SKILL);
        EXPECT_GT(frameNodes(), 0u) << "the background fades in, tick " << tick;
        EXPECT_EQ(status->isFadeIn, 1) << "tick " << tick;
    }
    // The fade starts at 150 and gains 20 a tick, so five ticks give 250. The sixth would reach
    // 270 and is held at 255, which ends the fade.
    EXPECT_EQ(status->nFadeAlpha, 250);
    // This key comes before the sixth draw, so it is still ignored; the one sent after that draw
    // closes the screen.
    status->doKey(KEY_BACK, 0, 0);
    status->drawUI(gr, GS_UI_SKILL);
    EXPECT_EQ(status->isFadeIn, 0) << "opaque after six ticks";
    EXPECT_EQ(status->nFadeAlpha, 255);
    EXPECT_EQ(g->getStatus(), GS_UI_SKILL);

    status->doKey(KEY_BACK, 0, 0);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(ScreenFramework, TouchLockIgnoresASecondTouchForSevenTicks) {
    openStatus();
    // Loading and fade are skipped, so only the touch lock can hold back the close button.
    status->isLoading = 0;
    status->isFadeIn = 0;
    g->nTouchDelay = 0;
    const int elsewhere = packTouch(300, 300);

    g->run(0, elsewhere);   // taken, nothing under it: the lock starts
    EXPECT_EQ(g->nTouchDelay, 8);
    for (int tick = 1; tick <= 2; ++tick) g->run(0, 0);
    // The ignored touch must not restart the lock; if it did, the touch at tick 8 would be refused
    // as well.
    g->run(0, closeTouch());   // three ticks after the first
    EXPECT_EQ(g->getStatus(), GS_UI_SKILL) << "a touch while the lock runs is ignored";
    for (int tick = 4; tick <= 7; ++tick) g->run(0, 0);
    // The lock loses one per tick: 8 is down to 1 after seven ticks, and the eighth is free to
    // take a touch.
    g->run(0, closeTouch());   // eight ticks after the first
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(ScreenFramework, ExitRestoresReturnStatusResolutionAndDrawClass) {
    struct Case {
        int returnStatus;
    } cases[] = {{GS_PLAY}, {GS_UI_TASK}};
    for (const Case& k : cases) {
        // The exit below closes the screen, so each pass opens it anew.
        openStatus();
        disp->nGameReturnStatus = static_cast<int8_t>(k.returnStatus);
        GameUI::nUIOldStatus = 3;
        // Touch, drag and status values are made non-zero first, otherwise the zeros checked after
        // the exit would prove nothing.
        disp->nTouchX = 400;
        disp->nTouchY = 300;
        disp->nTouchX2 = 10;
        disp->nTouchCount = 2;
        disp->nDragSlot = 1;
        ASSERT_EQ(disp->nScreenWidth, 854);

        GameUI::ExitGameUI();
        EXPECT_EQ(g->getStatus(), k.returnStatus);
        EXPECT_EQ(disp->nScreenWidth, disp->nWindowWidth);
        EXPECT_EQ(disp->nScreenHeight, disp->nWindowHeight);
        EXPECT_EQ(GameUI::nDrawClass, 255);
        EXPECT_EQ(GameUI::nUIOldStatus, 0);
        EXPECT_EQ(g->isUIOpen, 0);
        EXPECT_EQ(disp->getPointer(), 0) << "the touch is forgotten";
        EXPECT_EQ(disp->getPointer2(), 0);
        EXPECT_EQ(disp->nTouchCount, 0);
        EXPECT_EQ(disp->nDragSlot, 0);
    }
}

TEST_F(ScreenFramework, GuideStepAnswersOnlyItsHundredPixelButton) {
    // It covers every point tried below and would answer 77 if the guide did not clear the old
    // rectangles before setting its own.
    disp->setPointerRect(5, 0, 0, 1000, 1000, 77);   // a rectangle left from before
    // The button reaches 50 pixels each way with its edges included: x from 350 to 450, y from 190
    // to 290. So 450 hits and 451 misses.
    const int cx = 400, cy = 240;
    struct Case {
        int x, y, code;
    } cases[] = {{cx, cy, BTN_GUIDE_NEXT},      {cx - 50, cy - 50, BTN_GUIDE_NEXT},
                 {cx + 50, cy + 50, BTN_GUIDE_NEXT}, {cx + 51, cy, 0},
                 {cx, cy - 51, 0},                {10, 10, 0}};
    for (const Case& k : cases) {
        EXPECT_EQ(status->guideCommand(cx, cy, packTouch(k.x, k.y)), k.code) << k.x << "," << k.y;
    }
    EXPECT_EQ(disp->PointerArea(10, 10), 0) << "only the guide's rectangle is set";
    // A packed touch of 0 means no finger is down.
    EXPECT_EQ(status->guideCommand(cx, cy, 0), 0);
}

TEST_F(ScreenFramework, BaseMembersAndHelpers) {
    EXPECT_EQ(status->games, g);
    EXPECT_EQ(status->nFadeStep, 20);
    EXPECT_EQ(status->strButtonName[0], "装备");
    EXPECT_EQ(status->strButtonName[11], "丢弃");
    // All flags are raised first, so that the reset has something to clear.
    for (int i = 0; i < 12; ++i) status->isButtonOn[i] = 1;
    status->resetButton();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(status->isButtonOn[i], 0);

    // Both sides of each power of ten are tried, where the digit count changes; 0 counts as one
    // digit.
    const int digits[][2] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3},
                             {1000, 4}, {9999, 4}, {10000, 5}, {99999, 5}};
    for (const auto& d : digits) EXPECT_EQ(GameUI::CalNum(d[0]), d[1]) << d[0];
}

}  // namespace
