/*
 * Runs the crafting screen, where suits of equipment are made from materials, gold and diamonds.
 * initSuitInfo loads one suit's recipes into pieceInfo, and initEqpInof prepares the texts and
 * material counts of one piece; drawing reads these cached values. doKey turns a touch into a
 * code, and craftSelected checks bag room and money before combine either makes the piece or asks
 * about a direct craft for diamonds. Both ways of making it end in copyCombineInfo, which fills
 * the result window from the last bag entry.
 */
#include "screens/UI_Combining.h"

#include <vector>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "screens/GrowthFigure.h"
#include "screens/GrowthLayout.h"
#include "screens/ItemRecord.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Task.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kClickSound = 57, kCraftSound = 65;
// Codes from 700, 710 and 801 are bases to which an index is added. The three material sources use
// 801 to 803, directly below kCraft, so a fourth would collide with the craft button.
constexpr int kBack = -7, kCloseResult = 40, kFirstSuit = 700, kFirstPiece = 710, kFirstSource = 801, kCraft = 804;
constexpr int kCloseSources = 900, kFirstStage = 901, kGuideNext = 28;
constexpr int kFrame = 5;
constexpr int kCraftsToday = 4;     // daily counter: items combined
constexpr int kBagExpansion = 36;   // dialog action: buy bag room
constexpr int kDirectCraft = 13;    // dialog action: the direct craft
constexpr int kStageRows = 200;
constexpr int kRecipesPerSuit = 12;

GTW::Vector* recipes() { return disp ? disp->vecCombine : nullptr; }
int recipeCell(int row, int column) { return tableInt(recipes(), row, column); }

std::string firstPart(const std::string& text) {
    const size_t slash = text.find('/');
    // A table text may hold several parts split by slashes; the first one is the name, and a text
    // without a slash is used whole.
    return slash == std::string::npos ? text : text.substr(0, slash);
}

// Texts wrapped at `width` pixels into at most `max` lines.
int wrapInto(Catdisp* c, const std::string& text, int width, std::string* lines, int max) {
    // Lines beyond `max` are dropped, and the result counts only the stored lines, so callers can
    // use it as the bound for their arrays.
    std::vector<std::string> parts;
    if (c && !text.empty()) c->splitString(text, width, false, 0, false, parts);
    int n = 0;
    for (const std::string& p : parts)
        if (n < max) lines[n++] = p;
    return n;
}

}  // namespace

UI_Combining* UI_Combining::getInstance(Games* game) {
    // The game passed on the first call is the one kept; later calls ignore their argument.
    static UI_Combining* instance = new UI_Combining(game);
    return instance;
}

UI_Combining::UI_Combining(Games* game) : GameUI(game) {
    // Four times two gives the 8 that back() restores to nItemCount.
    gridSpec[0] = 4;
    gridSpec[1] = 2;
    gridSpec[2] = 85;
    nUIStatus = 1;
}

int UI_Combining::recipeRow(int suit, int piece, int hero) {
    // A suit's rows hold one hero's pieces and then hero 1's. Suit 3, piece 2 is row 38 for hero
    // 0, and kPiecesPerSuit rows further for hero 1.
    return suit * kRecipesPerSuit + piece + (hero == 1 ? kPiecesPerSuit : 0);
}

// One slot beyond the product's own is kept free: with a capacity of 48, 46 used slots pass and 47
// do not.
bool UI_Combining::hasBagRoom(int used, int capacity) { return used < capacity - 1; }

// Only a copy in the bag meets an equipment requirement: a worn piece would
// be paid for and then kept, with nothing made.
bool UI_Combining::requirementMet(const MaterialRecord& m) const {
    // Kind 0 marks an unused requirement, which counts as met.
    return m[0] == 0 || heldCount(m) >= m[2];
}

int UI_Combining::heldCount(const MaterialRecord& m) const {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return 0;
    // Kind 1 is equipment, 2 goods, 3 special items and 4 souls. Goods are numbered after the
    // special items, hence the added nSpecialItemCount; MadeArming must use the same offset, or it
    // would delete something other than what was counted.
    switch (m[0]) {
    case 1: return games->ItemAmount(m[1], true, false);
    case 2: return games->ItemAmount(m[1] + hero->nSpecialItemCount, false, false);
    case 3: return games->ItemAmount(m[1], false, false);
    case 4: return hero->nSouls;
    default: return 0;
    }
}

