// Least bodies until the screen is built.
#include "screens/UI_EndlessMode.h"

UI_EndlessMode* UI_EndlessMode::getInstance(Games* game) {
    static UI_EndlessMode* instance = new UI_EndlessMode(game);
    return instance;
}

void UI_EndlessMode::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_EndlessMode::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
