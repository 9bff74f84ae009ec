// The bag screen's input, its item actions, refining and the panel texts.
#include <algorithm>
#include <cstdio>
#include <string>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/EquipSuit.h"
#include "objects/XPlayer.h"
#include "screens/HeroFigureActions.h"
#include "screens/ItemRecord.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Task.h"
#include "world/Games.h"
#include "world/TableCells.h"

using namespace item;

namespace {

// Turns touches and keys into codes and codes into changes of the hero's items. doKey lays the
// touch areas of the current sub-state, looks up the code under the touch and hands it to act,
// which selects, opens panels or starts a button press. nUIStatus with nWornIndex or nSelectIndex
// names the item that the text, icon and refine methods work on, so these must be set before such
// a call. Button actions run in two passes through pressOrRun, with the drawing code counting the
// frames between. An active tutorial takes the touches before any of this.
constexpr int kBackground = 1;
constexpr int kClickSound = 57, kSuccessSound = 65;
constexpr int kPose = 50;
// act() tells these apart by range, so the blocks 600-605, 610-625 and 640-643 must not overlap
// each other or the single codes. The drawing code uses 630 to 632, 650 and 651 as plain numbers
// and has to follow any change.
constexpr int kWornFirst = 600, kCellFirst = 610, kTabFirst = 640;
constexpr int kEquip = 630, kRefinePanel = 631, kSell = 632;
constexpr int kRefineGold = 650, kRefineDiamond = 651;
constexpr int kPanelLeft = 102, kPanelRight = 108;
// At level 20 the gold rate, 100 - 5 * level, has reached 0.
constexpr int kMaxRefine = 20;
constexpr int kTextWidth = 270, kSetTextWidth = 350;
// 48 cells are three pages; a bag that already has more is not asked about buying another.
constexpr int kExpandAskCapacity = 48;
constexpr int kBagExpandAction = 36;
constexpr int kLevelCap = 360;

// Table texts hold parts split by slashes. Without a slash the whole text is the first part.
std::string firstPart(const std::string& text) { return text.substr(0, text.find('/')); }
std::string secondPart(const std::string& text) {
    const size_t at = text.find('/');
    // "a/b/c" gives "b". With a single slash the second search finds nothing, the length becomes
    // huge, and substr cuts it at the end of the text.
    return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('/', at + 1) - at - 1);
}

// Wraps text into a fixed set of lines, emptying the rest; answers the lines used.
template <size_t N>
int wrapInto(const std::string& text, int width, std::string (&lines)[N]) {
    // Clearing comes before the early return, so an empty text cannot leave lines of the previous
    // item on show.
    for (std::string& l : lines) l.clear();
    if (!disp || text.empty()) return 0;
    return disp->splitString(text, width, true, 0, false, lines, int(N));
}

}  // namespace

UI_Goods::UI_Goods(Games* game) : GameUI(game) {
    gridSpec[0] = 4;
    gridSpec[1] = 2;
    gridSpec[2] = 85;
    nItemCount = 8;
}

UI_Goods* UI_Goods::getInstance(Games* game) {
    // The game passed on the first call is the one kept; the argument of later calls has no
    // effect.
    static UI_Goods* instance = new UI_Goods(game);
    return instance;
}

// Puts the screen in its starting state: worn slot 0 selected, no cell, no panel. The view is
// rebuilt from the hero's bag, and the set state that drawHeroFigure shows is worked out again.
void UI_Goods::initGoods() {
    nWornSel = 0;
    nCellSel = -1;
    nSubState = kSubMain;
    nSelectIndex = 0;
    nUIStatus = 0;
    getSetTempGoods(2, 10);
    XPlayer* hero = games ? games->player : nullptr;
    if (hero && catdisp) {
        // The pairing is crossed: picture 0 follows worn slot 1 and picture 1 follows slot 0.
        // doSelect keeps the same pairing when a piece is changed.
        catdisp->replaceUI(0, equipInt(hero->equipSlots[1][kId] - 1, 23));
        catdisp->replaceUI(1, equipInt(hero->equipSlots[0][kId] - 1, 23));
    }
    isEquipDetail = 0;
    isPressed = 0;
    nPressTicks = 0;
    // A code left over from an unfinished press would make the next button run at once, without
    // its pressed phase.
    nPendingCode = -1;
    // 16 cells to a page: a capacity of 48 opens three tabs.
    if (catdisp && hero) catdisp->nBagPages = hero->nBagCapacity / 16;
    if (games) EquipSuit::getInstance(games)->getCurrentSuitState();
    judgeItemNewPage();
}

