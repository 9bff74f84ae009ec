// The screens' item services: working lists of the bag, adding, removing
// and pricing items, and putting pieces on and off with their stats.
#include <algorithm>
#include <string>

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "anim/CommonAnimation.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ItemRecord.h"
#include "screens/UI_Combining.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/TableCells.h"

using namespace item;

namespace {

// Keeps the hero's belongings and the copies of them that the screens show. Kinds up to 8 are
// single pieces, held as separate records in vecBag or the warehouse; higher kinds are counts in
// fixed slots. getSetTempGoods copies from these into the temp lists, so a change to the hero
// shows there only after a rebuild. A bag record's id is the equipment row, a worn record's id is
// that row plus one with 0 for empty, and mixing the two reads the wrong table row.
constexpr int kStackCap = 99;
constexpr int kStackFullLine = 40;     // game text line of the stack-full alert
constexpr int kExpandAskCapacity = 48; // the expansion is offered up to this capacity
constexpr int kBagExpandAction = 36;

// The slot's index becomes the id, which lets addGoods and deleteItem find the slot again from the
// record. Fields not set here stay zero.
GameUI::EquipmentRecord slotRecord(int index, const int16_t* slot) {
    GameUI::EquipmentRecord r{};
    r[kId] = static_cast<int16_t>(index);
    r[kCategory] = slot[1];
    r[kCount] = slot[2];
    r[kKind] = slot[3];
    r[kIcon] = slot[4];
    return r;
}

bool hasCount(int16_t** slots, int i) { return slots && slots[i] && slots[i][2] > 0; }

// A working list as the screens hold it: an array of separate records; none when empty.
int16_t** newList(const GameUI::ItemList& records) {
    if (records.empty()) return nullptr;
    int16_t** list = new int16_t*[records.size()];
    for (size_t i = 0; i < records.size(); ++i) {
        // Each record is its own array, so the list shares no memory with the bag and may outlive
        // changes to it. The list owns these copies.
        list[i] = new int16_t[GameUI::kRecordLen];
        std::copy(records[i].begin(), records[i].end(), list[i]);
    }
    return list;
}

int16_t* newIndex(const std::vector<int16_t>& values) {
    if (values.empty()) return nullptr;
    int16_t* index = new int16_t[values.size()];
    std::copy(values.begin(), values.end(), index);
    return index;
}

}  // namespace

