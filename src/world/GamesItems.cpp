// Counting what the hero owns, item names, script tasks and the main and
// daily task checks of the task screen.
#include <algorithm>
#include <cstdint>

#include "canvas/Catdisp.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "screens/UI_Task.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

// Answers questions about what the hero owns and keeps the task flags, reading the records and
// tables held by the player and catdisp. The task checks raise flags, which judgeTaskComplete then
// turns into red dots for rewards that are waiting. Putting a piece on and taking it off both go
// through applyPiece with an opposite sign, so one routine works out the figures for both. A worn
// record holds the equipment row plus one, with 0 for an empty slot, while a bag record holds the
// row itself.
constexpr int kWornSlots = 6;

// Entries of a bag or worn record.
constexpr int kRecId = 0;
constexpr int kRecRefine = 8;
constexpr int kRecAffixIds = 13;
constexpr int kRecAffixValues = 17;

// Without a slash, find gives npos and substr keeps the whole text: "Sword/x" gives "Sword",
// "Sword" stays as it is.
std::string firstPart(const std::string& text) { return text.substr(0, text.find('/')); }

}  // namespace

int8_t Games::ItemAmount(int id, bool isEquipment, bool countWorn) {
    if (!player) return 0;
    if (isEquipment) {
        int n = 0;
        for (int i = 0; player->vecBag && i < player->vecBag->size(); ++i) {
            const int16_t* rec = static_cast<const int16_t*>(player->vecBag->elementAt(i));
            if (rec && rec[kRecId] == id) ++n;
        }
        if (countWorn && player->attrs && player->isFull) {
            // Worn ids are stored as row + 1 here too, and the break lets worn pieces add at most
            // one to the count.
            for (int k = 15; k <= 22; ++k) {
                if (player->attrs[k] == id + 1) {
                    ++n;
                    break;
                }
            }
        }
        return static_cast<int8_t>(n);
    }
    if (id < 0 || id >= player->nGoodsSlotCount || !player->goodsSlots || !player->goodsSlots[id]) return 0;
    return static_cast<int8_t>(player->goodsSlots[id][2]);
}

// Sum of 1 to n: for n = 4 it gives 4 * 5 / 2 = 10.
int Games::CountAdd(int n) { return n < 1 ? 0 : n * (n + 1) / 2; }

void Games::Fin_GameTask(int task) {
    if (task < 0 || task >= kTaskCount) return;
    TaskRecord& t = taskRecords[task];
    // Only a task in state 1 can move on to 2, so calling this again changes nothing.
    if (t.state == 1 && t.current >= t.required) t.state = 2;
}

std::string Games::getItemName(int kind, int id) {
    if (!catdisp) return std::string();
    // The kind picks the table and the name is the part of column 0 before the slash. Kinds
    // without a case give an empty string.
    switch (kind) {
    case 0: return firstPart(tableText(catdisp->vecEquip, id, 0));
    case 4: return "Gold";
    case 5: return firstPart(tableText(catdisp->vecGoods, id, 0));
    case 6: return firstPart(tableText(catdisp->vecSpecialItem, id, 0));
    case 7: return firstPart(tableText(catdisp->vecPet, id, 0));
    default: return std::string();
    }
}

int Games::getTotalPetNum() {
    if (!catdisp) return 0;
    int n = 0;
    for (const PetRecord& p : catdisp->petRecords)
        if (p.isOwned) ++n;
    return n;
}

bool Games::isHaveEquipMents(int id) {
    if (!player) return false;
    for (int k = 0; k < kWornSlots; ++k)
        if (player->equipSlots[k][0] == id + 1) return true;
    return false;
}

void Games::checkMainTask(int chain) {
    if (!catdisp || chain < 0 || chain > 2) return;
    MainTaskRecord& m = catdisp->mainTaskRecords[chain];
    bool reached = false;
    if (chain == 0) {
        const int stage = m.nSteps;
        reached = stage >= 0 && stage < 200 && catdisp->stageProgress[stage].nBestNormal != 4;
    } else if (chain == 1) {
        // Strictly more pets than steps are needed: with nSteps at 2 the third pet reaches the
        // task.
        reached = getTotalPetNum() > m.nSteps;
    } else {
        // With nSteps at 3 the hero needs level 5 * 4 = 20. Level 99 reaches the task whatever the
        // step count.
        const int level = player ? player->heroLevel() : 0;
        // The step count comes from the settings file: widen before scaling.
        reached = level >= 5 * (int64_t(m.nSteps) + 1) || level == 99;
    }
    if (reached) m.isReached = 1;
}

void Games::checkDailyTask(int slot) {
    if (!catdisp) return;
    // Any other slot value is slot 2.
    if (slot != 0 && slot != 1) slot = 2;
    DailyTaskRecord& d = catdisp->dailyTaskRecords[slot];
    // A done task keeps its variant and reward until resetDailyTask clears it.
    if (d.isDone) return;
    const int selector = catdisp->dailyTaskCounters[slot];
    const bool second = selector == 1;
    // Counts 0 to 2 serve the first variant and 3 to 5 the second: slot 1 with selector 1 reads
    // entry 4.
    const int count = catdisp->nDailyTaskCount[second ? slot + 3 : slot];
    if (count < 1) return;
    d.isDone = 1;
    d.nVariant = selector;
    d.nReward = second ? 5 : 1000;
}

