// Monster and pet AI: each decision is written into the object's state bytes
// and action state; the per-tick run then walks the object along its target
// cell or path. Distances are Manhattan distances between cells.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/FindRound.h"
#include "world/GameShare.h"
#include "world/Games.h"

namespace {

constexpr int kPetKind = 47;
// Bytes of one queued attack record as attacking() packs it: 1 kind byte, 7 from the entry's bytes
// 5 to 11, 1 from byte 2 and 20 from bytes 12 to 31, so 1 + 7 + 1 + 20 = 29. ExeAttackMode reads
// by the same offsets, so the two change together.
constexpr int kAttackRecordSize = 29;
constexpr int8_t kNoCell = -1;   // 255 in the unsigned view

// Objects the AI can work on: full arrays and a game.
bool hasFullState(const XObj* o) { return o && o->state && o->stateCount() > kObjStateLight && o->games; }

// Both objects need their state arrays; callers check before calling. Cells (3,4) and (5,1) are 2
// + 3 = 5 apart.
int cellDistance(const XObj* a, const XObj* b) {
    return std::abs(a->state[0] - b->state[0]) + std::abs(a->state[1] - b->state[1]);
}

int hpPercent(const XObj* o) {
    // An object without max HP counts as spent rather than dividing by zero.
    if (!o->stats || o->stats[1] == 0) return 0;
    // Widened to 64 bits before the multiplication so that large HP values do not overflow. The
    // division rounds down: 749 of 1000 gives 74 and still passes a "74 or less" test.
    return static_cast<int>(static_cast<int64_t>(o->stats[0]) * 100 / o->stats[1]);
}

// Turns the object toward a pixel point and starts the action there.
void faceAndStart(XObj* o, int x, int action) {
    // A point straight above or below counts as being on the right, so equal x gives facing 1 and
    // direction 1.
    o->nFacing = x >= o->attrs[0] ? 1 : 0;
    const int dir = o->nFacing ? 1 : 3;
    o->setAction(dir, o->nFacing, action, false);
}

void faceHeroAndStart(XObj* o, int action) {
    XPlayer* hero = o->games->player;
    // Without a hero the object's own x is passed, which makes it face 1.
    faceAndStart(o, hero && hero->attrs ? hero->attrs[0] : o->attrs[0], action);
}

// Cells are kept as signed bytes, so a column of 255 is stored as -1 and equals kNoCell.
void targetCell(XObj* o, int col, int row) {
    o->state[29] = static_cast<int8_t>(col);
    o->state[30] = static_cast<int8_t>(row);
}

void targetHero(XObj* o) {
    XPlayer* hero = o->games->player;
    if (hero && hero->state) targetCell(o, hero->state[0], hero->state[1]);
}

// Chase: target the hero's cell and walk toward it.
void chase(XObj* o) {
    targetHero(o);
    // The walk action is started only when state[10] is not 1 yet; otherwise each tick of a chase
    // would start it over.
    if (o->state[10] != 1) faceHeroAndStart(o, 1);
}

// Walk one axis at a time: the longer axis first.
void oneAxisAndWalk(XObj* o) {
    // The shorter axis is cancelled by moving the target onto the object's own row or column. From
    // (2,2) toward (7,4) the distances are 5 and 2, so the target becomes (7,2). A tie keeps the
    // row movement. The cancelled part is lost until a caller sets the target again.
    const int dc = std::abs(o->state[29] - o->state[0]);
    const int dr = std::abs(o->state[30] - o->state[1]);
    if (dc > dr) o->state[30] = o->state[1];
    else o->state[29] = o->state[0];
    if (o->state[10] != 1) o->state[10] = 1;
}

bool anyDeadNpc(Games* g) {
    GTW::Vector* npcs = g->vecNpcs;
    for (int i = 0; npcs && i < npcs->size(); ++i) {
        auto* n = static_cast<XObj*>(npcs->elementAt(i));
        if (n && n->isDead(true)) return true;
    }
    return false;
}

}  // namespace