// Rebuilds the working lists for one view: mode 1 is shop stock, 2 the bag with the warehouse, 3
// the known recipes, 4 the pet pieces. The old lists are freed first, so record pointers taken
// from them before the call must not be used after it.
void GameUI::getSetTempGoods(int mode, int filter) {
    freeRecords(tempGoods);
    freeRecords(tempBagGoods);
    freeRecords(tempWareHouse);
    delete[] bagIndex;
    bagIndex = nullptr;
    delete[] recipeIndex;
    recipeIndex = nullptr;
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !disp) return;
    ItemList view, bagView, houseView;
    std::vector<int16_t> positions, recipes;
    switch (mode) {
    case 2: {
        // Filters count from 0 and kinds from 1, so filter 0 selects kind 1. Filter 10 takes every
        // record, whatever its kind or count.
        auto matches = [filter](const int16_t* r) { return (r[kKind] - 1 == filter && r[kCount] > 0) || filter == 10; };
        GTW::Vector* bag = hero->vecBag;
        GTW::Vector* house = games->vecWarehouse;
        for (int i = 0; bag && i < bag->size(); ++i) {
            const int16_t* r = static_cast<const int16_t*>(bag->elementAt(i));
            if (!r || !matches(r)) continue;
            view.push_back(toRecord(r));
            // Because a filter skips records, an entry's place in the view differs from its place
            // in vecBag. If only bag entries 2 and 5 match, bagIndex holds 2 and 5.
            positions.push_back(static_cast<int16_t>(i));
            bagView.push_back(toRecord(r));
        }
        ItemList held;
        for (int i = 0; i < hero->nGoodsSlotCount; ++i)
            if (hasCount(hero->goodsSlots, i)) held.push_back(slotRecord(i, hero->goodsSlots[i]));
        // Stacked goods are appended after the bag pieces and get no entry in bagIndex, so only
        // view indexes below the number of matched pieces may be looked up there.
        if (filter > 7) view.insert(view.end(), held.begin(), held.end());
        if (filter == 10)
            for (int i = 0; i < hero->nPetPieceSlotCount; ++i)
                if (hasCount(hero->petPieceSlots, i)) view.push_back(slotRecord(i, hero->petPieceSlots[i]));
        if (!held.empty()) {
            freeRecords(tempItems);
            tempItems = newList(held);
        }
        for (int i = 0; house && i < house->size(); ++i) {
            const int16_t* r = static_cast<const int16_t*>(house->elementAt(i));
            if (r && matches(r)) houseView.push_back(toRecord(r));
        }
        break;
    }
    case 3:
        for (int r = 0; hero->combineSlots && r < hero->nCombineSlotCount; ++r) {
            const int16_t* c = hero->combineSlots[r];
            // Field 0 being zero marks a recipe slot to leave out; recipeIndex then maps a view
            // entry back to its slot.
            if (!c || c[0] == 0) continue;
            EquipmentRecord rec{};
            const int kind = c[3];
            if (kind < 9) {
                rec[kId] = c[1];
            } else if (kind <= 15) {
                rec[kId] = c[1];
                rec[kCategory] = 1;
            } else {
                // Goods share one slot array with the special items and come after them, so their
                // id is the goods row plus nSpecialItemCount. With 40 special items, goods row 3
                // has id 43.
                rec[kId] = static_cast<int16_t>(tableInt(disp->vecGoods, c[1], 1) + hero->nSpecialItemCount);
                rec[kCategory] = 2;
            }
            rec[kCount] = 1;
            rec[kKind] = static_cast<int16_t>(kind);
            rec[kIcon] = c[4];
            rec[kClasses] = c[5];
            rec[kLevel] = c[6];
            view.push_back(rec);
            recipes.push_back(static_cast<int16_t>(r));
        }
        break;
    case 1: {
        // Shop stock: rows whose shop column has the bit of shop `filter`.
        const unsigned bit = 1u << (filter & 31);
        auto add = [&](int id, int category, int kind, int icon, int classes, int level) {
            EquipmentRecord rec{};
            rec[kId] = static_cast<int16_t>(id);
            rec[kCategory] = static_cast<int16_t>(category);
            rec[kCount] = 1;
            rec[kKind] = static_cast<int16_t>(kind);
            rec[kIcon] = static_cast<int16_t>(icon);
            rec[kClasses] = static_cast<int16_t>(classes);
            rec[kLevel] = static_cast<int16_t>(level);
            view.push_back(rec);
        };
        for (int r = 0; r < Catdisp::dataSetRows(disp->vecEquip); ++r)
            if (unsigned(tableInt(disp->vecEquip, r, 20)) & bit)
                add(r, 0, equipInt(r, 1), equipInt(r, 22), equipInt(r, 36), equipInt(r, 37));
        for (int r = 0; r < Catdisp::dataSetRows(disp->vecSpecialItem); ++r)
            if (unsigned(tableInt(disp->vecSpecialItem, r, 12)) & bit)
                add(r, 1, tableInt(disp->vecSpecialItem, r, 1), tableInt(disp->vecSpecialItem, r, 14), 0, 0);
        for (int r = 0; r < Catdisp::dataSetRows(disp->vecGoods); ++r)
            if (unsigned(tableInt(disp->vecGoods, r, 5)) & bit)
                add(hero->nSpecialItemCount + r, 2, tableInt(disp->vecGoods, r, 2), tableInt(disp->vecGoods, r, 6), 0,
                    0);
        break;
    }
    case 4:
        for (int i = 0; i < hero->nPetPieceSlotCount; ++i)
            if (hasCount(hero->petPieceSlots, i)) view.push_back(slotRecord(i, hero->petPieceSlots[i]));
        break;
    default: break;
    }
    tempGoods = newList(view);
    tempBagGoods = newList(bagView);
    tempWareHouse = newList(houseView);
    bagIndex = newIndex(positions);
    recipeIndex = newIndex(recipes);
}

int GameUI::listSize(int16_t** list) { return GTW::arrayCount(list); }

