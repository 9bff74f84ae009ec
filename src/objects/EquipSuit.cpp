// The active set effects of the hero's worn pieces.
#include "objects/EquipSuit.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {
constexpr int kSetColumn = 25, kSetEffectColumn = 39, kFullSetColumn = 40;
constexpr int kEffectNameColumn = 0, kEffectValueColumn = 2;
}  // namespace

EquipSuit* EquipSuit::getInstance(Games* game) {
    static EquipSuit* instance = new EquipSuit();
    // The first non-null game is kept; later callers cannot replace it.
    if (!instance->games) instance->games = game;
    return instance;
}

// Rebuilds all the state the queries below read, so it must run again after the worn pieces
// change. Until then they answer for the old equipment.
void EquipSuit::getCurrentSuitState() {
    // The set that owns each entry of activeEffects, -1 while free. Six slots can form at most
    // three different pairs, so three entries are enough.
    int sets[3] = {-1, -1, -1};
    for (int& e : activeEffects) e = -1;
    XPlayer* hero = games ? games->player : nullptr;
    GTW::Vector* equip = disp ? disp->vecEquip : nullptr;
    for (int i = 0; i < 6; ++i) {
        // An empty slot reads row -1, which answers 0 in every column.
        const int row = hero ? hero->equipSlots[i][0] - 1 : -1;
        suitSlots[i][0] = tableInt(equip, row, kSetColumn);
        suitSlots[i][1] = tableInt(equip, row, kSetEffectColumn);
        suitSlots[i][2] = tableInt(equip, row, kFullSetColumn);
    }
    bool fullSet = true;
    for (int i = 1; i < 6; ++i) fullSet = fullSet && suitSlots[i][0] == suitSlots[0][0];
    if (fullSet) {
        // Six of one set fill two entries, the set's effect and its full-set effect; the third
        // stays -1.
        activeEffects[0] = suitSlots[0][1];
        activeEffects[1] = suitSlots[0][2];
    } else {
        // Looks for any two slots with the same set id. Sets 4, 4, 7, 7, 7, 9 give entries for 4
        // and 7, and none for the single 9.
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                if (j == i || suitSlots[j][0] != suitSlots[i][0]) continue;
                for (int k = 0; k < 3; ++k) {
                    // A matching pair is met from both sides, and three pieces match even more
                    // often. Stopping at a set that already has its entry keeps it to one.
                    if (sets[k] == suitSlots[i][0]) break;
                    if (sets[k] == -1) {
                        sets[k] = suitSlots[i][0];
                        activeEffects[k] = suitSlots[i][1];
                        break;
                    }
                }
            }
        }
        eng::log("current suitEffet is %d, %d, %d", activeEffects[0], activeEffects[1], activeEffects[2]);
    }
    nActiveCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (activeEffects[k] == -1) continue;
        effectNames[k] = tableText(disp ? disp->vecSuit : nullptr, activeEffects[k], kEffectNameColumn);
        ++nActiveCount;
    }
}

// Can exceed 1, because two different sets may carry the same effect id.
int EquipSuit::entries(int id) const {
    int n = 0;
    for (int e : activeEffects) n += e == id ? 1 : 0;
    return n;
}

// Counts the effect once however many entries hold it. For a table value of 5 and two entries,
// this answers 5 while sumOf answers 10.
int EquipSuit::valueOf(int id) const {
    return entries(id) > 0 ? tableInt(disp ? disp->vecSuit : nullptr, id, kEffectValueColumn) : 0;
}

int EquipSuit::sumOf(int id) const { return entries(id) * valueOf(id); }

int EquipSuit::fifthOfAttack(int id) const {
    XPlayer* hero = games ? games->player : nullptr;
    const int attack = hero && hero->stats ? hero->stats[3] : 0;
    int sum = 0;
    // The sum is cut to a whole number after each entry, not once at the end. With attack 13 and
    // two entries it goes 2.6 to 2, then 4.6 to 4, where a single cut of 5.2 would give 5.
    for (int n = entries(id); n > 0; --n) sum = static_cast<int>(sum + 0.2 * attack);
    return sum;
}

// The number passed by each query is the effect's row in the suit table, compared with
// activeEffects. Sums grow with every entry, while values count once.
int EquipSuit::addCriRate() { return sumOf(0); }
int EquipSuit::addStunRate() { return sumOf(1); }
int EquipSuit::addHpDrain() { return valueOf(2); }
int EquipSuit::addDropGoldRate() { return sumOf(3); }
int EquipSuit::addItemDropRate() { return sumOf(3); }
int EquipSuit::addBaoqiDmg() { return valueOf(5); }
int EquipSuit::addBaoqiTime() { return valueOf(6); }
int EquipSuit::addSkillDmg() { return sumOf(7); }
int EquipSuit::addHp() { return sumOf(8); }
int EquipSuit::resetCd() { return sumOf(10); }
int EquipSuit::reflectDmg() { return fifthOfAttack(12); }
int EquipSuit::addAttack() { return fifthOfAttack(13); }
// Flag queries answer 1 or 0 and do not read the table, so the strength of the effect is up to the
// caller.
int EquipSuit::addAngerRecover() { return entries(16) > 0 ? 1 : 0; }
int EquipSuit::addAtkafterDmg() { return sumOf(17); }
int EquipSuit::reduceCd() { return entries(18) > 0 ? 5 : 0; }
int EquipSuit::reduce20PecentDmg() { return sumOf(21); }
int EquipSuit::reduceAngaddCd() { return entries(22) > 0 ? 1 : 0; }
int EquipSuit::bigSkillDmg3plus() { return entries(23) > 0 ? 1 : 0; }
int EquipSuit::addHpHot() { return entries(27) > 0 ? 1 : 0; }
int EquipSuit::addDmgRecoverAng() { return entries(28) > 0 ? 1 : 0; }
// A fixed 20 while active, independent of the table value and of the number of entries.
int EquipSuit::addCriDmg() { return entries(30) > 0 ? 20 : 0; }
int EquipSuit::addPetAtk() { return entries(32) > 0 ? 1 : 0; }