// Decides one step for one object. The early checks sort out objects that must not act, then pets
// take their own branch, and the others run on the mode in state[31]: 0 and 1 wait for the hero, 2
// wanders until he is close, 3 fights.
void GameShare::aiMove(XObj* obj, int context, int flags, int kind) {
    Games* g = pGames;
    if (!g || !hasFullState(obj)) return;
    if (g->isSkipMapStart) return;
    if (kind == 28) eng::log("hanlde gulao");
    if (kind == 28 || kind == 48 || kind == 49 || kind == 50) return;
    if (!obj->frames || obj->state[7] < 0) return;
    if (kind == 0) {
        obj->goIdle();
        return;
    }
    if (g->isCinematic) {
        // Only calls with bit 0 set stop the object during a cinematic; other calls leave its
        // target, path and action as they are.
        if (flags & 1) {
            targetCell(obj, kNoCell, kNoCell);
            obj->clearPath();
            obj->goIdle();
        }
        return;
    }
    XPlayer* hero = g->player;
    if (!hero || !hero->state) return;
    int8_t* s = obj->state;
    if (kind == kPetKind) {
        const int d = cellDistance(obj, hero);
        if (d > 16) {
            moving(obj, d, false);
            return;
        }
        bool struck = false;
        // state[40] is the pause after a strike, counted down once per call. While it runs the pet
        // looks for no new target.
        if (s[40] > 0) {
            --s[40];
            if (Games::getRand(10) > 3) obj->goIdle();
        } else {
            GTW::Vector* npcs = g->vecNpcs;
            // The scan does not stop at the first hit: with several living NPCs within 2 cells,
            // the last one in the list settles the facing and the action.
            for (int i = 0; npcs && i < npcs->size(); ++i) {
                auto* n = static_cast<XObj*>(npcs->elementAt(i));
                if (!n || !n->state || n->isDead(true) || cellDistance(obj, n) > 2) continue;
                const int action = Games::getRand(100) > 74 ? 95 : 94;
                faceAndStart(obj, n->attrs ? n->attrs[0] : obj->attrs[0], action);
                s[40] = 4;
                struck = true;
            }
            if (!struck) {
                // Reached only when nothing was close enough to strike. The last living NPC within
                // 11 cells ends up as the walking target and as pPetTarget.
                for (int i = 0; npcs && i < npcs->size(); ++i) {
                    auto* n = static_cast<XObj*>(npcs->elementAt(i));
                    if (!n || !n->state || n->isDead(true) || cellDistance(obj, n) > 11) continue;
                    petMovingAttack(obj, 0, n);
                    pPetTarget = n;
                }
            }
        }
        // Runs after the fight logic, so a pet more than 6 cells from the hero is sent after him
        // even if it just found a target. A single dead NPC in the list holds this back.
        if (d > 6 && !anyDeadNpc(g)) moving(obj, d - 2, false);
        return;
    }
    const bool heroOutOfReach = hero->state[10] == 11 || hero->state[10] == 12 || hero->nInvincible > 0;
    // 500 lies beyond any range a signed byte can hold, so state[74] cannot reach it. A hero out
    // of reach therefore wakes no waiting object, keeps mode 2 wandering and sends mode 3 back to
    // waiting through RestartAI.
    const int d = heroOutOfReach ? 500 : cellDistance(obj, hero);
    // The pause set by the last attack comes before the modes: the object wanders and can neither
    // attack nor change mode until it has run out.
    if (s[40] > 0) {
        movingToSomeWhere(obj, 0, 0);
        --s[40];
        return;
    }
    switch (s[31]) {
        case 0:
        case 1:
            // Mode 0 wakes at the edge of the range, mode 1 only inside it. With state[74] = 6 and
            // the hero 6 cells away, mode 0 wakes and mode 1 keeps waiting.
            if (s[31] == 0 ? d <= s[74] : d < s[74]) {
                s[31] = static_cast<int8_t>(Games::getRand(100) > 49 ? 2 : 3);
                changeMode(obj);
            }
            break;
        case 2:
            if (d > 2) {
                movingToSomeWhere(obj, 0, 0);
            } else {
                s[31] = 3;
                changeMode(obj);
            }
            break;
        case 3:
            // Exactly at the range the fight goes on, so an object woken at the edge from mode 0
            // does not fall straight back to waiting.
            if (d > s[74]) RestartAI(obj);
            else AttackMode(obj, context, d);
            break;
        default:
            break;
    }
}

