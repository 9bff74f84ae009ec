// Least bodies until the screen is built.
#include "screens/UI_Ranking.h"

UI_Ranking* UI_Ranking::getInstance(Games* game) {
    static UI_Ranking* instance = new UI_Ranking(game);
    return instance;
}

void UI_Ranking::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Ranking::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