std::string UI_Combining::getNeedItemName(int kind, int id) const {
    if (!catdisp) return {};
    // Kinds up to 8 read the equipment table, 9 to 16 special items and higher ones goods.
    // initEqpInof passes 0, 9 or 17 to choose between them.
    GTW::Vector* table = kind < 9 ? catdisp->vecEquip : kind <= 16 ? catdisp->vecSpecialItem : catdisp->vecGoods;
    return firstPart(tableText(table, id, 0));
}

std::string UI_Combining::getItemName(int row, int /*flag*/) const {
    return firstPart(tableText(catdisp ? catdisp->vecEquip : nullptr, row, 0));
}

std::string UI_Combining::getStageName(int stage) const {
    return tableText(catdisp ? catdisp->vecStage : nullptr, stage, 0);
}

void UI_Combining::initCombine() {
    nUIStatus = 0;
    getSetTempGoods(3, 0);
    nItemCount = static_cast<int16_t>(getTotalGoods(0, 0));
    isLoading = 0;
    isSourceShown = 0;
    judgeDrawBiaoqian();
    initSuitInfo(0, 0);
    initEqpInof(0);
    nSuitTab = 0;
    nPieceSel = 0;
    isResultShown = 0;
}

void UI_Combining::judgeDrawBiaoqian() {
    for (int s = 0; s < kSuits; ++s) {
        // pieceInfo serves as working space here, so each suit overwrites the one before. The call
        // after the loop leaves suit 0 loaded, and a caller showing another tab has to load its
        // suit again.
        initSuitInfo(s, 0);
        isSuitReady[s] = 0;
        for (int p = 0; p < kPiecesPerSuit; ++p)
            if (isSuitPieceReady(p)) isSuitReady[s] = 1;
    }
    initSuitInfo(0, 0);
}

bool UI_Combining::isSuitPieceReady(int piece) const {
    // Ready refers to the materials alone; gold and diamonds are not tested until craftSelected.
    return piece >= 0 && piece < kPiecesPerSuit && !pieceInfo[piece].isOwned && pieceInfo[piece].isReady;
}

void UI_Combining::initSuitInfo(int suit, int keepLook) {
    if (!games || !catdisp || suit < 0 || suit >= kSuits) return;
    for (int p = 0; p < kPiecesPerSuit; ++p) {
        const int r = recipeRow(suit, p, games->nHeroIndex);
        CraftPiece& c = pieceInfo[p];
        c.product = recipeCell(r, 1);
        c.icon = item::equipInt(c.product, 22);
        const std::array<MaterialRecord, 3> needs = NeedItemAmount(r);
        // A piece starts as ready, and a single unmet requirement withdraws that.
        c.isReady = 1;
        for (int k = 0; k < 3; ++k) {
            // Each requirement takes three columns, so for k = 2 the id is in column 10 and the
            // count in column 11.
            c.needId[k] = static_cast<int8_t>(recipeCell(r, 4 + 3 * k));
            c.needCount[k] = static_cast<int8_t>(recipeCell(r, 5 + 3 * k));
            if (!requirementMet(needs[k])) c.isReady = 0;
        }
        c.gold = recipeCell(r, 13);
        c.diamonds = recipeCell(r, 15);
        // Either check is enough to mark the piece as owned, which keeps its red dot and its
        // suit's dot from being raised by it.
        c.isOwned = games->ItemAmount(c.product, true, true) > 0 || games->isHaveEquipMents(c.product);
    }
    nPieceIcon = pieceInfo[0].icon;
    // A nonzero keepLook refreshes the recipe data without replacing UI slots 0 and 1.
    if (keepLook == 0) {
        catdisp->replaceUI(0, item::equipInt(pieceInfo[1].product, 23));
        catdisp->replaceUI(1, item::equipInt(pieceInfo[0].product, 23));
    }
    getSuitName(suit);
    getSuitInfo(suit);
}