// Returns how many cells to show, not how many items exist. Kind 0 fills whole pages and kind 1
// fills whole rows; an unknown list counts as empty.
int GameUI::getTotalGoods(int kind, int list) {
    const int columns = gridSpec[0];
    int rows = 0;
    int length = 0;
    switch (list) {
    case 0: length = listSize(tempGoods); rows = gridSpec[1]; break;
    case 1: length = listSize(tempBagGoods); rows = gridSpec[1]; break;
    case 2: length = listSize(tempWareHouse); rows = gridSpec[1]; break;  // the warehouse pages like the bag
    default: break;
    }
    if (kind == 0) {
        const int page = rows * columns;
        if (page <= 0) return 0;
        // Rounds up to full pages: with 20 cells a page, 21 items give 40 cells, and an empty list
        // still gives 20.
        return length <= page ? page : (length + page - 1) / page * page;
    }
    if (kind == 1) {
        // An empty list still gets 7 cells. Otherwise the length is rounded up to full rows: 10
        // items in 4 columns give 12.
        if (length == 0) return 7;
        if (columns <= 0) return length;
        return (length + columns - 1) / columns * columns;
    }
    return 0;
}

namespace {

// "the bag is full" and, while the bag can still grow, the expansion question.
void reportBagFull(GameUI* owner, XPlayer* hero) {
    CommonAnimation::flashString(GameText::txtBagFull, false);
    // The question is asked only while the capacity is at most 48; beyond that the player sees
    // just the message.
    if (hero->nBagCapacity > kExpandAskCapacity) return;
    Dialog* dialog = Dialog::getInstance(owner->games);
    // The owner and the action number are set before the question is asked, so the dialog already
    // has them when it opens.
    dialog->setDialogInfo(owner, nullptr, 0, nullptr, 0, nullptr, 0, kBagExpandAction);
    dialog->ask(GameText::txtBagFullBuyAsk, 0);
}

// A stack slot after an addition, cut to 99 with the alert.
void addToStack(Games* games, int16_t* slot, int id, int category, int kind, int icon, int amount) {
    // The sum is kept as int and limited before it is narrowed to 16 bits. 95 plus 10 gives 105,
    // which is stored as 99, so the 6 above the cap are lost; a negative sum is stored as 0.
    int count = slot[2] + amount;
    slot[0] = static_cast<int16_t>(id);
    slot[1] = static_cast<int16_t>(category);
    slot[3] = static_cast<int16_t>(kind);
    slot[4] = static_cast<int16_t>(icon);
    if (count > kStackCap) {
        count = kStackCap;
        const std::string line =
            int(games->strTextLines.size()) > kStackFullLine ? games->strTextLines[kStackFullLine] : std::string();
        Dialog::getInstance(games)->alert(line, nullptr, 2);
    }
    slot[2] = static_cast<int16_t>(std::max(0, count));
}

}  // namespace

// Returns 1 when the item was added and 0 when it was refused. Sign and count matter only for
// stacked kinds; for kinds up to 8 one new piece is made per call, with freshly rolled affixes
// instead of those in the record.
int GameUI::addGoods(const int16_t* record, int sign) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!record || !hero || !disp) return 0;
    const int id = record[kId];
    const int kind = record[kKind];
    const int category = record[kCategory];
    if (kind > 8) {
        const bool petPiece = category == 3;
        int16_t** slots = petPiece ? hero->petPieceSlots : hero->goodsSlots;
        const int slotCount = petPiece ? hero->nPetPieceSlotCount : hero->nGoodsSlotCount;
        if (!slots || id < 0 || id >= slotCount || !slots[id]) {
            eng::log("addGoods: no item slot %d\n", id);
            return 0;
        }
        // GoodsCounter is asked before the slot is touched, so a refusal leaves the stack as it
        // was. Pet pieces skip this step.
        if (!petPiece && !games->gamesData->GoodsCounter(id, kind, 1, false)) {
            reportBagFull(this, hero);
            return 0;
        }
        addToStack(games, slots[id], id, category, kind, record[kIcon], sign * record[kCount]);
        return 1;
    }
    if (!games->gamesData->GoodsCounter(id, 1, 1, false)) {
        reportBagFull(this, hero);
        return 0;
    }
    // The trailing parentheses zero the record, so affix slots that are not filled later read as
    // empty.
    int16_t* piece = new int16_t[kRecordLen]();
    piece[kId] = static_cast<int16_t>(id);
    piece[kCategory] = static_cast<int16_t>(category);
    piece[kCount] = 1;
    for (int e = kKind; e <= kLevel; ++e) piece[e] = record[e];
    const int affixes = Games::getAffixNum(equipInt(id, 21));
    // Column 38 is handed over as the source text for the affixes, and the ids are written
    // straight into the new record's affix slots.
    Games::getTempAffix(affixes, tableText(disp->vecEquip, id, 38), piece + kAffixIds);
    for (int k = 0; k < kAffixSlots; ++k) {
        const int affix = piece[kAffixIds + k];
        if (affix <= 0) continue;
        const int a = tableInt(disp->vecAffix, affix, 2), b = tableInt(disp->vecAffix, affix, 3);
        // The two bounds are sorted, so getRand gets at least 1 whichever column is larger: bounds
        // 8 and 5 give 5 plus getRand(4).
        const int low = std::min(a, b), high = std::max(a, b);
        piece[kAffixValues + k] = static_cast<int16_t>(low + Games::getRand(high - low + 1));
    }
    // The bag holds the pointer itself from here on; deleteItem and changeItemReplace free it with
    // delete[] when the piece leaves.
    hero->vecBag->addElement(piece);
    UI_Combining* crafting = UI_Combining::getInstance(games);
    crafting->initSuitInfo(crafting->nSuitView, 1);
    return 1;
}

