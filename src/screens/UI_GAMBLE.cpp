// Least bodies until the screen is built.
#include "screens/UI_GAMBLE.h"

UI_GAMBLE* UI_GAMBLE::getInstance(Games* game) {
    static UI_GAMBLE* instance = new UI_GAMBLE(game);
    return instance;
}

void UI_GAMBLE::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_GAMBLE::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_GAMBLE::initGambel() {}