int16_t* UI_Goods::viewEntry(int index) {
    return index >= 0 && index < listSize(tempGoods) ? tempGoods[index] : nullptr;
}

// The item that texts, icon and refining refer to. A valid worn slot yields its record even when
// empty, so callers that need a piece must also check its id.
int16_t* UI_Goods::subject() {
    XPlayer* hero = games ? games->player : nullptr;
    if (nUIStatus == 0) return hero && nWornIndex >= 0 && nWornIndex < kWornPieces ? hero->equipSlots[nWornIndex] : nullptr;
    return viewEntry(nSelectIndex);
}

namespace {

// Table row of a record: worn records hold the row + 1.
int rowOf(const int16_t* r, bool worn) { return r ? r[kId] - (worn ? 1 : 0) : -1; }

}  // namespace

std::string UI_Goods::getItemName(int index) {
    const bool worn = nUIStatus == 0;
    XPlayer* hero = games ? games->player : nullptr;
    const int16_t* r = worn ? (hero && index >= 0 && index < kWornPieces ? hero->equipSlots[index] : nullptr)
                            : viewEntry(index);
    if (!r || !catdisp || (worn && r[kId] <= 0)) return std::string();
    std::string name;
    // A worn record is taken as equipment without reading its category. A refined piece gets its
    // level in front: level 5 of "Sword" becomes "+5Sword".
    switch (worn ? 0 : r[kCategory]) {
    case 0:
        name = firstPart(tableText(catdisp->vecEquip, rowOf(r, worn), 0));
        if (r[kRefine] > 0) name = "+" + std::to_string(r[kRefine]) + name;
        break;
    case 1: name = firstPart(tableText(catdisp->vecSpecialItem, r[kId], 0)); break;
    // Ids of ordinary goods continue after the special items: with 100 special items, id 130 is
    // row 30 of the goods table.
    case 2: name = firstPart(tableText(catdisp->vecGoods, r[kId] - (hero ? hero->nSpecialItemCount : 0), 0)); break;
    default: break;
    }
    return name;
}

// The description is the part after the slash in the cell that also holds the name. Equipment
// gives an empty text here.
std::string UI_Goods::getItemInfo(int index) {
    const int16_t* r = viewEntry(index);
    XPlayer* hero = games ? games->player : nullptr;
    if (!r || !catdisp) return std::string();
    if (r[kCategory] == 1) return secondPart(tableText(catdisp->vecSpecialItem, r[kId], 0));
    if (r[kCategory] == 2)
        return secondPart(tableText(catdisp->vecGoods, r[kId] - (hero ? hero->nSpecialItemCount : 0), 0));
    return std::string();
}

// The index is ignored; the text comes from subject(), so nUIStatus and the matching index have to
// be right before the call. getAddInfo and getItemIcon work the same way.
std::string UI_Goods::getBaseInfo(int /*index*/) {
    const int16_t* r = subject();
    std::string text;
    if (r && (nUIStatus == 0 || r[kCategory] == 0)) getEquipBase(rowOf(r, nUIStatus == 0), text);
    return text;
}

std::string UI_Goods::getAddInfo(int /*index*/, int& count) {
    const int16_t* r = subject();
    std::string text;
    // Stays 0 for goods without affixes, which setQiangHuaInfo takes as its sign for the plain
    // colour.
    count = 0;
    if (r && (nUIStatus == 0 || r[kCategory] == 0)) getEquipAdd(r, text, count);
    return text;
}

void UI_Goods::getItemIcon(int /*index*/) {
    const int16_t* r = subject();
    nIconPiece = r ? r[kIcon] : 0;
}

void UI_Goods::getSuitName(int row) { strSuitName = tableText(catdisp ? catdisp->vecEquip : nullptr, row, 41); }