// Stacked kinds change by delta, while a single piece is removed whole and needs match to say
// which one. A null match removes no piece.
void GameUI::deleteItem(int id, int kind, int delta, int category, const int16_t* match) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return;
    if (kind > 8) {
        const bool petPiece = category == 3;
        int16_t** slots = petPiece ? hero->petPieceSlots : hero->goodsSlots;
        const int slotCount = petPiece ? hero->nPetPieceSlotCount : hero->nGoodsSlotCount;
        if (!slots || id < 0 || id >= slotCount || !slots[id]) return;
        int16_t* slot = slots[id];
        // An empty stack returns before GoodsCounter is called, so the counter is not lowered for
        // an item that was not there.
        if (delta < 0 && slot[2] < 1) return;
        if (!petPiece) games->gamesData->GoodsCounter(id, kind, delta, false);
        slot[2] = static_cast<int16_t>(std::max(0, slot[2] + delta));
        return;
    }
    GTW::Vector* bag = hero->vecBag;
    for (int i = 0; match && bag && i < bag->size(); ++i) {
        int16_t* r = static_cast<int16_t*>(bag->elementAt(i));
        // The id alone is not enough, because two pieces from the same row can carry different
        // rolled affixes. Only the first match is removed.
        if (!r || r[kId] != id || !sameIdentity(r, match, false)) continue;
        bag->removeElementAt(i);
        // The entry is taken out of the bag before its memory is freed, so the bag does not keep a
        // dangling pointer.
        delete[] r;
        games->gamesData->GoodsCounter(id, kind, -1, false);
        return;
    }
}

// The offset applies to equipment only and corrects one-based ids: a worn record with id 13 needs
// -1 to read row 12.
int GameUI::loadMoney(const int16_t* record, int offset) {
    if (!record || !disp) return 0;
    switch (record[kCategory]) {
    case 0: return equipInt(record[kId] + offset, 19);
    case 1: return tableInt(disp->vecSpecialItem, record[kId], 11);
    case 2: {
        const int special = disp->games && disp->games->player ? disp->games->player->nSpecialItemCount : 0;
        // Takes back the shift that goods ids carry: with 40 special items, id 43 reads goods row
        // 3.
        return tableInt(disp->vecGoods, record[kId] - special, 3);
    }
    default: return 0;
    }
}

