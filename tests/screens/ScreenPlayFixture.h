#pragma once
// A screen played as a finger plays it: the screens pointed at the running
// game, taps on the anchors their frames give, the dialog's yes button.
#include <gtest/gtest.h>

#include "canvas/Catdisp.h"
#include "objects/GameFixture.h"
#include "screens/ScreenLayout.h"

class ScreenPlayFixture : public GameFixture {
protected:
    // Screens live for the whole run; each test points the one it opens at its game.
    template <typename T>
    T* screen() {
        T* s = T::getInstance(g);
        s->games = g;
        s->catdisp = disp;
        return s;
    }

    // A finger down on the point for two frames, then lifted; `settle` frames follow.
    void tap(const ScreenPoint& p, int settle) {
        ASSERT_TRUE(p.ok);
        disp->pointerPressed(p.x, p.y);
        engine.step(2);
        disp->pointerReleased(p.x, p.y);
        engine.step(settle);
    }
    void tap(const ScreenPoint& p) { tap(p, tapSettle); }
    void tap(int frame, int anchorIndex, GTW::Vector* set = nullptr) { tap(layout::anchor(frame, anchorIndex, set)); }

    // The yes button of the dialog's question.
    void answerYes() {
        short p[2] = {0, 0};
        ASSERT_TRUE(disp->Fin_getFrame(nullptr, disp->vecUI31, disp->nScreenWidth / 2, disp->nScreenHeight / 2, 5, 2,
                                       p));
        tap(ScreenPoint{p[0], p[1] - 25, true});
    }

    int tapSettle = 40;   // frames after a tap before the test looks
    Games* g = nullptr;
    XPlayer* hero = nullptr;
};
