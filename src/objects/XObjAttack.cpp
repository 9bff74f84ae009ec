// Melee attack resolution: one attack box of one attacker against every
// object of the game, with dodge, critical, damage by attacker and kind,
// statuses, rage and burst charges, life steal, reflection, reactions, the
// boss bar and boss kill, the hit number and the hit effect.
#include <algorithm>
#include <cstdint>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/ClassTables.h"
#include "world/CombatBonuses.h"
#include "world/CombatMath.h"
#include "world/Games.h"

using combat::at;

namespace {

// trunc(value x factor): the factor computed in double, multiplied in single precision.
int64_t scaled(int64_t value, double factor) {
    const float f = static_cast<float>(factor);
    const float r = static_cast<float>(value) * f;
    // NaN is the one value unequal to itself, so this test turns it into 0; casting NaN to an
    // integer would be undefined.
    if (!(r == r)) return 0;
    // The limits sit just under 2^63, about 9.223e18, because casting a float outside the int64
    // range is undefined. Single precision is exact only up to 16777216, so larger damage comes
    // back rounded.
    return r >= 9.2e18f ? INT64_MAX : r <= -9.2e18f ? INT64_MIN : static_cast<int64_t>(r);
}

// What is left of a hit after the target's reduction d (percent) and the piercing r.
double reductionFactor(int d, int r) { return 1.0 - d * (100.0 - r) / 100.0 / 100.0; }

// Knock kind that the hero's attack row gives a target (0: unchanged), with the restart flag.
int knockOfRow(int hero, int row, bool& restart) {
    // The flag is cleared on every call, so only the rows that set it below can ask for a restart.
    restart = false;
    if (hero == 0) {
        switch (row) {
            case 6: case 8: case 34: case 36: return 1;
            case 7: case 9: case 35: case 37: return 2;
            case 10: case 38: return 6;
            default: return 0;
        }
    }
    switch (row) {
        case 6: case 8: case 35: case 37: return 1;
        case 7: case 9: case 36: case 38: return 2;
        case 10: case 39: return 1;
        case 11: case 40: restart = true; return 6;
        default: return 0;
    }
}

// These are exactly the rows for which knockOfRow gives kind 6. RunAttack uses the test to pick
// the reaction, so a row added to one table belongs in the other as well.
bool isHeavyRow(int hero, int row) { return hero == 0 ? (row == 10 || row == 38) : (row == 11 || row == 40); }

// Without restart, isKnockedDown keeps its value and only the knock kind changes.
void setKnock(XObj* t, int kind, bool restart) {
    t->nHitEffect = static_cast<int8_t>(kind);
    if (restart) t->isKnockedDown = 0;
}

// The status of a hero skill rolled against the target. Full rolls add the
// formula bonuses and the target's resistances and test checkType2.
void rollSkillStatus(Games* g, XObj* hero, XObj* t, int status, int c, bool full) {
    const int x = Games::getRand(100);
    // Attribute 26 is a resistance in percent: 30 leaves 70 of the chance.
    const int resist = 100 - at(t->attrs, 26);
    auto knock = [&](int kind, bool restart) {
        // The chance is tested first, and checkType2 is asked only on full rolls; a frame roll
        // knocks on the chance alone.
        if (x < c && (!full || XObj::checkType2(t))) setKnock(t, kind, restart);
    };
    auto timed = [&](int formula, int timer, int ticks) {
        // Formula results are in hundredths of a percent. With c 20, a formula of 1500 and 70 left
        // after resistance, the chance is (20 + 15) * 70 / 100 = 24, truncated from 24.5.
        const int chance = full ? (c + g->CalculationFormula(formula, hero) / 100) * resist / 100 : c;
        if (x < chance) combat::put(t->bonuses, timer, ticks);
    };
    switch (status) {
        case 1: knock(6, true); break;
        case 2: timed(8, 9, 20); break;
        case 3: timed(6, 11, 40); break;
        case 4: {
            // Unlike the timed statuses, this one subtracts its own resistance, attribute 9, as
            // plain points instead of scaling the chance.
            const int chance = full ? c + g->CalculationFormula(9, hero) / 100 - at(t->attrs, 9) : c;
            if (x < chance) combat::put(t->bonuses, 13, 150);
            break;
        }
        case 5: timed(12, 10, 50); break;
        case 6: knock(5, false); break;
        case 7: knock(7, true); break;
        case 8: knock(1, true); break;
        case 9: knock(4, true); break;
        case 10: knock(2, true); break;
        case 11: knock(3, true); break;
        case 12:
            // A frame roll never applies this status, whatever its chance.
            if (full) knock(12, true);
            break;
        default: break;
    }
}

// A burst charge's star flies from the HUD.
void showBurstStar(int charge) {
    eng::Display* display = eng::Display::getInstance();
    eng::Scene* scene = display ? display->getRunningScene() : nullptr;
    // Only the star depends on these objects. The caller counts the charge itself, so returning
    // early loses nothing but the picture.
    if (!scene || !disp) return;
    eng::ParticleSystem* star = eng::ParticleSystem::create("star_bomb.plist");
    if (!star) return;
    // The charge marks of the HUD stand in a row at its top left.
    const float x = 120.0f + 36.0f * static_cast<float>(charge);
    // Node coordinates start at the bottom, so the top row is the screen height less a margin.
    // Charge index 2, for instance, lands at x 192.
    const float y = static_cast<float>(disp->nScreenHeight) - 96.0f;
    star->setPosition(x, y);
    // The scene owns the star once it is added, and this flag makes the node remove itself when
    // its particles end. Without it, finished stars would pile up in the scene.
    star->setAutoRemoveOnFinish(true);
    scene->addChild(star, 10);
}

}  // namespace

