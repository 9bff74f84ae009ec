// The spawn set-up word of a map-entry script: the source monster takes its
// group and level for the stage and enters the fight (or waits hidden).
#include "canvas/Catdisp.h"
#include "objects/XObj.h"
#include "world/GameShare.h"
#include "world/Games.h"

namespace {

constexpr int kMonsterKind = 2;
constexpr int kBossRank = 3;

}  // namespace

void GameShare::spawnSetup(GameShare* record, uint32_t word) {
    Games* g = pGames;
    XObj* o = record ? record->pSource : nullptr;
    Catdisp* c = g ? g->catdisp : nullptr;
    if (!o || !o->state || o->stateCount() <= kObjStateLight || !c) return;
    const int levelKind = static_cast<int>((word >> 13) & 1);
    const int field = static_cast<int>((word >> 2) & 0x7FF);
    const int level = field == 0 ? g->nCurMap : field - 1;
    const int dir = static_cast<int>(word & 3);
    if (c->nChallengeMode != 0) {
        // Challenge rooms bring their monsters in through their own spawner.
        o->state[13] = static_cast<int8_t>(record->nScriptIndex);
        o->setLevel(levelKind, level, 0, false);
        return;
    }
    o->state[13] = static_cast<int8_t>(record->nScriptIndex);
    o->setLevel(levelKind, level, 0, false);
    if (c->nStageTimeLimit > 0) c->nStageTimeLeft = c->nStageTimeLimit * 30;
    if (o->nKind != kMonsterKind) {
        o->setAction(dir, dir, 0, false);
        return;
    }
    if (o->state[27] == kBossRank) ++c->nBossCount;
    o->setAction(dir, dir, 96, false);
    ++c->nScriptKillCount;
    ++c->nRemainMonsters;
    g->isSkipMapStart = 1;
    if (c->nStageKind == 1 && c->nStageTimeLimit > 0) c->nStageTimeLeft = c->nStageTimeLimit * 30;
}
