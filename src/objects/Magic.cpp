// Projectiles: launch, the per-tick animation, staying effects with their
// hits, pulls, repeats and chains, flights by kind and move mode, and the
// hit gate; the damage of a hit is in MagicHurt.cpp.
#include "objects/Magic.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/CombatMath.h"
#include "world/Games.h"
#include "world/GamesData.h"

using combat::at;

int getState(int side) { return side == 1 ? 1 : 0; }

Magic::Magic() { allocate(); }
Magic::Magic(Games* g) : XObj(g) { allocate(); }
Magic::~Magic() = default;

// The state bytes start at zero, so the row must be set to kNoRow by hand; otherwise a new
// projectile would count as launched on row 0.
void Magic::allocate() {
    state = new int8_t[kMagicStateCount]();
    state[MS_ROW] = kNoRow;
    nKeyFlag = 1;
}

// Only marks the projectile as free; caster, frames and position stay readable until run next sees
// it free or setBullet reuses it. Code that needs the old row after this call must have copied it
// first, as runStaying does.
void Magic::setFree() {
    if (state) state[MS_ROW] = kNoRow;
    if (games) games->nRedrawFlags |= 2;
}

void Magic::release() {
    caster = nullptr;
    frames = nullptr;
}

// Two codings meet in this byte: a plain facing, where 0 is left and 1 is right, and a direction,
// where 1 is right and 3 is left.
bool Magic::facesLeft() const { return state[MS_FACING] == 0 || state[MS_FACING] == 3; }

namespace {

// Every object of the draw list, then the hero (which may also be in the list).
template <typename F>
void forDrawList(Games* g, F f) {
    GTW::Vector* list = g ? g->vecDrawList : nullptr;
    for (int i = 0; list && i < list->size(); ++i)
        if (XObj* o = static_cast<XObj*>(list->elementAt(i))) f(o);
}

// Forgets who was hit in this slot. A launch passes counts = true and also restarts nHitCount; the
// end of a staying pass passes false, so the same targets can be hit again while their hit count
// goes on. nHitCount belongs to the object, not to the slot.
void clearSlot(Games* g, int slot, bool counts) {
    if (slot < 0 || slot >= kHitSlots) return;
    forDrawList(g, [&](XObj* o) {
        o->hitBySlot[slot] = 0;
        if (counts) o->nHitCount = 0;
    });
    // The hero is cleared separately because forDrawList walks only the draw list, and the hero
    // need not be in it.
    if (g && g->player) g->player->hitBySlot[slot] = 0;
}

// Steps along both axes added up, not a straight line: cells (3, 4) and (8, 6) are 5 + 2 = 7
// apart. Both objects must have attrs; the caller checks that.
int cellDistance(Games* g, const XObj* a, const XObj* b) {
    int16_t p[2], q[2];
    g->posToGrid(a->attrs[0], a->attrs[1], p, true);
    g->posToGrid(b->attrs[0], b->attrs[1], q, true);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]);
}

// The caster's card-skill bytes that a card bolt carries in its bytes 17-26.
constexpr int kCardBytes[10] = {70, 81, 71, 73, 72, 66, 80, 82, 83, 69};

}  // namespace

// ---- launch ----

