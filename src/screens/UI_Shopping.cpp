/*
 * Trades items for gold through one shared list, tempGoods, and a cursor into it. enterMode fills
 * the list and resets the cursor; doKey turns keys and touches into confirm, page or back. confirm
 * trades kinds up to 8 at once, one piece at a time, while for other kinds it opens the quantity
 * panel and confirmQuantity finishes the deal. While isQuantityOpen is set, input goes to that
 * panel instead of the list.
 */
#include "screens/UI_Shopping.h"

#include <algorithm>

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "screens/ItemRecord.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

using namespace item;

namespace {

constexpr int kBuy = 2, kSell = 3, kThird = 4;
constexpr int kPrev = 101, kNext = 103, kMore = 106, kLess = 104;
constexpr int kCantBuyText = 40, kSoldText = 86;
constexpr int kStyle = 14;

std::string beforeSlash(const std::string& text) { return text.substr(0, text.find('/')); }

}  // namespace

UI_Shopping::UI_Shopping(Games* game) : GameUI(game) {
    gridSpec[0] = 4;
    gridSpec[1] = 4;
    gridSpec[2] = 85;
    nUIStatus = kBuy;
    nCursor = 0;
    getSetTempGoods(1, 0);
    nListSize = listSize(tempGoods);
}

UI_Shopping* UI_Shopping::getInstance(Games* game) {
    static UI_Shopping* instance = new UI_Shopping(game);
    return instance;
}

// A mode other than these three leaves tempGoods as it was, yet the cursor still goes to 0 and an
// open quantity panel closes.
void UI_Shopping::enterMode(int mode) {
    nUIStatus = static_cast<uint8_t>(mode);
    nCursor = 0;
    isQuantityOpen = 0;
    if (mode == kBuy) getSetTempGoods(1, 0);
    else if (mode == kSell) getSetTempGoods(2, 10);
    else if (mode == kThird) getSetTempGoods(3, 0);
    nListSize = listSize(tempGoods);
}

// Checks the cursor against the list's real length, not nListSize, so an empty or shortened list
// gives null, which the callers test for.
int16_t* UI_Shopping::selected() const {
    return nCursor >= 0 && nCursor < listSize(tempGoods) ? tempGoods[nCursor] : nullptr;
}

// The added 1 makes a divisor of 0 mean full price and rules out dividing by zero: a price of 100
// costs 50 with divisor 1 and 33 with divisor 2.
int UI_Shopping::buyPrice(const int16_t* record) const { return loadMoney(record, 0) / (1 + nPriceDivisor); }

// A tenth, rounded down: 95 sells for 9, and a price under 10 brings nothing.
int UI_Shopping::sellPrice(const int16_t* record) { return loadMoney(record, 0) / 10; }

// Adds in 64 bits so the sum can't overflow before it is capped: 999990 plus 50 gives 999999. The
// outer max lets a holder of more, say 1200000, keep it, and a negative amount counts as 0.
int UI_Shopping::goldAfterSale(int held, long long amount) {
    const long long sum = static_cast<long long>(held) + std::max(0LL, amount);
    return static_cast<int>(std::max<long long>(held, std::min<long long>(sum, kSaleCap)));
}

std::string UI_Shopping::nameOf(const int16_t* r) const {
    if (!r || !catdisp) return std::string();
    XPlayer* hero = games ? games->player : nullptr;
    switch (r[kCategory]) {
    case 0: return beforeSlash(tableText(catdisp->vecEquip, r[kId], 0));
    case 1: return beforeSlash(tableText(catdisp->vecSpecialItem, r[kId], 0));
    // Goods ids follow on from the special items, so their count is taken off to get the table
    // row: with 20 special items, id 25 is row 5.
    case 2: return beforeSlash(tableText(catdisp->vecGoods, r[kId] - (hero ? hero->nSpecialItemCount : 0), 0));
    default: return std::string();
    }
}

