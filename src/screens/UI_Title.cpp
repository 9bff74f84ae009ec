/*
 * Lists titles page by page and lets the player pick a row. Input becomes a command code in doKey,
 * runCode applies it to the page and the selection, and drawUI reads both. The selection is a row
 * of the page and not a title number, so it stays on the same row when the page turns.
 */
#include "screens/UI_Title.h"

#include <algorithm>

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

namespace {
constexpr int kTopLeft = GTW::ANCHOR_LEFT | GTW::ANCHOR_TOP;
}

UI_Title* UI_Title::getInstance(Games* game) {
    static UI_Title* instance = new UI_Title(game);
    return instance;
}

void UI_Title::initTitle() {
    nPage = 0;
    nSelect = 0;
    nLastPage = 7;
}

void UI_Title::runCode(int code) {
    // 701 to 705 are the five rows, so 703 selects row 2; 706 and 707 turn the page and stop at
    // either end.
    if (code >= 701 && code <= 705) nSelect = code - 701;
    else if (code == 706) nPage = std::min(nPage + 1, nLastPage);
    else if (code == 707) nPage = std::max(nPage - 1, 0);
    else if (code == KEY_BACK) {
        if (games) games->isUIOpen = 0;
        ExitGameUI();
    }
}

void UI_Title::doKey(int key, int /*status*/, int packedTouch) {
    if (!catdisp) return;
    if (tickOpening()) return;
    const int code = touchCommand(key, packedTouch, [&] {
        layout::rectAt(0, layout::anchor(7, 17), 36, 36, KEY_BACK);
        for (int i = 0; i < kPerPage; ++i) {
            const ScreenPoint p = layout::anchor(7, 2 + i);
            if (p.ok) catdisp->setPointerRect(1 + i, p.x - 60, p.y - 24, 180, 48, 701 + i);
        }
        layout::rectAt(6, layout::anchor(16, 8), 40, 40, 706);
        layout::rectAt(7, layout::anchor(16, 9), 40, 40, 707);
    });
    runCode(code);
    endTick();
}

void UI_Title::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games) return;
    if (drawOpening(g, 7)) return;
    layout::piece(g, 7, -1);
    layout::piece(g, 28, -1);
    for (int i = 0; i < kPerPage; ++i) {
        // Page 3 starts at title 15 and shows it alone.
        const int title = nPage * kPerPage + i;
        if (title >= kTitles) break;   // the pages run past the sixteen titles
        // A title numbered past the flags has none to read and is drawn as not awarded.
        const bool owned = title < kTitleFlagCount && games->titleFlags[title] != 0;
        if (ScreenPoint m = layout::anchor(7, 12 + i); m.ok) layout::pieceAt(g, nullptr, m.x, m.y, 30, owned ? 1 : 0);
        const ScreenPoint p = layout::anchor(7, 2 + i);
        if (!p.ok) continue;
        catdisp->draw5DString(GameText::strAchieveName[title], p.x - 50, p.y - 20, g, 0x000000, 0, kTopLeft);
        g->setGsize(10);
        catdisp->draw5DString(GameText::strAchieveCond[title], p.x - 50, p.y, g, 0x000000, 0, kTopLeft);
        g->resetGsize();
        if (i == nSelect) {
            layout::pieceAt(g, nullptr, p.x + 64, p.y, 16, 10);
            layout::pieceAt(g, nullptr, p.x + 64, p.y, 16, 11);
        }
    }
    // The forward arrow goes away on page 7, in step with nLastPage.
    if (nPage <= 6) layout::piece(g, 16, 8);
    if (nPage > 0) layout::piece(g, 16, 9);
}
