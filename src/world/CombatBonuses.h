// The bonus sources that combat reads: the hero's passive and class bonuses,
// the battle pet, the equipment sets and the enchantments. Combat asks them
// only through these calls, so the rules stay in one place on each side.
#pragma once

class Games;
class XObj;

namespace combat {

// ---- the hero's passive and class bonuses ----
int heroAddAtk(Games* g);        // getPlayerAdditonalAtk
int heroAddDmg(Games* g);        // getPlayerAddDmg
int heroClassAtk(Games* g);      // getAddClassAtk
int heroAddDef(Games* g);        // getPlayerAdditonalDef
int heroAddCri(Games* g);        // getPlayerAdditonalCri
int heroAddCriDmg(Games* g);     // getPlayerAddCriDmg
int heroAddMiss(Games* g);       // getPlayerAdditonalMiss
int heroAddCriHurt(Games* g);    // getPlayerAdditonalCriHurt
int heroAddAnger(Games* g);      // getPlayerAdditonalAnger

// ---- the battle pet ----
int petAttack(Games* g);
int petDef(Games* g);
int petMiss(Games* g);
int petCri(Games* g);
int petCriHurt(Games* g);
int petAllStatus(Games* g);
int petSkillAttack(Games* g);
int petReflect(Games* g);
int petInstantKill(Games* g);

// ---- equipment sets ----
int suitAttack(Games* g);
int suitCriRate(Games* g);
int suitHpDrain(Games* g);
int suitStunRate(Games* g);
int suitCriDmg(Games* g);
int suitSkillDmg(Games* g);
int suitDropGoldRate(Games* g);
int suitItemDropRate(Games* g);
int suitPetAtk(Games* g);
int suitAtkAfterDmg(Games* g);
int suitBurstDmg(Games* g);
int suitBigSkillTriple(Games* g);
int suitResetCd(Games* g);
int suitBossCut(Games* g);
int suitReflect(Games* g);

// ---- enchantments ----
int enchantValue(Games* g, int stat);   // calcFmValue
int enchantStatus(Games* g);            // the running enchant status (0 none)
int enchantStatusAtk(Games* g);         // getFmStatusAtk
double enchantLowHealthBonus(Games* g); // getDmgHurtAdd

// ---- the hero's reactions ----
void heroZoomOut(Games* g);             // playerZoomOut
void heroDie(Games* g);                 // the hero's destory
void heroAddCard(Games* g, int card);   // addCard(card, 0, 1)
void heroInitCardSkill(Games* g, int row, bool burst);   // initCardSkill

// ---- stage results (the result screens) ----
void prepareStoryResult(Games* g);      // initStageClear, checkRewards of the chosen stage
void prepareChallengeResult(Games* g);  // the challenge result, both reward flags cleared

}  // namespace combat
