// Least forms of the hero operations the tutorial guide calls, until the hero
// is built.
#include "canvas/Catdisp.h"
#include "objects/XPlayer.h"

int XPlayer::getPlayerAdditonalBaoQiTimer() { return 0; }

void XPlayer::drawAttribute(GTW::Graphics* g, int x, int y, std::string& text) {
    if (disp) disp->drawString(g, x, y, text, false, nullptr, 14, 12, 255);
}