void Games::resetDailyTask() {
    if (!catdisp) return;
    for (int i = 0; i < 6; ++i) {
        DailyTaskRecord& d = catdisp->dailyTaskRecords[i];
        d.nProgress = 0;
        d.isDone = d.isCollected = 0;
        d.nVariant = i < 3 ? 0 : 1;
        d.nReward = i < 3 ? 1000 : 5;
    }
    for (int32_t& s : catdisp->dailyTaskCounters) s = 0;
}

void Games::judgeTaskComplete() {
    UI_Task* tasks = UI_Task::getInstance(this);
    tasks->initMain();
    tasks->initDaily();
    // The dots are cleared and then built again from the records, so a collected reward loses its
    // dot at the next call.
    isTaskRedDot = 0;
    tasks->isMainRed = 0;
    tasks->isDailyRed = 0;
    if (!catdisp) return;
    // Only records 0 to 2 are read, the ones checkDailyTask can mark as done.
    for (int i = 0; i < 3; ++i) {
        const DailyTaskRecord& d = catdisp->dailyTaskRecords[i];
        if (d.isDone && !d.isCollected) {
            isTaskRedDot = 1;
            tasks->isDailyRed = 1;
        }
    }
    for (const MainTaskRecord& m : catdisp->mainTaskRecords) {
        if (m.isReached && !m.isFinished) {
            isTaskRedDot = 1;
            tasks->isMainRed = 1;
        }
    }
}

// Counts used places, not pieces: a goods slot holding 30 adds one, like a single bag entry.
int Games::getPlayerBagSize() {
    if (!player) return 0;
    int n = player->vecBag ? player->vecBag->size() : 0;
    for (int i = 0; player->goodsSlots && i < player->nGoodsSlotCount; ++i)
        if (player->goodsSlots[i] && player->goodsSlots[i][2] > 0) ++n;
    return n;
}

void Games::applyPiece(const int16_t* piece, int sign) {
    if (!piece || !player || !player->isFull || !catdisp) return;
    const int row = piece[kRecId];
    int attack = tableInt(catdisp->vecEquip, row, 8);
    int defence = tableInt(catdisp->vecEquip, row, 9);
    int maxHp = tableInt(catdisp->vecEquip, row, 2);
    const int refine = piece[kRecRefine];
    if (refine > 0) {
        // One bonus goes to all three figures: 3 in column 42 at refine 4 adds 12 to each.
        const int bonus = tableInt(catdisp->vecEquip, row, 42) * refine;
        attack += bonus;
        defence += bonus;
        maxHp += bonus;
    }
    int16_t* bonuses = player->bonuses;
    for (int k = 0; k < 4; ++k) {
        const int affix = piece[kRecAffixIds + k];
        if (affix <= 0) continue;
        const int value = piece[kRecAffixValues + k];
        const int kind = tableInt(catdisp->vecAffix, affix, 1);
        // Kind 7 gives ten points of maximum health per unit, and kinds 9 to 17 land in bonuses 0
        // to 8.
        if (kind == 0) attack += value;
        else if (kind == 1) defence += value;
        else if (kind == 3) maxHp += value;
        else if (kind == 7) maxHp += value * 10;
        else if (kind >= 9 && kind <= 17) {
            int16_t& b = bonuses[kind - 9];
            // Taking off stops at zero: a bonus of 5 less 8 becomes 0.
            b = static_cast<int16_t>(sign > 0 ? b + value : std::max(0, b - value));
        }
    }
    player->stats[3] += sign * attack;
    player->attrs[12] = static_cast<int16_t>(player->attrs[12] + sign * defence);
    player->stats[1] += sign * maxHp;
}

void Games::equipItem(const int16_t* piece) {
    applyPiece(piece, 1);
    // The hero's current value is filled up to the maximum, which applyPiece has just raised, so
    // this must come second.
    if (player && player->stats) player->stats[0] = player->stats[1];
}

void Games::offloadItem(int slot) {
    if (!player || slot < 0 || slot > 6) return;
    if (player->equipSlots[slot][0] == 0) return;
    int16_t piece[21];
    // Works on a copy because the id is shifted next. The slot itself stays filled.
    std::copy(player->equipSlots[slot], player->equipSlots[slot] + 21, piece);
    piece[kRecId] = static_cast<int16_t>(piece[kRecId] - 1);   // a worn record holds the row + 1
    applyPiece(piece, -1);
}

std::string Games::replace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    // An empty pattern matches everywhere without moving the search on, so the loop below would
    // never end.
    if (pattern.empty()) return text;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        out += replacement;
        // The search goes on behind the match in the source text, so a replacement that contains
        // the pattern is not expanded again: "a" to "aa" turns "aba" into "aabaa".
        from = at + pattern.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}
