/*
 * Lets the player pick up to four pets and shows the choice. buildCandidates makes the list that
 * touchCandidate and drawPanel index, so a screen needs it first and must pass the same list and
 * count to both. The team itself lives in the canvas's nBattlePet, where -1 marks an empty slot,
 * and edits there show on the next drawPanel. setPanelRects uses the same anchors as the drawing,
 * so a moved piece keeps its touch area; the screen turns the codes it gets back into calls here.
 */
#include "screens/BattlePetTeam.h"

#include <algorithm>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace petTeam {

namespace {
constexpr int kTeamFrame = 3;
constexpr int kBrown = 0x5F321D;
const char* const kTeamFull = "宠物出战已达上限！";

GTW::Vector* teamSet() { return disp ? disp->vecUI59 : nullptr; }

// One pet as a candidate or team member: slot, icon, evolution, in-team mark, stars, level.
void drawPet(GTW::Graphics* g, int pet, int x, int y, bool markTeam) {
    // Neither the canvas nor the pet index is checked here; drawPanel does both before it calls.
    Catdisp* c = disp;
    GTW::Vector* set = teamSet();
    const PetRecord& r = c->petRecords[pet];
    layout::pieceAt(g, set, x, y, 1, 3);
    layout::pieceAt(g, c->vecUI60, x, y - 2, 41, 29);
    layout::pieceAt(g, c->vecUI60, x, y - 2, 41, tableInt(c->vecPet, pet, 12));
    if (r.nEvolve > 0) layout::digits(g, x + 15, y, "+" + std::to_string(r.nEvolve), 14, 10);
    if (markTeam) {
        for (int s : c->nBattlePet)
            if (s == pet) layout::pieceAt(g, set, x, y, 6, -1);
    }
    // Two pieces make one star, and the frame depends on whether the total is odd or even. A value
    // of 3 draws pieces 0 to 5 of frame 36; values above 8 stop at piece 15.
    const int v = r.nCritBase;
    for (int j = 0; j < v && j < 8; ++j) {
        const int frame = v % 2 ? 36 : 35;
        layout::pieceAt(g, c->vecUI60, x, y + 35, frame, 2 * j);
        layout::pieceAt(g, c->vecUI60, x, y + 35, frame, 2 * j + 1);
    }
    // Level 36 is the last one shown as a number; above it a fixed piece takes the number's place.
    if (r.nLevel > 36) {
        layout::pieceAt(g, c->vecUI2, x - 15, y - 40, 14, 15);
    } else {
        layout::pieceAt(g, c->vecUI2, x - 40, y - 40, 14, 14);
        layout::number(g, x - 15, y - 40, r.nLevel, 14, 10);
    }
}
}  // namespace

int petRows() {
    // The first two elements are not rows and each row takes two, so 82 elements give 40 rows. A
    // vector with fewer than two elements ends at 0 through the clamp below.
    const int rows = disp && disp->vecPet ? (disp->vecPet->size() - 2) / 2 : 0;
    return std::max(0, std::min(rows, kPetRecords));
}

// Tests the range of the record array only, not ownership or the table's row count, which is
// enough to index petRecords.
bool isPetIndex(int pet) { return pet >= 0 && pet < kPetRecords; }

int buildCandidates(int (&candidates)[kMaxCandidates]) {
    std::fill(std::begin(candidates), std::end(candidates), -1);
    if (!disp) return 0;
    if (!disp->petRecords[0].isOwned) disp->petRecords[0].isOwned = 1;
    // Only rows of the pet table are pets; the list holds 40 of them at most.
    int count = 0;
    // At least one row is scanned, so pet 0 is listed even when the table is absent or empty.
    const int rows = std::max(1, petRows());
    for (int p = 0; p < rows && count < kMaxCandidates; ++p)
        if (disp->petRecords[p].isOwned) candidates[count++] = p;
    return count;
}

// The index counts through the whole list, not the page: the third pet of page 1 is 1 * 12 + 2 =
// 14.
bool touchCandidate(const int (&candidates)[kMaxCandidates], int count, int index) {
    if (!disp) return false;
    if (index < 0 || index >= count || index >= kMaxCandidates) {
        eng::log("pet out of range");
        return false;
    }
    const int pet = candidates[index];
    int* team = disp->nBattlePet;
    // Looking for the pet before looking for room makes a second touch remove it, and keeps one
    // pet from filling two slots. Other members do not move up: from {5, -1, 7, -1}, touching 7
    // empties slot 2, and touching 9 then fills slot 1.
    for (int s = 0; s < kTeamSlots; ++s) {
        if (team[s] == pet) {
            team[s] = -1;
            eng::log("清除");
            return true;
        }
    }
    for (int s = 0; s < kTeamSlots; ++s) {
        if (team[s] == -1) {
            team[s] = pet;
            eng::log("成功出战");
            return true;
        }
    }
    CommonAnimation::flashString(kTeamFull, false);
    return false;
}

