// The skill and special action states of the per-tick update: monster skill
// attacks and meteor rain, the hero's skill and burst cast, the pet's two
// attacks, appearing, reviving, hit flashes, dashes, holds and the bone prison.
#include <cstdlib>

#include "canvas/Catdisp.h"
#include "engine/Node.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/Games.h"

namespace {

constexpr int kPrisonKind = 28;

// s[6] is the current frame and s[76] to s[78] name up to three launch frames, with 0 or less for
// an unused slot. With 4, 9 and 0 a projectile leaves on frames 4 and 9, and frame 0 can't be a
// launch frame.
bool atProjectileFrame(const int8_t* s) {
    const int f = s[6];
    return (s[76] > 0 && f == s[76]) || (s[77] > 0 && f == s[77]) || (s[78] > 0 && f == s[78]);
}

// Objects of the draw list within 24 grid steps that are alive and not the hero.
template <typename F>
void forNearObjects(XObj* self, F&& visit) {
    Games* g = self->games;
    if (!g || !g->vecDrawList) return;
    for (int i = 0; i < g->vecDrawList->size(); ++i) {
        auto* o = static_cast<XObj*>(g->vecDrawList->elementAt(i));
        // Objects without state bytes are passed over before their cell is read. A monster that
        // calls this can be visited itself, as only the hero is left out.
        if (!o || !o->state || o == g->player || o->isDead(true)) continue;
        // The distance is the sum of both axes: 10 across and 14 down is 24 and still counts, 10
        // and 15 does not.
        if (std::abs(o->state[0] - self->state[0]) + std::abs(o->state[1] - self->state[1]) > 24) continue;
        visit(o);
    }
}

// The last in draw list order, which need not be the closest one.
XObj* lastNearObject(XObj* self) {
    XObj* last = nullptr;
    forNearObjects(self, [&](XObj* o) { last = o; });
    return last;
}

// One step of a dash; a wall ends the dash at the end of this cycle.
void dashStep(XObj* o, int dir) {
    Games* g = o->games;
    if (!g || !o->attrs) return;
    // A dash step is half the object's speed in whole numbers, so a speed of 7 moves it by 3.
    const int16_t* p = g->getNewPos(o->attrs[0], o->attrs[1], o->state[24] / 2, dir, false);
    const int x = p[0], y = p[1];
    if (g->passAble(x, y, (o->nType >> 16) & 0xFF, (o->nType >> 24) & 0xFF, o, true, nullptr, 3)) {
        // The callers count this down when the row ends and stop at zero or below, so clearing it
        // makes the current cycle the last. The object stays where it is for this tick.
        o->nDashTicks = 0;
        return;
    }
    o->moveTo(x, y);
}

// Any effect above 0 hides the node in the screen effect layer; effect 2 also removes the lines
// from the map effect layer.
void endBurstScreen(int effect) {
    if (effect <= 0) return;
    if (eng::Node* dark = getSceneLayer(LAYER_SCREEN_EFFECT)) {
        if (eng::Node* n = dark->getChildByTag(1)) n->setVisible(false);
    }
    if (effect == 2) {
        if (eng::Node* fx = getSceneLayer(LAYER_MAP_EFFECT)) {
            if (eng::Node* lines = fx->getChildByTag(2)) lines->removeFromParent();
        }
    }
}

}  // namespace

