// Least bodies until the screen is built.
#include "screens/UI_Status.h"

UI_Status* UI_Status::getInstance(Games* game) {
    static UI_Status* instance = new UI_Status(game);
    return instance;
}

void UI_Status::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Status::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_Status::initStatus() { GameUI::nUILayer = 1; }

int UI_Status::getGoldXidianValue() const {
    const long price = 100L * nTrainingsBought + 100;
    return static_cast<int>(price > 30000 ? 30000 : price);
}
