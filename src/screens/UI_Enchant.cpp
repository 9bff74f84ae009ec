#include "screens/UI_Enchant.h"

#include "screens/ScreenStub.h"

UI_Enchant* UI_Enchant::getInstance(Games* game) {
    static UI_Enchant* instance = new UI_Enchant(game);
    return instance;
}

void UI_Enchant::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Enchant::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Enchanting"); }
