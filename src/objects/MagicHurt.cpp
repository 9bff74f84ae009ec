// The damage of a projectile's hit: the critical roll, the base damage by
// caster, the skill extras of each projectile kind, the hurt reaction, the
// boss bar and boss kill, and the hit effect drawn over the target.
#include <algorithm>
#include <cmath>

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "objects/Magic.h"
#include "objects/XPlayer.h"
#include "world/ClassTables.h"
#include "world/CombatBonuses.h"
#include "world/CombatMath.h"
#include "world/Games.h"
#include "world/TableCells.h"

using combat::at;

namespace {

// Converting a double outside the int range is undefined in C++, so large values are clamped first
// and a NaN, the only value unequal to itself, becomes 0.
int toInt(double v) {
    if (!(v == v)) return 0;
    return v >= 2147483647.0 ? INT32_MAX : v <= -2147483648.0 ? INT32_MIN : static_cast<int>(v);
}

// Level of the hero's skill record k.
int skillLevel(Games* g, int k) {
    // A missing hero, list or record counts as level 0, which removes the level terms from the
    // formulas and fails the "level above 0" tests.
    const XPlayer* h = g ? g->player : nullptr;
    return h && h->skills && k >= 0 && k < h->nSkillCount ? at(h->skills[k], 1) : 0;
}

// Damage left after the target's reduction r (percent) and the piercing pi.
int reduced(int v, int r, int pi) {
    // Piercing removes a share of the reduction, not of the damage. With v = 200, r = 50 and pi =
    // 20 the reduction left is 40 percent, so 120 remains. Piercing above 100 counts as 100.
    const double p = std::min(100.0, static_cast<double>(pi));
    return toInt(static_cast<double>(v) * (100 - static_cast<double>(r) * (100 - p) / 100) / 100);
}

}  // namespace

// The chance is kept in hundredths of a percent: 2550 / 100 = 25, so a roll below 25 is critical.
// Bonus 11 of the target is cleared on each call, so this must run before heroDamageExtra, which
// may set it again for the same hit.
int Magic::AttackProbability(XObj* target, XObj* owner, int) {
    const int r = Games::getRand(100);
    const int c = owner && games ? games->CalculationFormula(2, owner) : 0;
    if (target) combat::put(target->bonuses, 11, 0);
    if (r < c / 100) {
        const int bonus = games && games->player ? games->player->getPlayerAdditonalCriHurt() : 0;
        return static_cast<int16_t>(bonus + 150);
    }
    return 100;
}

void Magic::spend(XObj* t, int slot) {
    isSpent = 1;
    if (slot >= 0 && slot < kHitSlots) t->hitBySlot[slot] = 1;
}

