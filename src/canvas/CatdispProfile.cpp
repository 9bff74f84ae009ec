// The rules of the player profile: currency and the gold cap, pet values and
// levels, the quality roll, the day check and the daily reset, the feature
// switches, saving, the stage shortcut, level tiers and leaderboard entries.
#include <algorithm>
#include <string>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "save/RMSMg.h"
#include "screens/UI_Ranking.h"
#include "screens/UI_SelectStage.h"
#include "shell/BaseSence.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

// Applies the player's rules directly to the fields of Catdisp and to the records it holds. Pet
// values are derived: upgrades change the stat levels, and the getters recalculate through
// setPetAttack before they read. A new day found by isMeetDailyRewards runs into resetDailyData,
// which ends in AutoSave. AutoSave writes the game slot first and the settings after it, and
// leaves the settings alone when the slot could not be written.
constexpr int kPetCount = 60;
constexpr int kMaxPetLevel = 37;
constexpr int kMaxStatLevel = 10;

bool petIndexValid(int i) { return i >= 0 && i < kPetCount; }

}  // namespace

// Returns the gold held before the deduction, not what is left. The sum is done in 64 bits and
// stops at 0: taking 250 from 100 leaves 0 and returns 100, so the caller has to compare for
// itself whether the price was covered.
int Catdisp::reduceMoney(int amount) {
    const int before = nGold;
    const long long left = static_cast<long long>(nGold) - amount;
    nGold = left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 0x7FFFFFFF));
    return before;
}

int Catdisp::reduceDiamond(int amount) {
    const int before = nDiamond;
    const long long left = static_cast<long long>(nDiamond) - amount;
    nDiamond = left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 0x7FFFFFFF));
    return before;
}

void Catdisp::addGold(int amount) {
    const long long sum = static_cast<long long>(nGold) + amount;
    // Clamps the total to 0 through kGoldCap; gold above the cap is lost.
    nGold = static_cast<int>(std::max<long long>(0, std::min<long long>(sum, kGoldCap)));
}

// Recalculates all four combat values of the pet, not just the attack. One evolution counts as ten
// stat levels, so evolution 2 with attack level 3 multiplies the table value by 23.
void Catdisp::setPetAttack(int i) {
    if (!petIndexValid(i)) return;
    PetRecord& p = petRecords[i];
    const int e = p.nEvolve * 10;
    p.nAttack = (e + p.nAttackLv) * tableInt(vecPet, i, 14);
    // The base comes from the pet's record here, not from the table: evolution 1, level 2 and base
    // 3 give 12 * 3 * 50 = 1800.
    p.nCrit = (e + p.nCritLv) * p.nCritBase * 50;
    // Column 20 is a flat amount on top and does not grow with the level.
    p.nSkillDmg = (e + p.nSkillLv) * tableInt(vecPet, i, 7) + tableInt(vecPet, i, 20);
    p.nDefDmg = (e + p.nDefLv) * tableInt(vecPet, i, 18);
}

void Catdisp::setPetMaxLevelData(int i) {
    if (!petIndexValid(i)) return;
    PetRecord& p = petRecords[i];
    // Raises the four stat levels to 10 but leaves nLevel and nEvolve as they are; the derived
    // values are then brought up to date.
    p.nSkillLv = p.nDefLv = p.nAttackLv = p.nCritLv = kMaxStatLevel;
    setPetAttack(i);
}

// Recalculates first because an upgrade changes levels without touching the derived values. An
// index outside the pet table gives 0.
int Catdisp::getPetAttack(int i) {
    setPetAttack(i);
    return petIndexValid(i) ? petRecords[i].nAttack : 0;
}

int Catdisp::getPetCrital(int i) {
    setPetAttack(i);
    return petIndexValid(i) ? petRecords[i].nCrit : 0;
}

int Catdisp::getPetSkillDmg(int i) {
    setPetAttack(i);
    return petIndexValid(i) ? petRecords[i].nSkillDmg : 0;
}

int Catdisp::getPetDefDmg(int i) {
    setPetAttack(i);
    return petIndexValid(i) ? petRecords[i].nDefDmg : 0;
}

