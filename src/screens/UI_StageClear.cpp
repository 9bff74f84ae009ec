/*
 * Works out, pays and records the result of a cleared stage, while the screen's own input and
 * drawing go straight to ScreenStub. checkRewards fills the grade and reward fields from the stage
 * table; StageClearRewards pays those fields and openNextStage files the grade, so both depend on
 * checkRewards having run for the same stage. initStageClear clears the doubling flag that
 * StageClearRewards reads, so it belongs at the start of a result.
 */
#include "screens/UI_StageClear.h"

#include <algorithm>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "screens/ScreenStub.h"
#include "screens/UI_SelectStage.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kVictorySound = 59;
constexpr int kStageCount = 80;
constexpr int kPetCount = 60;
constexpr int kNeverCleared = 4;
constexpr int kTicksPerSecond = 25;
constexpr int kPreviewTag = 100;

}  // namespace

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

void UI_StageClear::initStageClear() {
    isVideoGranted = 0;
    isDoubleReward = 0;
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c) return;
    c->playSound(kVictorySound);
    c->nStageEndCount += 1;
}

// Returns 0 without a canvas or game and leaves the fields of the last result as they were.
int UI_StageClear::checkRewards(int stage) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || !games) return 0;
    nBaseExp = tableInt(c->vecStage, stage, 9);
    nBaseGold = tableInt(c->vecStage, stage, 10);

    const int t = games->nStageTicks;
    nGrade = 3;
    // Runs from the slowest limit to the fastest, so the best grade reached is written last. At 25
    // ticks a second the limits are 2250, 4000 and 5750 ticks: 3000 ticks gives 2, then 1, and
    // stays 1; 5750 or more keeps 3.
    for (int g = 2; g >= 0; --g)
        if (t < gradeSeconds[g] * kTicksPerSecond) nGrade = g;

    nRewardExp = nBaseExp;
    nRewardGold = nBaseGold;
    nRewardSouls = 1;
    if (c->nStageMode == 1) {
        // The cast drops the fraction: a base of 99 gives 118.8, paid as 118.
        nRewardExp = static_cast<int>(static_cast<double>(nBaseExp) * 1.2);
        nRewardGold = static_cast<int>(static_cast<double>(nBaseGold) * 1.2);
        nRewardSouls = 2;
    }
    hasPet = 1;
    nRewardPet = tableInt(c->vecStage, stage, 23);
    strPetPieces = Catdisp::getSubString(tableText(c->vecPet, nRewardPet, 0), 0) + "pieces";

    // The stage select screen's preview object becomes the reward pet.
    UI_SelectStage* select = UI_SelectStage::getInstance(games);
    if (XObj* preview = select->previewFor(games); preview && nRewardPet >= 0 && nRewardPet < kPetCount) {
        preview->setPetDataDraw(c->petRecords[nRewardPet].nModelId, kPreviewTag);
        if (preview->sprite) {
            preview->sprite->setScale(0.5f);
            preview->sprite->setColor({255, 255, 255});
            preview->sprite->setOpacity(255);
        }
        select->startPreviewAction();
    }

    strRewardExp = std::to_string(nRewardExp);
    strRewardGold = std::to_string(nRewardGold);
    expDigits = strRewardExp;
    goldDigits = strRewardGold;
    nExpDigits = static_cast<int>(expDigits.size());
    nGoldDigits = static_cast<int>(goldDigits.size());
    return 1;
}

void UI_StageClear::StageClearRewards() {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || !games) return;
    const int m = isDoubleReward ? 2 : 1;
    if (games->player) games->player->addExp(nRewardExp * m, false);
    // Added in 64 bits so that a sum past the int range is cut to kGoldCap instead of overflowing
    // first.
    c->nGold = static_cast<int>(std::min<long long>(static_cast<long long>(c->nGold) + 1LL * nRewardGold * m, kGoldCap));
    // A pet row outside the records (a damaged table) pays no souls.
    if (nRewardPet >= 0 && nRewardPet < kPetCount) c->petRecords[nRewardPet].nSouls += nRewardSouls * m;
}

void UI_StageClear::openNextStage() {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || !games) return;
    const int s = c->nCurStage;
    const int g = nGrade;
    c->nStageTimeLeft = -1;
    if (s < 0 || s >= kStageCount) return;
    StageProgress& here = c->stageProgress[s];
    if (c->nStageMode == 0) {
        // A lower grade is better, so a replay can improve the record but not worsen it.
        if (g < here.nBestNormal) here.nBestNormal = g;
        if (s > 0) games->isResultExtra = 1;
        // A replay whose next stage is already open ends here, so isNoSave and the unlock
        // animation are set only on a first opening.
        if (s + 1 < kStageCount && c->stageProgress[s + 1].isNormalOpen) return;
        if (s == 0) c->isNoSave = 1;
        if (s == kStageCount - 1) return;
        c->stageProgress[s + 1].isNormalOpen = 1;
        UI_SelectStage::getInstance(games)->isUnlockAnim = 1;
    } else if (c->nStageMode == 1) {
        if (g < here.nBestElite) here.nBestElite = g;
        if (s == kStageCount - 1) return;
        StageProgress& next = c->stageProgress[s + 1];
        // Grades end at 3, so 4 means no normal clear yet: the next elite stage opens only if that
        // stage has been cleared in normal mode.
        if (!next.isEliteOpen && next.nBestNormal != kNeverCleared) next.isEliteOpen = 1;
    }
}
