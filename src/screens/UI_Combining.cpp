// Least bodies until the screen is built.
#include "screens/UI_Combining.h"

UI_Combining* UI_Combining::getInstance(Games* game) {
    static UI_Combining* instance = new UI_Combining(game);
    return instance;
}

void UI_Combining::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Combining::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_Combining::initCombine() { GameUI::nUIStatus = 0; }