int Catdisp::getPetNextAttack(int i) {
    // Returns -1 when there is no next level, either at stat level 10 or for a bad index.
    // Otherwise the formula of setPetAttack is repeated with one level more and nothing is stored,
    // so a change there must be made here too.
    if (!petIndexValid(i) || petRecords[i].nAttackLv >= kMaxStatLevel) return -1;
    const PetRecord& p = petRecords[i];
    return (p.nAttackLv + p.nEvolve * 10 + 1) * tableInt(vecPet, i, 14);
}

int Catdisp::getPetNextCri(int i) {
    if (!petIndexValid(i) || petRecords[i].nCritLv >= kMaxStatLevel) return -1;
    const PetRecord& p = petRecords[i];
    return (p.nCritLv + p.nEvolve * 10 + 1) * p.nCritBase * 50;
}

int Catdisp::getPetNextSkillDmg(int i) {
    if (!petIndexValid(i) || petRecords[i].nSkillLv >= kMaxStatLevel) return -1;
    const PetRecord& p = petRecords[i];
    // The extra level multiplies column 7 alone; the flat part from column 20 is added once, as in
    // setPetAttack.
    return (p.nSkillLv + p.nEvolve * 10 + 1) * tableInt(vecPet, i, 7) + tableInt(vecPet, i, 20);
}

int Catdisp::getPetNextDefDmg(int i) {
    if (!petIndexValid(i) || petRecords[i].nDefLv >= kMaxStatLevel) return -1;
    const PetRecord& p = petRecords[i];
    return (p.nDefLv + p.nEvolve * 10 + 1) * tableInt(vecPet, i, 18);
}

void Catdisp::setPetLevelUpgrade(int i) {
    if (!petIndexValid(i)) return;
    PetRecord& p = petRecords[i];
    // Going from level 1 to 37 takes 36 upgrades, which the rotation below shares out as nine for
    // each of the four stats.
    if (p.nLevel >= kMaxPetLevel) {
        CommonAnimation::flashString("pet already max level！", false);
        return;
    }
    p.nLevel += 1;
    // The new level picks the stat: 5 raises nDefLv, 6 nAttackLv, 7 nCritLv and 8 nSkillLv, then
    // it starts over. Upgrades must go one level at a time, or a stat loses its turn.
    switch (p.nLevel % 4) {
    case 0: p.nSkillLv += 1; break;
    case 1: p.nDefLv += 1; break;
    case 2: p.nAttackLv += 1; break;
    default: p.nCritLv += 1; break;
    }
    CommonAnimation::flashString("level up！", false);
}

// Gathers the pets of battle slots 1 to 3, packed to the front, with -1 for unused places. Slot 0
// is not looked at: slots holding 4, -1, 7, 9 give 7, 9 and then -1.
void Catdisp::petPassiveSkill() {
    for (int& v : nPassivePets) v = -1;
    int k = 0;
    for (int slot = 1; slot <= 3; ++slot)
        if (nBattlePet[slot] != -1) nPassivePets[k++] = nBattlePet[slot];
}

int Catdisp::handleEqpQuaility() {
    // With an even draw from 0 to 99, quality 4 comes up in 10 of 100 cases, qualities 3, 2 and 1
    // in 20 each and quality 0 in the remaining 30.
    const int r = Games::getRand(100);
    if (r < 10) return 4;
    if (r < 30) return 3;
    if (r < 50) return 2;
    if (r < 70) return 1;
    return 0;
}

void Catdisp::getCurrentDay() { nSavedDay = nCurrentDay; }

bool Catdisp::isMeetDailyRewards() {
    BaseSence::getRealTime();
    const int day = nCurrentDay;
    if (day == 0 || day == 11111) return false;   // no day known
    if (day == nLastRewardDay) return false;
    // Noted before the rewards are set up, so a second call on the same day returns false.
    nLastRewardDay = day;
    nNewDayCount += 1;
    // Every second new day brings the free big gamble.
    if (nNewDayCount % 2 == 0) isFreeBigGamble = 1;
    RMSMg::getInstance(games)->saveSetting();
    resetDailyData();
    return true;
}

