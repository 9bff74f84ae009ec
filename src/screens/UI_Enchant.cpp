/*
 * Runs the enchant screen, where six groups climb through stages 0 to 2 and levels 0 to 6 in
 * exchange for gold, diamonds and materials. initEnhanctData copies the chosen group's saved
 * state, price and materials into the fm members; upgrade charges from those copies and drawUI
 * paints them, so they must be reloaded after every change to the group. doKey turns a key or
 * touch into one command code and acts on it, while nFmOverlay decides whether the main screen,
 * the help or the material sources take touches.
 */
#include "screens/UI_Enchant.h"

#include <vector>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "objects/EnchantHandler.h"
#include "objects/XPlayer.h"
#include "screens/GrowthLayout.h"
#include "screens/GrowthFigure.h"
#include "screens/UI_SelectStage.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kClickSound = 57;
// Command codes share one number space with raw keys. Ranges are open-ended here: groups take
// 300-305, materials 312-314 and sources 331-336, so a new code must stay clear of them.
constexpr int kBack = -7, kFirstGroup = 300, kUpgrade = 310, kHelp = 311, kFirstMaterial = 312;
constexpr int kCloseHelp = 320, kCloseSources = 330, kFirstSource = 331;
constexpr int kFrame = 63, kGroupFrame = 64;
constexpr int kLastLevel = 6, kTopStage = 2;
constexpr int kHpGroup = 3, kHpStage = 1, kHpPerLevel = 150;
constexpr int kMaterialKind = 12;
// Bound for indexing stageProgress in openSource.
constexpr int kStageRows = 200;
const std::string kHard = "（Hard）";

int enchantCell(int row, int column) { return tableInt(disp ? disp->vecEnchant : nullptr, row, column); }

}  // namespace

// The game passed on the first call is the one kept; the argument of later calls is ignored.
UI_Enchant* UI_Enchant::getInstance(Games* game) {
    static UI_Enchant* instance = new UI_Enchant(game);
    return instance;
}

// Groups unlock in pairs through integer division: 0 and 1 at level 20, 2 and 3 at 25, 4 and 5 at
// 30.
int UI_Enchant::openingLevel(int group) {
    if (group < 0 || group > 5) return 0;
    static const int kLevels[3] = {20, 25, 30};
    return kLevels[group / 2];
}

// Rejects a bad group itself, because openingLevel answers 0 for one and any hero level would then
// pass.
int UI_Enchant::isCurrentFmOpen(int group) const {
    if (group < 0 || group > 5 || !games || !games->player) return 0;
    return games->player->heroLevel() >= openingLevel(group) ? 1 : 0;
}

// The goods name cell holds parts separated by '/'; the first is the name shown.
std::string UI_Enchant::getItemName(int goodsRow) const {
    std::vector<std::string> parts;
    Catdisp::splitString(tableText(catdisp ? catdisp->vecGoods : nullptr, goodsRow, 0), '/', parts);
    return parts.empty() ? std::string() : parts[0];
}

std::string UI_Enchant::getStageName(int stage) const {
    return tableText(catdisp ? catdisp->vecStage : nullptr, stage, 0);
}

// Loads everything the screen shows and charges for one group. An invalid group falls back to
// group 0.
void UI_Enchant::initEnhanctData(int group) {
    if (group < 0 || group > 5) group = 0;
    nFmGroup = group;
    if (!catdisp) return;
    const EnchantGroupState& st = catdisp->enchantGroups[group];
    nFmStage = st.nStage;
    nFmLevel = st.nLevel;
    // Three rows per group, one per stage: group 4 at stage 1 reads row 13.
    const int row = 3 * group + nFmStage;
    int first = 4;
    // Level 6 switches from the level-up columns (price 2-3, materials 4-9) to the evolve columns
    // (price 10-11, materials 12-17).
    if (nFmLevel > 5) {
        // At the top of the last stage the price shown before stays.
        if (nFmStage < kTopStage) {
            nFmDiamond = enchantCell(row, 10);
            nFmGold = enchantCell(row, 11);
        }
        first = 12;
    } else {
        nFmDiamond = enchantCell(row, 2);
        nFmGold = enchantCell(row, 3);
    }
    XPlayer* hero = games ? games->player : nullptr;
    for (int k = 0; k < 3; ++k) {
        // Materials lie as id and amount pairs: with first = 12, k = 2 reads the id from column 16
        // and the amount from 17.
        fmMaterialId[k] = enchantCell(row, first + 2 * k);
        fmMaterialNeed[k] = enchantCell(row, first + 2 * k + 1);
        fmMaterialIcon[k] = tableInt(catdisp->vecGoods, fmMaterialId[k], 6);
        // Inventory ids are goods rows shifted by the hero's nSpecialItemCount; handleFmItemMinus
        // must apply the same shift or it would remove a different item. Without a hero nothing
        // counts as held.
        fmMaterialHeld[k] = hero ? games->ItemAmount(fmMaterialId[k] + hero->nSpecialItemCount, false, false) : 0;
        strFmMaterialName[k] = getItemName(fmMaterialId[k]);
    }
    // Loading a group also closes an open overlay.
    nFmOverlay = 0;
    isFmOpen = static_cast<uint8_t>(isCurrentFmOpen(group));
    setShowInfo(group);
}

