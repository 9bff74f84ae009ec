#include "screens/UI_Status.h"

#include "screens/ScreenStub.h"

UI_Status* UI_Status::getInstance(Games* game) {
    static UI_Status* instance = new UI_Status(game);
    return instance;
}

void UI_Status::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Status::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Status"); }

int UI_Status::getGoldXidianValue() const {
    const long price = 100L * nTrainingsBought + 100;
    return static_cast<int>(price > 30000 ? 30000 : price);
}
