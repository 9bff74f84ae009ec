// No bonus source answers anything until the hero's bonuses are in.
#include "world/CombatBonuses.h"

namespace combat {

// These definitions carry the same names as those in CombatBonuses.cpp, so a program can link one
// of the two sets but not both. A 0 is neutral wherever the formulas add a bonus.
int heroAddAtk(Games*) { return 0; }
int heroAddDmg(Games*) { return 0; }
int heroClassAtk(Games*) { return 0; }
int heroAddDef(Games*) { return 0; }
int heroAddCri(Games*) { return 0; }
int heroAddCriDmg(Games*) { return 0; }
int heroAddMiss(Games*) { return 0; }
int heroAddCriHurt(Games*) { return 0; }
int heroAddAnger(Games*) { return 0; }
int petAttack(Games*) { return 0; }
int petDef(Games*) { return 0; }
int petMiss(Games*) { return 0; }
int petCri(Games*) { return 0; }
int petCriHurt(Games*) { return 0; }
int petAllStatus(Games*) { return 0; }
int petSkillAttack(Games*) { return 0; }
int petReflect(Games*) { return 0; }
int petInstantKill(Games*) { return 0; }
int suitAttack(Games*) { return 0; }
int suitCriRate(Games*) { return 0; }
int suitHpDrain(Games*) { return 0; }
int suitStunRate(Games*) { return 0; }
int suitCriDmg(Games*) { return 0; }
int suitSkillDmg(Games*) { return 0; }
int suitDropGoldRate(Games*) { return 0; }
int suitItemDropRate(Games*) { return 0; }
int suitPetAtk(Games*) { return 0; }
int suitAtkAfterDmg(Games*) { return 0; }
int suitBurstDmg(Games*) { return 0; }
int suitBigSkillTriple(Games*) { return 0; }
int suitResetCd(Games*) { return 0; }
int suitBossCut(Games*) { return 0; }
int suitReflect(Games*) { return 0; }
// Neutral as a percentage too: heroTail turns stat 8 into 0 / 100 + 1, a factor of 1.0, and leaves
// the attack unchanged.
int enchantValue(Games*, int) { return 0; }
int enchantStatus(Games*) { return 0; }
int enchantStatusAtk(Games*) { return 0; }
double enchantLowHealthBonus(Games*) { return 0.0; }
// The reactions have no result to give, so callers go on as they do when there is no hero.
void heroZoomOut(Games*) {}
void heroDie(Games*) {}

}  // namespace combat