void UI_Combining::getSuitName(int suit) {
    // The title is read from the suit's first piece, so it does not depend on the piece selected.
    const int product = recipeCell(recipeRow(suit, 0, games ? games->nHeroIndex : 0), 1);
    strSuitTitle = tableText(catdisp ? catdisp->vecEquip : nullptr, product, 41);
}

void UI_Combining::getSuitInfo(int suit) {
    if (!catdisp) return;
    const int product = recipeCell(recipeRow(suit, 0, games ? games->nHeroIndex : 0), 1);
    // Columns 39 and 40 of the first piece hold rows of the suit table: one for the two-piece
    // effect, one for the six-piece effect.
    const std::string two = "2sets:" + tableText(catdisp->vecSuit, item::equipInt(product, 39), 0);
    const std::string six = "6sets:" + tableText(catdisp->vecSuit, item::equipInt(product, 40), 0);
    nSuit2Lines = wrapInto(catdisp, two, 240, strSuit2Lines, 3);
    nSuit6Lines = wrapInto(catdisp, six, 240, strSuit6Lines, 3);
}

// Names, icons and held counts follow each requirement's kind.
void UI_Combining::initEqpInof(int piece) {
    if (piece < 0 || piece >= kPiecesPerSuit || !games || !catdisp) return;
    const CraftPiece& c = pieceInfo[piece];
    strPieceName = getItemName(c.product);
    std::string text;
    getEquipMentBaseInfo(c.product, text);
    nPieceLines = wrapInto(catdisp, text, 270, strPieceLines, 5);
    text.clear();
    getEquipTempValue(c.product, text);
    std::vector<std::string> lines;
    Catdisp::splitString(text, '\n', lines);
    // strExtraLines is shared with copyCombineInfo, which puts the crafted item's affixes there.
    // drawMain leaves these lines out while the result shows, and closing the result calls this
    // method to refill them.
    nExtraLines = 0;
    for (const std::string& l : lines)
        if (nExtraLines < 5 && !l.empty()) strExtraLines[nExtraLines++] = l;
    nPieceColour = getItemColor(item::equipInt(c.product, 21));
    const std::array<MaterialRecord, 3> needs = NeedItemAmount(recipeRow(nSuitTab, piece, games->nHeroIndex));
    for (int k = 0; k < 3; ++k) {
        const MaterialRecord& m = needs[k];
        // Requirement kinds are translated to the item kinds getNeedItemName expects: 1 becomes 0,
        // 3 becomes 9 and 2 becomes 17. Souls have no table row, so their name is fixed.
        const int kindForName = m[0] == 1 ? 0 : m[0] == 3 ? 9 : 17;
        strMaterialName[k] = m[0] == 0 ? std::string() : m[0] == 4 ? std::string("Soul") : getNeedItemName(kindForName, m[1]);
        nMaterialIcon[k] = m[4];
        nMaterialHeld[k] = heldCount(m);
    }
}

int UI_Combining::productIndex(int recipe) const {
    const int n = GTW::arrayCount(recipeIndex);
    // A position in recipeIndex is also the product's position in tempGoods; -1 means the recipe
    // is not in the current list.
    for (int i = 0; recipeIndex && i < n; ++i)
        if (recipeIndex[i] == recipe) return i;
    return -1;
}

int UI_Combining::combine(int mode, int make, int rate) {
    // craftSelected sets nSelectIndex before calling and has compared the piece's gold and
    // diamonds with the balance. Neither is checked again before the subtraction below.
    const int r = nSelectIndex;
    const std::array<MaterialRecord, 3> needs = NeedItemAmount(r);
    bool met = true;
    for (const MaterialRecord& m : needs) met = met && requirementMet(m);
    const CraftPiece& piece = pieceInfo[nPieceSel];
    if (met) {
        catdisp->nDiamond -= piece.diamonds;
        catdisp->nGold -= piece.gold;
        if (make == 1) {
            ++catdisp->nDailyTaskCount[kCraftsToday];
            MadeArming(needs, nWornIndex, 0, mode, rate);
        }
        return 1;
    }
    // With materials missing nothing is taken yet; the price from column 17 is only offered in a
    // question, and 0 is returned.
    const int price = recipeCell(r, 17);
    GetCombineInfo(r);
    const std::string text = GameText::txtNoMaterial + "," + "Are you sure want to Consume" + std::to_string(price) +
                             "钻石直接合成" + ",并且必定为橙色装备(4随机词缀)？";
    // The order matches directCraft's parameters: price, worn index, recipe and experience. The
    // experience is doubled because MadeArming adds the same cell twice: a cell of 15 gives 30
    // either way.
    const int ints[4] = {price, nWornIndex, r, 2 * recipeCell(r, 12)};
    Dialog* dialog = Dialog::getInstance(games);
    dialog->setDialogInfo(this, ints, 4, nullptr, 0, nullptr, 0, kDirectCraft);
    dialog->ask(text, 0);
    return 0;
}

