/*
 * Sells equipment suits piece by piece for diamonds. initIapData copies the table rows of the
 * hero's class into suitPieces, and the suit texts, the purchase and the drawing all read that
 * copy, so it has to run before initIapType(1) opens the first suit. nSuitIndex is the shared
 * selection: page moves it and reloads the suit texts, while buyPiece and drawUI use it to pick
 * the pieces. doKey maps touches and keys to one set of codes and dispatches them.
 */
#include "screens/UI_IAP.h"

#include <algorithm>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kSet = 14;
constexpr int kClickSound = 57;
constexpr int kStyle = 14, kStep = 10, kPriceStyle = 29;
constexpr int kNameColour = 0xEE3E00, kSuitColour = 0xC100D8;
constexpr int kCentre = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
constexpr int kLeft = GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER;
constexpr int kTab = 102, kBuyFirst = 201, kPrev = 331, kNext = 332;

GTW::Vector* screenSet() { return disp ? disp->uiSetById(kSet) : nullptr; }
// Text without a slash comes back whole, because find then returns npos and substr takes
// everything.
std::string beforeSlash(const std::string& text) { return text.substr(0, text.find('/')); }

}  // namespace

UI_IAP* UI_IAP::getInstance(Games* game) {
    static UI_IAP* instance = new UI_IAP(game);
    return instance;
}

// Suits before the last lie six rows apart from a base set by the class: class 0, suit 2 starts at
// 84 + 12 = 96. The last suit breaks that pattern and has its own start row, 168 or 174.
int UI_IAP::firstRow(int heroClass, int suit) {
    if (suit == kSuits - 1) return heroClass == 0 ? 168 : 174;
    return (heroClass == 0 ? 84 : 120) + 6 * suit;
}

// The class is read here and not again, so suitPieces keeps the rows of the hero who was current
// at this call; a change of class needs another call.
void UI_IAP::initIapData() {
    GTW::Vector* equip = catdisp ? catdisp->vecEquip : nullptr;
    const int heroClass = games ? games->nHeroIndex : 0;
    for (int s = 0; s < kSuits; ++s) {
        for (int i = 0; i < kPieces; ++i) {
            SuitPiece& p = suitPieces[s][i];
            p.row = firstRow(heroClass, s) + i;
            p.name = beforeSlash(tableText(equip, p.row, 0));
            // The column of the main value depends on the piece: 8 for piece 0, 2 for piece 5 and
            // 9 for the others. drawUI makes the same split when it picks the symbol beside the
            // value, so the two must change together.
            p.value = tableInt(equip, p.row, i == 0 ? 8 : i == 5 ? 2 : 9);
            p.icon = tableInt(equip, p.row, 22);
            p.price = tableInt(equip, p.row, 20);
            p.look = tableInt(equip, p.row, 23);
        }
    }
}

// Type 1 restarts at the first suit; any other type is just stored and leaves the selection and
// its texts as they were.
void UI_IAP::initIapType(int type) {
    nIapType = type;
    if (type != 1) return;
    nSuitIndex = 0;
    initSuitInfo(0);
}

// Caches the texts that drawUI shows, so it must follow each change of nSuitIndex. An index out of
// range leaves the previous suit's looks and texts in place.
void UI_IAP::initSuitInfo(int suit) {
    if (!catdisp || suit < 0 || suit >= kSuits) return;
    const SuitPiece* pieces = suitPieces[suit];
    // The numbers are crossed on purpose of the call: slot 0 takes the look of piece 1, and slot 1
    // that of piece 0.
    catdisp->replaceUI(0, pieces[1].look);
    catdisp->replaceUI(1, pieces[0].look);
    const int row = pieces[0].row;
    strSuitName = tableText(catdisp->vecEquip, row, 41);
    // Columns 39 and 40 of the suit's first piece hold row numbers in vecSuit, where column 0 has
    // the bonus text.
    strSet2Text = "2sets:" + tableText(catdisp->vecSuit, tableInt(catdisp->vecEquip, row, 39), 0);
    strSet6Text = "6sets:" + tableText(catdisp->vecSuit, tableInt(catdisp->vecEquip, row, 40), 0);
}