// Builds both set texts and marks them active or not. Worn pieces are counted only when countWorn
// is 1; act passes 0 for a bag item, which leaves both lines brown and inactive.
void UI_Goods::getSuitInfo(int row, int countWorn) {
    nSet2Colour = nSet6Colour = layout::kBrown;
    isSet2Active = isSet6Active = 0;
    XPlayer* hero = games ? games->player : nullptr;
    if (countWorn == 1 && hero) {
        const int suit = equipInt(row, 25);
        int n = 0;
        for (int s = 0; s < kWornPieces; ++s)
            if (equipInt(hero->equipSlots[s][kId] - 1, 25) == suit) ++n;
        if (n > 1) {
            isSet2Active = 1;
            nSet2Colour = layout::kGreen;
        }
        if (n == 6) {
            isSet6Active = 1;
            nSet6Colour = layout::kGreen;
        }
    }
    GTW::Vector* suits = catdisp ? catdisp->vecSuit : nullptr;
    const std::string two = "2sets:" + tableText(suits, equipInt(row, 39), 0) +
                            (isSet2Active ? GameText::txtActive : GameText::txtNotActive);
    const std::string six = "6sets:" + tableText(suits, equipInt(row, 40), 0) +
                            (isSet6Active ? GameText::txtActive : GameText::txtNotActive);
    nSet2Lines = wrapInto(two, kSetTextWidth, strSet2Lines);
    nSet6Lines = wrapInto(six, kSetTextWidth, strSet6Lines);
}

// Loads the panel fields from the current item. They are a snapshot, and refine() takes its price
// and level from them, so this has to run again after each change of item or refine level.
void UI_Goods::setQiangHuaInfo() {
    const int index = nUIStatus == 0 ? nWornIndex : nSelectIndex;
    const int16_t* r = subject();
    const int row = rowOf(r, nUIStatus == 0);
    strItemName = getItemName(index);
    nBaseLines = wrapInto(getBaseInfo(index), kTextWidth, strBaseLines);
    int count = 0;
    const int lines = wrapInto(getAddInfo(index, count), kTextWidth, strAffixLines);
    if (count != 0) {
        // The rarity is derived from the wrapped text: four affix lines give rarity 3, which also
        // picks the name's colour.
        nAffixRarity = lines - 1;
        nNameColour = getItemColor(nAffixRarity);
    } else {
        nAffixRarity = 0;
        nNameColour = layout::kBrown;
    }
    nIconPiece = r ? r[kIcon] : 0;
    nRefineLevel = r ? r[kRefine] : 0;
    nRefineRateGold = 100 - 5 * nRefineLevel;
    nRefineGold = equipInt(row, 43);
    // Diamonds give four times the gold rate, capped at 100: level 6 has 70 for gold and 100 for
    // diamonds, level 16 has 20 and 80. The cap holds up to level 15.
    nRefineRateDiamond = std::min(100, 4 * nRefineRateGold);
    nRefineDiamond = equipInt(row, 44);
    nItemLevel = equipInt(row, 37);
    // Column 42 is the gain per level, so 3 at level 4 shows +12. JingLian adds the same column
    // once per success.
    nRefineBonus = equipInt(row, 42) * nRefineLevel;
    const int kind = r ? r[kKind] : 0;
    // The wording follows the stat that JingLian raises: kind 1 sits in slot 0, kind 6 in slot 5,
    // and the other slots share one attribute.
    strNextLevel = std::string("下一级") + (kind == 1 ? "Attack" : (kind == 6 ? "HP " : "Defence")) + " + " +
                   std::to_string(equipInt(row, 42));
}

// Works out the marks of the four tabs afresh from bag positions, 16 to a page, so page 1 covers
// 16 to 31. A missing bag leaves all four off.
void UI_Goods::judgeItemNewPage() {
    for (uint8_t& p : isPageNew) p = 0;
    GTW::Vector* bag = games && games->player ? games->player->vecBag : nullptr;
    for (int page = 0; bag && page < 4; ++page)
        for (int i = page * kPageCells; i < (page + 1) * kPageCells && i < bag->size(); ++i)
            if (static_cast<int16_t*>(bag->elementAt(i))[kNew] == 1) isPageNew[page] = 1;
}

void UI_Goods::setCurrentGoodsNotNew(int index) {
    GTW::Vector* bag = games && games->player ? games->player->vecBag : nullptr;
    if (bag && index >= 0 && index < bag->size()) {
        // Both records need clearing: drawCells reads the flag from the view and judgeItemNewPage
        // from the bag, so missing one would leave a marker on the cell or on the tab.
        if (int16_t* v = viewEntry(index)) v[kNew] = 0;
        int16_t* r = static_cast<int16_t*>(bag->elementAt(index));
        if (r[kNew] == 1) r[kNew] = 0;
    }
    judgeItemNewPage();
}

