// The gacha's rules: weighted picks, rarity rolls, prices and free draws, and
// the granting of prizes.
#include "screens/UI_GAMBLE.h"

#include <algorithm>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

// Weights fill the eight columns 2 to 9, so index c in nWeightSum belongs to table column c + 2.
constexpr int kIdColumn = 0, kKindColumn = 1, kFirstWeight = 2;
// drawUI in the screen's drawing code prints these four prices as its own literals, so a change
// here must be made there too.
constexpr int kGoldOne = 10000, kGoldTen = 100000, kDiamondOne = 60, kDiamondTen = 500;
constexpr int kDrawSound = 67;
constexpr int kExpandAskCapacity = 48;
constexpr int kBagExpandAction = 36;
constexpr int kOwnedPetSouls = 10;
constexpr int kPetCount = sizeof(Catdisp::petRecords) / sizeof(PetRecord);

// Without a slash, find returns npos and substr keeps the whole text; firstLine works the same way
// with a line break.
std::string beforeSlash(const std::string& text) { return text.substr(0, text.find('/')); }
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

// The sums are taken once, so the gamble table should be loaded before the first getInstance.
// Otherwise they are all 0 and startDraw refuses until computeWeightSums runs again.
UI_GAMBLE::UI_GAMBLE(Games* game) : GameUI(game) { computeWeightSums(); }

UI_GAMBLE* UI_GAMBLE::getInstance(Games* game) {
    static UI_GAMBLE* instance = new UI_GAMBLE(game);
    return instance;
}

void UI_GAMBLE::initGambel() {
    isRevealing = 0;
    nRevealKind = REVEAL_NONE;
    nChestTimer = 0;
    nCardTimer = 0;
}

void UI_GAMBLE::computeWeightSums() {
    GTW::Vector* table = catdisp ? catdisp->vecGamble : nullptr;
    for (int c = 0; c < kWeightColumns; ++c) {
        long long sum = 0;
        // Negative weights count as 0, exactly as in pickRow. Both must treat them alike, or a
        // roll could fall outside the rows' ranges.
        for (int row = 0; row < kRows; ++row) sum += std::max(0, tableInt(table, row, kFirstWeight + c));
        // Summed in 64 bits and capped, because getRand takes an int.
        nWeightSum[c] = static_cast<int>(std::min<long long>(sum, 0x7FFFFFFF));
    }
}

// Each pick has two neighbouring columns, the first for hero index 0. PICK_DIAMOND for another
// hero gives 2 + 2 * 2 + 1 = 7.
int UI_GAMBLE::weightColumn(int pick) const {
    const int odd = games && games->nHeroIndex != 0 ? 1 : 0;
    return kFirstWeight + 2 * pick + odd;
}

// Walks the running sum until it passes the roll. With weights 5, 0, 3 the total is 8: rolls 0 to
// 4 give row 0 and 5 to 7 give row 2, so a row of weight 0 is never drawn.
int UI_GAMBLE::pickRow(int pick) {
    const int column = weightColumn(pick);
    const int total = nWeightSum[column - kFirstWeight];
    if (total <= 0) return -1;
    const int r = Games::getRand(total);
    GTW::Vector* table = catdisp ? catdisp->vecGamble : nullptr;
    long long running = 0;
    for (int row = 0; row < kRows; ++row) {
        running += std::max(0, tableInt(table, row, column));
        if (running > r) return row;
    }
    return -1;
}

int UI_GAMBLE::setGambleItemQuality(int currency) {
    const int r = Games::getRand(100);
    // Gold gives rarities 1 to 4 with chances of 50, 30, 10 and 10 percent. Diamonds move each up
    // by one with 4 as the cap, so 2, 3 and 4 come at 50, 30 and 20.
    const int step = r < 50 ? 1 : r < 80 ? 2 : r < 90 ? 3 : 4;
    return std::min(4, step + (currency != 0 ? 1 : 0));
}

int UI_GAMBLE::getCurrentQuality(int i) const {
    if (i < 0 || i > 9) return 0;
    const GambleResult& r = gambleResults[i];
    // Equipment shows the rare card from rarity 3, pets and souls from 4 stars. Materials have
    // rarity 0 and so get the common card.
    if (r.kind == 0 || r.kind == 1) return r.rarity > 2 ? 1 : 0;
    return r.rarity > 3 ? 1 : 0;
}

