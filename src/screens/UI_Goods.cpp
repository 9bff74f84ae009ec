// The bag screen's drawing: worn slots, hero figure, set lines, comparison,
// bag cells, page tabs, buttons, the tier panel and the two panels.
#include "screens/UI_Goods.h"

#include <algorithm>
#include <cstdio>

#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "objects/EquipSuit.h"
#include "objects/XPlayer.h"
#include "screens/HeroFigureActions.h"
#include "screens/ItemRecord.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

using namespace item;

namespace {

// Draws one frame of the bag screen from back to front, starting in drawUI: money, glow, worn
// slots, hero figure, cells, tabs, buttons, selection marks, tier panel, then at most one
// dark-backed panel and last the touch ring. The panels read text fields that the input code must
// have filled beforehand. Drawing also moves state on: the pose, the glow and the button press
// count down per drawn frame, and a finished press puts its code into catdisp->nKeyCode for the
// input side. Positions come from layout anchors, and parts whose anchor is not ok are mostly
// skipped.
constexpr int kBackground = 1;
// A piece of kQualityFrame is picked by the number of affixes; drawCells also uses its piece 5 as
// the overlay for gear the hero cannot wear.
constexpr int kQualityFrame = 33, kSelectionFrames = 14;
constexpr int kIconFrame = 9, kMarkFrame = 14, kPlusPiece = 12, kLevelPiece = 14;
constexpr int kStyle = 14;
constexpr int kLeft = GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER;
constexpr int kCentre = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;

int affixCount(const int16_t* r) {
    int n = 0;
    for (int k = 0; k < kAffixSlots; ++k)
        if (r[kAffixIds + k] > 0) ++n;
    return n;
}

void digitSetPiece(GTW::Graphics* g, int x, int y, int frame, int piece) {
    layout::pieceAt(g, disp->vecUI2, x, y, frame, piece);
}

// The "+level" of a refined piece at (x, y + dy).
void drawRefineLevel(GTW::Graphics* g, int x, int y, int level, int dy) {
    if (level < 1) return;
    // A one-digit level starts further right so that plus sign and number stay centred: level 7
    // puts the plus at x + 10 and the number at x + 22, level 12 at x - 2 and x + 10.
    const int d = level < 10 ? 10 : -2;
    digitSetPiece(g, x + d, y + dy, kMarkFrame, kPlusPiece);
    layout::number(g, x + d + 12, y + dy, level, kStyle, 12);
}

// The level marker with the piece's level number.
void drawLevelMark(GTW::Graphics* g, int x, int y, int dx, int dy, int numberDx, int level) {
    digitSetPiece(g, x + dx, y + dy, kMarkFrame, kLevelPiece);
    layout::number(g, x + numberDx, y + dy, level, kStyle, 10);
}

}  // namespace

// The quality piece goes down first so that icon and refine level lie on top of it. nCellRarity is
// overwritten by each call and afterwards holds the affix count of the last piece drawn.
void UI_Goods::drawPieceMarks(GTW::Graphics* g, int x, int y, const int16_t* r, int refineDy) {
    nCellRarity = affixCount(r);
    layout::pieceAt(g, nullptr, x, y, kQualityFrame, nCellRarity);
    digitSetPiece(g, x, y + 5, kIconFrame, r[kIcon]);
    drawRefineLevel(g, x, y, r[kRefine], refineDy);
}

void UI_Goods::drawWornSlots(GTW::Graphics* g) {
    XPlayer* hero = games->player;
    for (int s = 0; s < kWornPieces; ++s) {
        const ScreenPoint a = layout::anchor(16, s);
        layout::piece(g, 16, s);
        const int16_t* r = hero->equipSlots[s];
        // The slot's own piece is already drawn, so an empty slot (id 0) still shows its
        // background.
        if (!a.ok || r[kId] <= 0) continue;
        drawPieceMarks(g, a.x, a.y, r, 10);
        // Worn records hold the table row plus one, so id 5 reads row 4; drawCells passes the id
        // of a bag record unchanged.
        drawLevelMark(g, a.x, a.y, -30, -30, -3, equipInt(r[kId] - 1, 37));
    }
}