// Adds (sign 1) or takes off (sign -1) the base columns of one row plus the bonuses of completed
// sets; a negative row handles the sets alone. The set part counts the ids in attrs at the time of
// the call, so a -1 call cancels an earlier +1 call only while the same pieces are listed there.
// Affixes and refine bonuses are left to applyExtras.
void GameUI::offloadItem(int row, int /*kind*/, int sign, int /*category*/) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !hero->isFull || !disp) return;
    int16_t* attrs = hero->attrs;
    int16_t* bonuses = hero->bonuses;
    int* stats = hero->stats;
    auto add16 = [sign](int16_t& v, int amount) { v = static_cast<int16_t>(v + sign * amount); };

    // Set bonuses of every completed set, once per worn piece of the set.
    constexpr int kMaxSets = 4;
    int visited[kMaxSets] = {};
    int nVisited = 0;
    for (int k = kWornIdFirst; k <= kWornIdLast; ++k) {
        const int piece = attrs[k] - 1;
        const int set = attrs[k] > 0 ? equipInt(piece, 25) : 0;
        // A set is handled once, at its first worn piece; without the visited list, three pieces
        // of one set would add its bonuses three times over.
        if (set <= 0 || std::find(visited, visited + nVisited, set) != visited + nVisited) continue;
        if (nVisited == kMaxSets) continue;
        visited[nVisited++] = set;
        int worn = 0;
        for (int j = kWornIdFirst; j <= kWornIdLast; ++j)
            if (attrs[j] > 0 && equipInt(attrs[j] - 1, 25) == set) ++worn;
        // Column 24 holds how many pieces the set needs, and fewer than that give nothing.
        if (worn < equipInt(piece, 24)) continue;
        for (int j = kWornIdFirst; j <= kWornIdLast; ++j) {
            if (attrs[j] <= 0 || equipInt(attrs[j] - 1, 25) != set) continue;
            // Each worn piece brings its own columns 26 to 34, so the total grows with every piece
            // of the completed set.
            for (int b = 0; b <= 8; ++b) add16(bonuses[b], equipInt(attrs[j] - 1, 26 + b));
        }
    }
    if (row < 0) return;
    stats[3] += sign * equipInt(row, 8);
    add16(attrs[12], equipInt(row, 9));
    for (int a = 0; a < 5; ++a) add16(attrs[5 + a], equipInt(row, 2 + a));
    // Column 6 counts tenfold here: 50 in column 2 and 3 in column 6 raise stats[1] by 80. The
    // plain values have already gone to attrs[5] and attrs[9].
    stats[1] += sign * equipInt(row, 2) + sign * 10 * equipInt(row, 6);
    add16(attrs[26], equipInt(row, 7));
    // Column 7 likewise goes to attrs[26] once and to attrs[6] tenfold, matching affix type 8.
    add16(attrs[6], 10 * equipInt(row, 7));
    for (int b = 0; b <= 8; ++b) add16(bonuses[b], equipInt(row, 10 + b));
}

// The value may be negative, which is how applyExtras takes an affix off again. Types 7 and 8
// change two fields each, so both must stay in step with offloadItem.
void GameUI::applyAffixStat(int type, int value) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !hero->isFull) return;
    int16_t* attrs = hero->attrs;
    int16_t* bonuses = hero->bonuses;
    auto add16 = [](int16_t& v, int amount) { v = static_cast<int16_t>(v + amount); };
    switch (type) {
    case 0: hero->stats[3] += value; break;
    case 1: add16(attrs[12], value); break;
    case 2: add16(bonuses[14], value); break;
    case 3: hero->stats[1] += value; break;
    case 4: case 5: case 6: add16(attrs[6 + type - 4], value); break;
    case 7: add16(attrs[9], value); hero->stats[1] += 10 * value; break;
    case 8: add16(attrs[26], value); add16(attrs[6], 10 * value); break;
    // Types 9 to 17 land in bonuses[0] to bonuses[8], the same fields that table columns 10 to 18
    // feed. The two cases together amount to type minus 9.
    case 9: case 10: case 11: case 12: case 13: case 14: add16(bonuses[type - 9], value); break;
    case 15: case 16: case 17: add16(bonuses[6 + type - 15], value); break;
    default: break;
    }
}

namespace {

// Affixes and refine bonus of one piece (row = its equipment row), added with sign.
void applyExtras(GameUI* ui, const GameUI::EquipmentRecord& r, int row, int sign) {
    for (int k = 0; k < kAffixSlots; ++k) {
        const int affix = r[kAffixIds + k], value = r[kAffixValues + k];
        // The test looks at the stored value before the sign is applied, so a removal still passes
        // through with a negative amount.
        if (affix >= 1 && value >= 1) ui->applyAffixStat(GameUI::getAffixType(affix), sign * value);
    }
    // An empty worn slot arrives with row -1 and stops here, before the table is read.
    if (r[kRefine] <= 0 || row < 0) return;
    const int bonus = sign * equipInt(row, 42) * r[kRefine];
    XPlayer* hero = ui->games->player;
    // The bonus goes to one stat chosen by kind: stats[3] for kind 1, stats[1] for kind 6,
    // attrs[12] for the others. With 5 in column 42 and refine level 3, a removal gives -15.
    if (r[kKind] == 1) hero->stats[3] += bonus;
    else if (r[kKind] == 6) hero->stats[1] += bonus;
    else hero->attrs[12] = static_cast<int16_t>(hero->attrs[12] + bonus);
}

}  // namespace

