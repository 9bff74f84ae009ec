// Movement helpers of the world object (direction towards a point, pushes,
// line steps, reach tests, random spots) and its script triggers.
#include <cstdlib>

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/GameShare.h"
#include "world/Games.h"

// Steers a world object towards a point, pushes it, steps along lines, tests reach, picks random
// cells and starts scripts. The movement methods share one position, held in pixels in attrs[0]
// and attrs[1], while state[0] and state[1] hold the cell and state[9] the facing. Directions are
// 0 and 2 along the rows, 1 and 3 along the columns. The script half works from the script number
// in state[8]: both runTrigger forms pass the same guards, but only the one-argument form executes
// anything.
void XObj::getAutoDir(signed char* dirs, int x, int y) {
    if (!dirs || !games || !attrs || !state) return;
    // The cell of a point ten times as far along the line settles the direction.
    int16_t p[2] = {0, 0};
    // 10 * x - 9 * attrs[0] equals attrs[0] + 10 * (x - attrs[0]): from 100 towards 103 the tested
    // point is 130. Without the stretch, a near target could share the object's cell and give no
    // direction.
    games->posToGrid(10 * x - 9 * attrs[0], 10 * y - 9 * attrs[1], p, true);
    const int dc = p[0] - state[0];
    const int dr = p[1] - state[1];
    // The longer axis leads, and a tie goes to the columns. The array needs five entries: best
    // direction, better side, other side, reverse, then the best again. With dc = 5 and dr = -2 it
    // becomes 1, 2, 0, 3, 1.
    if (std::abs(dc) < std::abs(dr)) {
        dirs[0] = dirs[4] = static_cast<signed char>(dr >= 1 ? 0 : 2);
        dirs[3] = static_cast<signed char>(dirs[0] == 0 ? 2 : 0);
        dirs[1] = static_cast<signed char>(dc >= 1 ? 1 : 3);
        dirs[2] = static_cast<signed char>(dirs[1] == 1 ? 3 : 1);
    } else {
        dirs[0] = dirs[4] = static_cast<signed char>(dc >= 1 ? 1 : 3);
        dirs[3] = static_cast<signed char>(dirs[0] == 1 ? 3 : 1);
        dirs[1] = static_cast<signed char>(dr >= 1 ? 0 : 2);
        dirs[2] = static_cast<signed char>(dirs[1] == 0 ? 2 : 0);
    }
}

// A push is all or nothing: if the target spot is blocked, the object stays where it is instead of
// going part of the way.
void XObj::offsetMove(int distance, int dir) {
    if (!games || !attrs || !state) return;
    if (stateCount() > 25 && state[25] == 4) return;   // never moved by others
    const int16_t* np = games->getNewPos(attrs[0], attrs[1], distance, dir, false);
    // The hero stays inside the locked section.
    const int x = nKind == 1 ? clampToSection(np[0]) : np[0];
    const int y = np[1];
    // A nonzero answer means blocked. The test takes the already clamped x, so the spot checked is
    // the spot moved to.
    if (games->passAble(x, y, (nType >> 16) & 0xFF, (nType >> 24) & 0xFF, this, true, nullptr, 3)) return;
    moveTo(x, y);
}

// Moves one step along the line from (x0, y0) to (x1, y1). The longer axis advances by step and
// the other is read off the line, so rounding does not build up from call to call. The caller owns
// the returned array and must delete[] it.
int16_t* XObj::CalculateXYBySh(int x0, int y0, int x1, int y1, int x, int y, int step) {
    int16_t* out = new int16_t[2];
    int nx, ny;
    if (std::abs(y1 - y0) < std::abs(x1 - x0)) {
        nx = x1 < x0 ? x - step : x + step;
        // Working in hundredths keeps the fraction until the last division. From (0, 0) to (100,
        // 50) with x = 20 and step 10, nx is 30 and ny is (-3500 + 5000) / 100 = 15.
        ny = y0 == y1 ? y0 : ((nx - x1) * 100 * (y0 - y1) / (x0 - x1) + 100 * y1) / 100;
    } else {
        ny = y1 < y0 ? y - step : y + step;
        // The x0 == x1 test also covers two equal end points, which would otherwise divide by zero
        // here.
        nx = x0 == x1 ? x0 : x1 + ((ny - y1) * 100 * (x0 - x1) / (y0 - y1)) / 100;
    }
    out[0] = static_cast<int16_t>(nx);
    out[1] = static_cast<int16_t>(ny);
    return out;
}

int XObj::isOnRange(XObj* o, int type, int range) {
    if (!o || !o->attrs || !attrs || !state) return 0;
    const int h = std::abs(o->attrs[0] - attrs[0]);
    const int v = std::abs(o->attrs[1] - attrs[1]);
    // Reach grows by 24 for each range unit from a base of 12, so range 2 reaches 60.
    const int r = 24 * range + 12;
    const int d = state[9];
    switch (type) {
        case 1:
            switch (d) {
                case 0: return h <= 12 && v <= r;
                case 1: return v <= 12 && h <= r;
                case 2: return h <= 12 && v == 0;
                case 3: return v <= 12 && h == 0;
                default: return 1;
            }
        case 2:
            if (d < 0 || d > 3) return 1;
            if (d == 0 || d == 2) return h <= 12 && v <= r;
            return v <= 12 && h == 0;
        case 4: return h + v <= 24 && h <= r;
        // Both distances share one allowance: at range 1, which is 36, offsets of 20 and 16 are in
        // reach and 20 and 17 are not.
        case 5: return h + v <= r;
        default: return 0;
    }
}

