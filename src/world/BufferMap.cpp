/*
 * Moves the camera after an object, paints the map's buildings, objects and Magic entries in depth
 * order, and runs the screen effects: shake, flash, black screen and bars. The camera position and
 * the lists to draw belong to the game object, while the effect counters live here. The shake and
 * the bars advance one step per call, so their speed follows how often they are called. The flash
 * and black screen methods only report a state.
 */
#include "world/BufferMap.h"

#include <cstdlib>

#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "objects/Magic.h"
#include "objects/XBuilding.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/Weather.h"

namespace {

constexpr int kBlackScreenWeathers = 10;
constexpr int kBarStep = 4;
constexpr int kBarHeight = 40;

// A thing in cell (col, row) is reached at scan position (r, c) once the scan
// has passed its row, or is on its row at or left of its column.
bool reached(int col, int row, int r, int c) { return row < r || (row == r && col >= c); }

bool heroHidden(Games* g) { return g->player && g->player->isHidden; }

}  // namespace

BufferMap::BufferMap(Games* game) : games(game) {
    // The width is read once, so a map view made before the canvas keeps width 0 and its bars
    // cover nothing.
    nWidth = static_cast<int16_t>(disp ? disp->nWindowWidth : 0);
}

BufferMap::~BufferMap() { resetMap(); }

void BufferMap::init() {
    nFlashTicks = 0;
    isBlackScreen = isBlackScreenRequest = isBlackScreenStarted = 0;
    nShakeTicks = 0;
    nShakeMask = 0;
    nShakeX = nShakeY = 0;
    isBarsOpening = 0;
    nBarHeight = 0;
    resetMap();
}

void BufferMap::resetMap() {
    // No part of the game hands the map view a buffer; the pointer stays null.
    heldBuffer = nullptr;
}

// One camera step on one axis. With speed 4 and the camera at 100, target 103 is nearer than one
// step, so the camera lands on 103; target 110 gives 104; target 130 is more than 16 away, so the
// step doubles and gives 108. Speed 0 leaves the camera where it is.
int BufferMap::follow(int camera, int target, int speed) {
    const int d = target - camera;
    if (d == 0) return camera;
    const int sign = d > 0 ? 1 : -1;
    if (std::abs(d) <= 16) return std::abs(d) < speed ? target : camera + sign * speed;
    return camera + sign * 2 * speed;
}

bool BufferMap::moveCamera(XObj* obj) {
    if (!games || !obj || !obj->attrs || !obj->state) return false;
    // Slot 34 holds the follow speed; an object with a shorter state array gets speed 0.
    const int speed = obj->stateCount() > 34 ? obj->state[34] : 0;
    const int tx = obj->attrs[0], ty = obj->attrs[1];
    const int cx = games->nCameraX, cy = games->nCameraY;
    games->nCameraX = static_cast<int16_t>(follow(cx, tx, speed));
    games->nCameraY = static_cast<int16_t>(follow(cy, ty, speed));
    // Compares the position before the step, so the step that lands on the target still returns
    // true and the callers still recentre and redraw for it.
    return tx != cx || ty != cy;
}

void BufferMap::PlayerCenter(XObj* obj) {
    if (!moveCamera(obj)) return;
    games->setCenter(games->nCameraX, games->nCameraY, false, false);
    games->nRedrawFlags |= 2;
}

void BufferMap::PlayerLockCenter(XObj* obj) {
    if (!moveCamera(obj)) return;
    games->setLockCenter();
    games->nRedrawFlags |= 2;
}

