// Least bodies until the screen is built.
#include "screens/UI_Goods.h"

UI_Goods* UI_Goods::getInstance(Games* game) {
    static UI_Goods* instance = new UI_Goods(game);
    return instance;
}

void UI_Goods::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Goods::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_Goods::initGoods() { GameUI::nUIStatus = 0; }