// Draws three different cell offsets around the object and stores the resulting cells in spots.
// Types 1 and 2 fill the first three pairs; other types write two pairs from index 6 on, so the
// two groups do not overwrite each other.
void XObj::getPos(int type) {
    if (!attrs) return;
    int lo[2], hi[2];   // inclusive bounds of the column and row offsets
    if (type == 1) {
        lo[0] = lo[1] = -3;
        hi[0] = hi[1] = 2;
    } else if (type == 2) {
        lo[0] = -12, hi[0] = 11, lo[1] = 8, hi[1] = 17;
    } else {
        lo[0] = -6, hi[0] = 6, lo[1] = 1, hi[1] = 7;
    }
    int offs[3][2];
    for (int k = 0; k < 3; ++k) {
        // Redraws until the offset is neither the object's own cell nor one already taken. The
        // smallest area has 36 cells, so three free ones can always be found.
        for (;;) {
            const int dc = lo[0] + Games::getRand(hi[0] - lo[0] + 1);
            const int dr = lo[1] + Games::getRand(hi[1] - lo[1] + 1);
            bool again = dc == 0 && dr == 0;
            for (int j = 0; j < k && !again; ++j) again = offs[j][0] == dc && offs[j][1] == dr;
            if (again) continue;
            offs[k][0] = dc;
            offs[k][1] = dr;
            break;
        }
    }
    // Cells are 32 pixels wide, so an x of 100 lies in column 3.
    const int col = attrs[0] / 32, row = attrs[1] / 32;
    if (type == 1 || type == 2) {
        for (int k = 0; k < 3; ++k) {
            spots[2 * k] = static_cast<int8_t>(col + offs[k][0]);
            spots[2 * k + 1] = static_cast<int8_t>(row + offs[k][1]);
        }
    } else {
        for (int k = 0; k < 2; ++k) {
            spots[6 + 2 * k] = static_cast<int8_t>(col + offs[k][0]);
            spots[6 + 2 * k + 1] = static_cast<int8_t>(row + offs[k][1]);
        }
    }
}

// ---- scripts ----

namespace {

// A script needs a kind of 0 or more and a positive script number in state[8]; 0 there means the
// object has none.
bool triggerGuardsPass(const XObj* o, int kind) {
    if (kind < 0 || !o->state || !o->games) return false;
    if (o->objKind() == 0 && o->frames) return false;
    return o->state[8] > 0;
}

}  // namespace

// Gives the script a first run at once and returns its answer. The record then ends in one of
// three ways: already retired by the interpreter, queued to continue, or retired here.
int XObj::runTrigger(int kind) {
    if (!triggerGuardsPass(this, kind)) return 0;
    Games* g = games;
    if (!g->gameShare) return 0;
    const int index = state[8];
    GameShare* record = new GameShare(index, kind, g->getSetNPCStatus(-1, index, 0, false), this);
    const int answer = g->gameShare->trigger(record);
    // [scripts] a record the interpreter has finished is freed by the system object.
    if (g->gameShare->isRetired(record)) return answer;
    const int32_t* words = (g->scriptWords && index < g->scriptCount()) ? g->scriptWords[index] : nullptr;
    // A position still inside the script's words means there is more to run, so the queue takes
    // the record and the game enters script status.
    if (record->nPc < GTW::arrayCount(words) && g->triggerQueue) {
        g->triggerQueue->addElement(record);
        if (disp) disp->nGameReturnStatus = GS_PLAY;
        g->setStatus(GS_SCRIPT);
    } else {
        g->gameShare->retire(record);
    }
    return answer;
}

// Only asks whether the script would trigger: no record is made and the game status stays as it
// is. The second argument merely selects this overload.
int XObj::runTrigger(int kind, int) {
    if (!triggerGuardsPass(this, kind)) return 0;
    Games* g = games;
    const int index = state[8];
    if (!g->scriptWords || index >= g->scriptCount()) return 0;
    return GameShare::isTrigger(g->scriptWords[index], kind, g->getSetNPCStatus(-1, index, 0, false));
}

void XObj::setTrigger0(bool) {
    Catdisp* c = disp;
    if (!c || !games) return;
    c->nScriptKillCount -= 1;
    // The exact test starts the map once, as the count passes 0; later calls take it below 0 and
    // do not start it again.
    if (c->nScriptKillCount == 0) {
        games->isSkipMapStart = 0;
        games->setStatus(GS_MAP_START);
        // Challenge mode 1 is timed, so its clock starts from zero at this moment.
        if (c->nChallengeMode == 1) {
            c->isClockOn = 1;
            c->nClockTicks = 0;
        }
        c->isGoPrompt = 1;
    }
    XPlayer* hero = games->player;
    if (games->nCurMap == 3 && hero && !c->isSkillUnlocked) {
        // The tutorial map: the attack lesson once its first monsters are down
        // (exactly then, not again on later kills), the skill-button lesson once
        // the attack is learned.
        const bool attack = !c->isAttackUnlocked && c->nScriptKillCount == 0;
        // The two lessons cannot start in the same call, as they need opposite values of
        // isAttackUnlocked.
        const bool skill = c->isAttackUnlocked && c->nScriptKillCount <= 0;
        if (attack) hero->isGuideAttack = 1;
        if (skill) hero->isGuideSkill = 1;
        if (attack || skill) {
            games->isGuideInputLock = 1;
            c->isGoPrompt = 1;
        }
    }
}