void Catdisp::resetDailyData() {
    // Puts the daily counters back to their starting amounts and saves at the end, so new daily
    // fields belong before the AutoSave call.
    isSignInReady = 1;
    for (int32_t& c : nDailyTaskCount) c = 0;
    nFreeGoldGambles = 3;
    nFreeDiamondGambles = 1;
    nVideosToday = 0;
    nChallengeTries2 = 2;
    nChallengeTries3 = 2;
    if (games) games->resetDailyTask();
    AutoSave();
}

bool Catdisp::isDazhaoOpen() {
    // Open to everybody on stages below 5; from stage 5 on it depends on the purchase flag.
    if (UI_SelectStage::getInstance(games)->nSelectedStage < 5) return true;
    return isDazhaoBought != 0;
}

// Returns 0 when the slot could not be written, otherwise the result of saving the settings. When
// saving is not allowed or there is no running game, the slot is skipped but the settings are
// still written.
int Catdisp::AutoSave() {
    RMSMg* manager = RMSMg::getInstance(games);
    rmsMg = manager;
    if (!cannotSave() && games) {
        const int slot = games->nSaveSlot;
        // Save files are numbered from 1 while nSaveSlot counts from 0.
        if (!manager->saveGame(slot + 1)) {
            // The slot keeps its old label, and the settings that name it stay as they are.
            eng::log(" Auto Save Fail");
            return 0;
        }
        const size_t line = static_cast<size_t>(82 + slot);
        if (slot >= 0 && slot < 3 && line < games->strTextLines.size())
            RMSMg::nStrSave[slot] = games->strTextLines[line];
    }
    return manager->saveSetting();
}

void Catdisp::getNextFmLevelGoldDiamond(int group, int& first, int& second) {
    // Both results start at 0, which is what a bad group or a stage beyond the last step returns.
    // Level 3 gives 4 and 400000; above level 5, stage 1 gives 200 and 2000.
    first = second = 0;
    if (group < 0 || group >= 6) return;
    const EnchantGroupState& g = enchantGroups[group];
    if (g.nLevel <= 5) {
        first = g.nLevel + 1;
        second = (g.nLevel + 1) * 100000;
    } else if (g.nStage == 0 || g.nStage == 1) {
        first = (g.nStage + 1) * 100;
        second = (g.nStage + 1) * 1000;
    }
}

bool Catdisp::canDirectToNextStage() {
    const int s = UI_SelectStage::getInstance(games)->nSelectedStage;
    // In the other stage modes the next stage must have its elite flag set. The bounds keep the
    // look-up within 200 entries, so stage 199 has no successor.
    if (nStageMode != 0) return s + 1 >= 0 && s + 1 < 200 && stageProgress[s + 1].isEliteOpen != 0;
    if (s < 7) return false;
    switch (s) {
    case 11: case 27: case 31: case 33: case 71: case 79: return false;
    default: return true;
    }
}

int Catdisp::getUserClass(int level) {
    if (level <= 120) return 0;
    if (level <= 240) return 1;
    return 2;
}

// Level within the tier, starting again at 1: 120 stays 120, 121 becomes 1 and 300 becomes 60.
int Catdisp::getUserFakeLevel(int level) { return level - 120 * getUserClass(level); }

void Catdisp::resetUserData() {
    for (RankEntry& e : rankEntries) {
        e.nValue0 = e.nValue1 = 0;
        e.strRank = "未排名";
        e.strScore = "无积分";
        e.hasProfile = 0;
        e.strProfile.assign(120, 'a');
    }
}

void Catdisp::handleUserData() {
    // The cap of 999 applies to the log line; nMyRank keeps its value.
    eng::log("leaderboard entries ready: own rank %d", nMyRank > 999 ? 999 : nMyRank);
    UI_Ranking::getInstance(games)->fillRows();
}

void Catdisp::handleRankFailed() {
    eng::log("leaderboard: no data");
    UI_Ranking::getInstance(games)->failed();
}