// Neither handler checks price or bag room; startDraw does so before calling them, and the guided
// draw calls this one directly.
void UI_GAMBLE::handleGoldGamble(int n) { drawPrizes(false, n); }
void UI_GAMBLE::handleDiamondGamble(int n) { drawPrizes(true, n); }

// Picks all prizes first, then grants them in order and saves once at the end.
void UI_GAMBLE::drawPrizes(bool diamonds, int n) {
    n = std::clamp(n, 0, 10);
    GTW::Vector* table = catdisp ? catdisp->vecGamble : nullptr;
    auto take = [&](GambleResult& r, int row) {
        // Clears the whole entry, so the name, count or rarity of an earlier draw cannot remain.
        r = GambleResult();
        r.id = tableInt(table, row, kIdColumn);
        r.kind = tableInt(table, row, kKindColumn);
    };
    for (int k = 0; k < n; ++k) {
        GambleResult& r = gambleResults[k];
        take(r, std::max(0, pickRow(diamonds ? PICK_DIAMOND : PICK_GOLD)));
        if (r.kind == 0) r.rarity = setGambleItemQuality(diamonds ? 1 : 0);
    }
    // In a draw of ten the bonus pick replaces the tenth prize before anything is granted.
    // Equipment from it is always rarity 4. If the bonus column yields no row, the ordinary tenth
    // prize stays.
    if (n == 10) {
        const int row = pickRow(diamonds ? PICK_DIAMOND_BONUS : PICK_GOLD_BONUS);
        if (row >= 0) {
            take(gambleResults[9], row);
            if (gambleResults[9].kind == 0) gambleResults[9].rarity = 4;
        }
    }
    for (int k = 0; k < n; ++k) grant(gambleResults[k]);
    if (catdisp) catdisp->AutoSave();
}

// Gives the prize to the player and fills the fields the card shows. Equipment needs its rarity
// set beforehand, because it is passed on to addObj.
void UI_GAMBLE::grant(GambleResult& r) {
    if (!catdisp) return;
    XPlayer* hero = games ? games->player : nullptr;
    switch (r.kind) {
    case 0:
        r.icon = tableInt(catdisp->vecEquip, r.id, 22);
        r.name = beforeSlash(tableText(catdisp->vecEquip, r.id, 0));
        if (hero) hero->addObj(r.id, 0, 1, false, r.rarity);
        r.colour = getItemColor(r.rarity);
        r.level = tableInt(catdisp->vecEquip, r.id, 37);
        break;
    case 1:
        r.icon = tableInt(catdisp->vecGoods, r.id, 6);
        r.name = beforeSlash(tableText(catdisp->vecGoods, r.id, 0));
        if (hero) hero->addObj(r.id, 5, 1, false, -1);
        r.rarity = 0;   // materials have no rarity: the plain border and the common card
        r.colour = 0xFFFFFF;
        break;
    case 2:
    case 3: {
        r.icon = tableInt(catdisp->vecPet, r.id, 12);
        r.name = firstLine(tableText(catdisp->vecPet, r.id, 0));
        r.colour = 0xFFFFFF;
        // The id must fit both the record array and the loaded table before petRecords is indexed.
        if (r.id < 0 || r.id >= kPetCount || r.id >= Catdisp::dataSetRows(catdisp->vecPet)) {
            eng::log("gacha: prize pet %d is not a pet record; nothing granted", r.id);
            break;
        }
        PetRecord& pet = catdisp->petRecords[r.id];
        // Prizes are granted in order, so if one draw holds the same new pet twice, the first copy
        // unlocks it and the second becomes 10 souls.
        if (r.kind == 2 && !pet.isOwned) {
            pet.isOwned = 1;
        } else if (r.kind == 2) {
            r.name += "\n碎片 X 10";
            pet.nSouls += kOwnedPetSouls;
            r.count = kOwnedPetSouls;
            // Changing the kind makes drawPrize show the soul art with the count.
            r.kind = 3;
        } else {
            r.name += "碎片";
            pet.nSouls += 1;
            r.count = 1;
        }
        r.rarity = pet.nCritBase;   // the pet's stars
        break;
    }
    default: eng::log("gacha: prize kind %d unknown", r.kind); break;
    }
}

