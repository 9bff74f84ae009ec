// The running game's paint pass: the ground items, the depth-ordered world,
// the prompt line, the weather, the HUD or result panel, the boss bar, the
// letterbox bars and then the one open screen; the camera placement, the
// sorted draw list, the rising texts and the virtual joystick.
#include <algorithm>
#include <cmath>

#include "canvas/Catdisp.h"
#include "engine/Label.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Combining.h"
#include "screens/UI_Enchant.h"
#include "screens/UI_EndlessMode.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Huodong.h"
#include "screens/UI_IAP.h"
#include "screens/UI_Pause.h"
#include "screens/UI_Pet.h"
#include "screens/UI_Ranking.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Skill.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_StageClearRandom.h"
#include "screens/UI_Status.h"
#include "screens/UI_System.h"
#include "screens/UI_Talent.h"
#include "screens/UI_Task.h"
#include "screens/UI_WareHouse.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/TableCells.h"
#include "world/Weather.h"

namespace {

// Indexed by item quality 0 to 4, as 0xRRGGBB; qualityColour answers white for anything outside
// that range.
constexpr int kQualityColours[5] = {0x5F321D, 0x077A22, 0x0057B0, 0xC100D8, 0xEE3E00};

int qualityColour(int q) { return (q >= 0 && q < 5) ? kQualityColours[q] : 0xFFFFFF; }

// Null means no glow, which is the answer for quality 0 and for values above 4.
GTW::Vector* glowSet(int q) {
    if (!disp) return nullptr;
    switch (q) {
        case 1: return disp->vecUI40;
        case 2: return disp->vecUI41;
        case 3: return disp->vecUI42;
        case 4: return disp->vecUI43;
        default: return nullptr;
    }
}

}  // namespace