// Works on view entry nSelectIndex. Callers set nUIStatus to 1 first, because getItemName would
// otherwise take the index as a worn slot. quiet suppresses the messages of action 0, not its
// effect.
void UI_Goods::doSelect(int action, int quiet) {
    XPlayer* hero = games ? games->player : nullptr;
    if (action == 0) {
        const int16_t* b = viewEntry(nSelectIndex);
        // Only equipment of the six shown slots is worn here.
        if (b && hero && b[kCategory] == 0 && b[kKind] >= 1 && b[kKind] <= kWornPieces) {
            const EquipmentRecord piece = toRecord(b);
            const int row = piece[kId];
            // Class and level are kept apart so that a refusal can name its reason; the class is
            // reported first when both fail.
            const bool classFits = OccupationLimit(row) != 0;
            if (classFits && LevelLimit(row)) {
                // The name is read before the swap, as it comes from the view entry.
                const std::string name = getItemName(nSelectIndex);
                const int k = piece[kKind];
                int16_t* worn = hero->equipSlots[k - 1];
                // The old piece comes off while its id is still in the slot; changeItemReplace
                // below works on that same record. The call with -1 here pairs with the one with 1
                // for the new piece.
                offloadItem(worn[kId] - 1, k, -1, 0);
                if (k == 1) {
                    hero->nLookIdB = equipInt(row, 23);
                    catdisp->replaceUI(1, hero->nLookIdB);
                } else if (k == 2) {
                    hero->nLookIdA = equipInt(row, 23);
                    catdisp->replaceUI(0, hero->nLookIdA);
                }
                changeItemReplace(worn, piece.data(), -1);
                offloadItem(row, k, 1, 0);
                // The set effects depend on the worn pieces, so they are worked out after the swap
                // is complete.
                EquipSuit::getInstance(games)->getCurrentSuitState();
                if (!quiet) CommonAnimation::flashString(GameText::txtEquipped + name, false);
            } else if (!quiet) {
                CommonAnimation::flashString(classFits ? GameText::txtLevelNotEnoughEquip
                                                       : GameText::txtCannotEquipClass,
                                             false);
            }
        }
        // The screen returns to its main state even when nothing was equipped.
        nSubState = kSubMain;
        resetButton();
    } else if (action == 10) {
        nSubState = kSubDetails;
        strItemName = getItemName(nSelectIndex);
        nDescLines = wrapInto("\n" + getItemInfo(nSelectIndex), kTextWidth, strDescLines);
        getItemIcon(nSelectIndex);
        resetButton();
    }
}

// For a worn piece index is ignored and nWornIndex decides; otherwise index is a position in the
// view. No price is taken here, that is refine()'s part.
void UI_Goods::JingLian(int index, int mode, int rate) {
    XPlayer* hero = games ? games->player : nullptr;
    int16_t* r = nUIStatus == 0 ? subject() : viewEntry(index);
    if (!hero || !r || !catdisp) return;
    const int level = r[kRefine];
    // The roll must fall below rate * (100 - 5 * level): at level 18 that is 10 for gold and 40
    // for diamonds. Mode 2 skips the roll. The result is 1 or 0 and is added to the level, so a
    // failure costs no level.
    const int success = mode == 2 || Games::getRand(100) < rate * (100 - 5 * level) ? 1 : 0;
    if (nUIStatus == 0) {
        r[kRefine] = static_cast<int16_t>(r[kRefine] + success);
        if (success) {
            const int bonus = equipInt(r[kId] - 1, 42);
            // The hero's running stats receive just the one level gained. Bag items skip this, as
            // they are not worn.
            if (nWornIndex == 0) hero->stats[3] += bonus;
            else if (nWornIndex == 5) hero->stats[1] += bonus;
            else hero->attrs[12] = static_cast<int16_t>(hero->attrs[12] + bonus);
        }
    } else {
        r[kRefine] = static_cast<int16_t>(r[kRefine] + success);
        GTW::Vector* bag = hero->vecBag;
        // The level is raised in the view, which the panel reads, and in the bag record, which
        // bagIndex locates.
        const int pos = index < GTW::arrayCount(bagIndex) ? bagIndex[index] : -1;
        if (bag && pos >= 0 && pos < bag->size()) {
            int16_t* b = static_cast<int16_t*>(bag->elementAt(pos));
            b[kRefine] = static_cast<int16_t>(b[kRefine] + success);
        }
    }
    // Runs after a failure as well, so the price that refine() took beforehand is saved with the
    // result.
    catdisp->AutoSave();
    if (success) {
        CommonAnimation::flashString(GameText::txtRefineSuccess, false);
        catdisp->playSound(kSuccessSound);
    } else {
        CommonAnimation::flashString(GameText::txtRefineFailKeep, false);
    }
}

