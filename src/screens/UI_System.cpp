// Least bodies until the screen is built.
#include "screens/UI_System.h"

UI_System* UI_System::getInstance(Games* game) {
    static UI_System* instance = new UI_System(game);
    return instance;
}

void UI_System::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_System::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