// Swaps a bag piece with a worn one and moves only affixes and refine bonuses between the stats;
// base columns and set bonuses belong to offloadItem. A bagPos of -1 searches the bag for the
// piece, and any other position outside the bag leaves the bag unchanged.
void GameUI::changeItemReplace(int16_t* worn, const int16_t* bag, int bagPos) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!worn || !bag || !hero || !hero->isFull) return;
    // Both records are copied first, because worn is overwritten below and bag may point at the
    // very entry that is replaced or freed.
    const EquipmentRecord oldRec = toRecord(worn);
    const EquipmentRecord newRec = toRecord(bag);
    applyExtras(this, newRec, newRec[kId], 1);
    applyExtras(this, oldRec, oldRec[kId] - 1, -1);
    const int kind = newRec[kKind];
    for (int e = 0; e < kRecordLen; ++e) worn[e] = newRec[e];
    // Bag row 12 becomes worn id 13, and attrs keeps the same number at 14 plus the kind, so kind
    // 1 uses attrs[15].
    worn[kId] = static_cast<int16_t>(newRec[kId] + 1);
    if (kind >= 1 && kind <= 8) hero->attrs[14 + kind] = worn[kId];

    // The old piece goes back where the new one lay; an empty slot gives nothing back.
    GTW::Vector* bag0 = hero->vecBag;
    int at = -1;
    if (bagPos >= 0 && bag0 && bagPos < bag0->size()) {
        at = bagPos;
    } else if (bagPos == -1) {
        for (int i = 0; bag0 && i < bag0->size(); ++i) {
            const int16_t* r = static_cast<const int16_t*>(bag0->elementAt(i));
            if (r && r[kId] == newRec[kId] && sameIdentity(r, newRec.data(), false)) {
                at = i;
                break;
            }
        }
    }
    if (at >= 0) {
        int16_t* slot = static_cast<int16_t*>(bag0->elementAt(at));
        // Nothing was worn, so the bag loses a piece and the counter goes down by one. In a real
        // swap the number of pieces stays the same and the counter is left alone.
        if (oldRec[kId] == 0) {
            bag0->removeElementAt(at);
            delete[] slot;
            games->gamesData->GoodsCounter(newRec[kId], kind, -1, false);
        } else {
            for (int e = 0; e < kRecordLen; ++e) slot[e] = oldRec[e];
            // Back in the bag the id is the row again, so worn id 13 returns as 12.
            slot[kId] = static_cast<int16_t>(oldRec[kId] - 1);
        }
    }
    // Rebuilds the lists to match the swap. If bag came from one of them, it is no longer valid
    // after this call.
    getSetTempGoods(2, 10);
}

// The value is read as a signed byte, so 255 in the table comes back as -1.
int GameUI::checkHole(int row) { return static_cast<int8_t>(equipInt(row, 35)); }

// Returns 1 when the hero's level is high enough and 0 when it is not or there is no hero.
int GameUI::LevelLimit(int row) {
    XPlayer* hero = games ? games->player : nullptr;
    return hero && hero->heroLevel() >= equipInt(row, 37) ? 1 : 0;
}

// Returns 1 when the class is allowed: hero index 2 tests bit 4, so mask 4 passes and mask 3 does
// not.
int GameUI::OccupationLimit(int row) {
    const int hero = games ? games->nHeroIndex : 0;
    return (equipInt(row, 36) >> (hero & 31)) & 1;
}