void UI_Combining::MadeArming(const std::array<MaterialRecord, 3>& needs, int listArg, int /*pos*/, int /*mode*/,
                              int rate) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !catdisp) return;
    const int r = nSelectIndex;
    // A roll at or above the rate leaves before materials are deleted and before the result window
    // opens.
    if (Games::getRand(100) >= rate) return;
    for (int k = 0; k < 3; ++k) {
        const MaterialRecord& m = needs[k];
        // Kinds up to 8 are equipment kinds and cannot name a stack, so 12 is used in their place.
        const int stackKind = m[3] > 8 ? m[3] : 12;
        switch (m[0]) {
        case 2: deleteItem(m[1] + hero->nSpecialItemCount, stackKind, -m[2], 2, nullptr); break;
        case 3: deleteItem(m[1], stackKind, -m[2], 1, nullptr); break;
        case 4: hero->nSouls -= m[2]; break;
        case 1: {
            if (k != 0 || item::equipInt(m[1], 1) > 8) break;
            GTW::Vector* bag = hero->vecBag;
            for (int i = 0; bag && i < bag->size(); ++i) {
                const int16_t* rec = static_cast<const int16_t*>(bag->elementAt(i));
                if (!rec || rec[item::kId] != m[1]) continue;
                // The record is copied because rec points into the bag that deleteItem is about to
                // change. The break then ends the scan, so the loop does not go on over the
                // altered bag.
                const EquipmentRecord copy = item::toRecord(rec);
                deleteItem(m[1], item::equipInt(m[1], 1), -1, 0, copy.data());
                break;
            }
            break;
        }
        default: break;
        }
    }
    // The product has to be taken from tempGoods before getSetTempGoods below builds the list
    // again.
    const int at = productIndex(r);
    if (at >= 0) {
        EquipmentRecord product = item::toRecord(tempGoods[at]);
        // A product of kind 1 gets its kNew entry set when the roll is below 10, and cleared
        // otherwise.
        if (product[item::kKind] == 1) product[item::kNew] = Games::getRand(100) < 10 ? 1 : 0;
        addGoods(product.data(), 1);
    }
    getSetTempGoods(3, listArg);
    hero->addCombineExp(recipeCell(r, 12));
    hero->addCombineExp(recipeCell(r, 12));
    GetCombineInfo(r);
    catdisp->AutoSave();
    isResultShown = 1;
    catdisp->playSound(kCraftSound);
    // copyCombineInfo reads the last bag entry, so nothing else may be added to the bag between
    // addGoods and this call.
    copyCombineInfo();
}

// The dialog hands the recipe row, so the product is looked up afresh: the
// product list it saw may have been rebuilt since.
void UI_Combining::directCraft(int price, int wornIndex, int recipe, int experience) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !catdisp) return;
    // combine asks its question without comparing the price with the balance, so the test is made
    // here, before anything changes.
    if (catdisp->nDiamond < price) {
        CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
        return;
    }
    catdisp->nDiamond -= price;
    nWornIndex = static_cast<int16_t>(wornIndex);
    nSelectIndex = static_cast<int16_t>(recipe);
    hero->addCombineExp(experience);
    hero->addObj(recipeCell(recipe, 1), 0, 1, true, 4);
    getSetTempGoods(3, wornIndex);
    ++games->nDirectCraftCount;
    ++catdisp->nCraftCount;
    isResultShown = 1;
    catdisp->playSound(kCraftSound);
    copyCombineInfo();
    CommonAnimation::flashString(GameText::txtSuccessfulPurchase, false);
    catdisp->AutoSave();
    ++catdisp->nDailyTaskCount[kCraftsToday];
}