// Takes the damage left after reduction and returns it with the skill's share, setting target
// timers and effects on the way. Needs a hero with attributes; OperationHurt calls it only when
// the caster is the hero. Kinds that skip spend stay able to hit the same target again.
int Magic::heroDamageExtra(XObj* t, int d0, int slot) {
    const double d = d0;
    const XPlayer* h = games->player;
    auto A = [&](int k) { return static_cast<double>(at(h->attrs, k)); };
    auto tA = [&](int k) { return at(t->attrs, k); };
    auto L = [&](int k) { return skillLevel(games, k); };
    auto effect = [&](int e) {
        if (XObj::checkType2(t)) {
            t->nHitEffect = static_cast<int8_t>(e);
            t->isKnockedDown = 0;
        }
    };
    const int rk = combat::rank(t);
    const bool bossLike = rk == 3 || rk == 5;
    switch (kind()) {
        case 46: return at(t->stats, 1);
        case 14: {
            // With d = 100, level 2 and attribute 7 at 10, this is 200 + 60 + 30 = 290.
            const int v = toInt(2 * d + d * L(8) * 0.3 + A(7) * 3);
            spend(t, slot);
            if (Games::getRand(100) < 50 - tA(9)) combat::put(t->bonuses, 13, 150);
            return v;
        }
        case 15: {
            int v = d0;
            // Ranks 3 and 5 can only receive a tenth of stats[1] on top, and only at level 4; for
            // other ranks the roll below replaces the damage with the whole of stats[1].
            if (L(42) == 4 && bossLike && Games::getRand(100) < 10) v = toInt(d + at(t->stats, 1) / 10);
            spend(t, slot);
            if (L(42) > 0 && !bossLike && Games::getRand(100) < Games::getTalentValue(42, L(42), 0)) v = at(t->stats, 1);
            const int cls = state[MS_CLASS_KIND];
            if (cls == 19) effect(2);
            else if (cls == 20) effect(3);
            else if (cls == 14) effect(4);
            return v;
        }
        case 16: {
            double v = (0.5 * d + d * L(14) * 0.15 + A(8) * 3) * (Games::getTalentValue(34, L(34), 0) + 100) / 100;
            if (L(34) == 4 && Games::getRand(100) < 20) v *= 2;
            if (XObj::checkType2(t)) t->nHitEffect = 5;
            return toInt(v);
        }
        case 17: {
            const int v = toInt(2 * d + d * L(15) * 0.3 + A(8) * 3);
            spend(t, slot);
            effect(6);
            // The target's attribute 26 scales the chance down: at level 4 with a value of 40 it
            // is 50 x 60 / 100 = 30 percent.
            if (L(36) > 0 && Games::getRand(100) < ((L(36) == 4 ? 50 : 20) * (100 - tA(26))) / 100)
                combat::put(t->bonuses, 9, 20);
            return v;
        }
        case 18: {
            double v = 2.2 * d + L(16) * A(26) * 0.7;
            if (L(35) == 4) v = v * 120 / 100;
            if (Games::getRand(100) < 100 - tA(9)) combat::put(t->bonuses, 11, 150);
            return toInt(v);
        }
        case 19: {
            const int v = toInt(0.9 * d + L(19) * 0.4 * A(26));
            if (L(35) > 0 && Games::getRand(100) < ((100 - tA(26)) * Games::getTalentValue(35, L(35), 0)) / 100)
                combat::put(t->bonuses, 9, 20);
            return v;
        }
        case 20: {
            const int v = toInt(8 * d + d * L(20) * 0.7 + A(8) * 5);
            if (L(38) == 4 && XObj::checkType2(t)) t->nHitEffect = 5;
            return v;
        }
        case 21: {
            const int v = toInt((0.5 * d + d * L(2) * 0.06 + A(26) * 1.5) * (Games::getTalentValue(23, L(23), 0) + 100) / 100);
            if (Games::getRand(100) < 100) combat::put(t->bonuses, 10, 30);
            return v;
        }
        case 22: return toInt(d + L(5) * (A(7) + A(26)) * 0.7);
        case 23: {
            const int v = toInt(2 * d + L(5) * (A(7) + A(26)) * 1.6);
            spend(t, slot);
            effect(6);
            return v;
        }
        case 24: return toInt(0.8 * d + L(17) * 0.3 * A(26));
        case 26:
            // Each target takes four hits by the skill formula; the next one deals the plain
            // damage and marks the target, after which hurt turns further hits away. The count
            // restarts with a launch, not with an animation pass.
            if (t->nHitCount < 4) {
                effect(2);
                ++t->nHitCount;
                return toInt(0.8 * d + L(18) * 0.3 * A(26));
            }
            spend(t, slot);
            return d0;
        case 28: {
            const int v = toInt(0.8 * d + d * L(7) * 0.12 + A(8));
            spend(t, slot);
            return v;
        }
        case 33: spend(t, slot); return d0;
        default: return d0;
    }
}

