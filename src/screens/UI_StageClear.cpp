#include "screens/UI_StageClear.h"

#include "screens/ScreenStub.h"

UI_StageClear* UI_StageClear::getInstance(Games* game) {
    static UI_StageClear* instance = new UI_StageClear(game);
    return instance;
}

void UI_StageClear::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_StageClear::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Result"); }

void UI_StageClear::StageClearRewards() {}
void UI_StageClear::openNextStage() {}