void UI_Combining::copyCombineInfo() {
    XPlayer* hero = games ? games->player : nullptr;
    // With an empty bag the result texts keep their earlier contents.
    if (!hero || !hero->vecBag || hero->vecBag->size() == 0) return;
    const int16_t* rec = static_cast<const int16_t*>(hero->vecBag->elementAt(hero->vecBag->size() - 1));
    if (!rec) return;
    const int row = rec[item::kId];
    strResultName = getItemName(row);
    nResultIcon = item::equipInt(row, 22);
    strResultBase.clear();
    getEquipMentBaseInfo(row, strResultBase);
    std::string names, text;
    int count = 0;
    getEquipMentAddInfo(rec, names, count, text);
    // The number of affixes serves as the rarity: three affixes select colour 3 here and piece 3
    // of frame 33 in drawResult.
    nResultRarity = count;
    nResultColour = getItemColor(nResultRarity);
    nExtraLines = wrapInto(catdisp, text, 400, strExtraLines, 5);
}

// Returns true only when the question about more bag room was opened; doKey then returns at once
// and leaves the keys uncleared.
bool UI_Combining::craftSelected() {
    XPlayer* hero = games->player;
    if (hasBagRoom(hero->nBagUsed, hero->nBagCapacity)) {
        const CraftPiece& piece = pieceInfo[nPieceSel];
        if (catdisp->nDiamond < piece.diamonds) {
            CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
        } else if (catdisp->nGold < piece.gold) {
            CommonAnimation::flashString(GameText::txtInsufficientGold, false);
        } else {
            // combine and MadeArming take the recipe from nSelectIndex, so it has to be set before
            // the call.
            nSelectIndex = static_cast<int16_t>(recipeRow(nSuitTab, nPieceSel, games->nHeroIndex));
            combine(1, 1, 100);
            initSuitInfo(nSuitTab, 0);
        }
    } else if (hero->nBagCapacity > 48) {
        CommonAnimation::flashString(GameText::txtPackageFullWarn, false);
    } else {
        Dialog* dialog = Dialog::getInstance(games);
        dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kBagExpansion);
        dialog->ask(GameText::txtBagFullBuyAsk, 0);
        return true;
    }
    return false;
}

// Source stages come from the goods table: a stage outside the stage
// records is "Not open yet".
void UI_Combining::openSource(int i) {
    const int stage = sourceStage[i];
    // The range test comes first, so that a stage number outside the records never indexes
    // stageProgress.
    if (stage < 0 || stage >= kStageRows || !catdisp->stageProgress[stage].isNormalOpen) {
        CommonAnimation::flashString(GameText::txtNotOpenYet, false);
        return;
    }
    games->setStatus(GS_UI_SELECT_STAGE);
    catdisp->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_COMBINING);
    UI_SelectStage* select = UI_SelectStage::getInstance(games);
    select->initDirectStage(stage, 0);
    select->isFadeIn = 1;
    select->nFadeAlpha = 150;
    select->isLoading = 0;
}

void UI_Combining::back() {
    for (int& v : compareInfo) v = 0;
    // Leaving has three forms: layer 1 drops back to layer 0, a visit from the task screen returns
    // to its daily list, and otherwise the screen closes.
    if (nUILayer == 1) {
        nCursorA = nCursorB = 0;
        nCursorByte = 0;
        nUILayer = 0;
        nUIStatus = 0;
        nItemCount = static_cast<int16_t>(gridSpec[0] * gridSpec[1]);
    } else if (catdisp->nShortcutReturnStatus == GS_UI_TASK) {
        // The return status is used up here, so a later visit that did not start from the tasks
        // closes normally.
        catdisp->nShortcutReturnStatus = 0;
        games->setStatus(GS_UI_TASK);
        UI_Task::getInstance(games)->initDaily();
    } else {
        games->isUIOpen = 0;
        nSelectIndex = 0;
        nWornIndex = 0;
        games->player->judgeRedPoint(4);
        games->player->judgeRedPoint(5);
        ExitGameUI();
    }
}