bool UI_GAMBLE::hasRoom(int needed) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return false;
    // Strictly less, so a slot stays spare even if each prize takes one: with capacity 48 and 10
    // needed, 37 used passes and 38 does not.
    if (hero->nBagUsed < hero->nBagCapacity - needed) return true;
    if (hero->nBagCapacity > kExpandAskCapacity) {
        CommonAnimation::flashString(GameText::txtPackageFullWarn, false);
    } else {
        // Up to capacity 48 the player is asked about expanding the bag. The draw is still refused
        // and has to be started again.
        Dialog* dialog = Dialog::getInstance(games);
        dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kBagExpandAction);
        dialog->ask(GameText::txtBagFullBuyAsk, 0);
    }
    return false;
}

void UI_GAMBLE::beginReveal(int kind, int chestFrames) {
    isRevealing = 1;
    nRevealKind = kind;
    nChestTimer = chestFrames;
    // Card 0 is a real index, so -1 is needed to let its burst play in the new reveal.
    nBurstCard = -1;
}

// Checks the weights, then the room, then the price, so a refused draw costs nothing. Payment
// comes before the prizes are picked.
bool UI_GAMBLE::startDraw(int code) {
    if (!catdisp || !games) return false;
    const bool ten = code == 103 || code == 105;
    const bool diamonds = code == 104 || code == 105;
    // An empty weight column has no prize to give: no draw, nothing taken.
    const int single = diamonds ? PICK_DIAMOND : PICK_GOLD;
    const int bonus = diamonds ? PICK_DIAMOND_BONUS : PICK_GOLD_BONUS;
    if (nWeightSum[weightColumn(single) - kFirstWeight] <= 0 ||
        (ten && nWeightSum[weightColumn(bonus) - kFirstWeight] <= 0)) {
        eng::log("gacha: the weights of draw %d sum to 0; no draw", code);
        return false;
    }
    if (!hasRoom(ten ? 10 : 1)) return false;
    bool paidGoldSingle = false;
    switch (code) {
    case 102:
        // A free draw is used up before any gold is touched.
        if (catdisp->nFreeGoldGambles > 0) {
            --catdisp->nFreeGoldGambles;
        } else {
            if (catdisp->nGold < kGoldOne) return false;
            catdisp->nGold -= kGoldOne;
            paidGoldSingle = true;
        }
        break;
    case 103:
        if (catdisp->isFreeBigGamble) {
            catdisp->isFreeBigGamble = 0;
            // The free ten-draw flag is written through the settings save as soon as it is used.
            RMSMg::getInstance(games)->saveSetting();
        } else {
            if (catdisp->nGold < kGoldTen) return false;
            catdisp->nGold -= kGoldTen;
        }
        break;
    case 104:
        if (catdisp->nFreeDiamondGambles > 0) {
            --catdisp->nFreeDiamondGambles;
            catdisp->AutoSave();
        } else {
            if (catdisp->nDiamond < kDiamondOne) return false;
            catdisp->nDiamond -= kDiamondOne;
        }
        break;
    case 105:
        if (catdisp->nDiamond < kDiamondTen) return false;
        catdisp->nDiamond -= kDiamondTen;
        break;
    default: return false;
    }
    // Codes 102 to 105 map to reveal kinds 201 to 204. The chest shows piece (81 - timer) / 3, so
    // a single draw plays from piece 0, while a draw of ten starts at (81 - 27) / 3 = 18.
    beginReveal(REVEAL_GOLD_ONE + (code - 102), ten ? 27 : 81);
    // The prizes are granted and saved before the chest has opened; the animation only shows the
    // stored results.
    if (diamonds) handleDiamondGamble(ten ? 10 : 1);
    else handleGoldGamble(ten ? 10 : 1);
    catdisp->nDailyTaskCount[0] += ten ? 10 : 1;
    if (paidGoldSingle) catdisp->AutoSave();
    catdisp->playSound(kDrawSound);
    return true;
}