// Changes only kind 39 with a caster; other hits keep their damage. Unlike the effect helper of
// the hero's skills, knock here does not ask checkType2.
int Magic::casterDamageExtra(XObj* t, XObj* c, int d, int slot) {
    if (kind() != 39 || !c) return d;
    if (at(c->state, 72) == 0) spend(t, slot);
    // Byte 63 is a factor in tenths: 15 turns 80 into 120. The product is formed in 64 bits
    // because it can exceed an int before the division.
    d = static_cast<int>(static_cast<int64_t>(d) * at(c->state, 63) / 10);
    const int l41 = skillLevel(games, 41);
    const bool strong = l41 == 4;
    auto knock = [&](int e) {
        t->nHitEffect = static_cast<int8_t>(e);
        t->isKnockedDown = 0;
    };
    const int status = at(c->state, 66);
    switch (status) {
        case 2: case 3: case 4: case 5: {
            // Indexed by status - 2, so status 4 writes bonus 13 with 150, or 75 when the hero's
            // skill 41 is at level 4. The kStrong values are the smaller ones because that skill
            // shortens what is inflicted.
            static const int kTimer[4] = {9, 11, 13, 10};
            static const int kWeak[4] = {20, 40, 150, 50}, kStrong[4] = {10, 20, 75, 25};
            const int i = status - 2;
            // Without the talent the chance is 30 percent; a talent value of 50 brings it to (3000
            // - 1500) / 100 = 15.
            if (Games::getRand(100) < (3000 - 30 * Games::getTalentValue(41, l41, 0)) / 100)
                combat::put(t->bonuses, kTimer[i], strong ? kStrong[i] : kWeak[i]);
            break;
        }
        case 12: combat::put(t->bonuses, 12, strong ? 25 : 50); break;
        case 6: t->nHitEffect = 5; break;
        case 7: knock(7); break;
        case 9: knock(8); break;
        case 10: knock(3); break;
        case 11: knock(4); break;
        case 1: case 8: knock(6); break;
        default: break;
    }
    return d;
}