void UI_Combining::guideStep(int packedTouch) {
    XPlayer* hero = games->player;
    const int step = hero->nGuideStep;
    Catdisp::ClearPointerRect();
    // Step 2 points at the first piece and step 3 at the craft button. The rectangles were cleared
    // just before, so one target at most can be hit.
    if (step == 2) growth::rect(catdisp, 0, growth::anchor(catdisp, kFrame, 14), 100, 100, kGuideNext);
    else if (step == 3) growth::rect(catdisp, 0, growth::anchor(catdisp, kFrame, 32), 100, 100, kGuideNext);
    else return;
    if (packedTouch == 0 || commandAt(packedTouch) != kGuideNext) return;
    catdisp->playSound(kClickSound);
    if (step == 2) {
        hero->nGuideStep = 3;
        return;
    }
    hero->nGuideStep = -1;
    hero->isGuideForge = 0;
    games->isGuideInputLock = 0;
    hero->addObj(pieceInfo[0].product, 0, 1, true, 1);   // the lesson's piece is free and not saved
    isResultShown = 1;
    catdisp->playSound(kCraftSound);
    copyCombineInfo();
}

void UI_Combining::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    // A running touch delay blocks all input, so one press cannot trigger several actions in
    // successive ticks.
    if (!games || !catdisp || !games->player || games->nTouchDelay != 0) return;
    if (games->player->isGuideForge) {
        guideStep(packedTouch);
    } else {
        if (isLoading) return;
        // While the screen fades in, the tick only advances the opening, and touches have no
        // effect.
        if (isFadeIn) {
            tickOpening();
            return;
        }
    }
    Catdisp::ClearPointerRect();
    int code = key;
    if (packedTouch != 0 && !games->player->isGuideForge) {
        games->nTouchDelay = 8;
        nTouchX = touchX(packedTouch);
        nTouchY = touchY(packedTouch);
        catdisp->clearPointer();
        Catdisp* c = catdisp;
        // The lower slot wins where two rectangles hold the point; the
        // overlays replace the slots they name.
        growth::rect(c, 1, growth::anchor(c, kFrame, 3), 50, 50, kBack);
        // Suit tabs start at slot 2, pieces at 8, material sources at 17, and the craft button has
        // slot 20. The slot ranges must not overlap, since a later rectangle replaces an earlier
        // one in the same slot.
        for (int s = 0; s < kSuits; ++s) growth::rect(c, 2 + s, growth::anchor(c, 22, s), 66, 66, kFirstSuit + s);
        for (int p = 0; p < kPiecesPerSuit; ++p)
            growth::rect(c, 8 + p, growth::anchor(c, kFrame, 14 + p), 66, 66, kFirstPiece + p);
        for (int k = 0; k < 3; ++k) growth::rect(c, 17 + k, growth::anchor(c, kFrame, 23 + k), 60, 60, kFirstSource + k);
        growth::rect(c, 20, growth::anchor(c, kFrame, 32), 80, 60, kCraft);
        if (isResultShown) growth::rect(c, 2, growth::anchor(c, 51, 3), 130, 50, kCloseResult);
        // The close button and the six stage buttons take slots 2 to 8, which replaces the first
        // piece's button as well as tab buttons. The rest of the main screen keeps its rectangles,
        // but loses to these lower slots where they overlap.
        if (isSourceShown) {
            growth::rect(c, 2, growth::anchor(c, 48, 2), 130, 50, kCloseSources);
            for (int i = 0; i < 6; ++i) growth::rect(c, 3 + i, growth::anchor(c, 48, 9 + i), 130, 50, kFirstStage + i);
        }
        code = commandAt(packedTouch);
    } else if (games->player->isGuideForge) {
        code = key;
    }
    if (code != 0) {
        catdisp->playSound(kClickSound);
        if (code == kCloseResult) {
            isResultShown = 0;
            // The craft may have changed which suits are ready. The scan leaves suit 0 in
            // pieceInfo, so the open tab must be loaded again before its piece texts are built.
            judgeDrawBiaoqian();
            initSuitInfo(nSuitTab, 0);
            initEqpInof(nPieceSel);
        } else if (code >= kFirstSuit && code < kFirstSuit + kSuits) {
            // The tab is stored before the reloads because initEqpInof derives its recipe row from
            // nSuitTab, while the product comes from pieceInfo.
            nSuitTab = code - kFirstSuit;
            initSuitInfo(nSuitTab, 0);
            initEqpInof(0);
        } else if (code >= kFirstPiece && code < kFirstPiece + kPiecesPerSuit) {
            nPieceSel = code - kFirstPiece;
            initEqpInof(nPieceSel);
        } else if (code >= kFirstSource && code < kFirstSource + 3) {
            isSourceShown = 1;
            const std::array<MaterialRecord, 3> needs =
                NeedItemAmount(recipeRow(nSuitTab, nPieceSel, games->nHeroIndex));
            const int id = needs[code - kFirstSource][1];
            for (int i = 0; i < 6; ++i) {
                // Columns 7 to 12 of the goods row hold the six source stages; openSource later
                // checks the stored number.
                sourceStage[i] = tableInt(catdisp->vecGoods, id, 7 + i);
                strSourceName[i] = getStageName(sourceStage[i]);
            }
        } else if (code == kCraft) {
            if (craftSelected()) return;   // the question takes the keys
        } else if (code == kCloseSources) {
            isSourceShown = 0;
            games->nTouchDelay = 8;
        } else if (code >= kFirstStage && code < kFirstStage + 6) {
            const int stage = sourceStage[code - kFirstStage];
            // Whether the stage is open is judged before openSource runs, since that call may
            // switch to another screen.
            const bool open = stage >= 0 && stage < kStageRows && catdisp->stageProgress[stage].isNormalOpen;
            openSource(code - kFirstStage);
            if (!open) return;
        } else if (code == kBack) {
            back();
        }
    }
    catdisp->clearKey();
}

