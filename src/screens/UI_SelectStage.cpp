#include "screens/UI_SelectStage.h"

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "engine/Node.h"
#include "objects/XObj.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "screens/ScreenStub.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_WareHouse.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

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

XObj* UI_SelectStage::previewFor(Games* game) {
    if (!game) return stagePreview;
    // The preview is never deleted; a new running game (tests) gets its own.
    if (!stagePreview || stagePreview->games != game) {
        stagePreview = new XObj(game);
        stagePreview->init(true);
    }
    return stagePreview;
}

void UI_SelectStage::startPreviewAction() {
    if (!stagePreview) return;
    if (stagePreview->state) stagePreview->state[6] = 0;
    if (stagePreview->sprite) stagePreview->sprite->setAction(1);
    stagePreview->setVisible(false);
}

void UI_SelectStage::removePreview() {
    if (!stagePreview || !stagePreview->sprite) return;
    if (eng::Node* panel = getSceneLayer(LAYER_PANEL)) panel->removeChild(stagePreview->sprite, true);
    stagePreview->sprite = nullptr;
}

void UI_SelectStage::enterStage(int stage, int mode) {
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    if (!c || !g) return;
    c->isStageOver = 0;
    g->nStageTicks = 0;
    g->isUIOpen = 0;
    GameUI::ExitGameUI();

    const int map = tableInt(c->vecStage, stage, 1);
    const int col = tableInt(c->vecStage, stage, 2);
    const int row = tableInt(c->vecStage, stage, 3);
    const int dir = tableInt(c->vecStage, stage, 14);
    c->AutoSave();

    XPlayer* hero = g->player;
    if (hero && hero->stats && hero->attrs) {
        hero->stats[0] = hero->stats[1];
        hero->attrs[4] = 0;
        hero->isBurst = 0;
        hero->nBurstCharges = 0;
        hero->nBurstTime = 0;
        hero->nBurstTicks = 0;
    }

    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    GameUI::ExitGameUI();
    c->nLoadType = 3;
    c->nEntryMap = map;
    c->nEntryCol = col;
    c->nEntryRow = row;
    c->nEntryDir = dir;
    c->nStageMode = mode;
    c->nCurStage = stage;
    c->isBagFullAsked = 0;
    c->nPotionsLeft = 1;
    c->getLoadingPicture();

    XPet* pet = g->pet;
    c->hasPetRevive = pet && pet->addPlayerRevival() > 0 ? 1 : 0;
    const int hpBonus = pet ? pet->addPlayerHP() : 0;
    if (hero && hero->stats && hpBonus > 0) {
        hero->stats[1] += hpBonus;
        hero->stats[0] = hero->stats[1];
    }
    if (hero && hero->bonuses) {
        for (int i = 9; i <= 13; ++i) hero->bonuses[i] = 0;
        hero->nInvincible = 0;
    }
    BaseSence::umengStageStart(stage);
    c->nGameReturnStatus = 0;
    c->nShortcutReturnStatus = 0;
    if (c->canGetRewardVideo()) {
        UI_StageClear::getInstance(g)->isVideoOffered = 1;
        UI_WareHouse::getInstance(g)->isVideoOffered = 1;
    }
    c->nChallengeChoice = 0;
    c->nChallengeDifficulty = 0;
    g->isResultShown = 0;
    g->isResultMenu = 0;
    if (c->nStageEndCount >= 2) {
        c->nStageEndCount = 0;
        BaseSence::addIntershow();
    }
}
