#include "screens/UI_Goods.h"

#include "screens/ScreenStub.h"

UI_Goods* UI_Goods::getInstance(Games* game) {
    static UI_Goods* instance = new UI_Goods(game);
    return instance;
}

void UI_Goods::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Goods::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Bag"); }
