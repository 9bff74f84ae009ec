/*
 * Copies maximum HP into current HP and clears attrs[4] and the burst fields; a hero without stats
 * or attrs stays unchanged.
 */
#include "screens/StageEntryHero.h"

#include "objects/XPlayer.h"

void readyHeroForStage(XPlayer* hero) {
    if (!hero || !hero->stats || !hero->attrs) return;
    hero->stats[0] = hero->stats[1];
    hero->attrs[4] = 0;
    hero->isBurst = 0;
    hero->nBurstCharges = 0;
    hero->nBurstTime = 0;
    hero->nBurstTicks = 0;
}
