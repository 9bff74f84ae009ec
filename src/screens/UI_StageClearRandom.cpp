/*
 * Pays the experience and gold of a finished challenge from fields that must be set beforehand,
 * and passes the screen's input and drawing on to ScreenStub.
 */
#include "screens/UI_StageClearRandom.h"

#include "canvas/Catdisp.h"
#include "objects/XPlayer.h"
#include "screens/ScreenStub.h"
#include "world/Games.h"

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

void UI_StageClearRandom::initStageClear() {
    isVideoGranted = 0;
    isDoubleReward = 0;
}

// Reads isDoubleReward, which initStageClear clears, so that call has to come before the flag is
// set. Each call pays again: 50 experience doubled adds 100.
void UI_StageClearRandom::StageClearRewards() {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || !games) return;
    const int m = isDoubleReward ? 2 : 1;
    if (games->player) games->player->addExp(nRewardExp * m, false);
    c->nGold += nRewardGold * m;   // the challenge payout is not capped
}