// ---- input ----

bool UI_Goods::guideStep(int packedTouch) {
    XPlayer* hero = games->player;
    auto at = [&](int frame, int k) { return layout::anchor(frame, k); };
    if (hero->isGuideEquip) {
        const int step = hero->nGuideStep;
        // The steps run 2, 3, 4: first bag cell, equip button, back button. Any other step number
        // just waits.
        const ScreenPoint p = step == 4 ? at(1, 2) : (step == 3 ? at(17, 3) : at(1, 7));
        if (step < 2 || step > 4 || guideCommand(p.x, p.y, packedTouch) != BTN_GUIDE_NEXT) return true;
        if (step == 4) {
            ExitGameUI();
            games->getSetStatus(STATUS_GAME, GS_PLAY, true);
            // Ending a tutorial hands over to the next stage flag and sets the step back to 0,
            // after the screen has been left.
            hero->isGuideEquip = 0;
            games->isGuideInputLock = 1;
            hero->isGuideStage = 1;
            hero->nGuideStep = 0;
        } else if (step == 3) {
            hero->nGuideStep = 4;
            // Makes doSelect read the name from the bag view. The entry equipped is nSelectIndex,
            // which initGoods sets to 0.
            nUIStatus = 1;
            doSelect(0, 0);   // an empty bag or a goods entry equips nothing
        } else {
            hero->nGuideStep = 3;
        }
        return true;
    }
    if (hero->isGuideEnhance) {
        catdisp->clearKey();
        const int step = hero->nGuideStep;
        if (step == 4) {
            Catdisp::ClearPointerRect();
            const ScreenPoint p = at(21, 7);
            if (!p.ok) return true;
            // An area of 156 by 80 centred on the gold button; a touch outside it leaves the step
            // as it is.
            catdisp->setPointerRect(0, p.x - 78, p.y - 40, 156, 80, BTN_GUIDE_NEXT);
            if (packedTouch == 0 || commandAt(packedTouch) != BTN_GUIDE_NEXT) return true;
            hero->nGuideStep = 5;
            nUIStatus = 0;
            nWornIndex = 0;
            // Calling JingLian directly makes the tutorial's attempt free. At refine level 0 the
            // gold threshold is 100.
            JingLian(0, 1, 1);
            setQiangHuaInfo();
            ExitGameUI();
            games->getSetStatus(STATUS_GAME, GS_PLAY, true);
            hero->isGuideEnhance = 0;
            games->isGuideInputLock = 1;
            hero->isGuideStageRefine = 1;
            hero->nGuideStep = 0;
            return true;
        }
        const ScreenPoint p = step == 2 ? at(16, 0) : at(17, 4);
        if ((step != 2 && step != 3) || guideCommand(p.x, p.y, packedTouch) != BTN_GUIDE_NEXT) return true;
        if (step == 2) {
            hero->nGuideStep = 3;
        } else {
            hero->nGuideStep = 4;
            // The selected slot has to become the current item before setQiangHuaInfo fills the
            // panel.
            nWornIndex = static_cast<int16_t>(nWornSel);
            nUIStatus = 0;
            nSubState = kSubRefine;
            setQiangHuaInfo();
        }
        return true;
    }
    return false;
}