void UI_Goods::drawHeroFigure(GTW::Graphics* g) {
    XPlayer* hero = games->player;
    layout::piece(g, 16, 8);
    const ScreenPoint a = layout::anchor(16, 8);
    int n = 0;
    short* row = hero->frameRow(nPose, &n);
    if (a.ok && row) {
        short clip[4] = {0, 0, catdisp->nScreenWidth, catdisp->nScreenHeight};
        // Halving the counter holds each animation step for two counts.
        catdisp->drawFrame(g, row, a.x - 30, a.y - 50, layout::frameCounter() / 2, -1, clip, 255, true, 1, 10, 0);
    }
    // The pose runs out here even when the figure itself could not be drawn. With nPoseTicks at 3
    // the third frame sets nPose back to 0.
    if (nPose != 0 && --nPoseTicks <= 0) nPose = 0;
    EquipSuit* suits = EquipSuit::getInstance(games);
    if (a.ok && suits->nActiveCount > 0) {
        g->setGsize(15);
        // At most three set lines fit beside the figure, 20 apart, starting 20 above the anchor.
        for (int i = 0; i < suits->nActiveCount && i < 3; ++i)
            catdisp->draw5DString(suits->effectNames[i], a.x - 70, a.y - 20 + 20 * i, g, layout::kBrown, 0, kLeft);
        g->resetGsize();
    }
}

void UI_Goods::drawCells(GTW::Graphics* g) {
    const int counter = layout::frameCounter();
    const int count = listSize(tempGoods);
    for (int c = 0; c < kPageCells; ++c) {
        // The view is one list cut into pages of 16: cell 3 of page 2 is entry 35. The entries
        // have no gaps, so the first index past the end finishes the loop.
        const int e = nBagPage * kPageCells + c;
        if (e >= count) break;
        // Anchors 7 to 22 of frame 1 belong to the cells. layRects and the selection mark in
        // drawUI use the same offset, so the three must change together.
        const ScreenPoint a = layout::anchor(1, c + 7);
        if (!a.ok) continue;
        const int16_t* r = tempGoods[e];
        drawPieceMarks(g, a.x, a.y, r, 13);
        const int kind = r[kKind];
        if (kind <= 8) {
            const bool classFits = OccupationLimit(r[kId]) != 0;
            // The level is tested only once the class fits. A piece of the right class but too
            // high a level gets both the overlay and its level mark; one of the wrong class gets
            // the overlay alone.
            if (!classFits || !LevelLimit(r[kId])) layout::pieceAt(g, nullptr, a.x, a.y, kQualityFrame, 5);
            if (classFits) drawLevelMark(g, a.x, a.y, -32, -32, -10, equipInt(r[kId], 37));
        } else {
            // The start moves left as the count grows, to keep it inside the cell: 7 starts at
            // +14, 42 at +2 and 150 at -10.
            const int d = r[kCount] < 10 ? 14 : (r[kCount] < 100 ? 2 : -10);
            layout::number(g, a.x + d, a.y + 13, r[kCount], kStyle, 12);
        }
        if (r[kNew] == 1) layout::pieceAt(g, catdisp->vecUI48, a.x + 20, a.y - 20, 7, (counter / 2) % 7);
    }
}

