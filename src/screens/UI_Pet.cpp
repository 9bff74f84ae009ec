#include "screens/UI_Pet.h"

#include "screens/ScreenStub.h"

UI_Pet* UI_Pet::getInstance(Games* game) {
    static UI_Pet* instance = new UI_Pet(game);
    return instance;
}

void UI_Pet::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Pet::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Pets"); }
