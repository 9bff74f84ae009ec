#include "screens/UI_WareHouse.h"

#include "screens/ScreenStub.h"

UI_WareHouse* UI_WareHouse::getInstance(Games* game) {
    static UI_WareHouse* instance = new UI_WareHouse(game);
    return instance;
}

void UI_WareHouse::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_WareHouse::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Revive"); }
