#include "screens/UI_IAP.h"

#include "screens/ScreenStub.h"

UI_IAP* UI_IAP::getInstance(Games* game) {
    static UI_IAP* instance = new UI_IAP(game);
    return instance;
}

void UI_IAP::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_IAP::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Suit store"); }
