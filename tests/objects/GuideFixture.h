#pragma once
// A new game on the first demo stage with the town menu's set loaded, the
// input free, and helpers that put a touch into the tick the guide reads.
#include "GameFixture.h"

#include "canvas/TouchInput.h"
#include "objects/XPlayer.h"

class GuideFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->player, nullptr);
        p = g->player;
        // The town menu's frames are not resident on a stage.
        disp->resLoadUI(48, disp->vecUI48, false);
        W = disp->nScreenWidth;
        H = disp->nScreenHeight;
        g->setStatus(GS_PLAY);
        g->isGuideInputLock = 0;
        p->nGuideStep = 0;
        p->nGuideDelay = 0;
        ClearPointerRectForTest();
    }

    static void ClearPointerRectForTest() { Catdisp::ClearPointerRect(); }

    // One guide tick with a finger down at (x, y), as the tick's packed touch.
    void touchTick(int x, int y) {
        disp->nTouchX = static_cast<int16_t>(x);
        disp->nTouchY = static_cast<int16_t>(y);
        disp->nTouchCount = 1;
        disp->nPointerPacked = packTouch(x, y);
        disp->runGuild();
    }
    // One guide tick without a touch.
    void idleTick() {
        disp->nPointerPacked = 0;
        disp->runGuild();
    }

    Games* g = nullptr;
    XPlayer* p = nullptr;
    int W = 0, H = 0;
};
