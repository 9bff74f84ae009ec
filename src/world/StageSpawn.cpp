// Bringing a stage's monsters back into play in groups (all, the boss, the
// rest, one wave, those near the hero), opening the portals, the camera lock
// of sectioned stages and two tower rules.
#include <algorithm>

#include "canvas/Catdisp.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

namespace {

constexpr int kMonsterKind = 2;
constexpr int kPortalKind = 50;
constexpr int kLessonKind = 48;
constexpr int kTutorialMap = 3;
constexpr int kSectionedStage = 3;

// The pick functions and bringBack read state bytes without a test of their own and rely on this
// check.
bool isMonster(const XObj* o) { return o && o->nKind == kMonsterKind && o->state && o->isFull; }

// State byte 7 cleared, back on the home cell, appearing, at full health.
void bringBack(Games* g, XObj* o) {
    // Bytes 2 and 3 hold the home cell and bytes 0 and 1 the current one. The pixel position in
    // attrs has to be set along with them, or cell and position would disagree.
    o->state[7] = 0;
    o->state[0] = o->state[2];
    o->state[1] = o->state[3];
    int16_t p[2] = {0, 0};
    g->gridToPos(o->state[2], o->state[3], p);
    o->attrs[0] = p[0];
    o->attrs[1] = p[1];
    o->setAction(0, 0, 96, false);
    if (o->stats) o->stats[0] = o->stats[1];
    // This only adds, so a caller that wants a fresh total must zero the counter first, as
    // reflashNpcs does.
    if (disp) disp->nRemainMonsters += 1;
}

// pick runs exactly once for each monster, and before it is moved. Some callers count inside pick,
// and refreshNextNpcs tests the position the monster had before going home.
template <typename Pick>
void bringBackAll(Games* g, Pick pick, bool draw) {
    GTW::Vector* npcs = g->vecNpcs;
    for (int i = 0; npcs && i < npcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(npcs->elementAt(i));
        if (!isMonster(o) || !pick(o)) continue;
        bringBack(g, o);
        if (draw) g->insert(o);
    }
}

bool onTutorialMap(Games* g) { return g->nCurMap == kTutorialMap; }

}  // namespace

void Games::setTransportOpen() {
    for (int i = 0; vecNpcs && i < vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(vecNpcs->elementAt(i));
        if (!o || o->nKind != kPortalKind || !o->state) continue;
        getSetNPCStatus(-1, o->state[13], 2, true);
        o->setAction(0, 1, 0, true);
    }
}

void Games::reflashNpcs() {
    if (catdisp) catdisp->nRemainMonsters = 0;
    bringBackAll(this, [](XObj*) { return true; }, true);
}

void Games::handleBaoXiang() { reflashNpcs(); }

// State byte 27 equal to 3 marks a boss. The remaining-monster counter is not reset, so bosses are
// added to what is already there.
void Games::refreshBoss() {
    bringBackAll(this, [](XObj* o) { return o->state[27] == 3; }, true);
}

void Games::refreshWithoutBoss() {
    bringBackAll(this, [](XObj* o) { return o->state[27] != 3; }, true);
}

// Picks by state byte 13 and, unlike the other refreshes, does not call insert for the monsters it
// brings back.
void Games::refreshNextObj(int wave) {
    const bool lesson = onTutorialMap(this) && catdisp && !catdisp->isAttackUnlocked;
    bringBackAll(
        this,
        [&](XObj* o) {
            if (o->state[13] != wave) return false;
            if (lesson) catdisp->nScriptKillCount += 1;
            return true;
        },
        false);
}

// The counters are zeroed first because refreshNextObj counts up from them. The first lesson
// object found triggers wave 3 and ends the search, so several such objects do not bring the wave
// back twice.
void Games::refreshLessonMonster() {
    if (catdisp) {
        catdisp->nRemainMonsters = 0;
        catdisp->nScriptKillCount = 0;
    }
    for (int i = 0; vecNpcs && i < vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(vecNpcs->elementAt(i));
        if (o && o->nKind == kLessonKind) {
            refreshNextObj(3);
            return;
        }
    }
}