// Paints in four passes: buildings, then objects and Magic entries merged by cell, then the hits,
// then in some actions the hero again. The merge scans rows from the top and columns from right to
// left, and each list is read front to back, so both must already be sorted that way: an entry not
// yet reached holds back all those behind it. An entry whose row is at or past the last row is not
// drawn by the merge.
void BufferMap::drawItem(GTW::Graphics* g) {
    Games* game = games;
    if (!game || !game->cells || game->mapView.rows <= 0) return;
    const int rows = game->mapView.rows;
    // The column count comes from the first row, which is why rows is checked first.
    const int cols = GTW::arrayCount(game->cells[0]);
    short* view = game->viewRect;

    // Buildings up to 64 pixels beyond either edge count as visible.
    const int w = disp ? disp->nScreenWidth : 0, h = disp ? disp->nScreenHeight : 0;
    short area[4] = {-64, 0, static_cast<short>(w + 64), static_cast<short>(h)};
    GTW::Vector* buildings = game->vecBuildings;
    for (int k = 0; buildings && k < buildings->size(); ++k)
        if (XObj* b = static_cast<XObj*>(buildings->elementAt(k))) b->draw(g, area);

    GTW::Vector* list = game->vecDrawList;
    const int listSize = list ? list->size() : 0;
    // An empty pool lets the scan run without a null test when there is no gamesData.
    static const std::vector<Magic*> kNoPool;
    const std::vector<Magic*>& pool = game->gamesData ? game->gamesData->pool : kNoPool;
    XObj* hero = game->player;
    auto cellOf = [](XObj* o, int& col, int& row) {
        // An object without a state array counts as standing in cell (0, 0).
        col = o && o->state ? o->state[0] : 0;
        row = o && o->state ? o->state[1] : 0;
    };

    // Both positions only move forward over the whole scan, so each entry is visited at most once.
    // Within a cell step the objects go first, so a Magic entry reached in the same step draws
    // over them.
    int j = 0;
    size_t i = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = cols - 1; c >= 0; --c) {
            while (j < listSize) {
                XObj* o = static_cast<XObj*>(list->elementAt(j));
                int oc, orow;
                cellOf(o, oc, orow);
                // With 8 columns, an object at column 5, row 2 waits through c = 7 and 6 and is
                // drawn at c = 5. A null entry does not wait; it is stepped over.
                if (o && !reached(oc, orow, r, c)) break;
                if (o) {
                    o->draw(g, view);
                    if (o == hero) {
                        if (!heroHidden(game)) {
                            o->drawFuMo(g, view);
                            o->drawMagic(g, view);
                            o->drawBiaoQing(g, view);
                            o->drawJueXing(g, view);
                        }
                    } else {
                        o->drawMagic(g, view);
                        o->drawBiaoQing(g, view);
                    }
                }
                ++j;
            }
            while (i < pool.size()) {
                Magic* m = pool[i];
                // Slot 3 at -1 marks an idle entry. Three idle entries ahead of a live one at
                // column 7, row 0 use up c = 7, 6 and 5, so the live one is drawn at c = 4.
                if (!m || !m->state || m->state[3] == -1) {
                    ++i;   // an idle entry costs this cell step
                    break;
                }
                if (!reached(m->state[0], m->state[1], r, c)) break;
                m->draw(g, view);
                ++i;
            }
        }
    }

    // The hits need a second scan: drawn in the first one, they would be covered by objects in
    // later cells.
    j = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = cols - 1; c >= 0; --c) {
            while (j < listSize) {
                XObj* o = static_cast<XObj*>(list->elementAt(j));
                int oc, orow;
                cellOf(o, oc, orow);
                if (o && !reached(oc, orow, r, c)) break;
                if (o && !(o == hero && heroHidden(game))) o->drawHit(g, view);
                ++j;
            }
        }
    }

    if (hero && hero->state) {
        const int action = hero->state[10];
        // In actions 11 and 12 the hero is painted once more, over everything drawn so far; action
        // 11 does so even while he is hidden.
        if (action == 11 || (action == 12 && !heroHidden(game))) {
            hero->draw(g, view);
            hero->drawJueXing(g, view);
        }
    }
}

void BufferMap::runVibrate(GTW::Graphics* g) {
    if (nShakeTicks <= 0) {
        nShakeMask = 0;
        return;
    }
    nShakeTicks = static_cast<int16_t>(nShakeTicks - 1);
    // A set mask bit keeps its axis from getting a new offset: bit 0 for x, bit 1 for y. The mask
    // is cleared once the shake is over.
    if (!(nShakeMask & 1)) nShakeX = static_cast<int8_t>(3 * (GTW::getRand3(3) - 1));
    if (!(nShakeMask & 2)) nShakeY = static_cast<int8_t>(3 * (GTW::getRand3(3) - 1));
    // The last tick zeroes both offsets, so the picture ends in its proper place: a count of 3
    // shakes on two calls and rests on the third.
    if (nShakeTicks < 1) nShakeX = nShakeY = 0;
    if (g) g->translate(static_cast<float>(nShakeX), static_cast<float>(nShakeY));
}

// True on even counts from 2 up, so a count falling from 4 gives on, off, on, off. The count is
// not lowered here.
bool BufferMap::runWhiteScreen(GTW::Graphics*) { return nFlashTicks >= 1 && nFlashTicks % 2 == 0; }

bool BufferMap::runBlackScreen(GTW::Graphics*) { return isBlackScreen ? true : isBlackScreenRequest != 0; }

void BufferMap::runPullBlackScreen(GTW::Graphics* g) {
    const int h = disp ? disp->nScreenHeight : 0;
    if (isBarsOpening) {
        // Opening takes ten calls, from 0 to 40 in steps of 4; at 40 the height holds and the bars
        // are still painted. The height moves on even when there is nothing to draw with.
        if (nBarHeight <= kBarHeight - 1) nBarHeight = static_cast<int16_t>(nBarHeight + kBarStep);
    } else {
        if (nBarHeight < 1) return;
        nBarHeight = static_cast<int16_t>(nBarHeight - kBarStep);
    }
    if (!g) return;
    g->fillrect(0, 0, nWidth, nBarHeight, 0x000000, 255);
    g->fillrect(0, h - nBarHeight, nWidth, h, 0x000000, 255);
}

void BufferMap::initBlackScreen() {
    if (!games) return;
    // The old objects and their array are freed first, so calling this again replaces the set
    // instead of leaking it.
    if (games->blackScreenWeathers) {
        const int n = GTW::arrayCount(games->blackScreenWeathers);
        for (int k = 0; k < n; ++k) delete games->blackScreenWeathers[k];
        delete[] games->blackScreenWeathers;
    }
    games->blackScreenWeathers = new Weather*[kBlackScreenWeathers];
    for (int k = 0; k < kBlackScreenWeathers; ++k) games->blackScreenWeathers[k] = new Weather(16, 2, games, 6, 0);
}

void BufferMap::drawWhiteLine(GTW::Graphics* g) {
    if (!games || !games->blackScreenWeathers) return;
    const int n = GTW::arrayCount(games->blackScreenWeathers);
    for (int k = 0; k < n; ++k)
        if (games->blackScreenWeathers[k]) games->blackScreenWeathers[k]->draw(g, 6);
}
