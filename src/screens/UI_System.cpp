/*
 * Runs the options screen: a touch or key becomes one command code, which doKey uses to switch
 * sound or music, quit the game or close the screen. The switches live in Catdisp, and drawUI
 * reads them there to place its marks. doKey rebuilds the touch rectangles on each touch from
 * anchors of the same frame that drawUI draws, so picture and touch areas move together.
 */
#include "screens/UI_System.h"

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "screens/ScreenLayout.h"
#include "shell/PlatformHooks.h"
#include "world/Games.h"

namespace {

constexpr int kFrame = 62, kMarkFrame = 64, kMarkPiece = 19;
constexpr int kQuit = 102, kSound = 104, kMusic = 103, kSpareA = 105, kSpareB = 106, kSpareC = 107;
constexpr int kClickSound = 57;
const char* const kSupportLines[2] = {"Switch music and sound here.", "The main menu keeps your save."};

}  // namespace

UI_System* UI_System::getInstance(Games* game) {
    static UI_System* instance = new UI_System(game);
    return instance;
}

void UI_System::initSystem() {
    if (games) games->nTouchDelay = 0;
    nUILayer = 1;
    hasExtraButton = static_cast<uint8_t>(getFlag(0));
}

void UI_System::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    // Cleared before any early return, so no rectangle of another screen or of the last tick stays
    // active.
    Catdisp::ClearPointerRect();
    if (!games || !catdisp || tickOpening()) return;
    int code = key;
    if (packedTouch != 0) {
        // This screen acts on every touch, whatever the touch lock says.
        games->nTouchDelay = 8;
        layout::rectAt(0, layout::anchor(kFrame, 1), 170, 60, KEY_BACK);
        layout::rectAt(1, layout::anchor(kFrame, 2), 170, 60, kQuit);
        layout::rectAt(2, layout::anchor(kFrame, 10), 40, 40, kSound);
        layout::rectAt(3, layout::anchor(kFrame, 11), 40, 40, kMusic);
        layout::rectAt(4, layout::anchor(kFrame, 7), 60, 60, kSpareA);
        layout::rectAt(5, layout::anchor(kFrame, 6), 60, 60, kSpareB);
        layout::rectAt(6, layout::anchor(kFrame, 13), 60, 60, kSpareC);
        code = commandAt(packedTouch);
    }
    if (code != 0) catdisp->playSound(kClickSound);
    switch (code) {
    case KEY_BACK:
        games->isUIOpen = 0;
        ExitGameUI();
        return;
    case kQuit: games->quitGame(); break;
    case kSound:
        catdisp->isSoundOn = catdisp->isSoundOn ? 0 : 1;
        games->nTouchDelay = 8;
        break;
    case kMusic:
        // Both playSound calls run with isMusicOn set: the flag falls after the call that ends the
        // music and rises before the one that starts it.
        if (catdisp->isMusicOn) {
            catdisp->playSound(-1, -1);
            catdisp->isMusicOn = 0;
        } else {
            catdisp->isMusicOn = 1;
            catdisp->playSound(0, -1);
        }
        games->nTouchDelay = 8;
        break;
    // These two only renew the touch delay; kSpareC has no case and falls to default, though all
    // three still play the click.
    case kSpareA:
    case kSpareB: games->nTouchDelay = 8; break;
    default: break;
    }
    catdisp->clearKey();
    Catdisp::ClearPointerRect();
}

void UI_System::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp) return;
    if (isLoading || isFadeIn) {
        // Opened over the world (no background class) the fade shows nothing of its own.
        if (nDrawClass != 255) {
            drawOpening(g, nDrawClass);
        } else {
            // isLoading ends at once, while isFadeIn waits until nFadeAlpha is above 254; until
            // both are 0 the options are left undrawn.
            isLoading = 0;
            if (nFadeAlpha > 254) isFadeIn = 0;
        }
        return;
    }
    for (int p = 0; p <= 12; ++p) layout::piece(g, kFrame, p);
    if (hasExtraButton) layout::piece(g, kFrame, 14);
    // Marks an option that is on, at anchors 10 and 11, the same ones the touch areas of sound and
    // music use.
    auto mark = [&](int anchorIndex) {
        const ScreenPoint a = layout::anchor(kFrame, anchorIndex);
        if (a.ok) layout::pieceAt(g, nullptr, a.x, a.y, kMarkFrame, kMarkPiece);
    };
    if (catdisp->isMusicOn) mark(11);
    if (catdisp->isSoundOn) mark(10);
    const ScreenPoint t = layout::anchor(kFrame, 3);
    if (t.ok) {
        catdisp->draw5DString(kSupportLines[0], t.x - 200, t.y + 30, g, layout::kBrown, 0,
                              GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
        catdisp->draw5DString(kSupportLines[1], t.x - 200, t.y + 70, g, layout::kBrown, 0,
                              GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    }
}
