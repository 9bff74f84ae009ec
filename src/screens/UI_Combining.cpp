#include "screens/UI_Combining.h"

#include "screens/ScreenStub.h"

UI_Combining* UI_Combining::getInstance(Games* game) {
    static UI_Combining* instance = new UI_Combining(game);
    return instance;
}

void UI_Combining::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Combining::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Crafting"); }
