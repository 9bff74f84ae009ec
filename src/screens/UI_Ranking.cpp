/*
 * Shows one category of ranked players at a time, four rows to a page, with a profile panel that
 * can open over the list. A touch goes through doKey, which lays out the rectangles of the current
 * view, to runCode, which changes the category, the page or the panel. Each category or page
 * change passes through initRanking and drops the view to state 0, where drawUI paints just the
 * category's background. The rows appear once fillRows has copied the canvas's slots and set state
 * 1, while failed sets state 2 and gets a dimmed screen with a message.
 */
#include "screens/UI_Ranking.h"

#include <algorithm>

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

namespace {

constexpr int kSet = 61;
constexpr int kStyle = 14, kStep = 10;
constexpr int kLeft = GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER;
constexpr int kCentre = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
constexpr int kCloseDetail = 124, kFirstPage = 122, kLastPageCode = 123, kPrevPage = 120, kNextPage = 121;

GTW::Vector* screenSet() { return disp ? disp->uiSetById(kSet) : nullptr; }
ScreenPoint at(int frame, int k) { return layout::anchor(frame, k, screenSet()); }

}  // namespace

// The static is built once, so the game passed on the first call is the one kept and later
// arguments are ignored.
UI_Ranking* UI_Ranking::getInstance(Games* game) {
    static UI_Ranking* instance = new UI_Ranking(game);
    return instance;
}

// Pages count from 0 and are clamped to 0..24, so the last page starts after rank 96 and holds
// ranks 97 to 100. The old rows stay in memory but are not drawn until fillRows sets state 1
// again.
void UI_Ranking::initRanking(int /*ignored*/, int page) {
    nPage = std::clamp(page, 0, kLastPage);
    nFirstRank = nPage * 4;
    nViewState = 0;
}

void UI_Ranking::fillRows() {
    if (!catdisp) return;
    Ranking* ranking = Ranking::getInstance(games);
    for (int i = 0; i < 4; ++i) {
        RankEntry& slot = catdisp->rankEntries[i];
        RankRow& row = rows[i];
        row.strName = slot.strRank;
        row.strScore = slot.strScore;
        row.nRank = nFirstRank + i + 1;
        row.hasProfile = slot.hasProfile;
        // Resets the profile first, so a slot without one cannot keep the profile of the player
        // shown on the previous page.
        row.profile = ProfileInfo();
        if (slot.hasProfile) {
            // The decoder leaves its result in the shared field decoded, so it has to be copied
            // before the next row is decoded.
            ranking->decodeUserData(i);
            row.profile = ranking->decoded;
        }
    }
    ownRow.strName = catdisp->strMyRank;
    ownRow.strScore = catdisp->strMyScore;
    // The own rank is capped for display: 1500 is shown as 999.
    ownRow.nRank = std::min(catdisp->nMyRank, 999);
    nViewState = 1;
}

void UI_Ranking::runCode(int code) {
    if (code == KEY_BACK) {
        ExitGameUI();
        if (games) games->isUIOpen = 0;
    } else if (code == kCloseDetail) {
        isDetailOpen = 0;
    } else if (code >= 101 && code <= 104) {
        nCategory = code - 101;
        initRanking(0, 0);
    } else if (code >= 111 && code <= 114) {
        // Code 115, the rectangle of the own row, matches no branch, so the index stays within the
        // four rows. A row without a profile opens nothing.
        if (rows[code - 111].hasProfile) {
            isDetailOpen = 1;
            nChosen = code - 111;
        }
    } else if (code == kFirstPage && nPage > 0) {
        initRanking(0, 0);
    } else if (code == kLastPageCode && nPage < kLastPage) {
        initRanking(0, kLastPage);
    } else if (code == kPrevPage && nPage > 0) {
        initRanking(0, nPage - 1);
    } else if (code == kNextPage && nPage < kLastPage) {
        initRanking(0, nPage + 1);
    }
}

void UI_Ranking::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!catdisp || packedTouch == 0) return;
    // The detail view sets a single rectangle, so those of the list are cleared first and cannot
    // be hit behind the panel.
    Catdisp::ClearPointerRect();
    if (isDetailOpen) {
        layout::rectAt(0, at(6, 2), 58, 58, kCloseDetail);
    } else {
        layout::rectAt(0, at(0, 3), 58, 58, KEY_BACK);
        for (int i = 0; i < 4; ++i) layout::rectAt(1 + i, at(0, 10 + i), 58, 58, 101 + i);
        for (int i = 0; i < 5; ++i) layout::rectAt(5 + i, at(0, 5 + i), 480, 60, 111 + i);
        layout::rectAt(10, at(4, 4), 58, 58, kFirstPage);
        layout::rectAt(11, at(4, 5), 58, 58, kLastPageCode);
        layout::rectAt(12, at(4, 2), 58, 58, kPrevPage);
        layout::rectAt(13, at(4, 3), 58, 58, kNextPage);
    }
    const int code = commandAt(packedTouch);
    if (code == 0) return;
    runCode(code);
    catdisp->clearKey();
    nDrawClass = 6;
}