// Both refusals come before anything is changed, so a failed purchase costs nothing. The price is
// that of the suit now selected by nSuitIndex.
bool UI_IAP::buyPiece(int piece) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !catdisp || piece < 0 || piece >= kPieces) return false;
    const SuitPiece& p = suitPieces[nSuitIndex][piece];
    // Refuses when one slot or none is left: with a capacity of 20, a purchase goes through at 18
    // used but not at 19.
    if (hero->nBagUsed >= hero->nBagCapacity - 1) {
        CommonAnimation::flashString(GameText::txtPackageFullWarn, false);
        return false;
    }
    if (catdisp->nDiamond < p.price) {
        CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
        return false;
    }
    catdisp->nDiamond -= p.price;
    hero->addObj(p.row, 0, 1, false, 4);
    CommonAnimation::flashString(GameText::txtSuccessfulPurchase + p.name, false);
    // The diamonds live in the settings and the piece in the game slot: write both now.
    catdisp->AutoSave();
    return true;
}

void UI_IAP::page(int delta) {
    // Paging stops at the ends instead of wrapping: from suit 0, a delta of -1 gives -1 and is
    // clamped back to 0.
    nSuitIndex = std::clamp(nSuitIndex + delta, 0, kSuits - 1);
    initSuitInfo(nSuitIndex);
}

// Uses catdisp and games unchecked, relying on doKey having tested both before the call.
void UI_IAP::back() {
    catdisp->nShortcutReturnStatus = 0;
    ExitGameUI();
    games->isUIOpen = 0;
    if (XPlayer* hero = games->player) {
        hero->hasRedStore = 0;
        hero->judgeRedPoint(5);
    }
}

void UI_IAP::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp) return;
    if (games->nTouchDelay > 0) return;
    Catdisp::ClearPointerRect();
    // Keys and touches share one code space. The close rectangle is registered under KEY_BACK, so
    // a tap on it and the back key reach the same case.
    int code = key;
    if (packedTouch != 0) {
        // The touch position is already held in packedTouch, so clearing the pointer here does not
        // lose it.
        catdisp->clearPointer();
        GTW::Vector* s = screenSet();
        layout::rectAt(0, layout::anchor(0, 2, s), 50, 50, KEY_BACK);
        layout::rectAt(2, layout::anchor(0, 9, s), 140, 50, kTab);
        // Buy buttons take rectangle numbers from 6 up, and 14 and 15 belong to the arrows, so
        // kPieces can't exceed 8 without a clash.
        for (int i = 0; i < kPieces; ++i) layout::rectAt(6 + i, layout::anchor(1, 29 + i, s), 90, 40, kBuyFirst + i);
        layout::rectAt(14, layout::anchor(4, 0, s), 50, 120, kNext);
        layout::rectAt(15, layout::anchor(4, 1, s), 50, 120, kPrev);
        code = catdisp->PointerArea(touchX(packedTouch), touchY(packedTouch));
    }
    const bool known = code == kTab || code == KEY_BACK || code == kPrev || code == kNext ||
                       (code >= kBuyFirst && code < kBuyFirst + kPieces);
    if (known) catdisp->playSound(kClickSound);
    switch (code) {
    case kTab: initIapType(1); break;
    case kPrev: page(-1); break;
    case kNext: page(1); break;
    // Leaves at once, skipping the key and pointer clearing below that the other codes get.
    case KEY_BACK: back(); return;
    default:
        if (code >= kBuyFirst && code < kBuyFirst + kPieces) buyPiece(code - kBuyFirst);
        break;
    }
    catdisp->clearKey();
    catdisp->clearPointer();
    Catdisp::ClearPointerRect();
}