// Opened pages use pieces 0 to 7, two per tab with the odd one for the shown page; closed tabs use
// pieces 8 to 10. With two pages open and page 0 shown, the pieces are 1, 2, 9 and 10. Tab 0 has
// no closed piece, since 7 + 0 is the selected piece of tab 3.
void UI_Goods::drawBiaoQian(GTW::Graphics* g) {
    const int pages = catdisp->nBagPages;
    for (int i = 0; i < 4; ++i) {
        if (i < pages) layout::piece(g, 29, i == nBagPage ? 2 * i + 1 : 2 * i);
        else if (i > 0) layout::piece(g, 29, 7 + i);
    }
    const int counter = layout::frameCounter();
    for (int i = 0; i < 4; ++i) {
        if (!isPageNew[i]) continue;
        // The marker hangs on the anchor of the unselected piece, so it does not move when the tab
        // is selected.
        const ScreenPoint a = layout::anchor(29, 2 * i);
        if (a.ok) layout::pieceAt(g, catdisp->vecUI48, a.x + 20, a.y - 20, 7, (counter / 2) % 7);
    }
}

// Second half of the press that pressOrRun starts. Each drawn frame takes one tick; at zero the
// button is released and its code posted to nKeyCode. nPendingCode stays set on purpose: it is how
// pressOrRun knows that the code is coming round for the second time. Calls for codes other than
// the pending one do nothing, so a frame takes at most one tick.
void UI_Goods::countdownPress(int code) {
    if (!isPressed || nPendingCode != code || nPressTicks <= 0) return;
    if (--nPressTicks == 0) {
        isPressed = 0;
        catdisp->nKeyCode = nPendingCode;
    }
}

void UI_Goods::drawButtons(GTW::Graphics* g) {
    for (int i = 0; i < 3; ++i) {
        // 630 to 632 are the codes kEquip, kRefinePanel and kSell of the input code. Pressing the
        // third button draws piece 5 instead of 2, with piece 8 over it either way.
        const bool pressed = isPressed && nPendingCode == 630 + i;
        layout::piece(g, 17, pressed ? 3 + i : i);
        layout::piece(g, 17, 6 + i);
    }
    // Counting after drawing lets the pressed look show for the full ten frames.
    for (int code = 630; code <= 632; ++code) countdownPress(code);
}

void UI_Goods::drawTierPanel(GTW::Graphics* g) { heroActions::drawTierPanel(this, g); }