// Picks at most one behaviour entry for this tick. Entries that pass range, chance and their
// kind's condition compete by byte 4, and a last roll then decides between attacking and moving.
void GameShare::AttackMode(XObj* obj, int context, int d) {
    if (!hasFullState(obj)) return;
    int8_t* s = obj->state;
    // state[42] is 1 while the object steps back or circles. That manoeuvre goes on before any new
    // attack is considered.
    if (s[42] == 1) {
        moving(obj, d, false);
        return;
    }
    int chosen = -1;
    int best = 0;
    if (s[40] <= 0) {
        XPlayer* hero = obj->games->player;
        const int n = GTW::arrayCount(obj->behaviours);
        for (int i = 0; i < n; ++i) {
            const int8_t* e = obj->behaviours[i];
            const int r = Games::getRand(100);
            // Byte 1 is the greatest distance in cells at which the entry may be used; an entry
            // with fewer than 6 bytes is ignored.
            if (!e || GTW::arrayCount(e) < 6 || d > e[1]) continue;
            bool pass = false;
            switch (e[0]) {
                case 1: {
                    // Zero in byte 2 asks for no alignment. A positive value wants the hero within
                    // 20 pixels on at least one axis, so that he stands roughly in line with the
                    // object.
                    bool aligned = e[2] == 0;
                    if (e[2] > 0 && hero && hero->attrs)
                        aligned = std::abs(hero->attrs[0] - obj->attrs[0]) <= 20 ||
                                  std::abs(hero->attrs[1] - obj->attrs[1]) <= 20;
                    if (r < e[3] && aligned && i < kBehaviourTimers && obj->behaviourTimers[i][0] == 0) {
                        // The timer is reloaded as soon as the entry passes, even if a later entry
                        // with a higher byte 4 is chosen or the final roll leads to moving.
                        obj->behaviourTimers[i][0] = obj->behaviourTimers[i][1];
                        pass = true;
                    }
                    break;
                }
                case 2:
                case 3:
                case 4:
                case 7:
                    // Kinds 2, 3, 4 and 7 share one cooldown, unlike kind 1 with its timer per
                    // entry. Kinds 3 and 4 also need HP at 74 percent or less, kind 7 at 49 or
                    // less.
                    pass = r <= e[3] && obj->nCoolDown1 == 0;
                    if (pass && (e[0] == 3 || e[0] == 4)) pass = hpPercent(obj) <= 74;
                    if (pass && e[0] == 7) pass = hpPercent(obj) <= 49;
                    break;
                case 5:
                case 6: pass = r <= e[3]; break;
                case 8: pass = obj->nCoolDown1 == 0 && hpPercent(obj) <= 49 && r < e[3]; break;
                default: break;
            }
            // The highest byte 4 wins and a tie keeps the earlier entry. Testing chosen first lets
            // an entry with byte 4 at zero or below win when it is alone.
            if (pass && (chosen < 0 || e[4] > best)) {
                chosen = i;
                best = e[4];
            }
        }
    }
    const bool keepsAway = s[28] != 1;
    // Threshold for the final roll: the higher c is, the likelier the attack. An object with
    // state[27] = 2 that keeps away gets 8 from a distance but only 3 at distance 1 or less, so up
    // close it tends to move instead.
    int c = 9;
    if (context == 8) {
        s[42] = 0;
        if (s[27] == 2) c = !keepsAway ? 5 : (d <= 2 ? d : 7);
    } else if (s[27] == 2 && keepsAway) {
        c = d > 1 ? 8 : 3;
    }
    if (chosen < 0) {
        moving(obj, d, false);
    } else if (Games::getRand(10) <= c) {
        attacking(obj, chosen);
    } else {
        // The true flag tells moving() that an attack was just turned down, which rules out
        // circling the hero this time.
        moving(obj, d, true);
    }
}

void GameShare::attacking(XObj* obj, int entry) {
    if (!hasFullState(obj) || entry < 0 || entry >= GTW::arrayCount(obj->behaviours)) return;
    const int8_t* e = obj->behaviours[entry];
    if (!e) return;
    // Entries shorter than 32 bytes read as zeros past their end.
    int8_t full[32] = {};
    std::memcpy(full, e, static_cast<size_t>(std::min(32, GTW::arrayCount(e))));
    auto* r = new int8_t[kAttackRecordSize]();
    // Bytes 1, 3 and 4 of the entry (range, chance, priority) only served the choice and are not
    // packed. Byte 5 becomes r[1], the pause after the attack.
    r[0] = full[0];
    std::memcpy(r + 1, full + 5, 7);
    r[8] = full[2];
    std::memcpy(r + 9, full + 12, 20);
    // The queue holds the record until ExeAttackMode has carried it out and frees it; a summon
    // that has to wait stays queued.
    obj->vecAttackModes->addElement(r);
    ExeAttackMode(obj);
}