void Magic::setBullet(int x, int y, short** frameTable, int type, int classKind, int dir, int kind, XObj* owner,
                      int slot, signed char* data) {
    if (!state) return;
    clearSlot(games, slot, true);
    isSpent = 0;
    nType = type;
    frames = frameTable;
    caster = owner;
    pos[MP_X] = x;
    pos[MP_Y] = y;
    pos[MP_RANGE] = 0;
    pos[MP_TRAVELLED] = 0;
    pos[MP_DAMAGE] = 0;
    pos[MP_REPEATS] = 0;
    // Type packs two values: bits 10-15 are the speed and the low four bits the animation divider
    // that run reads. Type 5122 is 5 x 1024 + 2, so speed 5 and a divider of 2.
    state[MS_SPEED] = static_cast<int8_t>((type >> 10) & 63);
    state[MS_ROW] = state[MS_FACING] = static_cast<int8_t>(dir);
    state[MS_CLASS_KIND] = static_cast<int8_t>(classKind);
    state[MS_KIND] = static_cast<int8_t>(kind);
    state[MS_FRAME] = state[MS_WORK] = state[MS_END_WITH_LAST_ROW] = state[MS_LAUNCHED] = state[MS_SIDE] = 0;
    state[MS_ONE] = 1;
    nTick = 0;
    nKeyFlag = 1;
    hasWrapped = 0;
    isPulling = 0;
    if (bodyBox) std::fill(bodyBox, bodyBox + 4, int8_t(0));
    state[MS_SLOT] = static_cast<int8_t>(slot);
    state[MS_BOXES_ON] = 1;
    fillKeyFrameData(0, 0, 2);

    XPlayer* hero = games ? games->player : nullptr;
    if (owner && owner->state) {
        const int s = combat::side(owner);
        state[MS_SIDE] = (s == 1 || (hero && s == hero->nPetSide)) ? 1 : 0;
    }
    // The copy replaces all 27 bytes, including the row, slot, side and kind set above, so only
    // the class kind is put back afterwards. The switch below goes by the kind argument, while
    // later ticks read the kind from these bytes.
    if (data) {
        std::memcpy(state, data, kMagicStateCount);
        state[MS_CLASS_KIND] = static_cast<int8_t>(classKind);
    } else if (kind == 38 || kind == 39) {
        // The table's order fixes the target byte: caster byte 70 goes to 17 (move kind), 73 to 20
        // (step) and 69 to 26 (effect class). Changing an entry's place changes its meaning.
        for (int i = 0; i < 10; ++i) state[MS_MOVE_KIND + i] = static_cast<int8_t>(at(owner ? owner->state : nullptr, kCardBytes[i]));
    } else {
        // Byte 26 is not cleared; OperationHurt reads it only when the effect flag in byte 18 is
        // set, and that one is cleared here.
        for (int i = MS_MOVE_KIND; i <= MS_REPEATS_B; ++i) state[i] = 0;
    }
    state[MS_DRAW_OVERRIDE] = 0;

    // Worked out once at launch and stored for the kinds that use it, so later changes to the
    // owner do not alter this base. Piercing and the critical chance are read from the caster at
    // the hit instead.
    const int damage = owner && games ? games->CalculationFormula(10, owner) : 0;
    const int facing = owner && owner->nFacing == 1 ? 1 : 0;
    const int moveKind = state[MS_MOVE_KIND];
    const bool ownEffect = state[MS_EFFECT_FLAG] && state[MS_EFFECT_FLAG] == state[MS_CLASS_KIND];
    auto moveOutOfCaster = [&]() {
        if (!owner || !games || dir < 0 || dir > 7) return;
        pos[MP_X] += owner->nFrameWidth / 2 * games->dirVectors[dir][0];
    };
    // The two counts exclude each other: the first needs a class kind different from the effect
    // flag, the second needs them equal. A count of 1 is not stored because runStaying plays an
    // effect once anyway.
    auto repeats = [&](bool card) {
        if (card && state[MS_REPEATS_A] > 1 && state[MS_CLASS_KIND] != state[MS_EFFECT_FLAG])
            pos[MP_REPEATS] = state[MS_REPEATS_A];
        if (ownEffect && state[MS_REPEATS_B] > 1) pos[MP_REPEATS] = state[MS_REPEATS_B];
    };
    switch (kind) {
        case 14:
        case 15:
            pos[MP_DAMAGE] = damage;
            // A range other than 0 is what makes run choose runFlying; kinds given range 0 stay
            // where they are cast.
            pos[MP_RANGE] = 1250;
            state[MS_END_WITH_LAST_ROW] = 0;
            if (kind == 14) {
                state[MS_SPEED] = 1;
            } else {
                state[MS_ROW] = 0;
                state[MS_FACING] = static_cast<int8_t>(facing);
            }
            state[MS_LAUNCHED] = 1;
            state[MS_DRAW_OVERRIDE] = 10;
            break;
        case 38: {
            if (moveKind == 1) moveOutOfCaster();
            state[MS_FACING] = static_cast<int8_t>(facing);
            state[MS_ROW] = 0;
            pos[MP_DAMAGE] = damage;
            // Move kinds 3 to 6 and a projectile showing its own effect stay in place.
            pos[MP_RANGE] = (moveKind >= 3 && moveKind <= 6) || ownEffect ? 0 : 1720;
            state[MS_END_WITH_LAST_ROW] = 0;
            // Flight adds the step to x directly unless the move kind is 2, so the speed is 0 for
            // the others; with both set the step would be applied twice.
            state[MS_SPEED] = moveKind == 2 ? state[MS_STEP] : 0;
            if (moveKind == 2 && games) {
                startX = pos[MP_X];
                startY = pos[MP_Y];
                // Each match overwrites the one before, so the last object in list order within 24
                // cells is taken, not the nearest. The lock is cleared once its position is
                // copied, which keeps the next launch from finding it. With no lock the target is
                // a point 50 pixels ahead.
                forDrawList(games, [&](XObj* o) {
                    if (o != hero && owner && owner->attrs && o->attrs && !o->isDead(true) &&
                        cellDistance(games, owner, o) <= 24)
                        games->lockOnTarget = o;
                });
                if (games->lockOnTarget && games->lockOnTarget->attrs) {
                    targetX = games->lockOnTarget->attrs[0];
                    targetY = games->lockOnTarget->attrs[1];
                    games->lockOnTarget = nullptr;
                } else {
                    targetX = startX + (state[MS_FACING] == 1 ? 50 : -50);
                    targetY = startY;
                }
            }
            repeats(moveKind >= 3 && moveKind <= 6);
            state[MS_LAUNCHED] = 1;
            state[MS_DRAW_OVERRIDE] = 10;
            break;
        }
        case 39: {
            if (moveKind != 3) moveOutOfCaster();
            state[MS_ROW] = 0;
            pos[MP_DAMAGE] = damage;
            const int move = at(owner ? owner->state : nullptr, 70);
            // Move 3 stays in place and move 2 flies a short way. With a step of 6, the range of
            // 120 lasts 20 moves, and the tick after them frees the projectile.
            pos[MP_RANGE] = move == 3 ? 0 : move == 2 ? 120 : 1720;
            if (ownEffect) pos[MP_RANGE] = 0;
            state[MS_END_WITH_LAST_ROW] = 0;
            state[MS_SPEED] = state[MS_STEP];
            // The hero's position is frozen here. Move kind 5 flies through this point and 6 takes
            // only its quadrant from it, while 2 aims anew at the hero on each tick and needs just
            // the start point.
            if ((moveKind == 2 || moveKind == 5 || moveKind == 6) && hero && hero->attrs) {
                startX = pos[MP_X];
                startY = pos[MP_Y];
                targetX = hero->attrs[0];
                targetY = hero->attrs[1];
            }
            repeats(moveKind == 3);
            state[MS_LAUNCHED] = 1;
            state[MS_DRAW_OVERRIDE] = 10;
            break;
        }
        case 46:
            pos[MP_RANGE] = 0;
            state[MS_END_WITH_LAST_ROW] = 0;
            state[MS_ROW] = 0;
            state[MS_LAUNCHED] = 1;
            break;
        default:
            pos[MP_RANGE] = 0;
            pos[MP_REPEATS] = 0;
            break;
    }
    if (games) {
        int16_t cell[2] = {0, 0};
        games->posToGrid(pos[MP_X], pos[MP_Y], cell, true);
        state[MS_COL] = static_cast<int8_t>(cell[0]);
        state[MS_ROW_CELL] = static_cast<int8_t>(cell[1]);
    }
}