// Shows the item last loaded into the text fields and reads no item record itself. isEquipDetail
// picks the layout: gear with stats, affixes and set texts, or other goods with a description.
void UI_Goods::drawDetails(GTW::Graphics* g) {
    const int lh = catdisp->nLineHeight;
    g->fillrectUI(0, 0, catdisp->nScreenWidth, catdisp->nScreenHeight, 0x000000, 150);
    g->setGsize(20);
    if (isEquipDetail) {
        layout::piece(g, 39, -1);
        const ScreenPoint a5 = layout::anchor(39, 5);
        if (a5.ok) {
            layout::pieceAt(g, nullptr, a5.x, a5.y, kQualityFrame, nAffixRarity);
            digitSetPiece(g, a5.x, a5.y + 5, kIconFrame, nIconPiece);
            drawLevelMark(g, a5.x, a5.y, -30, -30, -3, nItemLevel);
            drawRefineLevel(g, a5.x, a5.y, nRefineLevel, 10);
            catdisp->draw5DString(strItemName, a5.x + 150, a5.y - 15, g, nNameColour, 0, kCentre);
            catdisp->draw5DString(strSuitName, a5.x + 150, a5.y + 15, g, layout::kBrown, 0, kCentre);
        }
        const ScreenPoint a4 = layout::anchor(39, 4);
        if (a4.ok) {
            for (int i = 0; i < nBaseLines && i < 5; ++i)
                catdisp->draw5DString(strBaseLines[i], a4.x - 37, a4.y + i * lh, g, layout::kBrown, 0, kLeft);
            // The refine bonus stands to the right of the second base line, and is left out at
            // level 0.
            if (nRefineLevel > 0) {
                char bonus[16];
                std::snprintf(bonus, sizeof bonus, "+%d", nRefineBonus);
                catdisp->draw5DString(bonus, a4.x + 113, a4.y + lh, g, layout::kGreen, 0, kLeft);
            }
        }
        const ScreenPoint a3 = layout::anchor(39, 3);
        if (a3.ok) {
            if (nAffixRarity != 0) {
                for (int i = 0; i < 4; ++i)
                    catdisp->draw5DString(strAffixLines[i], a3.x - 37 + (i % 2) * 150, a3.y + (1 + i / 2) * lh, g,
                                          layout::kBrown, 0, kLeft);
            } else {
                catdisp->draw5DString("Null", a3.x - 37, a3.y + 30, g, layout::kBrown, 0, kLeft);
            }
        }
        const ScreenPoint a2 = layout::anchor(39, 2);
        if (a2.ok) {
            // Both loops share y, so the six-piece text follows directly under the two-piece text:
            // after two lines it starts at a2.y + 75.
            int y = a2.y + 25;
            for (int i = 0; i < nSet2Lines && i < 3; ++i, y += 25)
                catdisp->draw5DString(strSet2Lines[i], a2.x - 37, y, g, nSet2Colour, 0, kLeft);
            for (int i = 0; i < nSet6Lines && i < 3; ++i, y += 25)
                catdisp->draw5DString(strSet6Lines[i], a2.x - 37, y, g, nSet6Colour, 0, kLeft);
        }
    } else {
        layout::piece(g, 43, -1);
        const ScreenPoint a2 = layout::anchor(43, 2);
        if (a2.ok) {
            layout::pieceAt(g, nullptr, a2.x, a2.y, kQualityFrame, 0);
            digitSetPiece(g, a2.x, a2.y, kIconFrame, nIconPiece);
        }
        const ScreenPoint a0 = layout::anchor(43, 0);
        if (a0.ok) {
            catdisp->draw5DString(strItemName, a0.x, a0.y - 150, g, layout::kBrown, 0, kCentre);
            for (int i = 0; i < nDescLines && i < 40; ++i)
                catdisp->draw5DString(strDescLines[i], a0.x, a0.y + (i + 1) * lh, g, layout::kBrown, 0, kCentre);
        }
    }
    g->resetGsize();
}

// Shows the fields that setQiangHuaInfo filled. The two price buttons are drawn after the fixed
// pieces because their look depends on the pending press.
void UI_Goods::drawRefinePanel(GTW::Graphics* g) {
    const int lh = catdisp->nLineHeight;
    g->fillrectUI(0, 0, catdisp->nScreenWidth, catdisp->nScreenHeight, 0x000000, 150);
    for (int p : {0, 1, 2, 4, 10, 11, 16}) layout::piece(g, 21, p);
    const ScreenPoint a1 = layout::anchor(21, 1);
    if (a1.ok) {
        layout::pieceAt(g, nullptr, a1.x, a1.y, kQualityFrame, nAffixRarity);
        digitSetPiece(g, a1.x, a1.y + 5, kIconFrame, nIconPiece);
        drawLevelMark(g, a1.x, a1.y, -30, -30, -3, nItemLevel);
        drawRefineLevel(g, a1.x, a1.y, nRefineLevel, 10);
    }
    g->setGsize(18);
    const ScreenPoint a0 = layout::anchor(21, 0);
    if (a0.ok) catdisp->draw5DString(strItemName, a0.x, a0.y - 150, g, nNameColour, 0, kCentre);
    const ScreenPoint a2 = layout::anchor(21, 2);
    if (a2.ok) {
        for (int i = 0; i < nBaseLines && i < 5; ++i)
            catdisp->draw5DString(strBaseLines[i], a2.x - 37, a2.y + i * lh, g, layout::kBrown, 0, kLeft);
        if (nRefineLevel > 0) {
            char bonus[16];
            std::snprintf(bonus, sizeof bonus, "+%d", nRefineBonus);
            catdisp->draw5DString(bonus, a2.x + 113, a2.y + lh, g, layout::kGreen, 0, kLeft);
        }
    }
    const ScreenPoint a3 = layout::anchor(21, 3);
    if (a3.ok) catdisp->draw5DString(strNextLevel, a3.x - 37, a3.y + 30, g, layout::kBrown, 0, kLeft);
    g->resetGsize();
    auto rate = [&](int anchorIndex, int value) {
        const ScreenPoint a = layout::anchor(21, anchorIndex);
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", value);
        if (a.ok) layout::digits(g, a.x + 30, a.y - 10, text, kStyle, 12);
    };
    rate(10, nRefineRateGold);
    rate(11, nRefineRateDiamond);
    layout::piece(g, 21, isPressed && nPendingCode == 650 ? 18 : 7);
    layout::piece(g, 21, 13);
    layout::piece(g, 21, 14);
    const ScreenPoint goldPrice = layout::anchor(21, 13);
    if (goldPrice.ok) layout::number(g, goldPrice.x - 20, goldPrice.y - 9, nRefineGold, kStyle, 12);
    layout::piece(g, 21, isPressed && nPendingCode == 651 ? 17 : 6);
    layout::piece(g, 21, 12);
    layout::piece(g, 21, 15);
    const ScreenPoint diamondPrice = layout::anchor(21, 12);
    if (diamondPrice.ok) layout::number(g, diamondPrice.x - 20, diamondPrice.y - 9, nRefineDiamond, kStyle, 12);
    // The presses of the two refine buttons are counted down here and nowhere else, so they
    // advance only while this panel is drawn.
    countdownPress(650);
    countdownPress(651);
}

