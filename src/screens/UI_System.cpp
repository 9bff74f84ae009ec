#include "screens/UI_System.h"

#include "screens/ScreenStub.h"

UI_System* UI_System::getInstance(Games* game) {
    static UI_System* instance = new UI_System(game);
    return instance;
}

void UI_System::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_System::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Options"); }
