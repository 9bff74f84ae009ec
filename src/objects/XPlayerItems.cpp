// What the hero gains and loses: every grant and loss of gold, souls, goods,
// special items, pet pieces and equipment passes through addObj; gathering
// turns into a random material; usable items take effect from the bag.
#include <algorithm>
#include <vector>

#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "gtw/Vector.h"
#include "screens/GameUI.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/TableCells.h"

namespace {

// Changes the hero's purse, souls, stacks and equipment bag through addObj, which branches on type
// and leaves a signed amount in nLastAdded. Collection and the blessing bag in usedItem draw a
// goods row from gatheringCandidates and hand it to addObj, so both obey its limits. For goods,
// special items and equipment gained, the bag count in gamesData is asked before a record is
// written, so a refusal leaves the records as they were. usedItem returns 1 when the item counts
// as used and 0 when it is refused, but does not take the item out of its own stack.
constexpr int kGold = 4, kGoods = 5, kSpecial = 6, kPetPieces = 7, kSouls = 8;
constexpr int kStackCap = 99;
constexpr int kPotionTicks = 50;
constexpr int kHpPotion = 9, kMpPotion = 10, kBlessingBag = 14, kScroll = 15;

// Sums arrive as long long so that a total near the int limit cannot wrap before it is cut to
// kGoldCap. There is no lower bound here: callers deal with negative totals themselves.
int capped(long long v) { return static_cast<int>(std::min<long long>(v, kGoldCap)); }

// Goods rows whose gathering code (column 4) matches c: same tens, and the
// same units unless c's units are 0.
std::vector<int> gatheringCandidates(int c) {
    std::vector<int> rows;
    GTW::Vector* goods = disp ? disp->vecGoods : nullptr;
    const int n = Catdisp::dataSetRows(goods);
    for (int r = 0; r < n; ++r) {
        const int code = tableInt(goods, r, 4);
        // Integer division splits the code: c = 30 takes codes 30 to 39, while c = 34 takes 34
        // alone. The list may come back empty, and callers must check that before drawing a random
        // index from it.
        if (code / 10 == c / 10 && (c % 10 == 0 || code % 10 == c % 10)) rows.push_back(r);
    }
    return rows;
}

// Name of an item as messages show it (kind 0 equipment, 5 goods, 6 special, 7 pet).
std::string nameOf(Games* games, int kind, int id) { return games ? games->getItemName(kind, id) : std::string(); }

// The shown count: the part of the stack that really changed.
std::string countText(const std::string& verb, const std::string& name, int n) {
    return verb + " " + name + " X" + std::to_string(n);
}

}  // namespace

