// Least bodies until the screen is built.
#include "screens/UI_Huodong.h"

UI_Huodong* UI_Huodong::getInstance(Games* game) {
    static UI_Huodong* instance = new UI_Huodong(game);
    return instance;
}

void UI_Huodong::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Huodong::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