// Called by run() after it has advanced the animation. rowWrapped is true on the tick the row
// starts over, which is how most states here end; frameTicked is true on the tick the frame timer
// runs out, and keeps a launch or sound from repeating while one frame stays on screen.
void XObj::runSpecialState(int kind, bool rowWrapped, bool frameTicked) {
    (void)kind;
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    int8_t* s = state;
    const int action = s[10];
    short* record = nullptr;
    // Stays null when no slot from 0 to 6 is in use, and the strike then runs without a skill
    // record.
    if (hero && hero->nLastSkillSlot >= 0 && hero->nLastSkillSlot < 7) record = hero->quickSlots[hero->nLastSkillSlot];
    // Without a hero the object's own position stands in, so projectiles meant for the hero start
    // at the object.
    const int heroX = hero && hero->attrs ? hero->attrs[0] : attrs[0];
    const int heroY = hero && hero->attrs ? hero->attrs[1] : attrs[1];
    // Placement 5: one projectile at the last near object (the target for its launch), or at itself.
    auto atNearTargetOrSelf = [&] {
        XObj* t = lastNearObject(this);
        if (t && g) {
            // The target is set just for the one launch and cleared after it, so that a later
            // projectile does not inherit it.
            g->magicTarget = t;
            makeProjectile(t->attrs[0], t->attrs[1], 38);
            g->magicTarget = nullptr;
        } else {
            makeProjectile(attrs[0], attrs[1], 38);
        }
    };
    switch (action) {
        case 13: {
            // Cleared on each tick of this state, before the strike below is tested.
            if (hero) hero->isHitByMagic = 0;
            if (frameTicked && s[86] > 0 && s[6] == s[86] && disp) disp->playMonsterEffect(s[87]);
            keyFrameStrike(HIT_SKILL_FRAME, record, frameTicked, true);
            if (frameTicked && s[68] > 0 && atProjectileFrame(s)) {
                if (s[69] == 17) {
                    // The first meteor is launched here. runStatusEffects() goes on while the
                    // count is at least 2, so a count of 5 gives four more, five in all.
                    nMeteorCount = 5;
                    nMeteorDelay = 3;
                    makeProjectile(heroX, heroY, 39);
                } else if (s[70] == 3) {
                    makeProjectile(heroX, heroY, 39);
                } else {
                    makeProjectile(attrs[0], attrs[1], 39);
                }
            }
            if (rowWrapped) {
                // A skill with no first launch frame sends its projectile once, when the row ends.
                if (s[68] > 0 && s[76] == 0) {
                    if (s[70] == 3) makeProjectile(heroX, heroY, 39);
                    else makeProjectile(attrs[0], attrs[1], 39);
                }
                // A value other than -1 in s[79] is handed to attacking() as the next attack,
                // except in challenge mode, where the object goes idle.
                if (s[79] != -1 && disp && disp->nChallengeMode == 0 && share) share->attacking(this, s[79]);
                else goIdle();
            }
            break;
        }
        case 14: {
            const int joy = hero ? hero->nJoyDirKey : 0;
            // The facing follows the joystick during the cast and is set before the lunge, which
            // takes its direction from it.
            if (joy == -11 || joy == -3 || joy == -12 || joy == 104) nFacing = 0;
            else if (joy == -10 || joy == -4 || joy == -13 || joy == 106) nFacing = 1;
            if (s[70] == 1 && g && g->vecNpcs) {
                for (int i = 0; i < g->vecNpcs->size(); ++i) {
                    auto* n = static_cast<XObj*>(g->vecNpcs->elementAt(i));
                    if (n && n->nKind == 2 && n->state && n->state[7] >= 0) n->isHitByMagic = 0;
                }
            }
            if (frameTicked && s[86] > 0 && s[6] == s[86] && disp) disp->playSound(s[87]);
            // The lunge has no frame 0 test of its own, so it is kept out here.
            if (s[6] != 0) {
                attackModeLunge();
                // The lunge has already been made for this tick, so the strike is told not to make
                // it again.
                keyFrameStrike(HIT_SKILL, record, frameTicked, false);
            }
            if (frameTicked && s[68] > 0 && atProjectileFrame(s)) {
                // Placement 5 sends two projectiles on a launch frame, one at the target and one
                // at the caster. At the end of the row it sends the first one alone.
                if (s[70] == 5) {
                    atNearTargetOrSelf();
                    makeProjectile(attrs[0], attrs[1], 38);
                } else if (s[70] == 6) {
                    forNearObjects(this, [&](XObj* o) {
                        if (g) g->magicTarget = o;
                        makeProjectile(o->attrs[0], o->attrs[1], 38);
                    });
                } else {
                    makeProjectile(attrs[0], attrs[1], 38);
                }
                if (disp) disp->playSound(s[92]);
            }
            if (s[100] != 0 && s[6] == s[100] && hero && isHero()) hero->moveScreen();
            if (rowWrapped) {
                if (s[68] > 0 && s[76] == 0) {
                    if (s[70] == 5) atNearTargetOrSelf();
                    else makeProjectile(attrs[0], attrs[1], 38);
                }
                goIdle();
                // Drops the skill record, so that a later state does not strike with this skill's
                // data.
                if (hero) hero->nLastSkillSlot = -1;
                endBurstScreen(s[95]);
            }
            break;
        }
        case 93:
        case 99:
            if (rowWrapped) goIdle();
            break;
        case 94:
        case 95:
            keyFrameStrike(action == 94 ? HIT_PET : HIT_PET_SKILL, nullptr, frameTicked, true);
            if (rowWrapped) goIdle();
            break;
        case 96:
            if (!rowWrapped) break;
            goIdle();
            s[40] = 0;
            clearAttackModes();
            clearPath();
            // runWalk() takes -1 in either byte as having no target cell.
            s[29] = s[30] = -1;
            s[41] = 26;
            s[42] = 0;
            if (nAiVariant != 0) {
                s[31] = 1;
                // Puts back the two working values from their base values, as the end of a slowing
                // effect does in runStatusEffects().
                s[75] = s[33];
                s[24] = s[34];
            } else {
                s[31] = 0;
            }
            setTrigger0(true);
            break;
        case 97:
            if (s[6] == 3 && g && g->vecNpcs) {
                for (int i = 0; i < g->vecNpcs->size(); ++i) {
                    auto* n = static_cast<XObj*>(g->vecNpcs->elementAt(i));
                    // The length is tested because byte 48 is written below, and a light object
                    // has just 14 state bytes.
                    if (!n || !n->state || n->stateCount() <= 48 || n->state[13] != 6) continue;
                    if (n->stats) n->stats[0] = 100;
                    n->state[48] = 7;
                    n->isDying = 0;
                    n->goIdle();
                    ++nRevivedCount;
                }
            }
            if (rowWrapped) enterState(100);
            break;
        case 100:
            // Starts itself again at each row end, so the object stays in this state until
            // something else changes it.
            if (rowWrapped) enterState(100);
            break;
        case 101:
        case 102:
        case 103: {
            // The flash fades from red toward plain over frames 1 to 3. run() sets the tint to
            // white before each state runs, so no step is needed to take it off.
            const int f = s[6];
            if (f == 1) tintR = 255, tintG = 0, tintB = 0;
            else if (f == 2) {
                tintR = 255, tintG = 100, tintB = 100;
                offsetMove(4, nKnockDir);
            } else if (f == 3) {
                tintR = 255, tintG = 200, tintB = 200;
            }
            if (rowWrapped) {
                // The states form a chain: 103 leads to 101, then 102, then idle, so entering at
                // 103 plays three rows and entering at 102 plays one.
                if (action == 103) enterState(101);
                else if (action == 101) enterState(102);
                else goIdle();
            }
            break;
        }
        case 104:
            if (isRevivable && nReviveTimer > 0) {
                // Entering the state anew on each tick holds it while the timer runs. runDeath()
                // sets 30, so the object waits 30 ticks and then appears through state 96.
                enterState(104);
                --nReviveTimer;
            } else if (nReviveTimer <= 0) {
                enterState(96);
                if (stats) stats[0] = stats[1];
                if (s[27] == 3) {
                    if (disp) disp->playMonsterEffect(8);
                    // Keeps runDeath() from sending this object here again when it next dies.
                    isRevivable = 0;
                }
            }
            break;
        case 106:
        case 107:
            dashStep(this, action == 106 ? s[9] : nDashDir);
            if (rowWrapped) {
                // nDashTicks counts finished animation rows here, not ticks.
                if (--nDashTicks <= 0) {
                    if (share) share->RestartAI(this);
                } else {
                    enterState(action);
                }
            }
            break;
        case 108:
            if (rowWrapped) {
                // While time is stopped, run() returns early for everyone but the hero, so the
                // world stands still for this row and moves again when the cast in state 14
                // begins.
                if (g) g->isTimeStop = 0;
                enterState(14);
            }
            break;
        case 109:
            // The count acts once, on the tick it reaches 0. A timer that is already 0 changes
            // nothing.
            if (nBoundTimer > 0 && --nBoundTimer == 0) {
                nEffectMode = 0;
                goIdle();
            }
            break;
        case 110:
            if (nIceTimer > 0 && --nIceTimer == 0) {
                nEffectMode = 0;
                goIdle();
            }
            break;
        case 111:
            if (!rowWrapped) break;
            if (hero && hero->state && hero->nPrisonCooldown <= 0) {
                hero->prisonCell[0] = hero->state[0];
                hero->prisonCell[1] = hero->state[1];
                if (gamesData) gamesData->createEnemy(kPrisonKind, 5, 5, hero->state[0], hero->state[1], 163);
                hero->nPrisonCooldown = 250;
                hero->isPrisoned = 1;
                // run() counts this down and then takes a tenth of the hero's full HP.
                hero->nPrisonTick = 30;
            }
            goIdle();
            // The object takes a dash step in the same tick. As the row has just wrapped, the dash
            // count below also drops at once and picks the next move.
            [[fallthrough]];
        case 112:
            dashStep(this, nDashDir);
            if (rowWrapped) {
                if (--nDashTicks > 0) {
                    if (share) share->movingToSomeWhere(this, 0, 0);
                } else if (share) {
                    share->RestartAI(this);
                }
            }
            break;
        default: break;
    }
}