// For gold and souls, id is the signed amount and count is ignored; for stacks, id is a table row
// and count the signed change. A type that matches none of the constants is handled as equipment.
// nLastAdded is cleared first, so a refusal (return 0) cannot leave the previous call's amount
// behind.
int XPlayer::addObj(int id, int type, int count, bool show, int affixes) {
    Catdisp* c = catdisp ? catdisp : disp;
    nLastAdded = 0;
    if (type == kGold) {
        if (!c) return 0;
        // Taking more gold than the purse holds empties it instead of failing: 30 gold with id -50
        // gives 0, while nLastAdded still reads -50.
        c->nGold = capped(std::max(0LL, static_cast<long long>(c->nGold) + id));
        nLastAdded = id;
        if (id >= 0) drawHpGoldNumer(0, id);
        return 1;
    }
    if (type == kSouls) {
        // Souls refuse a loss they cannot cover, unlike gold: 3 souls with id -5 stay 3 and the
        // call returns 0.
        if (id < 0 && nSouls + static_cast<long long>(id) < 0) return 0;
        nSouls = capped(static_cast<long long>(nSouls) + id);
        nLastAdded = id;
        if (show) {
            std::string text = id < 0 ? GameText::txtLostSoul + std::to_string(-id)
                                      : GameText::txtReceivedSoul + std::to_string(id);
            if (id < 0) eng::log("loseSoul = %s \n", text.c_str());
            addWord(text);
        }
        return 1;
    }
    if (type == kGoods || type == kSpecial || type == kPetPieces) {
        GTW::Vector* table = type == kGoods ? (c ? c->vecGoods : nullptr)
                             : type == kSpecial ? (c ? c->vecSpecialItem : nullptr) : (c ? c->vecPet : nullptr);
        // Special items and goods share goodsSlots, special items first. With 40 special items,
        // goods row 3 lives in slot 43. Pet pieces have an array of their own, indexed by row.
        const int slot = type == kGoods ? id + nSpecialItemCount : id;
        int16_t** records = type == kPetPieces ? petPieceSlots : goodsSlots;
        const int recordCount = type == kPetPieces ? nPetPieceSlotCount : nGoodsSlotCount;
        // The row must exist in the table and the slot in the hero's records; the two sizes are
        // separate, so one check does not cover the other.
        if (id < 0 || id >= Catdisp::dataSetRows(table) || !records || slot < 0 || slot >= recordCount ||
            !records[slot]) {
            eng::log("addObj: no item %d of type %d", id, type);
            return 0;
        }
        int16_t* rec = records[slot];
        const int before = rec[2];
        if (before + count < 0) return 0;   // taking more than the stack holds
        const int kind = type == kGoods ? tableInt(table, id, 2) : tableInt(table, id, 1);
        // A stack of 95 given 10 ends at 99: nLastAdded becomes 4 and the other 6 are dropped.
        // GoodsCounter is not asked in that case, as the stack already had its place; an empty
        // stack given 120 does ask, with 99.
        const int after = std::min(before + count, kStackCap);
        // Pet pieces take no bag slot; a stack that was empty takes one even when it overflows.
        if (type != kPetPieces && (after == before + count || before == 0) && games && games->gamesData &&
            !games->gamesData->GoodsCounter(slot, kind, after - before, false)) {
            if (show) {
                std::string text = GameText::txtCannotPickUpMore;
                addWord(text);
            }
            return 0;
        }
        nLastAdded = after - before;
        rec[0] = static_cast<int16_t>(slot);
        rec[1] = static_cast<int16_t>(type == kGoods ? 2 : type == kSpecial ? 1 : 3);
        rec[2] = static_cast<int16_t>(after);
        rec[3] = static_cast<int16_t>(type == kGoods ? tableInt(table, id, 2) : tableInt(table, id, 1));
        rec[4] = static_cast<int16_t>(type == kGoods ? tableInt(table, id, 6)
                                      : type == kSpecial ? tableInt(table, id, 14) : tableInt(table, id, 10));
        if (type == kPetPieces) rec[0] = static_cast<int16_t>(id);
        if (type == kSpecial) rec[0] = static_cast<int16_t>(id);
        // Tasks are told the amount that really went into the stack, not the amount asked for.
        // Losses are not reported.
        if (type == kGoods && count >= 0) taskGood(id, after - before);
        if (show) {
            const std::string name = nameOf(games, type, id);
            if (before + count > kStackCap && c) {
                std::string full = c->resText(40);
                if (!full.empty()) addWord(full);
            }
            std::string text = count >= 0 ? countText(GameText::txtGain, name, after - before)
                                          : countText(GameText::txtLost, name, before - after);
            // A gain on a stack already at 99 changes nothing, so the gain line is left out and
            // the full-stack text stands alone.
            if (after != before || count == 0) addWord(text);
        }
        return 1;
    }

    // Equipment: one piece whatever the count.
    GTW::Vector* equip = c ? c->vecEquip : nullptr;
    if (id < 0 || id >= Catdisp::dataSetRows(equip) || !vecBag) {
        eng::log("addObj: no equipment %d", id);
        return 0;
    }
    const std::string name = nameOf(games, 0, id);
    if (count < 0) {
        int index = -1;
        for (int i = 0; i < vecBag->size() && index < 0; ++i) {
            const int16_t* rec = static_cast<const int16_t*>(vecBag->elementAt(i));
            // Pieces made below keep rec[1] at 0 from the zero-filled allocation, so they are
            // found again when the caller passes type 0.
            if (rec[0] == id && rec[1] == type) index = i;
        }
        // Only a piece that is there frees its bag slot.
        if (index < 0) return 0;
        if (games && games->gamesData && !games->gamesData->GoodsCounter(id, 1, count, false)) return 0;
        // The bag holds raw pointers to arrays made with new[], so the record must be freed here
        // before its entry is removed; removal comes last because the index is still needed.
        delete[] static_cast<int16_t*>(vecBag->elementAt(index));
        vecBag->removeElementAt(index);
        nLastAdded = -1;
        if (show) {
            std::string text = countText(GameText::txtLost, name, 1);
            addWord(text);
        }
        return 1;
    }
    // Asked before the allocation, so a refusal has nothing to free. Without gamesData a gain is
    // refused, whereas a loss above still goes through.
    if (!games || !games->gamesData || !games->gamesData->GoodsCounter(id, 1, count, false)) return 0;
    int16_t* rec = new int16_t[kEquipRecordShorts]();
    rec[0] = static_cast<int16_t>(id);
    rec[2] = 1;
    rec[3] = static_cast<int16_t>(tableInt(equip, id, 1));
    rec[9] = 1;
    rec[10] = static_cast<int16_t>(tableInt(equip, id, 22));
    rec[11] = static_cast<int16_t>(tableInt(equip, id, 36));
    rec[12] = static_cast<int16_t>(tableInt(equip, id, 37));
    // -1 lets getAffixNum choose the number from column 21; another value is the caller's own
    // number of affixes.
    const int n = affixes == -1 ? Games::getAffixNum(tableInt(equip, id, 21)) : affixes;
    Games::getTempAffix(n, tableText(equip, id, 38), rec + 13);
    GTW::Vector* affixTable = c ? c->vecAffix : nullptr;
    // Shorts 13 to 16 hold affix rows and 17 to 20 their rolled values, four places further on, so
    // kEquipRecordShorts must be at least 21. An entry of 0 or less is an unused place.
    for (int i = 13; i <= 16; ++i) {
        if (rec[i] <= 0) continue;
        const int a = tableInt(affixTable, rec[i], 2), b = tableInt(affixTable, rec[i], 3);
        // The table may give the two bounds in either order. Sorting them keeps the argument of
        // getRand at 1 or more: bounds 8 and 5 roll getRand(4) and give 5 to 8.
        const int lo = std::min(a, b), hi = std::max(a, b);
        rec[i + 4] = static_cast<int16_t>(lo + Games::getRand(hi - lo + 1));
    }
    // From here the bag owns the record.
    vecBag->addElement(rec);
    nLastAdded = 1;
    if (show) {
        std::string text = countText(GameText::txtGain, name, 1);
        addWord(text);
    }
    return 1;
}