// ---- one tick ----

void Magic::run(int slot) {
    // Advances the animation first, then hands over to runStaying or runFlying. A free projectile
    // only drops its caster, so it does not hold on to an object that may be gone before the next
    // launch.
    if (!state || !games) return;
    if (isFree()) {
        caster = nullptr;
        games->nRedrawFlags |= 2;
        return;
    }
    const int row = state[MS_ROW];
    bool wrapped = false, stepped = false;
    int rowLength = 0;
    if (row >= 0 && frameRow(row, &rowLength) && rowLength > 0) {
        // Counting modulo 126 keeps the counter within 0 to 125, inside the range of int8_t.
        nTick = static_cast<int8_t>((nTick + 1) % 126);
        // A divider of 0 or 1 steps the frame on each tick, whatever the key flag. A divider of 3
        // with a key flag of 2 steps it on every sixth tick, and the counter then starts again.
        const int d = nType & 15;
        // A key flag of 0 would make every tick a remainder of 0 by 0.
        const int every = std::max<int>(1, nKeyFlag) * d;
        if (!(d > 1 && nTick % every != 0)) {
            nTick = 0;
            stepped = true;
            if (++state[MS_FRAME] >= rowLength) {
                state[MS_FRAME] = 0;
                wrapped = true;
            }
            fillKeyFrameData(row, state[MS_FRAME], 0);
            games->nRedrawFlags |= 1;
        }
        // On the last row with this flag set the projectile only plays out: it neither moves nor
        // hits, and it is freed when the row wraps.
        if (row == GTW::arrayCount(frames) - 1 && state[MS_END_WITH_LAST_ROW] == 1) {
            if (wrapped) setFree();
            return;
        }
    }
    if (pos[MP_RANGE] == 0) runStaying(slot, wrapped, stepped);
    else runFlying(slot);
}