// Lays touch areas for the current sub-state only, so the buttons under an open panel cannot be
// hit. doKey clears the old areas first.
void UI_Goods::layRects() {
    const int w = catdisp->nScreenWidth, h = catdisp->nScreenHeight;
    switch (nSubState) {
    case kSubMain: {
        // The running number gives each area its own entry; the main state uses 32 of them, 0 to
        // 31.
        int slot = 0;
        layout::rectAt(slot++, layout::anchor(1, 2), 50, 50, KEY_BACK);
        for (int i = 0; i < 3; ++i) layout::rectAt(slot++, layout::anchor(1, 24 + i), 110, 50, kEquip + i);
        for (int i = 0; i < 4; ++i) layout::rectAt(slot++, layout::anchor(1, 3 + i), 50, 50, kTabFirst + i);
        for (int i = 0; i < kWornPieces; ++i) layout::rectAt(slot++, layout::anchor(16, i), 60, 60, kWornFirst + i);
        for (int i = 0; i < kPageCells; ++i) layout::rectAt(slot++, layout::anchor(1, 7 + i), 60, 60, kCellFirst + i);
        layout::rectAt(slot++, layout::anchor(15, 2), 90, 70, BTN_LEVEL_JUMP);
        layout::rectAt(slot++, layout::anchor(16, 9), 100, 100, kPose);
        break;
    }
    case kSubDetails:
        layout::rectAt(0, layout::anchor(39, 1), 130, 50, KEY_BACK);
        // The two halves of the panel answer with codes for which act() has no action, so touching
        // them just clicks.
        catdisp->setPointerRect(1, w / 2 - 140, h / 2 - 150, 140, 300, kPanelLeft);
        catdisp->setPointerRect(2, w / 2, h / 2 - 150, 140, 300, kPanelRight);
        break;
    case kSubRefine:
        layout::rectAt(0, layout::anchor(21, 16), 130, 50, KEY_BACK);
        layout::rectAt(1, layout::anchor(21, 7), 130, 50, kRefineGold);
        layout::rectAt(2, layout::anchor(21, 6), 130, 50, kRefineDiamond);
        break;
    default: break;
    }
}

void UI_Goods::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp || !games->player) return;
    // Input rests while a button is shown pressed. countdownPress in the drawing code ends this
    // wait, so it depends on frames being drawn.
    if (nPressTicks >= 1) return;
    int code = 0;
    if ((games->player->isGuideEquip || games->player->isGuideEnhance) && guideStep(packedTouch)) {
        // During a tutorial a touch belongs to guideStep alone, while a key without a touch still
        // goes to act().
        code = packedTouch == 0 ? key : 0;
    } else if (isFadeIn) {
        nFadeAlpha += nFadeStep;
        return;
    } else {
        Catdisp::ClearPointerRect();
        code = key;
        if (packedTouch != 0) {
            games->nTouchDelay = 8;   // drives the touch ring; this screen does not wait for it
            nTouchX = touchX(packedTouch);
            nTouchY = touchY(packedTouch);
            nItemCount = static_cast<int16_t>(getTotalGoods(0, 0));
            catdisp->clearPointer();
            // The areas must be laid before commandAt can look up the touch, and they depend on
            // the sub-state of this moment.
            layRects();
            code = commandAt(packedTouch);
        }
    }
    if (code != 0) {
        catdisp->playSound(kClickSound);
        act(code);
    }
    catdisp->clearKey();
    nDrawClass = kBackground;
}

// Called twice for each button action. The first call marks the button as pressed for ten frames
// and remembers the code; when countdownPress has posted that code and it arrives again, the
// second call runs the action.
void UI_Goods::pressOrRun(int code) {
    if (nPendingCode == -1) {
        isPressed = 1;
        nPressTicks = 10;
        nPendingCode = code;
        return;
    }
    // The pending code is cleared before the action runs, so the next button starts with its own
    // first pass. Clearing nKeyCode keeps this code from coming round a third time.
    nPendingCode = -1;
    catdisp->nKeyCode = 0;
    switch (code) {
    case kEquip: equipPressed(); break;
    case kRefinePanel: refinePanelPressed(); break;
    case kSell: sellPressed(); break;
    case kRefineGold: refine(false); break;
    case kRefineDiamond: refine(true); break;
    default: break;
    }
}

