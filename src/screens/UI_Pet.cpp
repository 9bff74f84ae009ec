// Least bodies until the screen is built.
#include "screens/UI_Pet.h"

UI_Pet* UI_Pet::getInstance(Games* game) {
    static UI_Pet* instance = new UI_Pet(game);
    return instance;
}

void UI_Pet::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Pet::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_Pet::initPet() {}