// Moves objects within 8 x h4 and 10 x h5 of the pull centre, leaving out those of the hero's
// class. Movement on an axis stops when the offset equals h4 or h5, so the resting point lies that
// far from the centre and not on it.
void Magic::pull() {
    const int h4 = games->mapHeader[4], h5 = games->mapHeader[5];
    const int heroClass = games->player ? games->player->getObjClass() : -1;
    forDrawList(games, [&](XObj* o) {
        if (!o->attrs) return;
        const int dx = o->attrs[0] - nPullX, dy = o->attrs[1] - nPullY;
        if (std::abs(dx) >= 8 * h4 || std::abs(dy) >= 10 * h5) return;
        if (o->getObjClass() == heroClass || !XObj::checkType(o)) return;
        if (dx < h4) o->offsetMove(8, 1);
        else if (dx > h4) o->offsetMove(8, 3);
        if (dy < h5) o->offsetMove(8, 0);
        else if (dy > h5) o->offsetMove(8, 2);
    });
}

// Mirroring swaps the left and right edges so the box keeps left below right. With x = 100, a key
// box of 10 to 30 becomes 70 to 90 when facing left. An absolute box of 110 to 130 gives the same
// result through 2 x 100 - 130 and 2 x 100 - 110.
void Magic::mirrorAttRect(short* box, int index, bool absolute) {
    if (!box) return;
    const int x = pos[MP_X], y = pos[MP_Y];
    if (absolute) {
        if (!facesLeft()) return;
        const short l = box[0], r = box[2];
        box[0] = static_cast<short>(2 * x - r);
        box[2] = static_cast<short>(2 * x - l);
        return;
    }
    const int boxes = GTW::arrayCount(attackBoxes) / 4;
    if (index < 0 || index >= boxes) return;
    const int16_t* k = attackBoxes + 4 * index;
    if (facesLeft()) {
        box[0] = static_cast<short>(x - k[2]);
        box[1] = static_cast<short>(y + k[1]);
        box[2] = static_cast<short>(x - k[0]);
        box[3] = static_cast<short>(y + k[3]);
    } else {
        box[0] = static_cast<short>(x + k[0]);
        box[1] = static_cast<short>(y + k[1]);
        box[2] = static_cast<short>(x + k[2]);
        box[3] = static_cast<short>(y + k[3]);
    }
}

void Magic::hitWithBox(short* box, int slot) {
    const int ownSide = state[MS_SIDE];
    forDrawList(games, [&](XObj* o) {
        // Tested again for each object because hurt can free the projectile in the middle of the
        // list; the objects after that must not be hit.
        if (isFree() || !o->isOnScreenNow || o->isDead(true) || !o->frames) return;
        if (getState(combat::side(o)) == ownSide || at(o->state, 43) == state[MS_SLOT]) return;
        if (o->hitObj(box)) hurt(o, caster, slot);
    });
}