void GameShare::ExeAttackMode(XObj* obj) {
    if (!hasFullState(obj) || !obj->vecAttackModes || obj->vecAttackModes->size() == 0) return;
    // The oldest record is executed, which need not be the one just added if a summon was still
    // waiting.
    auto* r = static_cast<int8_t*>(obj->vecAttackModes->firstElement());
    int8_t* s = obj->state;
    // The copies leave out state[74] and state[75]. state[74] is the range aiMove tests to wake or
    // drop the object, so one longer copy over 61 to 79 would destroy it.
    std::memcpy(s + 61, r + 2, 13);
    std::memcpy(s + 76, r + 15, 4);
    std::memcpy(s + 81, r + 19, 5);
    s[80] = r[24];
    s[86] = r[27];
    s[87] = r[28];
    eng::log("sound start %d, sound index %d", s[86], s[87]);
    Games* g = obj->games;
    XPlayer* hero = g->player;
    bool started = false;
    switch (r[0]) {
        case 0:
            obj->goIdle();
            s[40] = r[1];
            break;
        case 1: faceHeroAndStart(obj, 13); started = true; break;
        case 2: faceHeroAndStart(obj, 99); started = true; break;
        case 4: faceHeroAndStart(obj, 98); started = true; break;
        case 3: {
            GTW::Vector* npcs = g->vecNpcs;
            for (int i = 0; npcs && i < npcs->size(); ++i) {
                auto* n = static_cast<XObj*>(npcs->elementAt(i));
                // A summoned helper still stands: the summon waits in the queue.
                if (n && n->state && n->stateCount() > 13 && n->state[13] == 6 && n->state[7] > 0) return;
            }
            obj->nRevivedCount = 0;
            faceHeroAndStart(obj, 97);
            started = true;
            break;
        }
        case 5:
            // If the hero is already imprisoned or his cooldown still runs, no action starts and
            // no pause is set, but the record is used up all the same.
            if (hero && hero->nPrisonCooldown <= 0 && !hero->isPrisoned) {
                faceHeroAndStart(obj, 111);
                started = true;
            }
            break;
        default: break;
    }
    if (started) s[40] = r[1];
    // The entry leaves the queue before its memory is freed, so the queue holds no dangling
    // pointer. Each path that gets here consumes the record.
    obj->vecAttackModes->removeElementAt(0);
    delete[] r;
}

void GameShare::moving(XObj* obj, int d, bool fromAttack) {
    if (!hasFullState(obj)) return;
    int8_t* s = obj->state;
    // State 4 in byte 25 pins the object to its place; DirMove makes the same test.
    if (s[25] == 4) return;
    // Ranks other than 1 and 2 simply chase the hero. The two ranks below roll for stepping back,
    // circling or chasing, and when all rolls fail the old target stays.
    const int rank = s[27];
    if (rank != 1 && rank != 2) {
        targetHero(obj);
        if (s[10] != 1) faceHeroAndStart(obj, 1);
    } else if (s[28] == 2) {
        // Each test in this chain makes its own roll. Retreat is tried first and only within 2
        // cells, then circling, then the chase.
        if (s[42] != 1 && d <= 2 && Games::getRand(10) <= 8) {
            s[42] = 1;
            StandBackAI(obj);
        } else if (!fromAttack && Games::getRand(10) <= 2) {
            s[42] = 1;
            RoundObj(obj, 2, true);
        } else if (d > 1 && Games::getRand(10) <= 6) {
            chase(obj);
        }
    } else if (obj->vecPath->size() == 0 && s[42] != 1) {
        if (!fromAttack && Games::getRand(10) <= 1) {
            s[42] = 1;
            RoundObj(obj, 1, true);
        } else if (Games::getRand(10) <= 6) {
            chase(obj);
        }
    }
    // Last step of each branch: whatever target was set above is cut down to one axis for this
    // tick.
    oneAxisAndWalk(obj);
}

