// Least bodies until the screen is built.
#include "screens/UI_WareHouse.h"

UI_WareHouse* UI_WareHouse::getInstance(Games* game) {
    static UI_WareHouse* instance = new UI_WareHouse(game);
    return instance;
}

void UI_WareHouse::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_WareHouse::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