// Each group owns three consecutive effects, so group 5 covers 15 to 17. An effect counts as
// active once calcFmValue gives more than 0, which picks both its label and its colour.
void UI_Enchant::setShowInfo(int group) {
    if (group < 0 || group > 5 || !games) return;
    EnchantHandler* handler = EnchantHandler::getInstance(games);
    for (int k = 0; k < 3; ++k) {
        const int e = 3 * group + k;
        const bool active = handler && handler->calcFmValue(e) > 0;
        strFmEffect[k] = GameText::strEnchantName[e] + (active ? "(Active)" : "(Not active)");
        nFmEffectColour[k] = active ? 0x5F321D : 0;
    }
}

// A slot that needs 0 is met with nothing held, so unused slots don't block the upgrade.
int UI_Enchant::isMeetItemNum() const {
    for (int k = 0; k < 3; ++k)
        if (fmMaterialHeld[k] < fmMaterialNeed[k]) return 0;
    return 1;
}

// Checks no balances itself: upgrade must have compared gold, diamonds and materials first. It
// charges the loaded fm values, so it has to run before initEnhanctData replaces them with the
// next price.
void UI_Enchant::handleFmItemMinus() {
    if (!catdisp || !games || !games->player) return;
    catdisp->nGold -= nFmGold;
    catdisp->nDiamond -= nFmDiamond;
    for (int k = 0; k < 3; ++k)
        if (fmMaterialNeed[k] > 0)
            deleteItem(fmMaterialId[k] + games->player->nSpecialItemCount, kMaterialKind, -fmMaterialNeed[k], 2,
                       nullptr);
}

// The action follows the group's own state, so no payment can carry a group
// past stage 2 level 6 whatever was painted last.
int UI_Enchant::actionOf() const {
    // 0 raises the level, 1 evolves to the next stage, 2 means nothing is left to buy. Stage 1
    // level 6 gives 1; stage 2 level 6 gives 2.
    if (nFmLevel < kLastLevel) return 0;
    return nFmStage < kTopStage ? 1 : 2;
}

// Tests diamonds, then gold, then materials, and reports just the first shortage. Nothing is
// deducted until all three pass.
void UI_Enchant::upgrade() {
    nFmAction = actionOf();
    if (!isFmOpen || nFmAction == 2 || !catdisp) return;
    if (catdisp->nDiamond < nFmDiamond) {
        CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
    } else if (catdisp->nGold < nFmGold) {
        CommonAnimation::flashString(GameText::txtInsufficientGold, false);
    } else if (isMeetItemNum()) {
        handleFmItemMinus();
        EnchantGroupState& st = catdisp->enchantGroups[nFmGroup];
        if (nFmAction == 0) {
            ++st.nLevel;
            XPlayer* hero = games->player;
            // Each level bought in group 3 at stage 1 adds 150 to stats[1], 900 over its six
            // levels, and sets stats[0] equal to the new value. Evolving adds nothing here.
            if (nFmGroup == kHpGroup && st.nStage == kHpStage && hero && hero->stats) {
                hero->stats[1] += kHpPerLevel;
                hero->stats[0] = hero->stats[1];
            }
        } else {
            // Evolving restarts the level: stage 0 level 6 becomes stage 1 level 0.
            st.nLevel = 0;
            ++st.nStage;
        }
        // Reloads price, materials and effects, so a second tap is judged against the new state.
        initEnhanctData(nFmGroup);
    } else {
        CommonAnimation::flashString(GameText::txtNoMaterial, false);
    }
    catdisp->AutoSave();
}

// Source stages come from the goods table: a row outside the stage records
// is "Not open yet".
void UI_Enchant::openSource(int j) {
    const int stage = fmSourceStage[j];
    // The range test comes first so that short-circuiting keeps a bad row from indexing
    // stageProgress.
    if (stage < 0 || stage >= kStageRows || !catdisp->stageProgress[stage].isEliteOpen) {
        CommonAnimation::flashString(GameText::txtNotOpenYet, false);
        return;
    }
    games->setStatus(GS_UI_SELECT_STAGE);
    catdisp->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_ENCHANT);
    UI_SelectStage* select = UI_SelectStage::getInstance(games);
    select->initDirectStage(stage, 1);
    // Set after initDirectStage so that these values are the ones that stand.
    select->isFadeIn = 1;
    select->nFadeAlpha = 150;
    select->isLoading = 0;
}

