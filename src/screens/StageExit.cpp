/*
 * Starts load type 3 from step 0 for the home map, closes the screen and then reports the current
 * stage as failed. Without a player the target is kTownMap; without a canvas nothing happens.
 */
#include "screens/StageExit.h"

#include "canvas/Catdisp.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "shell/BaseSence.h"
#include "world/Games.h"

namespace stageExit {

void goHome(Games* game) {
    Catdisp* c = game ? game->catdisp : nullptr;
    if (!c) return;
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    c->nLoadType = 3;
    c->getLoadingPicture();
    c->nEntryMap = game->player ? game->player->getReturnHomeMapId() : kTownMap;
    c->nEntryCol = 8;
    c->nEntryRow = 16;
    c->nEntryDir = 1;
    c->loadHomeUI();
    GameUI::ExitGameUI();
    game->isUIOpen = 0;
    ++c->nStageEndCount;
    c->nChallengeChoice = 0;
    c->nChallengeDifficulty = 0;
    BaseSence::umengStageFail(c->nCurStage);
}

}  // namespace stageExit
