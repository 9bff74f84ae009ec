#include "screens/UI_EndlessMode.h"

#include "screens/ScreenStub.h"

UI_EndlessMode* UI_EndlessMode::getInstance(Games* game) {
    static UI_EndlessMode* instance = new UI_EndlessMode(game);
    return instance;
}

void UI_EndlessMode::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_EndlessMode::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Challenges"); }