// Chooses a random cell near the hero and either makes it the target or searches a path to it. The
// random offset is corrected afterwards if it falls on the hero's far side.
void GameShare::RoundObj(XObj* obj, int spread, bool setTargetOnly) {
    if (!hasFullState(obj)) return;
    Games* g = obj->games;
    XPlayer* hero = g->player;
    if (!hero || !hero->state || !hero->attrs) return;
    int dx = Games::getRand(3);
    int dy = Games::getRand(3);
    if (Games::getRand(2) == 1) {
        dx += Games::getRand(2);
        dy += Games::getRand(2);
    } else {
        dx = dx - Games::getRand(2) - 2;
        dy = dy - Games::getRand(2) - 2;
    }
    signed char dirs[5] = {};
    obj->getAutoDir(dirs, hero->attrs[0], hero->attrs[1]);
    // The point lies on the object's side of the hero.
    switch (dirs[0]) {
        // With spread 2, an offset of 1 and a roll of 1, dy becomes -(2 + 1) = -3, so a hero in
        // row 10 gives row 7.
        case 0: if (dy >= 0) dy = -(spread + Games::getRand(2)); break;
        case 1: if (dx >= 0) dx = -(spread + Games::getRand(2)); break;
        case 2: if (dy <= 0) dy = spread + Games::getRand(2); break;
        default: if (dx <= 0) dx = spread + Games::getRand(2); break;
    }
    int col = hero->state[0] + dx, row = hero->state[1] + dy;
    const int cols = g->mapView.cols, rows = g->mapView.rows;
    if (cols <= 0 || rows <= 0) {
        // Without a map size there is nothing to clamp to; 255 turns into kNoCell when targetCell
        // stores it.
        col = row = 255;
    } else {
        col = std::max(0, std::min(col, cols - 1));
        row = std::max(0, std::min(row, rows - 1));
    }
    if (!setTargetOnly) {
        aiAutoMove(obj, col, row);
    } else {
        targetCell(obj, col, row);
        obj->state[10] = 1;
    }
}

// Returns 1 with a random free direction in dir, or 0 with dir untouched when every tried step is
// blocked.
int GameShare::getNewMoveDir(XObj* obj, int* dir) {
    if (!hasFullState(obj) || !obj->attrs) return 0;
    Games* g = obj->games;
    int free[7];
    int n = 0;
    // Seven directions: the last diagonal is never tried.
    for (int d = 0; d < 7; ++d) {
        const int16_t* p = g->getNewPos(obj->attrs[0], obj->attrs[1], obj->state[24], d, false);
        const int x = p[0], y = p[1];
        // Despite its name, a true result of passAble counts as blocked here. The two bytes taken
        // from nType are bits 16 to 23 and 24 to 31: 0x02030000 passes 3 and 2.
        if (!g->passAble(x, y, (obj->nType >> 16) & 0xFF, (obj->nType >> 24) & 0xFF, obj, true, nullptr, 3))
            free[n++] = d;
    }
    if (n == 0) return 0;
    *dir = free[Games::getRand(n)];
    return 1;
}

void GameShare::movingToSomeWhere(XObj* obj, int, int) {
    if (!hasFullState(obj)) return;
    int dir = 0;
    if (getNewMoveDir(obj, &dir)) {
        obj->nDashDir = dir;
        obj->state[9] = static_cast<int8_t>(dir);
        obj->setAction(dir, obj->state[11], 112, false);
    } else {
        // Hemmed in on all tried sides, the object stands idle; the next call tries again.
        obj->goIdle();
    }
}

