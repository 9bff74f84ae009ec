/*
 * Runs a two-step tutorial whose progress is kept on the hero, so it carries over between ticks
 * and screens. A positive nGuideDelay holds step 0 in Waiting without laying a button.
 */
#include "screens/StageResultGuide.h"

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

namespace stageResultGuide {

Step run(GameUI& screen, int packedTouch) {
    Games* g = screen.games;
    Catdisp* c = screen.catdisp;
    XPlayer* hero = g ? g->player : nullptr;
    if (!c || !hero || !hero->isGuideStageClear) return Step::NotRunning;
    if (hero->nGuideStep == 0 && hero->nGuideDelay <= 0) {
        // Old rectangles go first, so that none of them can take a touch meant for the full-screen
        // button.
        Catdisp::ClearPointerRect();
        c->setPointerRect(0, 0, 0, c->nScreenWidth, c->nScreenHeight, BTN_GUIDE_NEXT);
        if (packedTouch && screen.commandAt(packedTouch) == BTN_GUIDE_NEXT) ++hero->nGuideStep;
    } else if (hero->nGuideStep == 1) {
        const ScreenPoint p = layout::anchor(11, 1);
        if (screen.guideCommand(p.x, p.y, packedTouch) == BTN_GUIDE_NEXT) {
            g->isGuideInputLock = 0;
            // Clearing the flag makes later ticks return NotRunning, so Ended is reported once.
            hero->isGuideStageClear = 0;
            hero->nGuideStep = -1;
            return Step::Ended;
        }
    }
    return Step::Waiting;
}

}  // namespace stageResultGuide
