#include "screens/UI_Pause.h"

#include "screens/ScreenStub.h"

UI_Pause* UI_Pause::getInstance(Games* game) {
    static UI_Pause* instance = new UI_Pause(game);
    return instance;
}

void UI_Pause::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Pause::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Pause"); }