void UI_Combining::drawMain(GTW::Graphics* g, int counter) {
    Catdisp* c = catdisp;
    const growth::Point dia = growth::anchor(c, kFrame, 4), gold = growth::anchor(c, kFrame, 6);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
    growth::piece(c, g, 22 + nSuitTab, -1);
    for (int s = 0; s < kSuits; ++s) {
        // Tab anchors come from frame 22 whichever tab is open, the same frame doKey uses for
        // their touch areas, so dots and buttons stay together.
        const growth::Point t = growth::anchor(c, 22, s);
        if (isSuitReady[s] && t.ok) growth::redDot(c, g, t.x + 40, t.y - 20, counter);
    }
    for (int p = 0; p < kPiecesPerSuit; ++p) {
        const growth::Point a = growth::anchor(c, kFrame, 14 + p);
        if (!a.ok) continue;
        const CraftPiece& piece = pieceInfo[p];
        // The selection marker cycles through six pieces, two counts each: counter 14 gives 7 mod
        // 6, which is piece 1.
        if (p == nPieceSel) growth::pieceAt(c, g, a.x, a.y, 28, (counter / 2) % 6, 60);
        growth::pieceAt(c, g, a.x, a.y, 9, piece.icon, 2);
        if (piece.isOwned) growth::pieceAt(c, g, a.x, a.y, 6, 1, 59);
        else if (piece.isReady) growth::redDot(c, g, a.x + 40, a.y - 40, counter);
    }
    const growth::Point shown = growth::anchor(c, kFrame, 11);
    if (shown.ok) growth::pieceAt(c, g, shown.x, shown.y, 9, pieceInfo[nPieceSel].icon, 2);
    const int centred = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
    const int left = GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER;
    const CraftPiece& sel = pieceInfo[nPieceSel];
    for (int k = 0; k < 3; ++k) {
        const growth::Point m = growth::anchor(c, kFrame, 20 + k);
        // A need of zero marks an unused requirement, so its name, icon and count are all left
        // out.
        if (m.ok && sel.needCount[k] != 0) {
            growth::text(c, g, strMaterialName[k], m.x, m.y - 50, 18, 0xFFFFFF, centred);
            growth::pieceAt(c, g, m.x, m.y, 9, nMaterialIcon[k], 2);
        }
        const growth::Point n = growth::anchor(c, kFrame, 26 + k);
        if (n.ok && sel.needCount[k] != 0) growth::drawHeldCount(c, g, n.x, n.y, nMaterialHeld[k], sel.needCount[k]);
    }
    const growth::Point title = growth::anchor(c, kFrame, 29), name = growth::anchor(c, kFrame, 30);
    if (title.ok) growth::text(c, g, strSuitTitle, title.x, title.y - 80, 18, nPieceColour, centred);
    if (name.ok) {
        growth::text(c, g, strPieceName, name.x, name.y, 18, nPieceColour, centred);
        int y = name.y + 20;
        // Each call moves y down 20 pixels, so the blocks below follow one another whatever their
        // line counts; an empty line still takes its space.
        auto line = [&](const std::string& s) {
            growth::text(c, g, s, name.x - 80, y, 18, 0x5F321D, left);
            y += 20;
        };
        for (int i = 0; i + 1 < nPieceLines; ++i) line(strPieceLines[i]);
        for (int i = 0; i < nExtraLines && !isResultShown; ++i) line(strExtraLines[i]);
        line("suit effect:");
        for (int i = 0; i < nSuit2Lines; ++i) line(strSuit2Lines[i]);
        for (int i = 0; i < nSuit6Lines; ++i) line(strSuit6Lines[i]);
    }
    const growth::Point pg = growth::anchor(c, kFrame, 34), pd = growth::anchor(c, kFrame, 35);
    if (pg.ok) layout::number(g, pg.x + 30, pg.y - 8, sel.gold, 14, 10);
    if (pd.ok) layout::number(g, pd.x + 30, pd.y - 8, sel.diamonds, 14, 10);
    if (title.ok) growth::drawHeroFigure(games, g, title.x, title.y + 50, nPose);
}