// Each target runs through the same chain: filters, dodge, critical, base damage, kind, attacker's
// factors, reaction, HP, effect. The order matters, because each step changes the damage or target
// state that later ones read. The slot is read only for HIT_SKILL, and the box only by hitObj.
void XObj::RunAttack(short* box, int kind, signed char, short* slot) {
    if (!games || !box || !state) return;
    XPlayer* hero = games->player;
    GTW::Vector* npcs = games->vecNpcs;
    // Index 0 stands for the hero even when there is none; the null check in the loop then skips
    // it.
    const int count = 1 + (npcs ? npcs->size() : 0);
    const bool byHero = hero && this == hero;
    const bool byPet = nKind == 47 || isPet();

    for (int i = 0; i < count; ++i) {
        // npcs is touched only for i above 0, which can happen only when the vector exists.
        XObj* t = i == 0 ? static_cast<XObj*>(hero) : static_cast<XObj*>(npcs->elementAt(i - 1));
        if (!t || t == this || !t->state || !t->stats) continue;
        // The hero was already handled at index 0, so meeting him again in the vector must not hit
        // him twice.
        if (i > 0 && t == hero) continue;

        // Who can be hit.
        if (t->isPet() || t->isDead(true)) continue;
        // Objects of the same class do not hurt one another, except that a pet may hit across this
        // rule.
        if (getObjClass() == t->getObjClass() && !byPet) continue;
        if (!byHero && hero && hero->nInvincible > 0) continue;
        if (byPet && t == hero) continue;
        const int ts = combat::actionState(t);
        // States 13 and 14 shield the target only while state 65 is 2, whereas 96 and 104 do so
        // unconditionally.
        if (((ts == 13 || ts == 14) && at(t->state, 65) == 2) || ts == 104 || ts == 96) continue;
        if (!t->hitObj(box)) continue;

        // Dodge.
        const int missedFrames = effectFrames(games, 1, 3);
        // A nonzero state 64 on the attacker skips the hit roll, so only the hero's absolute dodge
        // below can still avoid the blow. On a miss, state 50 receives the frame count of the
        // effect row that draw() plays over the target.
        if (at(state, 64) == 0 && !AttackHitObj(t)) {
            combat::put(t->state, 50, missedFrames);
            continue;
        }
        // This holds even for attacks that skip the hit roll above. Leaving here means no damage,
        // status or reaction for this target.
        if (t == hero && t->isAbsoluteDodge) {
            combat::put(t->state, 50, missedFrames);
            continue;
        }

        // Critical roll.
        const int p = AttackProbability(t, kind);
        // p is both verdict and factor: above 100 it marks a critical, and later it multiplies the
        // damage in percent, so 150 turns 80 into 120.
        const bool crit = p > 100;

        // Base damage.
        int64_t d = 0;
        const int reduction = games->CalculationFormula(11, t);
        if (byHero) {
            const int a = games->CalculationFormula(10, this);
            // Piercing above 100 would push the reduction factor over 1 and add damage, hence the
            // cap.
            const int r = std::min(100, games->CalculationFormula(3, this));
            // With attack 200, reduction 50 and piercing 50 the factor is 1 - 50 * 50 / 10000 =
            // 0.75, giving 150. A hit never starts below 1.
            d = std::max<int64_t>(1, scaled(a, reductionFactor(reduction, r)));
            if (at(bonuses, 14) > 0) d += d * at(bonuses, 14) / 100;
            d += combat::enchantStatusAtk(games);
            // The low health bonus comes after the flat enchant attack, so it scales that part
            // too.
            d += scaled(d, combat::enchantLowHealthBonus(games));
            const int dodge = combat::enchantValue(games, 14);
            // The roll is made for each target hit, so a swing through a crowd gets several tries.
            // The cooldown starts together with the dodge, and either one being active blocks a
            // new trigger.
            if (dodge > 0 && !isAbsoluteDodge && nAbsoluteDodgeCd == 0 && Games::getRand(100) < 15) {
                isAbsoluteDodge = 1;
                nAbsoluteDodgeTime = dodge * 30;
                nAbsoluteDodgeCd = 900;
                nEffectMode = 5;
            }
        } else if (byPet) {
            const int s = disp ? disp->nBattlePet[0] : -1;
            int64_t b = 0;
            // A slot outside 0 to 59, such as -1 for no pet, must not index the records; the base
            // then stays 0.
            if (s >= 0 && s < 60) {
                const PetRecord& rec = disp->petRecords[s];
                // The product is widened to 64 bits before multiplying, so a large attack times a
                // skill percentage cannot overflow an int.
                b = kind == HIT_PET ? rec.nAttack : static_cast<int64_t>(rec.nAttack) * rec.nSkillDmg / 100;
            }
            // Nine tenths are fixed and up to about a fifth is random: a base of 1000 gives 900
            // plus getRand(200). The min keeps the argument within an int.
            d = 9 * b / 10 + Games::getRand(static_cast<int>(std::min<int64_t>(b / 5, INT32_MAX)));
            d = std::max<int64_t>(1, d);
            if (combat::suitPetAtk(games) > 0) d *= 2;
        } else {
            const int a = games->CalculationFormula(10, this);
            const int r = std::min(100, games->CalculationFormula(3, this));
            d = scaled(a, reductionFactor(reduction, r));
            const int talent = disp ? disp->nTalentLevel[1] : 0;
            // The talent takes off its level in percent, so level 10 turns 200 into 180. The floor
            // of 1 comes last and so also covers hits reduced to nothing above.
            d = std::max<int64_t>(1, scaled(d, 1.0 - talent / 100.0));
        }

        // By kind.
        if (kind == HIT_NORMAL && byHero) {
            if (XObj::checkType2(t)) {
                bool restart = false;
                const int knock = knockOfRow(games->nHeroIndex, at(state, 7), restart);
                // Kind 0 means the row has no knock of its own, and the target then keeps the kind
                // it had.
                if (knock) setKnock(t, knock, restart);
            }
            int rage = at(attrs, 4) + 4;
            const int anger = combat::heroAddAnger(games);
            if (crit && anger > 0) {
                rage += anger;
                drawHpGoldNumer(2, anger);
            }
            // A full bar becomes a charge and any surplus is dropped: 98 + 4 gives 0, not 2. With
            // three charges held, the bar waits at 100.
            if (rage >= 100) {
                if (hero->nBurstCharges <= 2) {
                    // The star takes the count before it is raised, because that count is the
                    // zero-based place of the new charge.
                    showBurstStar(hero->nBurstCharges);
                    ++hero->nBurstCharges;
                    rage = 0;
                } else {
                    rage = 100;
                }
            }
            combat::put(attrs, 4, rage);
            const int pet = combat::petAllStatus(games) / 100;
            // The three statuses are rolled separately, so one hit can give several. Formula and
            // pet bonus are each divided by 100 on their own, losing their fractions before the
            // sum.
            if (Games::getRand(100) < games->CalculationFormula(8, this) / 100 + pet)
                combat::put(t->bonuses, 9, games->statusTimes[2]);
            if (Games::getRand(100) < games->CalculationFormula(9, this) / 100 + pet) combat::put(t->bonuses, 13, 150);
            if (Games::getRand(100) < games->CalculationFormula(6, this) / 100 + pet)
                combat::put(t->bonuses, 11, games->statusTimes[0]);
        } else if (kind == HIT_SKILL) {
            const int row = slot ? slot[0] : 0;
            if (games->nCurMap == 3) {
                // On this map the skill does the strength of row 0, with neither the target's
                // reduction nor piercing applied.
                d = getSkillStrenth(0);
            } else {
                // Piercing comes from the hero whenever there is one, even if another object
                // carries the skill. The result replaces the base damage computed above.
                const int r = std::min(100, games->CalculationFormula(3, hero ? static_cast<XObj*>(hero) : this));
                d = scaled(getSkillStrenth(row), reductionFactor(reduction, r));
            }
            const int chance = at(state, 80) + combat::petAllStatus(games) / 100;
            // The chance is stored before the roll because rollSkillStatus gets it by reading
            // state 80 back. The cap of 127 is the largest value a signed byte holds.
            combat::put(state, 80, std::min(127, chance));
            rollSkillStatus(games, this, t, at(state, 66), at(state, 80), true);
        } else if (kind == HIT_SKILL_FRAME) {
            // State 63 counts tenths, so 15 turns a base of 80 into 120.
            d = d * at(state, 63) / 10;
            if (combat::suitAtkAfterDmg(games) > 0 && hero) {
                hero->nAtkBoostTime = 150;
                hero->isAtkBoost = 1;
            }
            rollSkillStatus(games, this, t, at(state, 66), at(state, 80), false);
        }

        // The attacker's final factors.
        if (byHero) {
            d = scaled(d, p / 100.0);
            if (hero->isBurst) {
                d += d / 5;
                // The suit percentage acts on damage already raised by the burst: 100 becomes 120,
                // and a bonus of 10 makes it 132.
                d += combat::suitBurstDmg(games) * d / 100;
            }
            const int kill = combat::petInstantKill(games);
            if (kill != 0 && combat::rank(t) != 3 && Games::getRand(100) < kill && games->nInstantKillCooldown <= 0) {
                // Damage is set to one more than the target's maximum HP, so it covers a full bar.
                // Rank 3 is excluded, and a success blocks further ones until the cooldown runs
                // out.
                d = static_cast<int64_t>(t->stats[1]) + 1;
                games->nInstantKillCooldown = 150;
            }
            if (hero->nLastSkillSlot == 3 && combat::suitBigSkillTriple(games) > 0) d *= 3;
            const int reset = combat::suitResetCd(games);
            if (kind == HIT_NORMAL && reset > 0 && Games::getRand(100) < reset)
                for (int k = 0; k < 4; ++k)
                    if (hero->nSkillCd[k] > 0) hero->nSkillCd[k] = 0;
            const int cut = combat::suitBossCut(games);
            if (cut > 0 && combat::rank(t) == 3 && Games::getRand(100) <= cut)
                d = static_cast<int64_t>(static_cast<double>(d) + t->stats[1] * 0.2);
        } else {
            d = d * p / 100;
            const int reflect = combat::petReflect(games) + combat::suitReflect(games);
            if ((combat::petReflect(games) > 0 || combat::suitReflect(games) > 0) && !byPet && stats) {
                stats[2] = reflect;
                const int style = crit ? p : Games::getRand(100);
                combat::queueHitNumber(this, reflect, style);
                drawDamageNumber(style > 100, true);
                isSkillHitEffect = 0;
                combat::lowerHp(this, reflect);
                // Reflected damage can kill the attacker. It then goes into action 5, as a dying
                // target does below, but the loop is not left and the current hit still lands.
                if (stats[0] <= 0) {
                    stats[0] = 0;
                    combat::put(state, 44, 0);
                    setAction(0, 0, 5, false);
                }
            }
        }
        if (byHero) {
            // This kind loses a sixth of its maximum HP per hero hit, whatever was computed above.
            // The division truncates, so 100 HP gives 16 a hit and the sixth hit leaves 4.
            if (t->nKind == 28) d = t->stats[1] / 6;
            if (combat::rank(t) != 4) {
                ++hero->nComboCount;
                hero->nComboTime = 50;
            }
            if (kind == HIT_NORMAL && at(bonuses, 6) > 0) {
                const int64_t rate = games->CalculationFormula(4, this) + combat::petAllStatus(games);
                // The rate is in ten-thousandths: 500 damage at 300 heals 15. Even a tiny hit
                // heals 1.
                const int heal = static_cast<int>(std::min<int64_t>(std::max<int64_t>(1, d * rate / 10000), INT32_MAX));
                if (stats[0] < stats[1]) {
                    // HP stops at the maximum, while the number shown is the whole heal. At full
                    // HP neither happens.
                    stats[0] = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(stats[0]) + heal, stats[1]));
                    drawHpGoldNumer(1, heal);
                }
            }
        }
        int dealt = combat::capDamage(d);
        if (t->state[41] == 1) t->state[41] = 2;

        // Reaction.
        signed char dirs[5] = {0, 0, 0, 0, 0};
        int dir = 0;
        const bool armoured = combat::rank(t) == 3 && t->isArmored;
        // Steady targets keep their action when hit, and timers 9 and 11 are wiped, including ones
        // this very hit has just set. Their dir stays 0, which the death action further down then
        // uses.
        const bool steady = ts == 13 || ts == 14 || ts == 93 || ts == 96 || ts == 104 || ts == 108 || ts == 111 ||
                            armoured || (combat::side(t) == 1 && hero && hero->isBurst);
        if (steady) {
            combat::put(t->bonuses, 9, 0);
            combat::put(t->bonuses, 11, 0);
        } else {
            if (attrs) t->getAutoDir(dirs, attrs[0], attrs[1]);
            dir = dirs[4];
            t->nKnockDir = hero && hero->nFacing == 1 ? 1 : 3;
            // Counting before comparing makes the tenth hit raise the armour. The armoured flag
            // was read earlier, so this hit still runs the remaining reactions, and armour stops
            // them from the next hit on.
            if (combat::rank(t) == 3 && !t->isArmored && ++t->nBossHitCount > 9) {
                t->nArmorTimer = 200;
                t->isArmored = 1;
                t->nBossHitCount = 0;
                const int s61 = at(t->state, 61);
                t->setAction(dir, dir, (s61 == 101 || s61 == 103) ? 102 : 0, false);
            }
            if (!t->isReflecting && t->nReflectRate > 0 && Games::getRand(100) < t->nReflectRate) {
                t->isReflecting = 1;
                t->nReflectTimer = 90;
            }
            // Reflection switched on by this same hit already answers it. Its amount is a tenth of
            // the hero's maximum HP, independent of the damage dealt.
            if (t->isReflecting && byHero) hanldeMonsterReflect(stats[1] / 10);
            const bool campOne = combat::side(t) == 1;
            if (kind == HIT_NORMAL && byHero) {
                if (isHeavyRow(games->nHeroIndex, at(state, 7))) {
                    t->nHitEffect = 12;
                    t->setAction(dir, dir, 8, false);
                } else {
                    // The action is read again because raising armour above may have changed it
                    // since ts was taken.
                    const int now = combat::actionState(t);
                    t->setAction(dir, dir, (now >= 101 && now <= 103 && !campOne) ? 101 : 8, false);
                }
                offsetMove(20, nFacing == 1 ? 1 : 3);
            } else if (byHero || t->nHitEffect != 0) {
                const int row = at(t->state, 7);
                t->setAction(dir, dir, ((row == 10 || row == 11) && !campOne) ? 101 : 8, false);
            }
            if (kind == HIT_NORMAL && t->nKind == 2) {
                switch (combat::enchantStatus(games)) {
                    case 1: t->nEffectMode = 1; break;
                    case 2:
                        if (Games::getRand(100) < at(state, 80)) {
                            t->nEffectMode = 2;
                            // The product must be capped before it goes into a signed byte: 4 * 40
                            // = 160 is stored as 127.
                            combat::put(t->state, 24, std::min(127, 4 * at(t->state, 34)));
                            combat::put(t->state, 75, std::min(127, 4 * at(t->state, 33)));
                            t->nEffectTimer = 150;
                        }
                        break;
                    case 3:
                        if (Games::getRand(100) < at(state, 80)) {
                            t->nEffectMode = 3;
                            t->nBoundTimer = 30;
                            t->setAction(dir, dir, 109, false);
                        }
                        break;
                    case 0: {
                        const int e17 = combat::enchantValue(games, 17);
                        if (e17 > 0 && Games::getRand(100) < e17) {
                            // Mode 4 raises the damage by a fifth below, starting with this hit.
                            t->nEffectMode = 4;
                            combat::put(t->bonuses, 14, 90);
                        }
                        break;
                    }
                    default: break;
                }
            }
            // Resistance scales the chance here too: with resistance 30 and a formula of 2500 it
            // is 70 * 25 / 100 = 17.
            if (kind == HIT_NORMAL && at(bonuses, 7) > 0 &&
                Games::getRand(100) < (100 - at(t->attrs, 26)) * (games->CalculationFormula(12, this) / 100) / 100)
                combat::put(t->bonuses, 9, games->statusTimes[2]);
            t->state[44] = 0;
        }

        // Boss bar, HP, the boss kill.
        const bool enemy = combat::side(t) > 1;
        const bool boss = combat::rank(t) == 3;
        // The HP before the first hit is kept for the bar, so this must run before lowerHp and
        // before isBossBarOn is set.
        if (enemy && boss && hero && !hero->isBossBarOn) hero->bossBar[5] = t->stats[0];
        if (t->nEffectMode == 4) dealt = combat::capDamage(scaled(dealt, 1.2));
        const bool killed = combat::lowerHp(t, dealt);
        if (t->stats[0] <= 0) {
            t->stats[0] = 0;
            t->state[44] = 0;
            t->setAction(dir, dir, 5, false);
            // The decrement stands last in the condition, so the count drops only for a boss
            // killed by this hit, and the closing scene waits until it reaches zero.
            if (boss && killed && !isRevivable && disp && --disp->nBossCount <= 0) {
                disp->playSound(77);
                combat::heroZoomOut(games);
                games->setGlobalSpeed(0.2f);
                // This flag also makes draw() hide the pet for the length of the scene.
                games->isCinematic = 1;
                if (hero) hero->isBossKilled = 1;
                CommonAnimation::createStageBlurEffect(this, false, 0.2f);
            }
        }
        if (enemy && hero) {
            if (combat::rank(t) == 2) {
                hero->nEliteHitTime = hero->nEliteShowTime;
                // draw() shows the health bar of a rank 2 target only while this timer is above 0.
                t->nHudTimer = hero->nEliteShowTime;
            } else if (boss) {
                t->nHudTimer = hero->nBossShowTime;
                hero->isBossBarOn = 1;
                hero->bossBar[0] = t->stats[1];
                hero->bossBar[1] = t->stats[0];
            }
            hero->bossBar[2] = at(t->attrs, 27);
            hero->bossBar[3] = combat::rank(t);
            hero->bossBar[4] = at(t->state, 26);
        }
        combat::put(t->state, 43, at(state, 13));
        if (combat::rank(t) != 4) {
            const int style = crit ? p : Games::getRand(100);
            combat::queueHitNumber(t, dealt, style);
            if (disp) disp->playSoundHurt();
            t->drawDamageNumber(style > 100, false);
            t->isSkillHitEffect = 0;
        }
        t->stats[2] = dealt;

        // The hit effect over the target.
        if (!byHero) {
            combat::put(t->state, 45, effectFrames(games, 0, 8));
            combat::put(t->state, 47, 8);
        } else {
            const bool second = games->nHeroIndex == 1;
            if (crit) {
                combat::put(t->state, 45, effectFrames(games, 1, second ? 1 : 0));
                combat::put(t->state, 47, second ? 1 : 2);
                CommonAnimation::createStageBlurEffect(this, true, 0.2f);
                hero->isCritFlash = 1;
            } else {
                combat::put(t->state, 45, effectFrames(games, 0, second ? 4 : 0));
                combat::put(t->state, 47, second ? 4 : 0);
            }
            t->nHitEffectAngle = Games::getRand(360);
        }
    }
}
