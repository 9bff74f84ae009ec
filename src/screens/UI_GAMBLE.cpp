#include "screens/UI_GAMBLE.h"

#include "screens/ScreenStub.h"

UI_GAMBLE* UI_GAMBLE::getInstance(Games* game) {
    static UI_GAMBLE* instance = new UI_GAMBLE(game);
    return instance;
}

void UI_GAMBLE::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_GAMBLE::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Gacha"); }