void GameShare::aiAutoMove(XObj* obj, int col, int row) {
    Games* g = pGames;
    if (!g || !g->findRound || !hasFullState(obj)) return;
    FindRound* f = g->findRound;
    // Movers are obstacles for this one search; cells closed by the map stay closed.
    int16_t marks[256][2];
    int nMarks = 0;
    auto mark = [&](const XObj* o) {
        // Cells that are already blocked are not recorded, because the clean-up below reopens each
        // recorded cell and would otherwise open a wall. Two movers on one cell are also recorded
        // once.
        if (!o || !o->state || nMarks >= 256 || f->isBlocked(o->state[0], o->state[1])) return;
        f->setMap(o->state[0], o->state[1]);
        marks[nMarks][0] = o->state[0];
        marks[nMarks][1] = o->state[1];
        ++nMarks;
    };
    // The player has to walk around the NPCs, while other objects avoid only the player and may
    // path through each other.
    if (obj == g->player) {
        for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
            auto* n = static_cast<XObj*>(g->vecNpcs->elementAt(i));
            if (n && n->frames) mark(n);
        }
    } else {
        mark(g->player);
    }
    f->startInit(obj->state[0], obj->state[1], col, row, g->dirVectors);
    obj->clearPath();
    // The result points become the object's path.
    for (int i = 0; i < f->pathList->size(); ++i) obj->vecPath->addElement(f->pathList->elementAt(i));
    // The points now belong to the object's path, so the search list is emptied before the search
    // is released.
    f->pathList->removeAllElements();
    f->release(false);
    for (int i = 0; i < nMarks; ++i) f->setClearMap(marks[i][0], marks[i][1]);
    if (obj->vecPath->size() > 0) {
        auto* p = static_cast<int16_t*>(obj->vecPath->firstElement());
        DirMove(obj, p[0], p[1]);
    } else {
        obj->goIdle();
    }
}

void GameShare::DirMove(XObj* obj, int col, int row) {
    if (!hasFullState(obj) || obj->state[25] == 4 || !obj->attrs) return;
    int16_t p[2] = {0, 0};
    // getAutoDir works on pixel positions, so the cell is converted first.
    obj->games->gridToPos(col, row, p);
    signed char dirs[5] = {};
    obj->getAutoDir(dirs, p[0], p[1]);
    // Directions 0 and 2 leave the facing as it was, so walking up or down does not flip the
    // object.
    if (dirs[0] == 1) obj->nFacing = 1;
    else if (dirs[0] == 3) obj->nFacing = 0;
    obj->setAction(dirs[0], obj->nFacing, 1, false);
}

void GameShare::petMovingAttack(XObj* pet, int offset, XObj* target) {
    if (!hasFullState(pet) || !target || !target->state) return;
    targetCell(pet, target->state[0] + offset, target->state[1] + offset);
    if (pet->state[10] != 1) faceHeroAndStart(pet, 1);
    oneAxisAndWalk(pet);
}

// Back to waiting: queued attacks, path, target, pause and manoeuvre are all dropped. A non-zero
// variant waits in mode 1 and gets state[75] and its step length state[24] back from the stored
// bytes 33 and 34.
void GameShare::RestartAI(XObj* obj) {
    if (!hasFullState(obj)) return;
    int8_t* s = obj->state;
    s[40] = 0;
    obj->clearAttackModes();
    obj->clearPath();
    targetCell(obj, kNoCell, kNoCell);
    s[41] = s[26];
    s[42] = 0;
    if (obj->nAiVariant != 0) {
        s[31] = 1;
        s[75] = s[33];
        s[24] = s[34];
    } else {
        s[31] = 0;
    }
    obj->setAction(s[11], s[11], 0, false);
}

// Stuck detection: counts successive calls that find the object on the same cell and restarts its
// AI at the tenth, which also ends a circling or retreat that cannot get anywhere.
void GameShare::MoveException(XObj* obj) {
    if (!hasFullState(obj)) return;
    int8_t* s = obj->state;
    if (s[0] == s[36] && s[1] == s[37]) ++s[35];
    else s[35] = 0;
    if (s[35] >= 10) {
        RestartAI(obj);
        s[42] = 0;
        s[35] = 0;
    }
    // Saved after the comparison, ready for the next call; saved earlier, the cells would match
    // each time.
    s[36] = s[0];
    s[37] = s[1];
}

// The caller writes the new mode into state[31]; this only discards the path and target left over
// from the old one.
void GameShare::changeMode(XObj* obj) {
    if (!hasFullState(obj)) return;
    obj->clearPath();
    targetCell(obj, kNoCell, kNoCell);
}

int GameShare::checkPosition(XObj* obj, int range) {
    if (!hasFullState(obj) || !obj->games->player || !obj->games->player->state) return 0;
    return cellDistance(obj, obj->games->player) <= range ? 1 : 0;
}