// Until the row wraps, this follows, pulls and hits; on the wrap it deals no hits and either
// starts another pass or frees the projectile. The row is copied first because setFree overwrites
// it and the follow-up of kind 22 still needs it.
void Magic::runStaying(int slot, bool wrapped, bool stepped) {
    const int k = kind();
    const int row = state[MS_ROW];
    if (!wrapped) {
        XPlayer* hero = games->player;
        if (state[MS_MOVE_KIND] == 4 && hero && hero->attrs) {
            pos[MP_X] = hero->attrs[0];
            pos[MP_Y] = hero->attrs[1];
        }
        // Uses the centre stored by an earlier tick, so pulling begins on the tick after the first
        // attack box was found.
        if (k == 19 && isPulling) pull();
        // A frame held for several ticks hits only on the tick it appears; without this, a divider
        // of 4 would give four hits a frame.
        const bool frameHits = (nType & 15) <= 1 || stepped;
        if (k != 80 && state[MS_BOXES_ON] == 1 && frameHits) {
            short* seq = frameRow(row, nullptr);
            // A result of 2 selects the key-frame boxes, which are relative to the projectile.
            // Otherwise the frame's own rectangle is used; it is built from the map position,
            // hence the absolute form of mirrorAttRect. With several boxes, the last one sets the
            // pull centre.
            if (fillKeyFrameData(row, state[MS_FRAME], 1) == 2) {
                const int boxes = GTW::arrayCount(attackBoxes) / 4;
                for (int b = 0; b < boxes && !isFree(); ++b) {
                    short box[4];
                    mirrorAttRect(box, b, false);
                    if (k == 19) {
                        nPullX = static_cast<int16_t>((box[0] + box[2]) / 2);
                        nPullY = static_cast<int16_t>((box[1] + box[3]) / 2);
                        isPulling = 1;
                    }
                    hitWithBox(box, slot);
                }
            } else if (seq && disp && disp->checkFrameRect(seq, state[MS_FRAME])) {
                int16_t area[4] = {0, 0, 0, 0};
                disp->getFrameRectSkill(pos[MP_X], pos[MP_Y], seq, state[MS_FRAME], area);
                short box[4] = {area[0], area[1], area[2], area[3]};
                mirrorAttRect(box, 0, true);
                hitWithBox(box, slot);
            }
        }
        return;
    }
    clearSlot(games, slot, false);
    games->nRedrawFlags |= 2;
    // A count of 3 plays three passes: it falls to 2 and then 1, playing again each time, and the
    // third wrap brings it to 0 and frees the projectile.
    if (pos[MP_REPEATS] > 0) --pos[MP_REPEATS];
    if (pos[MP_REPEATS] > 0) return;   // plays again
    setFree();
    if (k == 19) isPulling = 0;
    GamesData* data = games->gamesData;
    if (!data) return;
    // The chain asks for row + 1 after rows 0 and 1, so it ends with row 2.
    if (k == 22 && (row == 0 || row == 1)) data->Fin_CreatMagic(pos[MP_X], pos[MP_Y], row + 1, 35, 22, caster, nullptr, false);
    if (k == 25) data->Fin_CreatMagic(pos[MP_X], pos[MP_Y], state[MS_FACING], 34, 26, caster, nullptr, false);
}

// Pixel position and cell bytes change together here. Flight works on local x and y and calls this
// only once the way is found open.
void Magic::moveTo(int x, int y) {
    pos[MP_X] = x;
    pos[MP_Y] = y;
    int16_t cell[2] = {0, 0};
    games->posToGrid(x, y, cell, true);
    state[MS_COL] = static_cast<int8_t>(cell[0]);
    state[MS_ROW_CELL] = static_cast<int8_t>(cell[1]);
    games->nRedrawFlags |= 2;
}

// Computes the next point by kind, asks passAble what is there, then moves on, ends or hurts. The
// range is checked before the move, so the last step may overshoot it.
void Magic::runFlying(int slot) {
    if (pos[MP_TRAVELLED] >= pos[MP_RANGE]) {
        setFree();
        return;
    }
    const int k = kind();
    const int speed = state[MS_SPEED];
    const int sign = state[MS_FACING] == 1 ? 1 : -1;
    int x = pos[MP_X], y = pos[MP_Y];
    int mode = 3;
    auto step = [&](int dir) {
        const int16_t* p = games->getNewPos(x, y, speed, dir, false);
        x = p[0];
        y = p[1];
    };
    // Follows the line from the start point through (tx, ty). The travelled distance grows by the
    // speed, not by the pixels really moved, and the returned array belongs to this code, which
    // must delete it.
    auto along = [&](int tx, int ty) {
        int16_t* p = XObj::CalculateXYBySh(startX, startY, tx, ty, x, y, speed);
        x = p[0];
        y = p[1];
        delete[] p;
        pos[MP_TRAVELLED] += speed;
    };
    if (k == 38) {
        if (state[MS_MODE] == 1) mode = 1;
        if (state[MS_MOVE_KIND] != 2) x += sign * state[MS_STEP];
        step(state[MS_FACING]);
    } else if (k == 39) {
        if (state[MS_MODE] == 1) mode = 1;
        XPlayer* hero = games->player;
        switch (state[MS_MOVE_KIND]) {
            case 5: along(targetX, targetY); break;
            case 2:
                if (hero && hero->attrs) along(hero->attrs[0], hero->attrs[1]);
                break;
            case 6:
                // Flies straight when start and target are within 40 pixels on either axis, else
                // on an exact diagonal. From (100, 100), a target at (300, 130) gives straight
                // flight and one at (300, 160) gives the line through (105, 105).
                if (std::abs(startX - targetX) <= 40 || std::abs(startY - targetY) <= 40) {
                    step(state[MS_FACING]);
                } else {
                    const int tx = startX + (targetX > startX ? 5 : -5), ty = startY + (targetY > startY ? 5 : -5);
                    along(tx, ty);
                }
                break;
            case 7: x += state[MS_FACING] == 3 ? -speed : speed; break;
            default: step(state[MS_FACING]); break;
        }
    } else if (k == 23 || k == 26) {
        x += sign * 20;
        pos[MP_TRAVELLED] += 20;
        step(state[MS_FACING] == 1 ? 1 : 3);
        mode = 1;
    } else if ((k >= 14 && k <= 17) || k == 20) {
        x += sign * 40;
        step(state[MS_FACING] == 1 ? 1 : 3);
        mode = 1;
    } else {
        step(state[MS_FACING]);
    }

    XPlayer* hero = games->player;
    XObj* blocker = games->passAble(x, y, 0, 0, caster, true, this, mode);
    const int heroState = combat::actionState(hero);
    // Tested before the wall case, so while one of these conditions holds the projectile moves on
    // whatever the blocker is. The invincibility condition does not apply to the hero's own
    // projectiles.
    const bool passThrough = heroState == 11 || heroState == 12 ||
                             (hero && hero->nInvincible > 0 && caster != hero) || !blocker || blocker->isDead(true);
    if (passThrough) {
        moveTo(x, y);
        return;
    }
    if (blocker == caster || blocker == this) {   // a wall or the map border
        setFree();
        return;
    }
    if (state[MS_MOVE_KIND] == 1) {
        // A piercing projectile hurts each object once and flies on through it.
        if (!blocker->isPierced) {
            blocker->isPierced = 1;
            hurt(blocker, caster, slot);
        }
        // hurt may have freed the projectile, for example kind 39 after a hit, and a free one must
        // not move.
        if (!isFree()) moveTo(x, y);
        return;
    }
    // The new point is not stored on this path, so a projectile that hurt leaves alive starts the
    // next tick from its old position.
    hurt(blocker, caster, slot);
}