int UI_Shopping::heldOf(const int16_t* r) const {
    XPlayer* hero = games ? games->player : nullptr;
    // Slots are indexed by item id; an id out of range or an empty slot counts as none held.
    if (!r || !hero || !hero->goodsSlots || r[kId] < 0 || r[kId] >= hero->nGoodsSlotCount || !hero->goodsSlots[r[kId]])
        return 0;
    return hero->goodsSlots[r[kId]][kCount];
}

void UI_Shopping::alert(const std::string& text) {
    strAlert = text;
    if (games) Dialog::getInstance(games)->alert(text, nullptr, 0);
}

void UI_Shopping::confirm() {
    int16_t* r = selected();
    if (!r || !catdisp) return;
    if (nUIStatus == kSell) {
        const int price = sellPrice(r);
        if (r[kKind] <= 8) {
            const EquipmentRecord keep = toRecord(r);
            deleteItem(keep[kId], keep[kKind], -1, keep[kCategory], keep.data());
            catdisp->nGold = goldAfterSale(catdisp->nGold, price);
            const char* sold = catdisp->resText(kSoldText);
            alert(std::string(sold ? sold : "") + std::to_string(price));
            enterMode(kSell);
        } else {
            isQuantityOpen = 1;
            nQuantity = 1;
            nQuantityMax = r[kCount];
        }
        return;
    }
    const int price = buyPrice(r);
    if (r[kKind] <= 8) {
        if (catdisp->nGold < price) {
            alert(GameText::txtInsufficientGold);
            return;
        }
        if (addGoods(r, 1)) {
            catdisp->nGold -= price;
            alert(GameText::txtSuccessfulPurchase + nameOf(r));
            catdisp->AutoSave();
        }
        return;
    }
    // Gold and the room left in the stack both limit the amount: 500 gold at price 50 with 95 held
    // gives min(4, 10) = 4. A price of 0 can't be divided by, so it counts as 99 affordable.
    const int affordable = price > 0 ? catdisp->nGold / price : kStackCap;
    const int largest = std::min(kStackCap - heldOf(r), affordable);
    if (affordable == 0) {
        alert(GameText::txtInsufficientGold);
    } else if (largest <= 0) {
        const char* text = catdisp->resText(kCantBuyText);
        alert(std::string(",Can't buy") + (text ? text : ""));
    } else {
        isQuantityOpen = 1;
        nQuantity = 1;
        nQuantityMax = largest;
    }
}

// The upper bound is raised to at least 1 because std::clamp needs low <= high and nQuantityMax
// starts at 0. Steps stop at either end without wrapping.
void UI_Shopping::stepQuantity(int delta) { nQuantity = std::clamp(nQuantity + delta, 1, std::max(1, nQuantityMax)); }

void UI_Shopping::confirmQuantity() {
    int16_t* r = selected();
    if (!r || !catdisp) return;
    const int q = std::clamp(nQuantity, 1, std::max(1, nQuantityMax));
    if (nUIStatus == kSell) {
        const EquipmentRecord keep = toRecord(r);
        deleteItem(keep[kId], keep[kKind], -q, keep[kCategory], keep.data());
        catdisp->nGold = goldAfterSale(catdisp->nGold, static_cast<long long>(sellPrice(keep.data())) * q);
        enterMode(kSell);
    } else {
        // Taken in 64 bits because price times quantity may pass the int range; the cast further
        // down loses nothing, as total is by then at most nGold.
        const long long total = static_cast<long long>(buyPrice(r)) * q;
        if (total > catdisp->nGold) {
            alert(GameText::txtInsufficientGold);
        } else if (addGoods(r, q)) {
            catdisp->nGold -= static_cast<int>(total);
            alert(GameText::txtSuccessfulPurchase + nameOf(r));
        }
    }
    isQuantityOpen = 0;
}

void UI_Shopping::page(int delta) {
    // Keeps the place within the page and refuses to leave the list: with 20 entries, cursor 3
    // goes to 19, while cursor 5 would need 21 and stays.
    const int target = nCursor + delta * kPageCells;
    if (target >= 0 && target < nListSize) nCursor = target;
}

void UI_Shopping::back() {
    nUIStatus = kBuy;
    nCursor = 0;
    nListSize = 0;
    isQuantityOpen = 0;
    if (games) games->isUIOpen = 0;
    ExitGameUI();
}