void UI_Goods::act(int code) {
    XPlayer* hero = games->player;
    if (code >= kWornFirst && code < kWornFirst + kWornPieces) {
        const int s = code - kWornFirst;
        nCellSel = -1;
        nUIStatus = 0;
        nWornIndex = static_cast<int16_t>(s);
        // The first tap selects a slot, a second tap on the same slot opens its details.
        if (s == nWornSel) {
            isEquipDetail = 1;
            const int row = hero->equipSlots[s][kId] - 1;
            getSuitName(row);
            getSuitInfo(row, 1);
            setQiangHuaInfo();
            nSubState = kSubDetails;
        } else {
            nWornSel = s;
        }
        return;
    }
    if (code >= kCellFirst && code < kCellFirst + kPageCells) {
        const int c = code - kCellFirst;
        nWornSel = -1;
        compareItem(nullptr);
        nUIStatus = 1;
        // Cell 4 of page 1 is view entry 20. The index is set even for an empty cell, so later
        // users go through viewEntry, which gives null past the end.
        nSelectIndex = static_cast<int16_t>(nBagPage * kPageCells + c);
        if (c == nCellSel) {
            const int16_t* e = viewEntry(nSelectIndex);
            if (!e) return;
            // Kinds above 7 have no stat panel and show their description instead.
            if (e[kKind] > 7) {
                isEquipDetail = 0;
                getItemIcon(nSelectIndex);
                doSelect(10, 0);
            } else {
                isEquipDetail = 1;
                setQiangHuaInfo();
                // Bag records hold the table row itself, so no -1 is needed here.
                getSuitInfo(e[kId], 0);
                getSuitName(e[kId]);
            }
            nSubState = kSubDetails;
        } else {
            nCellSel = c;
            // Selecting a cell is what takes away its "new" marker.
            setCurrentGoodsNotNew(nSelectIndex);
        }
        return;
    }
    if (code >= kTabFirst && code < kTabFirst + 4) {
        pageTab(code - kTabFirst);
        return;
    }
    switch (code) {
    case kPose: heroActions::startPose(games, nPose, nPoseTicks); break;
    case BTN_LEVEL_JUMP:
        if (hero->heroLevel() < kLevelCap) heroActions::levelJump(games, hero->showDirectType());
        break;
    case kEquip:
    case kRefinePanel:
    case kSell: pressOrRun(code); break;
    case kRefineGold:
    case kRefineDiamond:
        if (nRefineLevel > kMaxRefine - 1) {
            CommonAnimation::flashString("already enhanced max level, can't enhance anymore！", false);
            // A refusal also drops the pending code; otherwise the next button would count as the
            // second pass and run at once.
            nPendingCode = -1;
            break;
        }
        pressOrRun(code);
        break;
    case KEY_BACK:
        compareItem(nullptr);
        // Back closes an open panel first; from the main state it leaves the screen.
        if (nSubState == kSubDetails || nSubState == kSubRefine) nSubState = kSubMain;
        else close();
        break;
    default: break;   // 102 and 108: the click only
    }
}

void UI_Goods::equipPressed() {
    if (nWornSel != -1) {
        CommonAnimation::flashString(GameText::txtAlreadyEquipped, false);
        return;
    }
    // The check on nCellSel matters: with no cell selected on page 1, selectedEntry() would give
    // 15, the last entry of page 0.
    const int16_t* e = nCellSel >= 0 ? viewEntry(selectedEntry()) : nullptr;
    if (!e) return;
    if (e[kKind] > kWornPieces) {
        CommonAnimation::flashString(GameText::txtCannotEquip, false);
        return;
    }
    nSelectIndex = static_cast<int16_t>(selectedEntry());
    nUIStatus = 1;
    doSelect(0, 0);
}

// A worn selection goes before a bag selection. Either way the item is named through nUIStatus and
// its index before setQiangHuaInfo reads it.
void UI_Goods::refinePanelPressed() {
    XPlayer* hero = games->player;
    if (nWornSel == -1) {
        const int16_t* e = nCellSel >= 0 ? viewEntry(selectedEntry()) : nullptr;
        if (!e) return;
        if (e[kKind] > 7) {
            CommonAnimation::flashString(GameText::txtCannotEnhance, false);
            return;
        }
        nUIStatus = 1;
        nSelectIndex = static_cast<int16_t>(selectedEntry());
        setQiangHuaInfo();
        nSubState = kSubRefine;
        return;
    }
    // An empty worn slot has nothing to refine.
    if (hero->equipSlots[nWornSel][kId] <= 0) {
        CommonAnimation::flashString(GameText::txtCannotEnhance, false);
        return;
    }
    nWornIndex = static_cast<int16_t>(nWornSel);
    nUIStatus = 0;
    nSubState = kSubRefine;
    setQiangHuaInfo();
}

