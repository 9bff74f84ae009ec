// Combat's one door to the bonus sources: the hero's passive getters, the
// battle pets (summed from the pet records, asked through the pet object),
// the equipment sets and the enchantments.
#include "world/CombatBonuses.h"

#include "objects/EnchantHandler.h"
#include "objects/EquipSuit.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_StageClearRandom.h"

namespace combat {

namespace {
XPlayer* hero(Games* g) { return g ? g->player : nullptr; }
// The pet is handed out as const, so a query named in PET_BONUS has to be a const method of XPet.
const XPet* pet(Games* g) { return g ? g->pet : nullptr; }
// The instance is fetched anew for each question and not kept here, so there is no pointer to
// refresh when the game object changes.
EquipSuit* suit(Games* g) { return g ? EquipSuit::getInstance(g) : nullptr; }
EnchantHandler* enchant(Games* g) { return g ? EnchantHandler::getInstance(g) : nullptr; }
}  // namespace

// Each use defines one function of the combat namespace. Without a game or a hero it gives 0, so
// callers can add the result without a test of their own.
#define HERO_BONUS(name, getter) \
    int name(Games* g) {          \
        XPlayer* h = hero(g);     \
        return h ? h->getter() : 0; \
    }
// The second argument is pasted into the call as text and must match the method's spelling in
// XPlayer letter for letter. Each of the three macros is undefined after its list, so the names do
// not leak into later code.
HERO_BONUS(heroAddAtk, getPlayerAdditonalAtk)
HERO_BONUS(heroAddDmg, getPlayerAddDmg)
HERO_BONUS(heroClassAtk, getAddClassAtk)
HERO_BONUS(heroAddDef, getPlayerAdditonalDef)
HERO_BONUS(heroAddCri, getPlayerAdditonalCri)
HERO_BONUS(heroAddCriDmg, getPlayerAddCriDmg)
HERO_BONUS(heroAddMiss, getPlayerAdditonalMiss)
HERO_BONUS(heroAddCriHurt, getPlayerAdditonalCriHurt)
HERO_BONUS(heroAddAnger, getPlayerAdditonalAnger)
#undef HERO_BONUS

#define PET_BONUS(name, query)   \
    int name(Games* g) {         \
        const XPet* p = pet(g);  \
        return p ? p->query() : 0; \
    }
PET_BONUS(petAttack, addPlayerAttack)
PET_BONUS(petDef, addPlayerDef)
PET_BONUS(petMiss, addPlayerMiss)
PET_BONUS(petCri, addPlayerCri)
PET_BONUS(petCriHurt, addPlayerCriHurt)
PET_BONUS(petAllStatus, addPlayerAllSepStatus)
PET_BONUS(petSkillAttack, addPlayerSkillAttak)
PET_BONUS(petReflect, addPlayerRefelctDmg)
PET_BONUS(petInstantKill, addInstKillEnemy)
#undef PET_BONUS

#define SUIT_BONUS(name, query)   \
    int name(Games* g) {          \
        EquipSuit* s = suit(g);   \
        return s ? s->query() : 0; \
    }
SUIT_BONUS(suitAttack, addAttack)
SUIT_BONUS(suitCriRate, addCriRate)
SUIT_BONUS(suitHpDrain, addHpDrain)
SUIT_BONUS(suitStunRate, addStunRate)
SUIT_BONUS(suitCriDmg, addCriDmg)
SUIT_BONUS(suitSkillDmg, addSkillDmg)
SUIT_BONUS(suitDropGoldRate, addDropGoldRate)
SUIT_BONUS(suitItemDropRate, addItemDropRate)
SUIT_BONUS(suitPetAtk, addPetAtk)
SUIT_BONUS(suitAtkAfterDmg, addAtkafterDmg)
SUIT_BONUS(suitBurstDmg, addBaoqiDmg)
SUIT_BONUS(suitBigSkillTriple, bigSkillDmg3plus)
SUIT_BONUS(suitResetCd, resetCd)
SUIT_BONUS(suitBossCut, reduce20PecentDmg)
SUIT_BONUS(suitReflect, reflectDmg)
#undef SUIT_BONUS

int enchantValue(Games* g, int stat) {
    // The stat number goes through unchanged. CombatFormulas.cpp uses some results as plain
    // summands and stat 8 as a percentage.
    EnchantHandler* e = enchant(g);
    return e ? e->calcFmValue(stat) : 0;
}
int enchantStatus(Games* g) {
    EnchantHandler* e = enchant(g);
    return e ? e->nFmStatus : 0;
}
int enchantStatusAtk(Games* g) {
    EnchantHandler* e = enchant(g);
    return e ? e->getFmStatusAtk() : 0;
}
double enchantLowHealthBonus(Games* g) {
    EnchantHandler* e = enchant(g);
    return e ? static_cast<double>(e->getDmgHurtAdd()) : 0.0;
}

// The reactions do nothing when there is no game or no hero, so combat may call them at any time.
void heroZoomOut(Games* g) {
    if (XPlayer* h = hero(g)) h->playerZoomOut();
}
void heroDie(Games* g) {
    if (XPlayer* h = hero(g)) h->destory();
}
void heroAddCard(Games* g, int card) {
    // Only the card varies; the other two arguments are fixed for all callers of this door.
    if (XPlayer* h = hero(g)) h->addCard(card, 0, true);
}
void heroInitCardSkill(Games* g, int row, bool burst) {
    if (XPlayer* h = hero(g)) h->initCardSkill(row, burst);
}

// The result screens fill in their rewards themselves; the world only readies them.
void prepareStoryResult(Games* g) {
    if (!g) return;
    UI_StageClear* clear = UI_StageClear::getInstance(g);
    clear->games = g;
    clear->initStageClear();
    // The rewards are checked last, after initStageClear, for the stage that is selected at this
    // moment. A later change of nSelectedStage has no effect on this check.
    clear->checkRewards(UI_SelectStage::getInstance(g)->nSelectedStage);
}
// Unlike the story result, this one asks for no reward check and does not read the selected stage.
void prepareChallengeResult(Games* g) {
    if (!g) return;
    UI_StageClearRandom* result = UI_StageClearRandom::getInstance(g);
    result->games = g;
    result->initStageClear();
}

}  // namespace combat
