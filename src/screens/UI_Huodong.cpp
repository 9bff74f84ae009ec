#include "screens/UI_Huodong.h"

#include "screens/ScreenStub.h"

UI_Huodong* UI_Huodong::getInstance(Games* game) {
    static UI_Huodong* instance = new UI_Huodong(game);
    return instance;
}

void UI_Huodong::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Huodong::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Events"); }