void UI_Goods::sellPressed() {
    if (nWornSel != -1) {
        CommonAnimation::flashString(GameText::txtCannotSell, false);
        return;
    }
    nSelectIndex = static_cast<int16_t>(selectedEntry());
    judgeItemNewPage();
    const int16_t* e = nCellSel >= 0 ? viewEntry(nSelectIndex) : nullptr;
    if (!e) return;
    // Price, removal and count below all work from this record rather than from the view entry.
    const EquipmentRecord r = toRecord(e);
    // The tenth is rounded down before the count is applied: four pieces worth 15 each bring 1 * 4
    // = 4. An item worth less than 10 brings nothing.
    int price = loadMoney(r.data(), 0) / 10;
    if (r[kKind] > 5) price *= r[kCount];
    catdisp->addGold(price);
    // The negative count takes away the whole stack, after which the view has to be rebuilt.
    deleteItem(r[kId], r[kKind], -r[kCount], r[kCategory], r.data());
    getSetTempGoods(2, 10);
    nSubState = kSubMain;
    char text[96];
    std::snprintf(text, sizeof text, "%s%d%s", GameText::txtSoldSuccess.c_str(), price, "Gold");
    CommonAnimation::flashString(text, false);
}

// Selects the first cell even if the page is not open, and leaves nBagPage alone in that case.
void UI_Goods::pageTab(int tab) {
    nCellSel = 0;
    nWornSel = -1;
    if (tab < catdisp->nBagPages) {
        nBagPage = tab;
        return;
    }
    CommonAnimation::flashString("Not open yet", false);
    if (games->player->nBagCapacity <= kExpandAskCapacity) {
        Dialog* dialog = Dialog::getInstance(games);
        dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kBagExpandAction);
        dialog->ask(GameText::txtBuyBagAsk, 0);
    }
}

void UI_Goods::refine(bool withDiamonds) {
    // The level is the one last loaded by setQiangHuaInfo; act() makes the same test before the
    // press starts.
    if (nRefineLevel > kMaxRefine - 1) {
        CommonAnimation::flashString("already enhanced max level, can't enhance anymore！", false);
        return;
    }
    const int price = withDiamonds ? nRefineDiamond : nRefineGold;
    const int held = withDiamonds ? catdisp->nDiamond : catdisp->nGold;
    // Holding exactly the price is enough.
    if (held < price) {
        CommonAnimation::flashString(withDiamonds ? GameText::txtInsufficientDiamonds : GameText::txtInsufficientGold,
                                     false);
    } else {
        // The price goes before the roll and is not returned on failure.
        if (withDiamonds) catdisp->reduceDiamond(price);
        else catdisp->reduceMoney(price);
        JingLian(nSelectIndex, 1, withDiamonds ? 4 : 1);
        ++catdisp->nDailyTaskCount[1];   // today's refines
    }
    // Refreshes level, rates and prices, so that the next attempt uses the new level's values.
    setQiangHuaInfo();
}

// Three ways out: back to the task screen if it opened this one, back to the main layer with the
// screen still open, or the full exit with its follow-up work.
void UI_Goods::close() {
    XPlayer* hero = games->player;
    if (catdisp->nShortcutReturnStatus == GS_UI_TASK) {
        // Reset so that the next close does not lead to the task screen again.
        catdisp->nShortcutReturnStatus = 0;
        games->getSetStatus(STATUS_GAME, GS_UI_TASK, true);
        UI_Task::getInstance(games)->initDaily();
        return;
    }
    if (nUILayer == 1) {
        // Reached without a layer reset (the task screen's way in): back to the
        // main layer with the bag rebuilt, the screen stays open.
        nCursorA = nCursorB = 0;
        nCursorByte = 0;
        nSelectIndex = 0;
        nUIStatus = 0;
        nUILayer = 0;
        nItemCount = 8;
        getSetTempGoods(2, 10);
        return;
    }
    games->isUIOpen = 0;
    ExitGameUI();
    hero->hasRedBag = 0;
    hero->judgeRedPoint(5);
    games->judgeTaskComplete();
    // Index of the last bag entry: 11 for twelve items, -1 for an empty or missing bag.
    games->nLastBagIndex = (hero->vecBag ? hero->vecBag->size() : 0) - 1;
    nSelectIndex = 0;
    nWornIndex = 0;
    catdisp->AutoSave();
}