// With the hero at x = 1000 and a screen 800 wide, the range is 600 to 1200, both ends included;
// toMapEnd moves the right end to the map width. Monsters in range are reset whether or not they
// are already in play.
void Games::refreshNextNpcs(bool toMapEnd) {
    if (!player || !player->attrs || !catdisp) return;
    const int hx = player->attrs[0], w = catdisp->nScreenWidth;
    const int from = hx - w / 2;
    const int to = toMapEnd ? mapView.mapWidth : hx + w / 4;
    const bool lesson = toMapEnd && onTutorialMap(this) && !catdisp->isSkillUnlocked;
    bringBackAll(
        this,
        [&](XObj* o) {
            const int x = o->attrs[0];
            if (x < from || x > to) return false;
            if (lesson) catdisp->nScriptKillCount += 1;
            return true;
        },
        true);
}

// offsetX is the map's shift on screen, so it is zero or negative in the sectioned branches:
// section 2 on an 800-wide screen starts at -800. Other stage kinds keep their current offsetX.
void Games::setLockCenter() {
    Catdisp* c = catdisp;
    if (!c) return;
    int cx = mapView.offsetX;
    if (c->nStageKind == kSectionedStage) {
        const int w = c->nScreenWidth, s = c->nSection, n = c->nLastSection;
        const int hx = player && player->attrs ? player->attrs[0] : 0;
        const int mw = mapView.mapWidth;
        const bool locked = c->isSectionLocked != 0;
        if (s == 1 && locked) {
            cx = 0;
        } else if (s < n && locked) {
            cx = w * (1 - s);
        } else if (s < n) {
            // Follows the hero between two sections. For s = 2 and w = 800, a hero at 1000 gives
            // -400, and the limits keep the view from passing the section's start at -800.
            if (hx >= (s - 1) * w - 200 && hx < s * w - 160) {
                cx = std::max(std::min(w - 200 - hx, 0), w * (1 - s));
            }
            if (hx >= s * w - 160) {
                cx = (1 - s) * w;
                // Setting the lock sends the next call into a locked branch, so the section's
                // monsters are brought back once and not on every call.
                c->isSectionLocked = 1;
                mapView.offsetX = static_cast<int16_t>(cx);
                refreshNextNpcs(false);
            }
        } else if (s == n && locked) {
            cx = nLockCameraX;
        } else if (s == n) {
            if (hx >= (s - 1) * w - 300 && hx < mw - 400) {
                cx = std::max(std::min(w - 300 - hx, 0), w - mw);
            }
            if (hx >= mw - 600) {
                cx = std::max(w - 300 - hx, w - mw);
                // In the last section the locked position depends on where the hero stood, so it
                // is kept for the later locked calls.
                nLockCameraX = cx;
                c->isSectionLocked = 1;
                mapView.offsetX = static_cast<int16_t>(cx);
                refreshNextNpcs(true);
            }
        }
    }
    mapView.offsetX = static_cast<int16_t>(cx);
    const int vy = viewRect[1], vh = viewRect[3];
    int cy = (vh + vy) / 2 - nCameraY + 96;
    cy = std::min(cy, vy);
    // The lower limit is applied last and therefore wins if the map is shorter than the view.
    cy = std::max<int>(cy, vh - mapView.mapHeight);
    mapView.offsetY = static_cast<int16_t>(cy);
    // The visible cells follow the camera as in setCenter.
    updateVisibleCells(cx, cy);
}

// Times above 300 add fewer floors the longer they are: 600 adds 5, 1000 adds 3. A time of 300 or
// less, or no canvas, goes by hero level instead, so level 45 adds 50 and a missing player counts
// as level 0.
void Games::getNextStageLevel() {
    const int t = catdisp ? catdisp->nChallengeTime : 0;
    if (t > 300) {
        nChallengeFloor += t <= 900 ? 5 : t <= 1800 ? 3 : t <= 3600 ? 2 : 1;
        return;
    }
    const int level = player ? player->heroLevel() : 0;
    nChallengeFloor += level <= 20 ? 10 : level <= 40 ? 20 : level <= 60 ? 50 : 100;
}

// All three limits are inclusive, so 12000 passes and 12001 fails. Without a player or stats the
// answer is 0.
int Games::isResultValid() {
    if (!player || !player->stats) return 0;
    return player->stats[1] <= 12000 && CalculationFormula(0, player) <= 12000 &&
                   CalculationFormula(1, player) <= 20000
               ? 1
               : 0;
}