void UI_Goods::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games || !games->player || !games->player->isFull) return;
    isLoading = 0;   // this screen has no loading frame
    // While the opening is drawn nothing below runs, so glow, pose and press counters stand still
    // too.
    if (drawOpening(g, kBackground)) return;
    const ScreenPoint diamonds = layout::anchor(1, 27), gold = layout::anchor(1, 29);
    if (diamonds.ok) layout::number(g, diamonds.x - 20, diamonds.y - 8, catdisp->nDiamond, kStyle, 10);
    if (gold.ok) layout::number(g, gold.x - 20, gold.y - 8, catdisp->nGold, kStyle, 10);
    const int m = nGlowTick;
    // The last argument climbs by 2 a frame from 155 at tick 0 to 215 at tick 30 and falls by 2 a
    // frame from tick 31 on. Tick 61 restarts the counter, making a cycle of 62 frames.
    layout::piece(g, 18, -1, m <= 30 ? 155 + 2 * m : std::max(155, 305 - 2 * m));
    nGlowTick = m >= 61 ? 0 : m + 1;
    drawWornSlots(g);
    drawHeroFigure(g);
    layout::piece(g, 12, -1);
    layout::piece(g, 13, 33);
    layout::piece(g, 13, 34);
    drawCompareGoods(g);
    drawCells(g);
    drawBiaoQian(g);
    drawButtons(g);
    const int counter = layout::frameCounter();
    // The act code sets one selection to -1 when it sets the other, so a tap leaves a single mark.
    if (nWornSel != -1) {
        const ScreenPoint a = layout::anchor(16, nWornSel);
        if (a.ok) layout::pieceAt(g, catdisp->vecUI32, a.x, a.y, (counter / 2) % kSelectionFrames, -1);
    }
    if (nCellSel != -1) {
        const ScreenPoint a = layout::anchor(1, nCellSel + 7);
        if (a.ok) layout::pieceAt(g, catdisp->vecUI32, a.x, a.y, (counter / 2) % kSelectionFrames, -1);
    }
    drawTierPanel(g);
    if (nSubState == kSubDetails) drawDetails(g);
    else if (nSubState == kSubRefine) drawRefinePanel(g);
    if (games->nTouchDelay > 0)
        layout::pieceAt(g, catdisp->vecUI49, nTouchX, nTouchY, (8 - games->nTouchDelay) / 2, -1);
}