void UI_Combining::drawResult(GTW::Graphics* g, int counter) {
    Catdisp* c = catdisp;
    g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
    // The turn advances two degrees per count and completes a circle in 180 counts.
    growth::pieceAt(c, g, c->nScreenWidth / 2, c->nScreenHeight / 2, 19, 0, 2, 255, (counter * 2) % 360);
    growth::piece(c, g, 51, -1);
    const growth::Point a = growth::anchor(c, 51, 1);
    if (a.ok) {
        growth::pieceAt(c, g, a.x, a.y, 33, nResultRarity, 60);
        growth::pieceAt(c, g, a.x, a.y + 5, 9, nResultIcon, 2);
        growth::text(c, g, strResultName, a.x, a.y - 80, 20, nResultColour, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    }
    const growth::Point b = growth::anchor(c, 51, 2);
    if (!b.ok) return;
    const int left = GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER;
    growth::text(c, g, strResultBase, b.x - 100, b.y - 30, 18, 0xFFFFFF, left);
    // Offsets place the affixes in two columns and two rows. strExtraLines can hold five wrapped
    // lines, but only the first four have a place here.
    static const int kAffixAt[4][2] = {{-110, -10}, {10, -10}, {-110, 10}, {10, 10}};
    for (int i = 0; i < 4 && i < nExtraLines; ++i)
        growth::text(c, g, strExtraLines[i], b.x + kAffixAt[i][0], b.y + kAffixAt[i][1], 18, 0xFFFFFF, left);
}

void UI_Combining::drawSources(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
    growth::piece(c, g, 48, -1);
    for (int i = 0; i < 6; ++i) {
        // These are the anchors doKey centres the stage buttons on, so names and touch areas keep
        // the same order.
        const growth::Point s = growth::anchor(c, 48, 9 + i);
        if (s.ok) growth::text(c, g, strSourceName[i], s.x - 170, s.y, 15, 0x5F321D, GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    }
}

void UI_Combining::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !g || !games || !games->player) return;
    // While the opening is still being drawn it takes the whole frame, and the contents wait until
    // it is done.
    if (drawOpening(g, kFrame)) return;
    const int counter = games->statusRecord.words[0];
    drawMain(g, counter);
    // Overlays come after the main view so that their dark fill covers it; the source list would
    // lie over the result.
    if (isResultShown) drawResult(g, counter);
    if (isSourceShown) drawSources(g);
    // As the delay falls from 8 to 1, the touch effect goes through frames 0 to 3 at the last
    // touched point.
    if (games->nTouchDelay > 0) growth::pieceAt(catdisp, g, nTouchX, nTouchY, (8 - games->nTouchDelay) / 2, -1, 49);
}
