// Bag-screen operations that no button, question or other screen reaches:
// inlaying gems, enchanting with a scroll, counting gems, scrolls and
// refining stones, and the item-action list of the selected item.
#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/ShortRecords.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "screens/ItemRecord.h"
#include "screens/UI_Goods.h"
#include "world/Games.h"
#include "world/TableCells.h"

using namespace item;

namespace {

// Writes gem and enchant ids into an item, takes the used item from the hero, and rebuilds the bag
// view. The item is the one subject() names: a worn slot, or a view entry whose bag record, found
// through bagIndex, gets the same value. The stack counters share one scan of the hero's goods
// slots, and the stone counter also rebuilds the hero's list of them. checkButtonType turns the
// state of the same item into a list of action numbers.
constexpr int kGemKind = 11, kScrollKind = 12, kStoneKind = 13;

// Special-item stacks of one kind the hero holds.
int stacksOfKind(XPlayer* hero, int kind) {
    int n = 0;
    // Counts slots, not pieces: a slot adds one however large its field 2 is. A null hero or null
    // slot array gives 0.
    for (int i = 0; hero && hero->goodsSlots && i < hero->nGoodsSlotCount; ++i)
        if (hero->goodsSlots[i] && hero->goodsSlots[i][2] > 0 && hero->goodsSlots[i][3] == kind) ++n;
    return n;
}

}  // namespace

void UI_Goods::setBaoShi(int /*index*/, int gemId) {
    XPlayer* hero = games ? games->player : nullptr;
    int16_t* r = subject();
    const int socket = nCursorB;
    // The checks come before any change, so a refused call leaves item and stats untouched. The
    // socket is nCursorB and must be 0 to 2.
    if (!hero || !hero->isFull || !r || socket < 0 || socket > 2 || !catdisp) return;
    // Adds one gem's table values to the hero, or takes them away with sign -1. As both directions
    // run the same lines, removing a gem undoes exactly what inlaying it added. Id 0 or below
    // means an empty socket and changes nothing.
    auto applyGem = [&](int gem, int sign) {
        if (gem <= 0) return;
        const int row = gem + hero->nGemRowBase - 1;
        auto col = [&](int c) { return sign * tableInt(catdisp->vecSpecialItem, row, c); };
        auto add16 = [](int16_t& v, int amount) { v = static_cast<int16_t>(v + amount); };
        add16(hero->attrs[7], col(3));
        add16(hero->attrs[8], col(4));
        add16(hero->attrs[9], col(5));
        // This total moves by ten times the same column as attrs[9]: a value of 3 gives 3 there
        // and 30 here.
        hero->stats[1] += 10 * col(5);
        add16(hero->bonuses[0], col(6));
        add16(hero->attrs[26], col(7));
        add16(hero->attrs[6], 10 * col(7));
        add16(hero->bonuses[4], col(8));
    };
    if (nUIStatus == 0) {
        // The old gem must come off before its id is overwritten below. An item in the bag skips
        // this, as its gems do not count towards the hero's stats.
        applyGem(r[kGems + socket], -1);
        applyGem(gemId, 1);
    } else if (bagIndex && nSelectIndex < GTW::arrayCount(bagIndex) && hero->vecBag) {
        // A view index is not a bag position; bagIndex translates it. subject() has already ruled
        // out a negative nSelectIndex.
        const int pos = bagIndex[nSelectIndex];
        if (pos >= 0 && pos < hero->vecBag->size())
            static_cast<int16_t*>(hero->vecBag->elementAt(pos))[kGems + socket] = static_cast<int16_t>(gemId);
    }
    r[kGems + socket] = static_cast<int16_t>(gemId);
    const int slot = gemId + hero->nGemRowBase - 1;
    deleteItem(slot, kGemKind, -1, 1, nullptr);
    getSetTempGoods(2, 10);
}

