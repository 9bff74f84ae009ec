#include "screens/UI_StageClearRandom.h"

#include "screens/ScreenStub.h"

UI_StageClearRandom* UI_StageClearRandom::getInstance(Games* game) {
    static UI_StageClearRandom* instance = new UI_StageClearRandom(game);
    return instance;
}

void UI_StageClearRandom::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_StageClearRandom::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Result"); }