// Gathers once: picks a row evenly among those matching nCollectCode and adds nCollectCount of it
// with messages on. Without a match nothing is added.
void XPlayer::Collection() {
    const std::vector<int> rows = gatheringCandidates(nCollectCode);
    if (rows.empty()) return;
    const int pick = Games::getRand(static_cast<int>(rows.size()));
    addObj(rows[static_cast<size_t>(pick)], kGoods, nCollectCount, true, -1);
}

// quiet silences the potion delay messages but not the full HP or MP ones. Items are read from the
// special item table, where column 1 picks the branch.
int XPlayer::usedItem(int id, bool quiet) {
    Catdisp* c = catdisp ? catdisp : disp;
    GTW::Vector* special = c ? c->vecSpecialItem : nullptr;
    if (!c || !games || id < 0 || id >= Catdisp::dataSetRows(special)) {
        eng::log("usedItem: no special item %d", id);
        return 0;
    }
    auto refuse = [this](const std::string& text) {
        // With two or more prompts already waiting the text is dropped, so repeated tries do not
        // pile up messages. The 0 lets a branch refuse and return in one statement.
        if (games->vecPromptWords.size() <= 1) games->addWord2(text);
        return 0;
    };
    auto potionBonus = [this]() {
        int b = 0;
        // Slots from 3 up are scanned, and the result is a percentage added to the potion's base
        // of 100.
        for (int s = 3; s < kQuickSlotCount; ++s) {
            if (quickSlots[s][0] == 150) b += Games::getPassiveSkillValue(7);
            if (quickSlots[s][0] == 151) b += Games::getPassiveSkillValue(12);
        }
        return b;
    };
    const int kind = tableInt(special, id, 1);
    if (kind == kHpPotion) {
        if (!stats) return 0;
        // Fullness is tested before the timer is set, so a refused potion starts no delay. HP and
        // MP potions use separate timers and do not block each other.
        if (stats[0] >= stats[1]) return refuse(GameText::txtHpFull);
        if (itemTimers[4] > 0) return quiet ? 0 : refuse(GameText::txtHpPotionDelay);
        itemTimers[4] = kPotionTicks;
        // Multiplied before the division to keep precision: a table value of 20 with a bonus of 15
        // heals 20 * 10 * 115 / 100 = 230, then stats[1] limits the result.
        const long long heal = static_cast<long long>(tableInt(special, id, 3)) * 10 * (100 + potionBonus()) / 100;
        stats[0] = static_cast<int>(std::min<long long>(stats[0] + heal, stats[1]));
        ++games->nHpPotionsUsed;
        return 1;
    }
    if (kind == kMpPotion) {
        if (!attrs) return 0;
        if (attrs[4] == attrs[6]) return refuse(GameText::txtMpFull);
        if (itemTimers[5] > 0) return quiet ? 0 : refuse(GameText::txtMpPotionDelay);
        itemTimers[5] = kPotionTicks;
        const long long gain = static_cast<long long>(tableInt(special, id, 3)) * 10 * (100 + potionBonus()) / 100;
        attrs[4] = static_cast<int16_t>(std::min<long long>(attrs[4] + gain, attrs[6]));
        ++games->nMpPotionsUsed;
        return 1;
    }
    if (kind == kBlessingBag) {
        std::vector<std::string> rewards;
        // The bag has three entries of three columns (content, value, chance), so entry 1 reads
        // columns 5, 6 and 7. They roll independently, and one bag can yield from none to three
        // rewards.
        for (int e = 0; e < 3; ++e) {
            const int what = tableInt(special, id, 2 + 3 * e);
            const int value = tableInt(special, id, 3 + 3 * e);
            const int chance = tableInt(special, id, 4 + 3 * e);
            // A chance of 30 passes on rolls 0 to 29. The roll is made even for an empty entry.
            if (!(Games::getRand(100) < chance) || what == 0) continue;
            const int n = Games::getRand(3) + 1;
            // A content the hero could not take gives no reward text.
            switch (what) {
                case 1:
                    if (addObj(value, 0, 1, false, -1))
                        rewards.push_back(nameOf(games, 0, value) + " X" + "1");
                    break;
                case 2: {
                    const std::vector<int> rows = gatheringCandidates(value);
                    if (rows.empty()) break;
                    const int row = rows[static_cast<size_t>(Games::getRand(static_cast<int>(rows.size())))];
                    if (addObj(row, kGoods, n, false, -1))
                        rewards.push_back(nameOf(games, kGoods, row) + " X" + std::to_string(n));
                    break;
                }
                case 3:
                    if (addObj(value, kSpecial, n, false, -1))
                        rewards.push_back(nameOf(games, kSpecial, value) + " X" + std::to_string(n));
                    break;
                case 4: {
                    // The amount varies by up to 20 percent either way: value 500 with a roll of 5
                    // gives -15 percent, so 425.
                    const int gold = value + value * (Games::getRand(41) - 20) / 100;
                    if (addObj(gold, kGold, 0, false, -1)) rewards.push_back("金钱" + std::to_string(gold));
                    break;
                }
                case 5:
                    if (addObj(value, kPetPieces, n, false, -1))
                        rewards.push_back(nameOf(games, kPetPieces, value) + " X" + std::to_string(n));
                    break;
                default: break;
            }
        }
        std::string text;
        if (rewards.empty()) {
            text = GameText::txtBlessingBagEmpty;
        } else {
            text = GameText::txtGotReward + rewards[0];
            for (size_t i = 1; i < rewards.size(); ++i) text += "," + rewards[i];
        }
        // addObj ran with show off, so this dialog is what names the rewards. A bag that yielded
        // nothing still counts as used.
        Dialog::getInstance(games)->alert(text, nullptr, 2);
        return 1;
    }
    if (kind == kScroll) {
        GameUI::nUILayer = 0;
        if (games->gameShare)
            games->gameShare->Transport(tableInt(special, id, 2), tableInt(special, id, 3), tableInt(special, id, 4),
                                        tableInt(special, id, 5));
        return 1;
    }
    // Kinds without a branch above count as used and have no effect here.
    return 1;
}
