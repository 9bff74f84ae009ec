// A projectile or spell effect: flying bolts, effects that stay where they
// are cast and the hero's full-screen skill. Projectiles live in the pool of
// GamesData; a free one (row 255) keeps its memory and is launched again.
// The world-object arrays of the base stay unallocated: a projectile keeps
// its own 27 state bytes, its six position shorts and its key-frame boxes.
#pragma once

#include <cstdint>

#include "objects/XObj.h"

// Indexes of the six position values.
enum MagicPosIndex : int { MP_X = 0, MP_Y = 1, MP_RANGE = 2, MP_TRAVELLED = 3, MP_DAMAGE = 4, MP_REPEATS = 5 };

// The 27 state bytes of a projectile.
enum MagicStateByte : int {
    MS_COL = 0, MS_ROW_CELL = 1, MS_SPEED = 2, MS_ROW = 3, MS_CLASS_KIND = 4, MS_FRAME = 5, MS_WORK = 6,
    MS_END_WITH_LAST_ROW = 7, MS_FACING = 8, MS_ONE = 9, MS_LAUNCHED = 11, MS_SIDE = 12, MS_SLOT = 13,
    MS_BOXES_ON = 14, MS_KIND = 15, MS_DRAW_OVERRIDE = 16, MS_MOVE_KIND = 17, MS_EFFECT_FLAG = 18,
    MS_MODE = 19, MS_STEP = 20, MS_END_ON_HIT = 21, MS_REPEATS_A = 24, MS_REPEATS_B = 25,
    MS_EFFECT_CLASS = 26, kMagicStateCount = 27
};

class Magic : public XObj {
public:
    Magic();
    explicit Magic(Games* g);
    ~Magic() override;

    // ---- fields (the base's games, frames, attackBoxes, state, bodyBox,
    // nType and nKeyFlag serve as the projectile's own) ----
    XObj* caster = nullptr;              // may be null
    int pos[6] = {};                     // MagicPosIndex; the damage is kept in 32 bits
    int startX = 0, startY = 0;          // launch point (homing kinds)
    int targetX = 0, targetY = 0;        // target point (homing kinds)
    int8_t nTick = 0;                    // modulo 126
    uint8_t isSpent = 0;                 // has hit; hits no target marked for its slot again
    uint8_t isPulling = 0;               // kind 19: the pull centre is valid
    int16_t nPullX = 0, nPullY = 0;
    int nStateCount = kMagicStateCount;
    int nSlot = -1;                      // the hit-flag slot, kept for life
    uint8_t hasWrapped = 0;              // the animation passed its last frame this cycle

    // Launches the projectile (data: 27 state bytes replacing the start values, or null).
    void setBullet(int x, int y, short** frameTable, int type, int classKind, int dir, int kind, XObj* caster,
                   int slot, signed char* data);
    // One tick of the projectile in hit slot slot.
    void run(int slot);
    // Decides whether a hit counts and applies it.
    void hurt(XObj* target, XObj* caster, int slot);
    // Applies a hit: damage, numbers, reactions, death and the hit effect.
    void OperationHurt(XObj* target, signed char dir, short unused, XObj* caster, int slot);
    // Critical roll of a projectile: damage percentage, 100 or the hero's bonus + 150.
    int AttackProbability(XObj* target, XObj* caster, int unused);
    void draw(GTW::Graphics* g, short* clip) override;
    // Drops the caster and the frame table (the memory stays for reuse).
    void release();

    // Attack box index (or, absolute, the box itself) in map pixels, mirrored when facing left.
    void mirrorAttRect(short* box, int index, bool absolute);

    // Free while its animation row is 255.
    bool isFree() const { return !state || state[MS_ROW] == kNoRow; }
    void setFree();
    int kind() const { return state ? state[MS_KIND] : 0; }

private:
    void allocate();
    void runStaying(int slot, bool wrapped, bool stepped);
    void runFlying(int slot);
    void pull();
    void hitWithBox(short* box, int slot);
    void moveTo(int x, int y);
    bool facesLeft() const;
    int heroDamageExtra(XObj* t, int d, int slot);
    int casterDamageExtra(XObj* t, XObj* c, int d, int slot);
    void spend(XObj* t, int slot);
};

// 1 when side is 1 (the hero's side), else 0.
int getState(int side);