// Reads up to three materials from column triples starting at 3, 6 and 9: type, id and amount.
// Entries 3 to 6 of a record then hold kind, icon, classes and level. An unused material has type
// 0 and stays all zero.
std::array<GameUI::MaterialRecord, 3> GameUI::NeedItemAmount(int recipe) {
    std::array<MaterialRecord, 3> out{};
    if (!disp) return out;
    for (int i = 0; i < 3; ++i) {
        MaterialRecord& m = out[i];
        const int type = static_cast<int8_t>(tableInt(disp->vecCombine, recipe, 3 + 3 * i));
        m[0] = static_cast<int16_t>(type);
        if (type == 0) continue;
        const int id = tableInt(disp->vecCombine, recipe, 4 + 3 * i);
        m[1] = static_cast<int16_t>(id);
        m[2] = static_cast<int16_t>(tableInt(disp->vecCombine, recipe, 5 + 3 * i));
        switch (type) {
        case 1:
            m[3] = static_cast<int16_t>(equipInt(id, 1));
            m[4] = static_cast<int16_t>(equipInt(id, 22));
            m[5] = static_cast<int16_t>(equipInt(id, 36));
            m[6] = static_cast<int16_t>(equipInt(id, 37));
            break;
        // These types are not the item categories: type 2 means goods and type 3 special items,
        // while categories use 2 and 1. The goods id is a plain table row, without the
        // nSpecialItemCount shift.
        case 2:
            m[3] = static_cast<int16_t>(tableInt(disp->vecGoods, id, 2));
            m[4] = static_cast<int16_t>(tableInt(disp->vecGoods, id, 6));
            break;
        case 3:
            m[3] = static_cast<int16_t>(tableInt(disp->vecSpecialItem, id, 1));
            m[4] = static_cast<int16_t>(tableInt(disp->vecSpecialItem, id, 14));
            break;
        case 4:
            m[3] = 18;
            m[4] = 65;   // the soul icon
            break;
        default: break;
        }
    }
    return out;
}

// The recipe number serves both as slot index and as table row. Without a matching slot
// combineInfo[0] is 0, and the crafting level is added to entries 3 and 5 only.
void GameUI::GetCombineInfo(int recipe) {
    XPlayer* hero = games ? games->player : nullptr;
    const int level = games ? games->nCombineLevel : 0;
    const bool slot = hero && hero->combineSlots && recipe >= 0 && recipe < hero->nCombineSlotCount &&
                      hero->combineSlots[recipe];
    combineInfo[0] = slot ? hero->combineSlots[recipe][2] : 0;
    combineInfo[1] = tableInt(disp ? disp->vecCombine : nullptr, recipe, 12);
    combineInfo[2] = tableInt(disp ? disp->vecCombine : nullptr, recipe, 13);
    combineInfo[3] = tableInt(disp ? disp->vecCombine : nullptr, recipe, 14) + level;
    combineInfo[4] = tableInt(disp ? disp->vecCombine : nullptr, recipe, 15);
    combineInfo[5] = tableInt(disp ? disp->vecCombine : nullptr, recipe, 16) + level;
}

namespace {

// Copies a record to the end of `to` and removes entry `pos` of `from`.
void moveRecord(const int16_t* record, GTW::Vector* to, GTW::Vector* from, int pos) {
    if (!record || !to || !from || pos < 0 || pos >= from->size()) return;
    // The copy is made before the old entry is freed, since record may be that same entry. The
    // checks come first, so a bad position neither copies nor removes anything.
    int16_t* copy = new int16_t[GameUI::kRecordLen];
    std::copy(record, record + GameUI::kRecordLen, copy);
    to->addElement(copy);
    int16_t* old = static_cast<int16_t*>(from->elementAt(pos));
    from->removeElementAt(pos);
    delete[] old;
}

}  // namespace

// bagPos is an index into vecBag, so a place in a filtered list has to go through bagIndex first.
// The lists and bagIndex are not rebuilt here and are out of date afterwards.
void GameUI::WareHouseSave(const int16_t* record, int bagPos) {
    if (games && games->player) moveRecord(record, games->vecWarehouse, games->player->vecBag, bagPos);
}

// warehousePos is an index into vecWarehouse. getSetTempGoods keeps no position list for the
// warehouse, so a place in a filtered tempWareHouse need not match it.
void GameUI::WareHouseLoad(const int16_t* record, int warehousePos) {
    if (games && games->player) moveRecord(record, games->player->vecBag, games->vecWarehouse, warehousePos);
}
