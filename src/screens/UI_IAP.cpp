// Least bodies until the screen is built.
#include "screens/UI_IAP.h"

UI_IAP* UI_IAP::getInstance(Games* game) {
    static UI_IAP* instance = new UI_IAP(game);
    return instance;
}

void UI_IAP::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_IAP::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
