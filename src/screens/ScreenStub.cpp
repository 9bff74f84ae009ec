#include "screens/ScreenStub.h"

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"

namespace ScreenStub {

namespace {

constexpr int kCloseSize = 80;
constexpr int kOpenSound = 57;

Catdisp* canvasOf(GameUI& screen) { return screen.catdisp ? screen.catdisp : disp; }

// Screens opened over the world keep the background class their opener left
// (255 from play); those draw the plain panel instead.
int backgroundOf() { return GameUI::nDrawClass == 255 ? kPanelFrame : GameUI::nDrawClass; }

}  // namespace

int closeX() { return disp ? disp->nScreenWidth - 60 : 0; }
int closeY() { return 60; }

void doKey(GameUI& screen, int key, int packedTouch) {
    if (screen.tickOpening()) return;
    Catdisp* c = canvasOf(screen);
    const int code = screen.touchCommand(key, packedTouch, [&] {
        if (c) c->setPointerRect(0, closeX() - kCloseSize / 2, closeY() - kCloseSize / 2, kCloseSize, kCloseSize,
                                 KEY_BACK);
    });
    if (code == 0) {
        if (c) c->clearKey();
        return;
    }
    if (c) c->playSound(kOpenSound);
    if (code == KEY_BACK) GameUI::ExitGameUI();
    screen.endTick();
}

void drawUI(GameUI& screen, GTW::Graphics* g, const char* title) {
    const int background = backgroundOf();
    if (screen.drawOpening(g, background)) return;
    Catdisp* c = canvasOf(screen);
    if (!c || !g) return;
    c->drawUI(g, c->vecUI60, closeX(), closeY(), kCloseFrame, -1, nullptr, 255, 0);
    // The screens' own backgrounds carry their names; the plain panel does not.
    if (background != kPanelFrame) return;
    g->setGsize(30);
    g->drawString(title, c->nScreenWidth / 2, 60, 0xFFFFFF, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER, 255);
    g->resetGsize();
}

}  // namespace ScreenStub