bool emptySlot(int slot) {
    if (!disp || slot < 0 || slot >= kTeamSlots || disp->nBattlePet[slot] == -1) return false;
    disp->nBattlePet[slot] = -1;
    return true;
}

std::string teamInfo(Games* game) {
    std::string info;
    if (game && game->pet) game->pet->setPetStatesInfo(info);
    return info;
}

void drawPanel(GTW::Graphics* g, const int (&candidates)[kMaxCandidates], int count, int page, int pageCount,
               const std::string& info) {
    Catdisp* c = disp;
    if (!c || !g) return;
    GTW::Vector* set = teamSet();
    const int tick = layout::frameCounter();
    layout::piece(g, kTeamFrame, -1, 255, set);
    for (int k = 0; k < kPerPage; ++k) {
        // With 12 a page, page 1 covers entries 12 to 23; places past the end of the list are
        // skipped.
        const int i = page * kPerPage + k;
        if (i < 0 || i >= count || i >= kMaxCandidates || !isPetIndex(candidates[i])) continue;
        const ScreenPoint p = layout::anchor(kTeamFrame, 17 + k, set);
        if (p.ok) drawPet(g, candidates[i], p.x, p.y, true);
    }
    if (page > 0) layout::piece(g, 19, 8 + (tick / 2) % 8, 255, set);
    // pageCount serves as the index of the last page, as in turnPage: a value of 2 allows pages 0,
    // 1 and 2. The forward arrow runs through pieces 0-7 and the back arrow through 8-15, two
    // counts of the frame counter each.
    if (page < pageCount && pageCount > 0) layout::piece(g, 19, (tick / 2) % 8, 255, set);
    for (int s = 0; s < kTeamSlots; ++s) {
        const int pet = c->nBattlePet[s];
        const ScreenPoint p = layout::anchor(kTeamFrame, 13 + s, set);
        // A team slot from a damaged save that names no pet shows empty.
        if (!p.ok || !isPetIndex(pet)) continue;
        drawPet(g, pet, p.x, p.y, false);
        // Slot 0 shows two icons side by side, from table columns 2 and 4; the other slots show
        // only the one from column 4.
        if (s == 0) {
            layout::pieceAt(g, c->vecUI60, p.x - 15, p.y + 60, 47, tableInt(c->vecPet, pet, 2));
            layout::pieceAt(g, c->vecUI60, p.x + 15, p.y + 60, 47, tableInt(c->vecPet, pet, 4));
        } else {
            layout::pieceAt(g, c->vecUI60, p.x, p.y + 60, 47, tableInt(c->vecPet, pet, 4));
        }
    }
    const ScreenPoint start = layout::anchor(kTeamFrame, 9, set);
    if (start.ok) layout::pieceAt(g, c->vecUI25, start.x, start.y, (tick / 2) % 6, -1);
    const ScreenPoint text = layout::anchor(kTeamFrame, 30, set);
    if (text.ok) {
        g->setGsize(20);
        c->draw5DString(info, text.x, text.y, g, kBrown, 0, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
        g->resetGsize();
    }
}

void setPanelRects(int firstSlot) {
    GTW::Vector* set = teamSet();
    // The panel takes 23 rectangle slots in a row (1 + 4 + 2 + 16), so a screen's own rectangles
    // must stay clear of firstSlot to firstSlot + 22.
    int slot = firstSlot;
    layout::rectAt(slot++, layout::anchor(kTeamFrame, 9, set), 60, 60, 713);
    for (int s = 0; s < kTeamSlots; ++s) layout::rectAt(slot++, layout::anchor(kTeamFrame, 13 + s, set), 70, 70, 750 + s);
    layout::rectAt(slot++, layout::anchor(19, 0, set), 60, 120, 742);
    layout::rectAt(slot++, layout::anchor(19, 15, set), 60, 120, 743);
    for (int k = 0; k < 16; ++k) layout::rectAt(slot++, layout::anchor(kTeamFrame, 17 + k, set), 70, 70, 730 + k);
}

void turnPage(int code, int& page, int pageCount) {
    if (code == 742) page = std::min(page + 1, pageCount);
    if (code == 743) page = std::max(page - 1, 0);
}

}  // namespace petTeam
