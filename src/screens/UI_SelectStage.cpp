#include "screens/UI_SelectStage.h"

#include "screens/ScreenStub.h"

UI_SelectStage* UI_SelectStage::getInstance(Games* game) {
    static UI_SelectStage* instance = new UI_SelectStage(game);
    return instance;
}

void UI_SelectStage::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_SelectStage::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Stages"); }