// The order matters: the critical roll clears a bonus the skill extras may set, the reaction may
// clear it again, and the HUD values are read after HP has fallen. A target without stats or state
// takes no hit at all.
void Magic::OperationHurt(XObj* t, signed char dir, short, XObj* c, int slot) {
    if (!t || !t->stats || !t->state || !games) return;
    XPlayer* hero = games->player;
    if (c) combat::put(t->state, 43, at(c->state, 13));
    const int m = AttackProbability(t, c, 0);

    // 1. Base damage with the kind extras.
    const int v = pos[MP_DAMAGE];
    int64_t d;
    const bool byHero = c && hero && c == hero;
    // A pet's damage is used as stored, without reduction, piercing or skill extras; it still goes
    // through the critical percentage.
    if (c && c->isPet()) {
        d = v;
    } else if (byHero) {
        d = reduced(v, games->CalculationFormula(11, t), games->CalculationFormula(3, hero));
        d = heroDamageExtra(t, static_cast<int>(d), slot);
        const int w = hero->equipSlots[0][4];
        const int g = w > 0 && disp ? tableInt(disp->vecSpecialItem, w + hero->nSpecialItemCount - 1, 4) : 0;
        if (g > 0) d += d * g / 100;
    } else {
        const int r = hero ? games->CalculationFormula(11, hero) : 0;
        const int pi = c ? games->CalculationFormula(3, c) : 0;
        d = reduced(v, r, pi);
        d = casterDamageExtra(t, c, static_cast<int>(d), slot);
    }
    // Others deal at least 1 before the critical factor, while a hero's hit may come to 0. The
    // factor is a percentage: 200 at 180 gives 360.
    if (!byHero && d < 1) d = 1;
    d = m * d / 100;
    // The hit number and HP use the capped damage; a hit never heals.
    const int dealt = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(d, combat::kDamageCap)));

    // 2. The number, the combo and the pet's reflection.
    const int rk = combat::rank(t);
    if (rk != 4) {
        combat::queueHitNumber(t, dealt, m);
        t->drawDamageNumber(m > 100, false);
    }
    if (at(t->state, 10) == 11) {
        t->state[24] = t->state[34];
        t->state[75] = t->state[33];
    }
    if (!t->isHero() && rk != 4 && hero) {
        ++hero->nComboCount;
        hero->nComboTime = 50;
    }
    const int reflect = combat::petReflect(games);
    // The reflected amount does not depend on the damage dealt. It is taken from the caster before
    // the target loses HP and can bring the caster down first; pets and the hero are exempt.
    if (reflect > 0 && c && c->stats && !c->isPet() && c != hero) {
        c->stats[2] = reflect;
        combat::queueHitNumber(c, reflect, m > 100 ? m : Games::getRand(100));
        c->drawDamageNumber(m > 100, true);
        c->isSkillHitEffect = 0;
        combat::lowerHp(c, reflect);
        if (c->stats[0] <= 0) {
            c->stats[0] = 0;
            combat::put(c->state, 44, 0);
            c->setAction(0, 0, 5, false);
        }
    }

    // 3. The hurt reaction.
    const int s = combat::actionState(t);
    const bool steady = s == 13 || s == 14 || s == 104 || s == 108 ||
                        (combat::side(t) == 1 && hero && hero->isBurst) || (rk == 3 && t->isSpecialActive);
    // A steady target keeps its action and is not knocked, and bonuses 9 and 11 are cleared even
    // if the skill extras set them earlier in this same hit.
    if (steady) {
        combat::put(t->bonuses, 9, 0);
        combat::put(t->bonuses, 11, 0);
    } else {
        signed char dirs[5] = {0, 0, 0, 0, 0};
        if (c && c->attrs) t->getAutoDir(dirs, c->attrs[0], c->attrs[1]);
        const int facing = c ? c->nFacing : state[MS_FACING];
        t->nKnockDir = facing == 1 ? 1 : 3;
        // A hero without a hit effect takes the damage but keeps the current action.
        if (!(t->isHero() && t->nHitEffect == 0)) t->setAction(dir, dir, 8, false);
        t->state[44] = 0;
    }
    t->stats[2] = dealt;
    if (t->state[41] == 1) t->state[41] = 2;

    // 4. Boss bar, HP and the boss kill.
    if (hero && combat::side(t) > 1 && (rk == 3 || rk == 5) && !hero->isBossBarOn) hero->bossBar[5] = t->stats[0];
    const bool killed = combat::lowerHp(t, dealt);
    if (t->stats[0] <= 0) {
        t->stats[0] = 0;
        t->state[44] = 0;
        t->setAction(dir, dir, 8, false);
        // Only the hit that takes a boss to 0 counts: a dead boss hit again does not.
        if (rk == 3 && killed && disp) {
            // Only the last boss starts the ending: with two alive, the first kill leaves 1 and
            // nothing more happens, and the second reaches 0 and slows the game.
            if (--disp->nBossCount < 1) {
                disp->playSound(77);
                combat::heroZoomOut(games);
                games->setGlobalSpeed(0.2f);
                games->isCinematic = 1;
                if (hero) hero->isBossKilled = 1;
            }
        }
    }

    // 5. The hit effect.
    if (m > 100) games->isCritHit = 1;
    // A projectile with its own effect takes precedence over the critical and normal ones. Byte 45
    // receives the effect's frame count and byte 47 its index; if the class is not found, the
    // target's earlier values stay.
    if (state[MS_EFFECT_FLAG]) {
        const int i = npcClassIndexOfKind(games, state[MS_EFFECT_CLASS]);
        if (i >= 0) {
            t->state[45] = static_cast<int8_t>(GTW::arrayCount(classList(games->classTables[1][i], 1)));
            t->state[47] = static_cast<int8_t>(i);
            t->isSkillHitEffect = 1;
        }
    } else if (m > 100) {
        t->state[45] = static_cast<int8_t>(effectFrames(games, 1, 0));
        t->state[47] = 4;
        t->isSkillHitEffect = 0;
    } else {
        t->state[45] = static_cast<int8_t>(effectFrames(games, 0, 0));
        t->state[47] = 0;
        t->nHitEffectFlip = static_cast<int8_t>(Games::getRand(4));
        t->isSkillHitEffect = 0;
    }

    // 6. What the HUD shows of a monster.
    if (combat::side(t) > 1 && hero) {
        if (rk == 1 || rk == 2) {
            t->nHudTimer = hero->nEliteShowTime;
            hero->nEliteHitTime = hero->nEliteShowTime;
            hero->strLastTarget = disp ? tableText(disp->vecMonsterLevel, t->nMonsterRow, 0) : std::string();
        } else if (rk == 3) {
            t->nHudTimer = hero->nBossShowTime;
            hero->isBossBarOn = 1;
            hero->bossBar[0] = t->stats[1];
            // This is the HP after the hit, while bossBar[5] holds the value from before the first
            // one.
            hero->bossBar[1] = t->stats[0];
        }
        hero->bossBar[2] = at(t->attrs, 27);
        hero->bossBar[3] = rk;
        hero->bossBar[4] = at(t->state, 26);
    }
}
