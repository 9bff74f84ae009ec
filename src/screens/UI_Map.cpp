/*
 * Shows the world map, marks the player's place and the mission points, and names one chosen
 * point. initMap sets the starting point; after that doKey turns a touch into a code, runCode acts
 * on it, and drawUI draws from the same fields. Code numbers, point numbers and the anchors of
 * frame 4 are tied by fixed offsets, so they must change together.
 */
#include "screens/UI_Map.h"

#include <algorithm>

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

namespace {
constexpr int kCentre = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
constexpr int kPoints = 60;
constexpr int kNameText = 7;
// A point's code is 800 plus its number, so these bounds cover points 1 to 45; 45 is also the
// highest point in mapPoints.
constexpr int kFirstCode = 801, kLastCode = 845;
}  // namespace

const int16_t UI_Map::mapPoints[kMissionPoints] = {38, 45, 2,  2,  45, 5,  5,  5,  45, 6,  11, 45, 14, 16, 18,
                                                   22, 38, 37, 27, 31, 37, 32, 34, 36, 4,  13, 27, 30, 45};

UI_Map* UI_Map::getInstance(Games* game) {
    static UI_Map* instance = new UI_Map(game);
    return instance;
}

int UI_Map::missionPoint(int mission) {
    return mission >= 0 && mission < kMissionPoints ? mapPoints[mission] : -1;
}

void UI_Map::loadPlaceName() {
    const char* text = catdisp ? catdisp->resText(kNameText) : nullptr;
    strPlaceName = text ? Catdisp::getSubString(text, nChosenPoint) : std::string();
}

// The name is loaded last because loadPlaceName picks its part of the text by nChosenPoint.
void UI_Map::initMap() {
    nChosenPoint = isMission ? missionPoint(nMission) : (games ? games->nCurMap : 0);
    loadPlaceName();
}

void UI_Map::runCode(int code) {
    if (code >= kFirstCode && code <= kLastCode) {
        // Undoes the offset given in doKey: i = 4 registers anchor 7 with code 805, which becomes
        // point 5, and drawUI finds point 5 at anchor 5 + 2 = 7 again.
        nChosenPoint = code - 800;
        loadPlaceName();
    } else if (code == KEY_BACK) {
        ExitGameUI();
        if (games) games->isUIOpen = 0;
    }
}

void UI_Map::doKey(int key, int /*status*/, int packedTouch) {
    if (!catdisp) return;
    if (tickOpening()) return;
    const int code = touchCommand(key, packedTouch, [&] {
        layout::rectAt(0, layout::anchor(4, 1), 40, 40, KEY_BACK);
        // A mission map registers no points, so a touch there can only go back.
        if (isMission) return;
        // The touch table holds 40 rectangles: the back button and the first 39 points.
        for (int i = 0; i < kPoints && 1 + i < POINTER_RECT_COUNT; ++i)
            layout::rectAt(1 + i, layout::anchor(4, 3 + i), 16, 16, kFirstCode + i);
    });
    runCode(code);
    endTick();
}

void UI_Map::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games) return;
    if (drawOpening(g, 4)) return;
    layout::piece(g, 4, -1);
    layout::piece(g, 25, -1);
    if (ScreenPoint p = layout::anchor(21, 18); p.ok) layout::digits(g, p.x - 16, p.y - 3, std::to_string(catdisp->nDiamond), 30, 8);
    if (ScreenPoint p = layout::anchor(21, 19); p.ok) layout::digits(g, p.x - 16, p.y - 3, std::to_string(catdisp->nGold), 30, 8);
    GTW::Vector* marks = catdisp->vecUI2;
    auto markAt = [&](int point, int piece) {
        if (point < 0) return;
        if (ScreenPoint p = layout::anchor(4, point + 2); p.ok) layout::pieceAt(g, marks, p.x, p.y, 15, piece);
    };
    markAt(games->nCurMap, 0);
    if (isMission) {
        markAt(missionPoint(nMission), 1);
    } else {
        for (int m = 0; m < kTaskCount && m < kMissionPoints; ++m) {   // no marker past the table
            const int8_t state = games->taskRecords[m].state;
            if (state == 1 || state == 2) markAt(missionPoint(m), 1);
        }
    }
    // The chosen point cycles through frames 11 to 14, two counts each: counter 6 gives 11 + 3 =
    // 14.
    if (ScreenPoint p = layout::anchor(4, nChosenPoint + 2); p.ok)
        layout::pieceAt(g, catdisp->vecUI1, p.x, p.y, 11 + (layout::frameCounter() / 2) % 4, -1);
    if (ScreenPoint p = layout::anchor(4, 2); p.ok) catdisp->draw5DString(strPlaceName, p.x, p.y, g, 0x000000, 0, kCentre);
}