void UI_Enchant::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp) return;
    // During the opening, input is not acted on; the tick only advances the fade.
    if (isFadeIn) {
        tickOpening();
        return;
    }
    if (games->nTouchDelay > 0) return;
    Catdisp::ClearPointerRect();
    // Without a touch the key itself is the command, so key -7 means back. A touch in the same
    // tick replaces it.
    int code = key;
    if (packedTouch != 0) {
        catdisp->clearPointer();
        Catdisp* c = catdisp;
        // Only the topmost layer registers its touch areas, so buttons beneath an open overlay
        // cannot be hit.
        if (nFmOverlay == 1) {
            growth::rect(c, 0, growth::anchor(c, 43, 1), 50, 50, kCloseHelp);
        } else if (nFmOverlay == 2) {
            growth::rect(c, 0, growth::anchor(c, 48, 2), 130, 50, kCloseSources);
            for (int j = 0; j < 6; ++j) growth::rect(c, 1 + j, growth::anchor(c, 48, 9 + j), 130, 50, kFirstSource + j);
        } else {
            growth::rect(c, 0, growth::anchor(c, kFrame, 2), 50, 50, kBack);
            for (int i = 0; i < 6; ++i) growth::rect(c, 1 + i, growth::anchor(c, kFrame, 15 + i), 70, 70, kFirstGroup + i);
            growth::rect(c, 7, growth::anchor(c, kGroupFrame, 18), 120, 56, kUpgrade);
            growth::rect(c, 8, growth::anchor(c, kFrame, 23), 30, 30, kHelp);
            for (int k = 0; k < 3; ++k)
                growth::rect(c, 9 + k, growth::anchor(c, kFrame, 35 + k), 30, 30, kFirstMaterial + k);
        }
        code = commandAt(packedTouch);
    }
    if (code != 0) {
        catdisp->playSound(kClickSound);
        if (code >= kFirstGroup && code <= kFirstGroup + 5) {
            initEnhanctData(code - kFirstGroup);
        } else if (code == kUpgrade) {
            upgrade();
        } else if (code == kHelp) {
            nFmOverlay = 1;
        } else if (code >= kFirstMaterial && code <= kFirstMaterial + 2) {
            nFmOverlay = 2;
            for (int j = 0; j < 6; ++j) {
                // Goods columns 7 to 12 name the source stages. They are kept in fmSourceStage
                // because openSource receives just the row index.
                fmSourceStage[j] = tableInt(catdisp->vecGoods, fmMaterialId[code - kFirstMaterial], 7 + j);
                strFmSourceName[j] = getStageName(fmSourceStage[j]);
            }
        } else if (code == kCloseHelp || code == kCloseSources) {
            nFmOverlay = 0;
        } else if (code >= kFirstSource && code <= kFirstSource + 5) {
            openSource(code - kFirstSource);
        } else if (code == kBack) {
            ExitGameUI();
            games->isUIOpen = 0;
        }
    }
    // Drops the handled input so the next tick doesn't act on it again.
    catdisp->clearKey();
    catdisp->clearPointer();
    Catdisp::ClearPointerRect();
}

