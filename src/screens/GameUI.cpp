// Least bodies until the screen base is built.
#include "screens/GameUI.h"

#include "canvas/Catdisp.h"
#include "world/Games.h"

uint8_t GameUI::nDrawClass = 255;
uint8_t GameUI::nUIStatus = 0;
uint8_t GameUI::nUILayer = 0;
uint8_t GameUI::nUIOldStatus = 0;
uint8_t GameUI::isJieRenWu = 0;

void GameUI::ExitGameUI() {
    if (!disp || !disp->games) return;
    disp->games->getSetStatus(STATUS_GAME, disp->nGameReturnStatus, true);
    disp->nTouchX = disp->nTouchY = disp->nTouchX2 = disp->nTouchY2 = 0;
    disp->nTouchCount = 0;
    disp->nDragSlot = 0;
}

void GameUI::drawAttribute(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step) {
    if (disp) disp->drawString(g, x, y, text, false, nullptr, style, step, 255);
}