void UI_IAP::drawHeroPreview(GTW::Graphics* g, int x, int y) {
    XPlayer* hero = games->player;
    short clip[4] = {0, 0, static_cast<short>(catdisp->nScreenWidth), static_cast<short>(catdisp->nScreenHeight)};
    const int counter = layout::frameCounter();
    const int16_t* classes = games->classTables[0];
    // The count is tested before element 1 is read; -1 then fails the range check below, and this
    // layer is not drawn.
    const int cls = GTW::arrayCount(classes) > 1 ? classes[1] : -1;
    if (cls >= 0 && cls < catdisp->nClassCount && catdisp->nClassFrames && catdisp->nClassFrames[cls] &&
        GTW::arrayCount(catdisp->nClassFrames[cls]) > 0)
        catdisp->drawFrame(g, catdisp->nClassFrames[cls][0], x, y, counter, -1, clip, 255, true, 1, 10, 0);
    int n = 0;
    // A hero without a state array falls back to row 0, and a null row skips the second layer.
    // That layer advances at half the pace of the first.
    short* row = hero ? hero->frameRow(hero->state ? hero->state[10] : 0, &n) : nullptr;
    if (row) catdisp->drawFrame(g, row, x, y, counter / 2, -1, clip, 255, true, 1, 10, 0);
}

void UI_IAP::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games) return;
    GTW::Vector* s = screenSet();
    GTW::Vector* itemSet = catdisp->vecUI2;
    // Clamped again so that a stray index cannot read outside suitPieces.
    const SuitPiece* pieces = suitPieces[std::clamp(nSuitIndex, 0, kSuits - 1)];
    g->setGsize(16);
    layout::piece(g, 1, -1, 255, s);
    for (int i = 0; i < kPieces; ++i) {
        const SuitPiece& p = pieces[i];
        // Icons come from the shared vecUI2 set, while the other pieces here use the screen's own
        // set.
        if (ScreenPoint a = layout::anchor(1, 23 + i, s); a.ok) layout::pieceAt(g, itemSet, a.x, a.y, 9, p.icon);
        if (ScreenPoint a = layout::anchor(1, 41 + i, s); a.ok)
            catdisp->draw5DString(p.name, a.x, a.y, g, kNameColour, 0, kCentre);
        if (ScreenPoint a = layout::anchor(1, 47 + i, s); a.ok) {
            layout::pieceAt(g, s, a.x - 30, a.y, 8, i == 0 ? 0 : i == 5 ? 2 : 1);
            layout::number(g, a.x - 10, a.y - 8, p.value, kStyle, kStep);
        }
        if (ScreenPoint a = layout::anchor(1, 53 + i, s); a.ok)
            catdisp->draw5DString("4 random status", a.x, a.y, g, layout::kBrown, 0, kCentre);
        if (ScreenPoint a = layout::anchor(1, 35 + i, s); a.ok) {
            layout::pieceAt(g, s, a.x - 30, a.y, 8, 4);
            layout::number(g, a.x - 10, a.y, p.price, kPriceStyle, kStep);
        }
    }
    const int counter = layout::frameCounter();
    // Each arrow shows only when page can move that way, so the first suit has no previous arrow
    // and the last no next one. Both loop through frames 0 to 7.
    if (nSuitIndex <= kSuits - 2) layout::piece(g, 9, (counter / 2) % 8, 255, s);
    if (nSuitIndex > 0) layout::piece(g, 10, (counter / 2) % 8, 255, s);
    g->resetGsize();
    if (ScreenPoint a = layout::anchor(1, 22, s); a.ok) {
        drawHeroPreview(g, a.x, a.y - 100);
        catdisp->draw5DString(strSuitName, a.x, a.y - 250, g, kSuitColour, 0, kCentre);
        g->setGsize(16);
        catdisp->draw5DString(strSet2Text, a.x - 80, a.y - 20, g, layout::kBrown, 0, kLeft);
        catdisp->draw5DString(strSet6Text, a.x - 80, a.y, g, layout::kBrown, 0, kLeft);
        g->resetGsize();
    }
    if (ScreenPoint a = layout::anchor(1, 4, s); a.ok) layout::number(g, a.x - 20, a.y - 8, catdisp->nGold, kStyle, kStep);
    if (ScreenPoint a = layout::anchor(1, 6, s); a.ok)
        layout::number(g, a.x - 20, a.y - 8, catdisp->nDiamond, kStyle, kStep);
}