// ---- the hit gate ----

void Magic::hurt(XObj* target, XObj* owner, int slot) {
    // Pets are never hurt by projectiles, and an invincible hero is not either. Kind 46 alone
    // ignores the target's action state in the test further down.
    if (!target || !games || target->isPet()) return;
    if (target->isHero() && target->nInvincible > 0) return;
    const int k = kind();
    const int s = combat::actionState(target);
    if (k != 46 && (s == 11 || s == 12 || ((s == 13 || s == 14) && at(target->state, 65) == 2))) return;
    // Both marks are needed: isSpent belongs to the projectile and hitBySlot to the target. A
    // spent projectile can still hit someone new, and a kind that does not call spend can hit the
    // same target again.
    if (slot >= 0 && slot < kHitSlots && target->hitBySlot[slot] && isSpent) return;
    signed char dirs[5] = {0, 0, 0, 0, 0};
    if (owner && owner->attrs) target->getAutoDir(dirs, owner->attrs[0], owner->attrs[1]);
    else target->getAutoDir(dirs, pos[MP_X], pos[MP_Y]);
    // Kinds 11, 12, 13 and 39 end with their first hit, 15 and 38 only under their own condition,
    // and the next group lives on. Kind 80 ends without damage, and a kind not listed does nothing
    // to the target.
    switch (k) {
        case 11: case 12: case 13: case 39:
            OperationHurt(target, dirs[4], 0, owner, slot);
            setFree();
            break;
        case 14: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24:
        case 26: case 27: case 28: case 33: case 46:
            OperationHurt(target, dirs[4], 0, owner, slot);
            break;
        case 15:
            OperationHurt(target, dirs[4], 0, owner, slot);
            if (state[MS_CLASS_KIND] == 19) setFree();
            break;
        case 38:
            OperationHurt(target, dirs[4], 0, owner, slot);
            if (state[MS_END_ON_HIT] == 1) setFree();
            break;
        case 80: setFree(); break;
        default: break;
    }
}

// ---- drawing ----

void Magic::draw(GTW::Graphics* g, short* clip) {
    if (!state || state[MS_ROW] < 0 || !games || !disp) return;
    int n = 0;
    short* seq = frameRow(state[MS_ROW], &n);
    if (!seq || n <= 0) return;
    // The frame index is clamped to the row, so an index past its end shows the last frame instead
    // of reading beyond the row.
    const int frame = std::min<int>(state[MS_FRAME], n - 1);
    disp->drawFrame(g, seq, pos[MP_X] + games->mapView.offsetX, pos[MP_Y] + games->mapView.offsetY, frame, -1, clip,
                    255, false, state[MS_FACING], state[MS_DRAW_OVERRIDE], 0);
}