void UI_Goods::setFM(int /*index*/, int enchantId) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return;
    if (nUIStatus == 0) {
        // The worn case writes to slot 0 whatever nWornIndex is; checkButtonType likewise offers
        // action 6 for worn slot 0 alone.
        hero->equipSlots[0][kEnchant] = static_cast<int16_t>(enchantId);
    } else if (int16_t* r = subject()) {
        r[kEnchant] = static_cast<int16_t>(enchantId);
        const int pos = nSelectIndex < GTW::arrayCount(bagIndex) ? bagIndex[nSelectIndex] : -1;
        if (hero->vecBag && pos >= 0 && pos < hero->vecBag->size())
            static_cast<int16_t*>(hero->vecBag->elementAt(pos))[kEnchant] = static_cast<int16_t>(enchantId);
    }
    for (int i = 0; hero->goodsSlots && i < hero->nGoodsSlotCount; ++i) {
        int16_t* s = hero->goodsSlots[i];
        if (s && s[2] > 0 && s[3] == kScrollKind) {
            deleteItem(i, kScrollKind, -1, s[1], nullptr);
            // Without this stop deleteItem would be called for each scroll stack held.
            break;
        }
    }
    getSetTempGoods(2, 10);
}

int UI_Goods::getHadBaoShi() { return stacksOfKind(games ? games->player : nullptr, kGemKind); }
int UI_Goods::getHadJuanZhou() { return stacksOfKind(games ? games->player : nullptr, kScrollKind); }

// Besides counting, this replaces the hero's refineItemList. Stacks are counted first so that the
// new array has exactly the needed size; with no stones the list is null and its count 0.
int UI_Goods::getHadJingLian() {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return 0;
    const int n = stacksOfKind(hero, kStoneKind);
    int held = hero->nRefineItemCount;
    GTW::freeShortRecords(hero->refineItemList, held);
    hero->refineItemList = n > 0 ? GTW::newShortRecords(n, 3) : nullptr;
    hero->nRefineItemCount = static_cast<int16_t>(n);
    // The filter matches stacksOfKind, which keeps k in step with the n records allocated. Stones
    // in slots 4 and 9 give records that start and end with 4 and 9, with the slot's field 2 in
    // between.
    for (int i = 0, k = 0; hero->goodsSlots && i < hero->nGoodsSlotCount && k < n; ++i) {
        const int16_t* s = hero->goodsSlots[i];
        if (!s || s[2] <= 0 || s[3] != kStoneKind) continue;
        hero->refineItemList[k][0] = static_cast<int16_t>(i);
        hero->refineItemList[k][1] = s[2];
        hero->refineItemList[k][2] = static_cast<int16_t>(i);
        ++k;
    }
    return n;
}

void UI_Goods::checkButtonType() {
    resetButton();
    const int16_t* r = subject();
    if (r) {
        if (nUIStatus == 0) {
            // The hole lookup takes a table row, hence the -1 for a worn record and the plain id
            // for a bag record below.
            if (checkHole(r[kId] - 1) > 0) isButtonOn[5] = 1;
            if (nWornIndex == 0) isButtonOn[6] = 1;
        } else if (r[kKind] == 9 || r[kKind] == 10 || r[kKind] == 14) {
            isButtonOn[2] = 1;
        } else if (r[kKind] <= 8) {
            isButtonOn[0] = 1;
            if (checkHole(r[kId]) > 0) isButtonOn[5] = 1;
            if (r[kKind] == 1) isButtonOn[6] = 1;
        }
        if (nUIStatus == 1) isButtonOn[11] = 1;
    }
    // Action 10 is offered even when there is no item.
    isButtonOn[10] = 1;
    // This object owns the list, so the old array is released before a new one of the counted size
    // is made.
    delete[] buttonList;
    int n = 0;
    for (int i = 0; i < 12; ++i) n += isButtonOn[i] ? 1 : 0;
    buttonList = new uint8_t[n > 0 ? n : 1];
    // Copies the numbers of the set flags in rising order: flags 0, 6, 10 and 11 give the list 0,
    // 6, 10, 11.
    for (int i = 0, k = 0; i < 12; ++i)
        if (isButtonOn[i]) buttonList[k++] = static_cast<uint8_t>(i);
}
