// The soft-key captions of the front end and the screens.
#include "gtw/Graphics.h"
#include "screens/GameUI.h"

void GameUI::drawCommand(GTW::Graphics* g, const char* left, const char* right, int x, int y, int colour,
                         int width) {
    if (!g) return;
    g->setGsize(30);
    if (left && *left) g->drawString(left, x, y - 2, colour, GTW::ANCHOR_BOTTOM | GTW::ANCHOR_LEFT, 255);
    if (right && *right) g->drawString(right, width - x, y - 2, colour, GTW::ANCHOR_BOTTOM | GTW::ANCHOR_RIGHT, 255);
    g->resetGsize();
}
