#include "screens/UI_Talent.h"

#include "screens/ScreenStub.h"

UI_Talent* UI_Talent::getInstance(Games* game) {
    static UI_Talent* instance = new UI_Talent(game);
    return instance;
}

void UI_Talent::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Talent::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Talents"); }