void UI_Shopping::doKey(int key, int /*status*/, int packedTouch) {
    if (!catdisp || !games) return;
    const int code = touchCommand(key, packedTouch, [&] {
        const int cx = catdisp->nScreenWidth / 2, cy = catdisp->nScreenHeight / 2;
        if (ScreenPoint p = layout::anchor(0, 1); p.ok) catdisp->setPointerRect(0, p.x - 70, p.y, 70, 70, KEY_BACK);
        // With the panel open, only its own four areas join the corner back button; the list's
        // confirm and paging areas are not laid.
        if (isQuantityOpen) {
            catdisp->setPointerRect(1, cx - 75, cy + 40, 50, 50, KEY_CONFIRM);
            catdisp->setPointerRect(2, cx + 25, cy + 40, 50, 50, KEY_BACK);
            catdisp->setPointerRect(3, cx - 60, cy - 60, 35, 35, kLess);
            catdisp->setPointerRect(4, cx + 25, cy - 60, 35, 35, kMore);
            return;
        }
        layout::rectAt(1, layout::anchor(0, 13), 130, 50, KEY_CONFIRM);
        layout::rectAt(2, layout::anchor(1, 8), 100, 50, kPrev);
        layout::rectAt(3, layout::anchor(1, 9), 100, 50, kNext);
    });
    if (isQuantityOpen) {
        if (code == KEY_CONFIRM || code == KEY_SELECT) confirmQuantity();
        else if (code == kLess || code == KEY_LEFT || code == KEY_DOWN) stepQuantity(-1);
        else if (code == kMore || code == KEY_RIGHT || code == KEY_UP) stepQuantity(1);
        else if (code == KEY_BACK) back();
    } else if (code == KEY_CONFIRM || code == KEY_SELECT) {
        confirm();
    } else if (code == kPrev) {
        page(-1);
    } else if (code == kNext) {
        page(1);
    } else if (code == KEY_BACK) {
        back();
    }
    catdisp->clearKey();
    nDrawClass = 10;
}

void UI_Shopping::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games) return;
    drawRole(g, nDrawClass == 255 ? 10 : nDrawClass, 0, 0, 0, 255);
    if (ScreenPoint p = layout::anchor(10, 15); p.ok) layout::number(g, p.x, p.y, catdisp->nGold, kStyle, 10);
    // Rounds the cursor down to the first entry of its page: cursor 19 gives 16, so drawing starts
    // at entry 16.
    const int first = (nCursor / kPageCells) * kPageCells;
    const int cx = catdisp->nScreenWidth / 2, cy = catdisp->nScreenHeight / 2;
    const int cell = gridSpec[2], left = cx - 2 * cell, top = cy - 2 * cell;
    for (int c = 0; c < kPageCells && first + c < listSize(tempGoods); ++c) {
        const int16_t* r = tempGoods[first + c];
        // Centre of cell c: c = 5 is column 1, row 1, so x is left + 85 + 42.
        const int x = left + (c % 4) * cell + cell / 2, y = top + (c / 4) * cell + cell / 2;
        layout::pieceAt(g, catdisp->vecUI2, x, y, 9, r[kIcon]);
        if (first + c == nCursor) layout::pieceAt(g, catdisp->vecUI32, x, y, 0, -1);
    }
    if (const int16_t* r = selected()) {
        const int price = nUIStatus == kSell ? sellPrice(r) : buyPrice(r);
        catdisp->draw5DString(nameOf(r), cx + 2 * cell + 20, top, g, layout::kBrown, 0, GTW::ANCHOR_LEFT | GTW::ANCHOR_TOP);
        layout::number(g, cx + 2 * cell + 20, top + 30, price, kStyle, 10);
        if (isQuantityOpen) {
            g->fillrectUI(cx - 100, cy - 80, 200, 160, 0xE4D2AA, 230);
            layout::number(g, cx - 10, cy - 50, nQuantity, kStyle, 10);
            layout::number(g, cx - 30, cy, price * nQuantity, kStyle, 10);
        }
    }
}
