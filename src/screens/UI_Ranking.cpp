#include "screens/UI_Ranking.h"

#include "screens/ScreenStub.h"

UI_Ranking* UI_Ranking::getInstance(Games* game) {
    static UI_Ranking* instance = new UI_Ranking(game);
    return instance;
}

void UI_Ranking::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Ranking::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Ranking"); }