void Games::draw(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    // A skipped or loading frame leaves before nRedrawFlags is cleared, so redraw requests stay
    // pending for the next painted frame.
    if (isSkipFrame || (c && c->isLoadProgress) || !g) return;
    const int w = c ? c->nScreenWidth : 0, h = c ? c->nScreenHeight : 0;
    if (bufferMap && c) {
        bufferMap->runVibrate(g);
        // The black fade is run just when the white one reports nothing to do.
        if (!bufferMap->runWhiteScreen(g)) bufferMap->runBlackScreen(g);

        // drawTarget stays in force for the calls that follow, so the order of these assignments
        // decides which layer each group lands on.
        g->drawTarget = getSceneLayer(LAYER_MAP_OVERLAY);
        const int frameCounter = statusRecord.words[0];
        if (gamesData) {
            for (size_t i = 0; i < gamesData->droppedGoods.size(); ++i) {
                const DroppedGoods& item = gamesData->droppedGoods[i];
                int piece = 0;
                switch (item.kind) {
                    case 4: piece = 68; break;
                    case 5: piece = tableInt(c->vecGoods, item.idOrAmount, 6); break;
                    case 6: piece = tableInt(c->vecSpecialItem, item.idOrAmount, 14); break;
                    case 7: piece = 0; break;
                    case 8: piece = 65; break;
                    case 0: piece = tableInt(c->vecEquip, item.idOrAmount, 22); break;
                    default: break;
                }
                // Ground items are hidden while a dialog or screen is open.
                if (isDialogOpen() || isUIOpen) continue;
                const int x = item.x + mapView.offsetX - 8, y = item.y + mapView.offsetY - 8;
                c->drawUI(g, c->vecUI1, x, y, 9, piece, viewRect, 255, 0);
                const int q = item.quality;
                // Each of the 17 glow frames lasts two counter steps: 32 and 33 show frame 16, and
                // 34 returns to frame 0.
                if (q > 0)
                    if (GTW::Vector* glow = glowSet(q)) c->drawUI(g, glow, x, y, (frameCounter / 2) % 17, -1, viewRect, 255, 0);
                // Names are drawn for equipment, and just for list positions that have a cache
                // entry; items further down the list appear without one.
                if (i < static_cast<size_t>(kItemNameCacheCount) && q >= 0 && item.kind == 0) {
                    itemNameCache[i] = getItemName(0, item.idOrAmount);
                    c->drawDString(itemNameCache[i], x, item.y + mapView.offsetY + 12, g, qualityColour(q), 0x000000,
                                   GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
                }
            }
        }

        g->drawTarget = getSceneLayer(LAYER_ITEMS);
        bufferMap->drawItem(g);
        // Counts down once per painted frame, so skipped frames don't shorten the flash.
        if (bufferMap->nFlashTicks > 0) bufferMap->nFlashTicks = static_cast<int8_t>(bufferMap->nFlashTicks - 1);

        drawPromptWord(g);
        drawWeather(g);

        if (player) {
            // Town takes precedence over the result panels, and those replace the fighting HUD
            // rather than covering it.
            if (c->isInTown) player->drawUIMenu(g);
            else if (isResultShown || isResultMenu) {
                if (c->nChallengeMode != 0) player->drawJieSuanRandom(g, c->nChallengeMode);
                else player->drawJieSuanUI(g);
            } else {
                player->drawUI(g);
            }
        }

        if (player && player->isBossBarOn && player->bossBar[3] == 3 && c->vecUI1) {
            const int maxHp = player->bossBar[0], hp = player->bossBar[1];
            c->drawUI(g, c->vecUI1, w / 2, 0, 24, 1, nullptr, 255, 0);
            short p[2] = {0, 0};
            c->Fin_getFrame(nullptr, c->vecUI1, w / 2, 0, 24, 2, p);
            // The boss's health is shown as five bars stacked on one another. With maxHp 1000 and
            // hp 450, seg is 200, so u is 2 full bars and f is 50 left in the one on top.
            const int seg = maxHp / 5;
            // A boss of less than 5 HP has no segments: its bar shows full.
            const int u = seg > 0 ? hp / seg : 5;
            const int f = seg > 0 ? hp % seg : 0;
            // The right edge stays fixed and the left edge moves, so the bar empties from the
            // left. In the example above 355 * 50 / 200 is 88, so the clip runs from p[0] + 89 to
            // p[0] + 177.
            short clip[4] = {static_cast<short>(p[0] + 177 - (seg > 0 ? 355 * f / seg : 0)),
                             static_cast<short>(p[1] - 6), static_cast<short>(p[0] + 177),
                             static_cast<short>(p[1] + 7)};
            // The full bar beneath is painted first and the clipped current one over it, so the
            // lower colour shows through as health drops. With u of 2 these are pieces 3 and 4;
            // with u of 0 nothing lies beneath. Full health gives u of 5 and takes the other
            // branch, which paints piece 6 whole.
            if (u >= 0 && u <= 4) {
                if (u >= 1) c->drawUI(g, c->vecUI1, w / 2, 0, 24, u + 1, nullptr, 255, 0);
                c->drawUI(g, c->vecUI1, w / 2, 0, 24, u + 2, clip, 255, 0);
            } else {
                c->drawUI(g, c->vecUI1, w / 2, 0, 24, 6, nullptr, 255, 0);
            }
            // Painted after the bars so that this piece lies over them; the name is then placed at
            // its position.
            c->drawUI(g, c->vecUI1, w / 2, 0, 24, 0, nullptr, 255, 0);
            if (player->nameLabel) {
                short q[2] = {0, 0};
                c->Fin_getFrame(nullptr, c->vecUI1, w / 2, 0, 24, 0, q);
                g->drawEnemyName(player->nameLabel, {static_cast<float>(q[0]), static_cast<float>(q[1])}, 0xFFFFFF,
                                 GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
            }
        }
        // Runs after the world and HUD but before the screen below, so an open screen is painted
        // later than the bars.
        bufferMap->runPullBlackScreen(g);
    }

    // This part stands outside the map test, so a screen can be painted even when there is no
    // bufferMap.
    const int s = getStatus();
    // Called before a screen's own drawUI, so the darkening falls on the world and not on the
    // screen.
    auto dim = [&](float alpha) { g->fillrectUI(0, 0, w, h, 0x000000, alpha); };
    switch (s) {
        // nDrawClass is shared by all the screens, so each case that uses it stores its value
        // before drawUI runs.
        case GS_UI_STATUS: GameUI::nDrawClass = 0; UI_Status::getInstance(this)->drawUI(g, s); break;
        case GS_UI_GOODS: GameUI::nDrawClass = 1; UI_Goods::getInstance(this)->drawUI(g, s); break;
        case GS_UI_SKILL: GameUI::nDrawClass = 2; UI_Skill::getInstance(this)->drawUI(g, s); break;
        case GS_UI_PET: GameUI::nDrawClass = 4; UI_Pet::getInstance(this)->drawUI(g, s); break;
        case GS_UI_COMBINING: GameUI::nDrawClass = 5; UI_Combining::getInstance(this)->drawUI(g, s); break;
        case GS_UI_SYSTEM: dim(150); UI_System::getInstance(this)->drawUI(g, s); break;
        case GS_UI_WAREHOUSE: dim(150); UI_WareHouse::getInstance(this)->drawUI(g, s); break;
        case GS_UI_STAGE_CLEAR: dim(150); UI_StageClear::getInstance(this)->drawUI(g, s); break;
        case GS_UI_HUODONG: dim(150); UI_Huodong::getInstance(this)->drawUI(g, s); break;
        case GS_UI_PAUSE: dim(150); UI_Pause::getInstance(this)->drawUI(g, s); break;
        case GS_UI_TALENT: dim(150); UI_Talent::getInstance(this)->drawUI(g, s); break;
        case GS_UI_ENDLESS_MODE: dim(150); UI_EndlessMode::getInstance(this)->drawUI(g, s); break;
        case GS_UI_STAGE_CLEAR_RANDOM: dim(150); UI_StageClearRandom::getInstance(this)->drawUI(g, s); break;
        case GS_UI_ENCHANT: dim(150); UI_Enchant::getInstance(this)->drawUI(g, s); break;
        case GS_UI_RANKING: dim(150); UI_Ranking::getInstance(this)->drawUI(g, s); break;
        case GS_UI_GAMBLE: dim(200); UI_GAMBLE::getInstance(this)->drawUI(g, s); break;
        case GS_UI_SELECT_STAGE: UI_SelectStage::getInstance(this)->drawUI(g, s); break;
        case GS_UI_IAP: UI_IAP::getInstance(this)->drawUI(g, s); break;
        case GS_UI_TASK: UI_Task::getInstance(this)->drawUI(g, s); break;
        case GS_QTE:
            if (c && qteKeys && nQteIndex >= 0 && nQteIndex < nQteCount) {
                // Subtracting 48 turns the key code into a piece number: 51 becomes piece 3.
                c->drawUI(g, c->vecUI1, w / 2, h / 2 - 80, 7, qteKeys[nQteIndex] - 48, nullptr, 255, 0);
                g->drawrect(w / 2 - 40, h / 2 - 60, 80, 5, 0xFFFFFF, 255, 1);
                // The timer fills the inside of the frame: 60 gives the full 79 units and 30 gives
                // 39.
                g->fillrect(w / 2 - 39, h / 2 - 59, nQteTimer * 79 / 60, 4, 0x00FF00, 255);
            }
            break;
        default: break;
    }
    nRedrawFlags = 0;
}

// The offsets are what gets added to a map position to get its screen position. Returns 1 when the
// camera moved or force was set, and 0 when nothing needed updating.
int Games::setCenter(int x, int y, bool isCell, bool force) {
    if (isCell) {
        int16_t p[2] = {0, 0};
        gridToPos(x, y, p);
        x = p[0];
        y = p[1];
    }
    const int sw = catdisp ? catdisp->nScreenWidth : 0;
    const int vx = viewRect[0], vy = viewRect[1], vh = viewRect[3];
    const int mw = mapView.mapWidth, mh = mapView.mapHeight;
    // Puts x in the middle, then stops the map's edges from coming inside the screen. With sw 854,
    // vx 0, mw 1200 and x 1000, the centred value is -573; the map would end at 627, so cx becomes
    // 854 - 1200 = -346.
    int cx = (sw + vx) / 2 - x;
    cx = std::min(cx, vx);
    if (mw < sw - cx) cx = sw - mw;
    // The added 96 puts the target that far below the middle of the view, unless the map's top or
    // bottom edge limits it.
    int cy = (vh + vy) / 2 - y + 96;
    cy = std::min(cy, vy);
    cy = std::max(cy, vh - mh);
    if (cx == mapView.offsetX && cy == mapView.offsetY && !force) return 0;
    mapView.offsetX = static_cast<int16_t>(cx);
    mapView.offsetY = static_cast<int16_t>(cy);
    updateVisibleCells(cx, cy);
    nRedrawFlags |= 1;
    return 1;
}

void Games::updateVisibleCells(int cx, int cy) {
    // Layouts above 1 don't use the rectangular tile arithmetic below, so the whole grid counts as
    // visible.
    if (mapHeader[MH_LAYOUT] > 1) {
        mapView.firstCol = mapView.firstRow = 0;
        mapView.colBound = mapView.cols;
        mapView.rowBound = mapView.rows;
        return;
    }
    const int vx = viewRect[0], vy = viewRect[1], vw = viewRect[2], vh = viewRect[3];
    // A minimum of 1 prevents a division by zero when the header has no tile size.
    const int tw = std::max<int>(mapHeader[MH_TILE_W], 1), th = std::max<int>(mapHeader[MH_TILE_H], 1);
    // The first column rounds down and the bound rounds up, so partly visible tiles are included.
    // With cx -346, tile width 32 and right edge 854, firstCol is 346 / 32 = 10 and colBound is
    // 1231 / 32 = 38, one past the last visible column.
    mapView.firstCol = static_cast<int16_t>(std::max(0, (vx - cx) / tw));
    mapView.colBound = static_cast<int16_t>(std::min<int>((vw + tw - cx - 1) / tw, mapView.cols));
    mapView.firstRow = static_cast<int16_t>(std::max(0, (vy - cy) / th));
    mapView.rowBound = static_cast<int16_t>(std::min<int>((vh + th - cy - 1) / th, mapView.rows));
}

// Builds the depth order: a smaller key is placed earlier in the list. Returns 0 for an object
// that has no frames or is off screen, which then isn't listed at all.
int Games::insert(XObj* obj) {
    if (!obj || !obj->frames || !vecDrawList || !obj->isOnScreen(viewRect)) return 0;
    GTW::Vector* list = vecDrawList;
    const int mode = mapHeader[MH_LAYOUT];
    // Keys depend on the map layout, so old and new entries must be compared under the same mode.
    auto key = [mode](void* o) { return static_cast<XObj*>(o)->getInsertY(mode); };
    const int k = obj->getInsertY(mode);
    const int n = list->size();
    if (n == 0) {
        list->addElement(obj);
        return 1;
    }
    if (k <= key(list->elementAt(0))) {
        list->insertElementAt(obj, 0);
        return 1;
    }
    if (k >= key(list->elementAt(n - 1))) {
        list->addElement(obj);
        return 1;
    }
    int lo = 0, hi = n - 1, mid = hi / 2;
    // k lies strictly between the keys at lo and hi throughout. An equal key ends the search
    // early: for keys 5, 9, 9, 14 and a new 9, mid is 1 and the object goes in at index 2, between
    // the two equal ones.
    while (hi - lo > 1) {
        const int m = key(list->elementAt(mid));
        if (m == k) {
            list->insertElementAt(obj, mid + 1);
            return 1;
        }
        if (m < k) lo = mid;
        else hi = mid;
        mid = (lo + hi) / 2;
    }
    list->insertElementAt(obj, lo + 1);
    return 1;
}

namespace {

void queueWord(std::vector<RisingWord>& words, const std::string& text) {
    RisingWord w;
    w.text = text;
    const int h = disp ? disp->nScreenHeight : 0;
    const int line = disp ? disp->nLineHeight : 0;
    // Each waiting text starts one line below the one before it. With a height of 480 and a line
    // of 20 the first starts at 450 and the second at 470; the draw calls show the front text once
    // its y is below 451, so the first appears at once.
    w.y = h + static_cast<int>(words.size()) * line - 30;
    w.alpha = 0xFFFFFF;
    words.push_back(w);
}

}  // namespace

void Games::addWord(const std::string& text) {
    // Not again when the last banner is text line 39.
    if (vecMapNameWords.size() > 1 && strTextLines.size() > 39 && vecMapNameWords.back().text == strTextLines[39])
        return;
    queueWord(vecMapNameWords, text);
}

void Games::addWord2(const std::string& text) { queueWord(vecPromptWords, text); }

// Returns the number of queued texts whether or not anything was painted.
int Games::drawPromptWord(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    if (!c || !g || (player && player->isStoryView) || vecPromptWords.empty())
        return static_cast<int>(vecPromptWords.size());
    const int w = c->nScreenWidth, h = c->nScreenHeight;
    c->drawUI(g, c->vecUI1, w / 2, 75, 1, 0, nullptr, 255, 0);
    // The backdrop above is painted even while the front text is still too low to show.
    if (vecPromptWords.front().y < h - 29) {
        g->drawTarget = getSceneLayer(LAYER_FRAME);
        // Centres the text in a band 30 high that starts at 75: a font size of 20 gives a top of
        // 80.
        c->draw5DString(vecPromptWords.front().text, w / 2, static_cast<int>((30 - g->gsize) * 0.5 + 75), g, 0xFFFFFF, 0,
                        GTW::ANCHOR_TOP | GTW::ANCHOR_HCENTER);
        // Restores the layer that draw() had chosen, since the weather is painted next and relies
        // on it.
        g->drawTarget = getSceneLayer(LAYER_ITEMS);
    }
    return static_cast<int>(vecPromptWords.size());
}

// Works like drawPromptWord on the other queue, but leaves the text on whichever layer the caller
// selected.
int Games::drawMapName(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    if (!c || !g || (player && player->isStoryView) || vecMapNameWords.empty())
        return static_cast<int>(vecMapNameWords.size());
    const int w = c->nScreenWidth, h = c->nScreenHeight;
    c->drawUI(g, c->vecUI1, w / 2, 75, 1, 0, nullptr, 255, 0);
    if (vecMapNameWords.front().y < h - 29)
        c->draw5DString(vecMapNameWords.front().text, w / 2, static_cast<int>((30 - g->gsize) * 0.5 + 75), g, 0xFFFFFF,
                        0, GTW::ANCHOR_TOP | GTW::ANCHOR_HCENTER);
    return static_cast<int>(vecMapNameWords.size());
}

void Games::drawWeather(GTW::Graphics* g) {
    if (nWeatherCount == 0 || !isWeatherOn || !weathers) return;
    // Weather is held back from the moment a black screen is requested, not just while it shows.
    if (bufferMap && (bufferMap->isBlackScreen || bufferMap->isBlackScreenRequest)) return;
    // The smaller of the two counts keeps the loop inside the array if nWeatherCount is larger.
    const int n = std::min<int>(nWeatherCount, GTW::arrayCount(weathers));
    for (int i = 0; i < n; ++i)
        if (weathers[i]) weathers[i]->draw(g);
}

void Games::drawGuidance(GTW::Graphics* g) { drawWeather(g); }

void Games::drawyaogan(GTW::Graphics* g, int x, int y) {
    Catdisp* c = catdisp;
    if (!c || !g) return;
    c->drawUI(g, c->vecUI2, x, y, 1, 9, viewRect, 255, 0);
    // With no player or a joystick state of 255, the knob is painted at rest in the centre and the
    // stored touch point is left alone.
    if (!player || player->nJoyState == 255) {
        c->drawUI(g, c->vecUI2, x, y, 1, 3, viewRect, 255, 0);
        return;
    }
    // Follows whichever finger is dragging the stick, so a second touch elsewhere doesn't move the
    // knob.
    const bool second = c->nDragSlot == 2;
    const int tx = second ? c->nTouchX2 : c->nTouchX;
    const int ty = second ? c->nTouchY2 : c->nTouchY;
    c->nJoyTouchX = tx;
    c->nJoyTouchY = ty;
    const int dx = tx - x, dy = ty - y;
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // acos gives angles from 0 to pi, so the sign is flipped for touches above the centre, where
    // screen y is smaller. A touch straight up by 150 gives -pi/2 and puts the knob 100 above the
    // centre. A zero distance skips the division.
    double a = distance > 0 ? std::acos(dx / distance) : 0.0;
    if (ty < y) a = -a;
    // The test is a square, so a touch at 90, 90 still carries the knob with it; beyond it the
    // knob is held on a circle of radius 100.
    if (std::abs(dx) <= 99 && std::abs(dy) <= 99)
        c->drawUI(g, c->vecUI2, tx, ty, 1, 4, viewRect, 255, 0);
    else
        c->drawUI(g, c->vecUI2, x + static_cast<int>(100 * std::cos(a)), y + static_cast<int>(100 * std::sin(a)), 1, 4,
                  viewRect, 255, 0);
}

// Returns true when the repeats are used up, and also when there are no frames to show.
bool Games::drawPlayAnimation(GTW::Graphics* g, int x, int y) {
    Catdisp* c = catdisp;
    GTW::Vector* set = c ? c->vecUiAnime : nullptr;
    const int n = Catdisp::uiFrameCount(set);
    if (!c || n <= 0) return true;
    c->drawUI(g, set, x, y, (nPlayAnimTicks / 2) % n, -1, nullptr, 255, 0);
    nPlayAnimTicks += 1;
    // Each frame lasts two ticks, so 5 frames make a pass of 10. Starting from tick 0 with one
    // repeat, the tenth call returns true.
    if (nPlayAnimTicks % (2 * n) == 0) nPlayAnimRepeats -= 1;
    return nPlayAnimRepeats <= 0;
}