void UI_Enchant::drawUI(GTW::Graphics* g, int /*status*/) {
    Catdisp* c = catdisp;
    if (!c || !g || !games || !games->player) return;
    if (drawOpening(g, kFrame)) return;
    const int counter = games->statusRecord.words[0];
    const growth::Point gold = growth::anchor(c, kFrame, 5), dia = growth::anchor(c, kFrame, 3);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    const growth::Point figure = growth::anchor(c, kFrame, 12);
    if (figure.ok) growth::drawHeroFigure(games, g, figure.x, figure.y + 30, nPose);
    // Hero index 1 uses group icons 6 to 11, any other hero 0 to 5.
    const int heroOffset = games->nHeroIndex == 1 ? 6 : 0;
    for (int i = 0; i < 6; ++i) {
        const growth::Point p = growth::anchor(c, kFrame, 15 + i);
        if (!p.ok) continue;
        growth::pieceAt(c, g, p.x, p.y, kGroupFrame, i + heroOffset, 60);
        if (!isCurrentFmOpen(i)) growth::pieceAt(c, g, p.x, p.y, 33, 5, 60);
        if (i == nFmGroup) {
            // The selection effect advances every second count and loops over 14 frames: counter
            // 27 shows 13, counter 28 shows 0.
            growth::pieceAt(c, g, p.x, p.y, (counter / 2) % 14, -1, 32);
            const growth::Point big = growth::anchor(c, kFrame, 22);
            if (big.ok) growth::pieceAt(c, g, big.x, big.y, kGroupFrame, i + heroOffset, 60);
        }
    }
    // One mark per stage reached: stage 0 paints piece 12, stage 2 paints 12 to 14.
    for (int s = 0; s <= nFmStage && s < 3; ++s) growth::piece(c, g, kGroupFrame, 12 + s);
    const growth::Point lv = growth::anchor(c, kFrame, 43);
    if (lv.ok) growth::digits(c, g, lv.x + 20, lv.y - 8, nFmLevel);
    const growth::Point bar = growth::anchor(c, kGroupFrame, 15);
    if (bar.ok) {
        // Clips the full bar to the part earned: the left edge is fixed and the right edge moves
        // with levelBarLength.
        short clip[4] = {static_cast<short>(bar.x - 105), static_cast<short>(bar.y - 4),
                         static_cast<short>(bar.x - 100 + levelBarLength(nFmLevel)), static_cast<short>(bar.y + 5)};
        c->drawUI(g, c->vecUI60, c->nScreenWidth / 2, c->nScreenHeight / 2, kGroupFrame, 15, clip, 255, 0);
    }
    growth::piece(c, g, 65, -1);
    // Recomputed for each frame from the loaded level and stage, so the label matches what a tap
    // will do. At 2 the button and prices are left out.
    nFmAction = actionOf();
    if (isFmOpen) {
        if (nFmAction < 2) {
            growth::piece(c, g, kGroupFrame, 18);
            const growth::Point b = growth::anchor(c, kGroupFrame, 18);
            if (b.ok) growth::text(c, g, nFmAction == 0 ? "upgrade" : "evolve", b.x, b.y, 20, 0xFFFFFF,
                                   GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
            if (nFmDiamond > 0) {
                growth::piece(c, g, kGroupFrame, 17);
                const growth::Point d = growth::anchor(c, kGroupFrame, 17);
                if (d.ok) growth::digits(c, g, d.x + 20, d.y - 8, nFmDiamond);
            }
            if (nFmGold > 0) {
                growth::piece(c, g, kGroupFrame, 16);
                const growth::Point gd = growth::anchor(c, kGroupFrame, 16);
                if (gd.ok) growth::digits(c, g, gd.x + 20, gd.y - 8, nFmGold);
            }
        }
    } else {
        const growth::Point lock = growth::anchor(c, kFrame, 13);
        if (lock.ok) growth::text(c, g, nFmGroup == 2 || nFmGroup == 3 ? "lv25 unlock" : "lv30 unlock", lock.x,
                                  lock.y + 70, 20, 0x5F321D, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    }
    for (int k = 0; k < 3; ++k) {
        const growth::Point m = growth::anchor(c, kFrame, 29 + k);
        if (m.ok) {
            growth::text(c, g, strFmMaterialName[k], m.x, m.y - 50, 18, 0xFFFFFF, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
            growth::pieceAt(c, g, m.x, m.y, 9, fmMaterialIcon[k], 2);
        }
        const growth::Point n = growth::anchor(c, kFrame, 32 + k);
        if (n.ok) growth::drawHeldCount(c, g, n.x, n.y, fmMaterialHeld[k], fmMaterialNeed[k]);
    }
    const growth::Point eff = growth::anchor(c, kFrame, 42);
    for (int k = 0; k < 3 && eff.ok; ++k)
        growth::text(c, g, strFmEffect[k], eff.x - 140, eff.y - 20 + 20 * k, 15, nFmEffectColour[k],
                     GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    // Overlays are painted last, over a dimming layer, so they cover the whole screen.
    if (nFmOverlay == 1) {
        g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
        growth::piece(c, g, 43, 0);
        growth::piece(c, g, 43, 1);
        const growth::Point h = growth::anchor(c, 43, 0);
        for (int j = 0; j < 6 && h.ok; ++j)
            growth::text(c, g, GameText::strEnchantHelp[j], h.x - 130, h.y - 70 + 25 * j, 20, 0x5F321D,
                         GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    } else if (nFmOverlay == 2) {
        g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
        growth::piece(c, g, 48, -1);
        for (int j = 0; j < 6; ++j) {
            // Uses the same anchors, 9 to 14 of frame 48, as the touch areas in doKey; move both
            // together or taps will miss their rows.
            const growth::Point s = growth::anchor(c, 48, 9 + j);
            if (!s.ok) continue;
            growth::text(c, g, strFmSourceName[j], s.x - 170, s.y, 15, 0x5F321D, GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
            growth::text(c, g, kHard, s.x - 100, s.y, 15, 0x5F321D, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
        }
    }
}