// Index i shifts every anchor point: 0 to 3 are the page's rows and 4 is the own row, whose name
// lies at point 9 and score at point 22.
void UI_Ranking::drawRow(GTW::Graphics* g, int i, const RankRow& row) {
    GTW::Vector* s = screenSet();
    if (ScreenPoint p = at(0, 5 + i); p.ok) catdisp->draw5DString(row.strName, p.x - 80, p.y, g, layout::kBrown, 0, kLeft);
    if (ScreenPoint p = at(0, 18 + i); p.ok) drawAttribute(g, p.x - 2, p.y - 5, row.strScore, kStyle, kStep);
    if (ownRow.nRank >= 1 && ownRow.nRank <= 3)
        if (ScreenPoint p = at(4, 15); p.ok) layout::pieceAt(g, s, p.x, p.y, 4, ownRow.nRank + 16);
    if (ScreenPoint p = at(4, 11 + i); p.ok) layout::number(g, p.x - 5, p.y - 5, row.nRank, kStyle, kStep);
    layout::piece(g, 4, 16, 255, s);
}

void UI_Ranking::drawDetail(GTW::Graphics* g) {
    GTW::Vector* s = screenSet();
    const RankRow& row = rows[std::clamp(nChosen, 0, 3)];
    const ProfileInfo& p = row.profile;
    layout::piece(g, 6, -1, 255, s);
    if (ScreenPoint a = at(6, 3); a.ok) catdisp->draw5DString(row.strName, a.x, a.y - 30, g, layout::kBrown, 0, kCentre);
    for (int k = 0; k < 6; ++k) {
        const ScreenPoint a = at(6, 4 + k);
        if (!a.ok) continue;
        // The count picks the background piece behind the icon and is held to 0..4.
        layout::pieceAt(g, catdisp->vecUI60, a.x, a.y, 33, std::clamp<int>(p.nAffixCounts[k], 0, 4));
        layout::pieceAt(g, catdisp->vecUI2, a.x, a.y + 5, 9, p.nIcons[k]);
    }
    auto value = [&](int k, int v) {
        if (ScreenPoint a = at(6, k); a.ok) layout::number(g, a.x + 20, a.y - 5, v, kStyle, kStep);
    };
    for (int k = 0; k < 8; ++k) value(15 + k, p.nFormulas[k]);
    value(11, p.nLevel);
    value(12, p.nMaxHp);
    value(13, p.nAttack);
    value(14, p.nDefence);
}

void UI_Ranking::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp) return;
    GTW::Vector* s = screenSet();
    layout::piece(g, std::clamp(nCategory, 0, 3), -1, 255, s);
    if (nViewState == 1) {
        // Points 11 to 13 are where drawRow puts the rank numbers of the first three rows, which
        // on page 0 are ranks 1 to 3.
        if (nPage == 0)
            for (int k : {11, 12, 13}) layout::piece(g, 4, k, 255, s);
        if (nPage > 0) {
            layout::piece(g, 4, 2, 255, s);
            layout::piece(g, 4, 4, 255, s);
        }
        if (nPage < kLastPage) {
            layout::piece(g, 4, 3, 255, s);
            layout::piece(g, 4, 5, 255, s);
        }
        layout::piece(g, 4, 0, 255, s);
        layout::piece(g, 4, 1, 255, s);
        if (ScreenPoint a = at(4, 0); a.ok) {
            // Page 24 is the highest, so two digits are enough: page 12 draws 1 at +25 and 2 at
            // +40, while a single digit sits between them at +32.
            if (nPage > 9) {
                layout::pieceAt(g, s, a.x + 25, a.y, 5, nPage / 10);
                layout::pieceAt(g, s, a.x + 40, a.y, 5, nPage % 10);
            } else {
                layout::pieceAt(g, s, a.x + 32, a.y, 5, nPage);
            }
        }
        for (int i = 0; i < 4; ++i) drawRow(g, i, rows[i]);
        drawRow(g, 4, ownRow);
    }
    if (isDetailOpen) drawDetail(g);
    if (nViewState == 2) {
        g->fillrectUI(0, 0, catdisp->nScreenWidth, catdisp->nScreenHeight, 0x000000, 150);
        catdisp->draw5DString("请检查网络设置", catdisp->nScreenWidth / 2, catdisp->nScreenHeight / 2, g, 0xFFFFFF, 0,
                              kCentre);
    }
}
