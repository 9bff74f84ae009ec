// The per-tick update of monsters, NPCs, the hero and the pet: timers and
// status effects, the frame animation, the work of action states 0-12 and
// the key-frame strike shared with the skill states (XObjSpecialStates.cpp).
#include <algorithm>
#include <cstdlib>

#include "anim/CCED_Sprite.h"
#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "world/ClassTables.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/Games.h"

namespace {

constexpr int kPetKind = 47;
constexpr int kPortalKind = 50;
constexpr int kFlyRow = 20;   // first of the two flying rows

// Without a game this is 0, which passes both the every-60 and the every-second test in
// runStatusEffects().
int frameCounter(const Games* g) { return g ? g->statusRecord.words[0] : 0; }

// Mana cost of the drain: skill row 0, field 3.
int manaDrainCost() {
    if (!disp) return 0;
    return Catdisp::vecGetSetData(disp->dataSetById(DS_SKILL), 0, 3, 0, nullptr, false);
}

// Last frame index of list 0 of the map's hit-effect class (building class entry 1).
int heavyHitFrame(Games* g) {
    // -1 when there is no list. The countdown it is compared with is 0 or more by then, so it
    // can't match.
    short* list = classList(buildingClass(g, 1), 0);
    return list ? GTW::arrayCount(list) - 1 : -1;
}

// The hero's step forward in each attack row of its combo.
int heroLungeDistance(int heroClass, int row) {
    // Indexed by row minus 6: row 8 steps 6, row 11 steps 9, and rows 7 and 9 do not step at all.
    static const int kClass0[6] = {4, 0, 6, 0, 4, 9};
    if (heroClass == 0 && row >= 6 && row <= 11) return kClass0[row - 6];
    if (heroClass == 1) {
        if (row == 6) return 2;
        if (row == 8 || row == 9) return 4;
    }
    return 0;
}

}  // namespace

// ---- helpers ----

int XObj::stepLength() const {
    // A negative row means that no animation is shown, which gives a length of 0.
    if (!state || state[7] < 0) return 0;
    int own = 0;
    frameRow(static_cast<uint8_t>(state[7]), &own);
    // An object may play more frames than its row holds. With 5 in the row and 8 in magicFrames
    // the length is 8, and the last three have no key data.
    return std::max(own, GTW::arrayCount(magicFrames));
}

void XObj::goIdle() {
    if (state) setAction(state[9], state[11], 0, false);
}

void XObj::enterState(int s) {
    if (state) setAction(state[9], state[11], s, false);
}

// The vector holds plain pointers, so each cell has to be freed with its real type before the list
// is emptied.
void XObj::clearPath() {
    if (!vecPath) return;
    for (int i = 0; i < vecPath->size(); ++i) delete[] static_cast<int16_t*>(vecPath->elementAt(i));
    vecPath->removeAllElements();
}

void XObj::clearAttackModes() {
    if (!vecAttackModes) return;
    for (int i = 0; i < vecAttackModes->size(); ++i) delete[] static_cast<int8_t*>(vecAttackModes->elementAt(i));
    vecAttackModes->removeAllElements();
}

// Keeps the hero inside the locked screen section of a stage of kind 3. Sections count from 1 and
// are one screen wide. With a screen of 800, section 2 of 4 allows x from 864 to 1536, which is 64
// in from each edge.
int XObj::clampToSection(int x) const {
    Catdisp* c = disp;
    if (!c || !games || c->nStageKind != 3 || !c->isSectionLocked) return x;
    const int w = c->nScreenWidth, s = c->nSection, n = c->nLastSection, m = games->mapView.mapWidth;
    if (s == 1) {
        if (x >= w - 63) x = w - 64;
    } else if (s < n) {
        if (x >= s * w - 63) x = s * w - 64;
        // The first section has no left limit here, while the middle ones are held on both sides.
        if (x <= (s - 1) * w + 63) x = (s - 1) * w + 64;
    } else if (s == n) {
        // The last section is measured from the map's right end, since the map width need not be a
        // whole number of screens. On a map of 3200 with a screen of 800, x stays between 2300 and
        // 3000.
        if (x < m - w - 100) x = m - w - 100;
        if (x >= m - 199) x = m - 200;
    }
    return x;
}

// Changes the pixel position and the grid cell together, as near tests and path code read the
// cell. Needs attrs and state to exist.
void XObj::moveTo(int x, int y) {
    attrs[0] = static_cast<int16_t>(x);
    attrs[1] = static_cast<int16_t>(y);
    int16_t cell[2] = {0, 0};
    if (games) games->posToGrid(x, y, cell, true);
    state[0] = static_cast<int8_t>(cell[0]);
    state[1] = static_cast<int8_t>(cell[1]);
}

void XObj::attackModeLunge() {
    // Moves forward by state[67] while the frame lies between state[84] and state[85], both
    // included. Direction 1 goes with facing 1, and 3 with facing 0.
    if (state[67] > 0 && state[6] >= state[84] && state[6] <= state[85]) offsetMove(state[67], nFacing ? 1 : 3);
}

void XObj::heroLunge() {
    if (nKind != 1 || !games || games->nHeroIndex < 0 || games->nHeroIndex > 1) return;
    const int d = heroLungeDistance(games->nHeroIndex, state[7]);
    if (d > 0) offsetMove(d, nFacing ? 1 : 3);
}

// Finds the hit boxes of the current frame and strikes with each. They come from attackBoxes or
// from the frame's own rectangle, depending on the key data. Frame 0 does not strike.
void XObj::keyFrameStrike(int code, short* record, bool frameTicked, bool lunge) {
    if (!state || state[6] == 0 || state[7] < 0 || !attrs) return;
    const int row = static_cast<uint8_t>(state[7]);
    const int frame = state[6];
    int own = 0;
    short* list = frameRow(row, &own);
    // Frames past the row's own list (a longer magicFrames) carry no key data.
    if (!list || frame >= own) return;
    const int x = attrs[0], y = attrs[1];
    const bool normal = code == HIT_NORMAL;
    // The bit of value 2 in the key data chooses attackBoxes; without it the frame's own rectangle
    // is tried.
    if (fillKeyFrameData(row, frame, 1) & 2) {
        if (lunge) attackModeLunge();
        // A normal blow that has frozen its frame must not land again while the frame is held.
        if (normal && isFrameHeld) return;
        const int boxes = GTW::arrayCount(attackBoxes) / 4;
        for (int i = 0; i < boxes; ++i) {
            // Boxes are four shorts each and relative to the object, so box 1 starts at index 4
            // and all its corners are shifted by the position.
            const int16_t* k = attackBoxes + 4 * i;
            short box[4] = {static_cast<short>(k[0] + x), static_cast<short>(k[1] + y), static_cast<short>(k[2] + x),
                            static_cast<short>(k[3] + y)};
            mirrorAttRect(box, i, false);
            // A frame can last several ticks, but the blow falls just on the tick its frame is
            // due.
            if (!frameTicked) continue;
            // The box was worked out before this step, so it stays where the object stood when the
            // strike began.
            if (normal) heroLunge();
            RunAttack(box, code, 0, record);
        }
    } else if (disp && disp->checkFrameRect(list, frame)) {
        int16_t box[4] = {0, 0, 0, 0};
        disp->getFrameRectSkill(x, y, list, frame, box);
        mirrorAttRect(box, 0, true);
        if (!frameTicked) return;
        if (normal) heroLunge();
        RunAttack(box, code, 0, record);
    }
}

void XObj::makeProjectile(int x, int y, int type) {
    if (gamesData) gamesData->Fin_CreatMagic(x, y, state[9], state[69], type, this, nullptr, false);
}

// ---- status effects of one tick ----

void XObj::runStatusEffects() {
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    // When the countdown meets the last frame of the hit effect, a heavy hit shakes the map for 3
    // ticks and is over.
    if (state[45] > 0) {
        --state[45];
        if (state[47] == 4 && state[45] == heavyHitFrame(g) && g) {
            if (g->bufferMap) {
                g->bufferMap->nShakeTicks = 3;
                g->bufferMap->nShakeMask = 0;
            }
            g->isHeavyHit = 0;
        }
    }
    if (state[49] > 0) --state[49];
    if (state[50] > 0) --state[50];
    if (nHudTimer > 0 && --nHudTimer == 0 && hero) hero->isBossBarOn = 0;
    if (hero) {
        // The boss bar's trail eases down toward the HP, once per updated object.
        int& trail = hero->bossBar[5];
        const int hp = hero->bossBar[1];
        // Closes a fortieth of the gap each time: from 1000 toward 200 it drops by 20 to 980.
        // Whole-number division gives 0 for gaps under 40, so the next line is needed to finish;
        // it also lifts the trail when the HP is higher.
        if (trail > hp) trail += (trail - hp) / -40;
        if (trail <= hp + 50) trail = hp;
    }
    const int counter = frameCounter(g);
    if (bonuses && stats && counter % 60 == 0 && bonuses[13] > 0) {
        // Takes a fiftieth of the full HP every 60 counts: 10 for a maximum of 500, and nothing
        // for one below 50.
        stats[0] += stats[1] / -50;
        if (stats[0] <= 0) {
            stats[0] = 0;
            state[48] = 7;
            isDying = 1;
            setAction(state[9], state[11], 5, false);
        }
        if (state[27] == 3 && hero) hero->bossBar[1] = stats[0];
    }
    // Everything below runs on every second count, so its timers last twice as many counts as
    // their numbers say.
    if (counter % 2 != 0) return;
    if (bonuses) {
        for (int i = 9; i <= 13; ++i) {
            if (bonuses[i] <= 0) continue;
            if (i == 9 && bonuses[9] == 18 && disp) disp->playSound(61);
            // Set anew on each pass, so a speed changed elsewhere is halved again while bonus 10
            // lasts.
            if (i == 10) state[24] = static_cast<int8_t>(state[34] / 2);
            // Comes after 10 in the loop, so with both active state[24] ends up at its base value
            // and state[75] at half.
            if (i == 12) {
                state[75] = static_cast<int8_t>(state[33] / 2);
                state[24] = state[34];
            }
            --bonuses[i];
            // Either one ending restores both values. If 10 ends while 12 is still running, 12
            // halves state[75] again later in the same loop.
            if ((i == 10 || i == 12) && bonuses[i] <= 0) {
                state[75] = state[33];
                state[24] = state[34];
            }
        }
    }
    if (nCoolDown1 > 0) --nCoolDown1;
    if (nCoolDown2 > 0) --nCoolDown2;
    if (nCoolDown3 > 0) --nCoolDown3;
    // A delay of 3, counted on every second count, puts the meteors six counts apart. The last
    // launch leaves the count at 1, which stops the rain.
    if (nMeteorCount >= 2 && --nMeteorDelay <= 0) {
        const int x = Games::getRand(900);
        const int y = (hero && hero->attrs ? hero->attrs[1] : 0) + Games::getRand(100);
        makeProjectile(x, y, 39);
        nMeteorDelay = 3;
        --nMeteorCount;
    }
    if (isManaDrain && nManaDrainDelay > 0 && nManaDrainTicks > 0) {
        --nManaDrainDelay;
        // nManaDrainTicks is the time left in all, and nManaDrainDelay the wait until the next
        // charge. The total is tested first, so no mana is taken on the pass that ends the effect.
        if (--nManaDrainTicks == 0) {
            nManaDrainDelay = 0;
            isManaDrain = 0;
        } else if (nManaDrainDelay <= 0 && attrs) {
            const int cost = manaDrainCost();
            // Too little mana ends the effect instead of taking the rest, so attrs[4] is not
            // driven below zero.
            if (attrs[4] < cost) {
                nManaDrainDelay = nManaDrainTicks = 0;
                isManaDrain = 0;
            } else {
                nManaDrainDelay = 50;
                attrs[4] = static_cast<int16_t>(attrs[4] - cost);
            }
        }
    }
}

// ---- one tick ----

int XObj::run(int key, int touch) {
    // One tick goes through the timers, the pause tests, the animation step, the work of the
    // current state and then the input. A return of 1 comes from a walk or whirlwind that cuts the
    // tick short.
    if (!state) return 0;
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    // A light object lacks the higher indices of state and attrs. The code that uses them depends
    // on this test.
    const bool full = stateCount() > kObjStateLight && attrs && attrCount() > 14;
    const int kind = isPet() ? kPetKind : objKind();
    // Kinds 0 and 1 are moved by input; the rest ask aiMove() what to do.
    const bool ai = kind >= 2;
    const bool me = isHero();

    if (full && nKind == 2) {
        if (nEffectMode == 2 && nEffectTimer > 0 && --nEffectTimer == 0) {
            state[75] = state[33];
            state[24] = state[34];
            nEffectMode = 0;
            nEffectTimer = 0;
        }
        if (isReflecting && --nReflectTimer <= 0) {
            isReflecting = 0;
            nReflectTimer = 0;
        }
        // From 1 it drops to 0 and the effect mode is cleared. From 0 it drops to -1 and rests
        // there, so the clearing happens once.
        if (bonuses && bonuses[14] >= 0 && --bonuses[14] == 0) nEffectMode = 0;
    }
    if (full && me && hero && stats) {
        if (hero->isPrisoned && hero->nPrisonTick > 0 && --hero->nPrisonTick <= 0 && nInvincible <= 0) {
            const int drain = static_cast<int>(stats[1] * 0.1);
            // Takes a tenth of the full HP: with a maximum of 250 the hero loses 25 and the same
            // number is shown.
            stats[0] = static_cast<int>(stats[0] - stats[1] * 0.1);
            // The vector owns this array. The loop in the animation part deletes it when its
            // second value has counted down to 0.
            if (vecHitNumbers) vecHitNumbers->addElement(new int[3]{drain, 1, 1});
            drawDamageNumber(false, false);
            if (stats[0] <= 0) {
                stats[0] = 0;
                state[44] = 0;
                setAction(state[11], state[11], 5, false);
            }
            hero->nPrisonTick = 30;
        }
        if (nHurtWait > 0) --nHurtWait;
        if (nAbsoluteDodgeCd > 0) --nAbsoluteDodgeCd;
        if (isAbsoluteDodge && nAbsoluteDodgeTime > 0 && --nAbsoluteDodgeTime <= 0) {
            nAbsoluteDodgeTime = 0;
            isAbsoluteDodge = 0;
            nEffectMode = 0;
        }
    }
    // The timers above still run for the hero during either pause. Stopped time spares him, while
    // a paused world holds him too.
    if (g && !me && g->isTimeStop) return 0;
    if (g && g->isWorldPaused) return 0;
    if (full && state[27] == 3 && isArmored && --nArmorTimer <= 0) isArmored = 0;

    bool rowWrapped = false, frameTicked = false;
    if (state[7] >= 0 && frames) {
        fAnimTime += 1.0f / 30.0f;
        // A time of 0 is the sign that the next frame is due. A frame lasts the low four bits of
        // nType times the frame time and the speed factor, so 3 with a thirtieth of a second and
        // factor 1 is about three ticks.
        if (fAnimTime >= static_cast<float>(nType & 15) * fFrameTime * fSpeedFactor) fAnimTime = 0;
        if (full && kind != kPortalKind) runStatusEffects();
        if (vecHitNumbers) {
            // Goes backwards because a removal shifts the later elements down.
            for (int i = vecHitNumbers->size() - 1; i >= 0; --i) {
                int* n = static_cast<int*>(vecHitNumbers->elementAt(i));
                if (n[1] > 0 && --n[1] == 0) {
                    vecHitNumbers->removeElementAt(i);
                    delete[] n;
                }
            }
        }
        // The row is tested again because runStatusEffects() may have changed the action, for
        // instance to death.
        if (fAnimTime == 0 && state[7] >= 0) {
            const int row = static_cast<uint8_t>(state[7]);
            int own = 0;
            frameRow(row, &own);
            const int length = stepLength();
            if (state[6] + 1 < length) {
                if (nFrameHold >= 0) {
                    // Counts frame steps while a blow holds the frame. With a hold of 2, two steps
                    // pass in place, and the third lifts the hold and moves on.
                    const int was = nFrameHold--;
                    if (was == 0) {
                        nFrameHold = 0;
                        isFrameHeld = 0;
                    }
                }
                // State 110 keeps its frame, so its row does not end; its own timer ends it in
                // runSpecialState().
                if (!isFrameHeld && !(full && state[10] == 110)) state[6] = static_cast<int8_t>(state[6] + 1);
            } else if (!g || !g->isHoldLastFrame) {
                state[6] = 0;
                rowWrapped = true;
            } else {
                // With the last frame held rowWrapped stays false, so states that wait for it go
                // on.
                isActionDone = 1;
            }
            // Frames beyond the row's own list have no key data to load.
            if (state[6] < own) fillKeyFrameData(row, state[6], 0);
            if (g) g->nRedrawFlags |= 1;
            frameTicked = true;
        }
    }
    for (auto& t : behaviourTimers)
        if (t[0] > 0) --t[0];
    // Set before the states run, so a hurt tint has to be given again on each tick and disappears
    // by itself.
    tintR = tintG = tintB = 255;
    if (!full) {
        // For a light object, attrs[2] is a lifetime that calls reset() when it runs out. Nothing
        // below applies to it.
        if (attrs && attrs[2] > 0 && --attrs[2] <= 0) reset();
        return 0;
    }

    // Read once, so a state entered during this tick does its first work on the next.
    const int action = state[10];
    bool inputFlag = false;
    switch (action) {
        case 0:
            if (g && g->nCurMap == 136 && sprite) {
                const int f = state[6];
                if (state[13] == 3 && state[7] == 12) {
                    if ((f >= 3 && f <= 7) || (f >= 19 && f <= 23)) CommonAnimation::createObjBlurEffect(sprite, false, 0.5f);
                    if (f == 19 && disp) disp->playSound(76);
                    if (f == 24) CommonAnimation::createStageBlurMoveEffect(this, false);
                } else if (state[13] == 5 && state[7] == 17 && f % 2 == 0) {
                    CommonAnimation::createObjBlurEffect(sprite, false, 0.5f);
                }
            }
            if (state[4] > 0) --state[4];
            if (rowWrapped) {
                if (ai && share) share->aiMove(this, 0, 0, kind);
                isActionDone = 1;
            }
            inputFlag = frameTicked;
            break;
        case 1: {
            bool stop = false;
            // Both exits leave run() at once, skipping the input and the attrs[2] countdown below.
            if (runWalk(kind, rowWrapped, frameTicked, stop)) return 1;
            if (stop) return 0;
            inputFlag = frameTicked;
            break;
        }
        case 2:
            if (rowWrapped) {
                if (hero) {
                    hero->Collection();
                    if (hero->collectTarget && hero->collectTarget->state) hero->collectTarget->state[7] = kNoRow;
                }
                goIdle();
            }
            break;
        case 3:
            keyFrameStrike(HIT_NORMAL, nullptr, frameTicked, false);
            if (rowWrapped) {
                if (ai) {
                    if (share) share->aiMove(this, 3, 0, kind);
                } else if (state[12] != 0 && !(hero && hero->isComboLock)) {
                    enterState(3);
                } else {
                    goIdle();
                }
                isActionDone = 1;
            }
            break;
        case 4:
            if (rowWrapped && ai && share) share->aiMove(this, 4, 0, kind);
            inputFlag = frameTicked;
            break;
        case 5: runDeath(rowWrapped); break;
        case 6:
            if (frameTicked && state[6] == 2 && me && hero && hero->skills) {
                const int s = state[46];
                // The index comes from a signed state byte, so it is tested at both ends before
                // the skill table is used.
                if (s >= 0 && s < hero->nSkillCount && hero->skills[s] && gamesData)
                    gamesData->Fin_CreatMagic(attrs[0], attrs[1], state[9], hero->skills[s][3], s, this, nullptr, false);
            }
            if (rowWrapped) {
                // State 9 lasts until state[44] is down to 0, so it is entered only while
                // something is left of it.
                if (state[44] > 0) enterState(9);
                else goIdle();
            }
            break;
        case 7:
            if (state[4] > 0) --state[4];
            if (rowWrapped && ai && share) share->aiMove(this, state[25] == 4 ? 0 : 7, 0, kind);
            inputFlag = frameTicked;
            break;
        case 8: runHurt(kind, rowWrapped, frameTicked); break;
        case 9:
            if (rowWrapped && state[44] <= 0) goIdle();
            break;
        case 10: inputFlag = frameTicked; break;
        case 11:
            if (WhirlwindMove(kind, 11)) return 1;
            break;
        case 12: break;
        // These states leave inputFlag false, so doKey() is still called but told that no frame is
        // due for input. The group after them passes the frame tick on.
        case 13: case 14: case 93: case 94: case 95: case 96: case 97: case 99: case 100: case 101: case 102:
        case 103: case 106: case 107: case 108: case 111: case 112:
            runSpecialState(kind, rowWrapped, frameTicked);
            break;
        case 98: case 104: case 105: case 109: case 110:
            runSpecialState(kind, rowWrapped, frameTicked);
            inputFlag = frameTicked;
            break;
        default: inputFlag = frameTicked; break;
    }

    // Only the hero's side reads input, and not while stunned, frozen or held.
    if (state[13] == 1 && g && !g->isCinematic && !g->isSkipMapStart &&
        (!bonuses || (bonuses[9] <= 0 && bonuses[11] <= 0 && bonuses[14] <= 0)))
        doKey(key, inputFlag, touch);
    if (attrs[2] > 0 && --attrs[2] <= 0) reset();
    return 0;
}

// ---- walking (state 1) ----

int XObj::runWalk(int kind, bool rowWrapped, bool frameTicked, bool& stop) {
    (void)rowWrapped;
    (void)frameTicked;
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    const bool ai = kind >= 2;
    const bool me = isHero();
    // Any of the three effects stops the walk. Setting stop makes run() leave without reading
    // input.
    if (bonuses && (bonuses[9] > 0 || bonuses[11] > 0 || bonuses[14] > 0)) {
        setAction(state[11], state[11], 0, false);
        stop = true;
        return 0;
    }
    if (me && state[6] == 3 && disp) disp->playSound(69);
    if (!frames || !g) return 0;
    const int speed = state[24];
    bool arrived = false;
    auto turnToward = [&](int tx, int ty, bool flyRow) {
        signed char dirs[5] = {};
        getAutoDir(dirs, tx, ty);
        // dirs[4] is the direction to take. Just 1 and 3 change the facing, so an object going up
        // or down keeps looking the way it did.
        state[9] = dirs[4];
        if (dirs[4] == 1) nFacing = 1;
        else if (dirs[4] == 3) nFacing = 0;
        state[7] = static_cast<int8_t>(flyRow && isFlying ? kFlyRow + nFacing : 1);
        state[11] = static_cast<int8_t>(nFacing);
        if (share) share->MoveException(this);
    };
    if (vecPath && vecPath->size() > 0) {
        auto* cell = static_cast<int16_t*>(vecPath->firstElement());
        int16_t p[2] = {0, 0};
        g->gridToPos(cell[0], cell[1], p);
        // Being within one step on both axes counts as reached; asking for an exact hit could let
        // the object step back and forth over the cell.
        if (std::abs(attrs[0] - p[0]) <= speed && std::abs(attrs[1] - p[1]) <= speed) {
            vecPath->removeElementAt(0);
            delete[] cell;
        } else {
            turnToward(p[0], p[1], true);
        }
        if (vecPath->size() == 0) {
            arrived = true;
            state[42] = 0;
            // The hero is finished at the last cell and goes idle, by way of state 12 if he was
            // flying. The others carry on below and report their arrival to aiMove().
            if (kind <= 1) {
                if (isFlying) {
                    isFlying = 0;
                    enterState(12);
                } else {
                    setAction(state[9] % 4, state[11], 0, false);
                }
                return 0;
            }
        }
    } else if (ai) {
        // Without a target cell there is nowhere to go, so the object turns idle and asks for a
        // new decision.
        if (state[29] == -1 || state[30] == -1) {
            setAction(state[9] % 4, state[11], 0, false);
            if (share) share->aiMove(this, 1, 1, kind);
            g->nRedrawFlags |= 2;
            stop = true;
            return 0;
        }
        int16_t p[2] = {0, 0};
        // Cells above 127 are negative in a signed byte, so they are read as unsigned: 200 is
        // stored as -56 and comes back as 200.
        g->gridToPos(static_cast<uint8_t>(state[29]), static_cast<uint8_t>(state[30]), p);
        if (std::abs(attrs[0] - p[0]) <= speed && std::abs(attrs[1] - p[1]) <= speed) {
            state[29] = state[30] = -1;
            state[42] = 0;
            arrived = true;
        } else {
            turnToward(p[0], p[1], false);
        }
    }
    const int16_t* np = g->getNewPos(attrs[0], attrs[1], speed, state[9], me);
    int nx = np[0];
    const int ny = np[1];
    if (me) nx = clampToSection(nx);
    // Null means the way is free. The object itself is handled as plain blocked ground, and
    // anything else is the object in the way.
    XObj* other = g->passAble(nx, ny, (nType >> 16) & 0xFF, (nType >> 24) & 0xFF, this, true, nullptr, 3);
    bool aiCalled = false;
    bool moves = other == nullptr;
    // The bits tell aiMove() what happened: 2 for blocked, plus 1 for arrived, so 3 is both.
    const int flags = (arrived ? 1 : 0) | 2;
    if (other == this) {
        if (ai) {
            if (share) share->aiMove(this, 1, flags, kind);
            aiCalled = true;
        } else {
            const int joy = me && hero ? hero->nJoyDirKey : 0;
            if (joy == -2) offsetMove(speed, 0);
            else if (joy == -1) offsetMove(speed, 2);
            else offsetMove(speed, nFacing ? 1 : 3);
        }
    } else if (other && me) {
        if (!other->frames) return 1;
        // A portal in row 0 is closed and does not start its script when touched.
        const bool portalClosed = other->objKind() == kPortalKind && other->state && other->state[7] == 0;
        if (!portalClosed && other->runTrigger(TK_TOUCH, 0)) {
            const int index = other->state ? other->state[8] : 0;
            if (g->triggerQueue)
                g->triggerQueue->addElement(new GameShare(index, TK_TOUCH, g->getSetNPCStatus(-1, index, 0, false), other));
            if (disp) disp->nGameReturnStatus = GS_PLAY;
            g->setStatus(GS_SCRIPT);
            // The status has changed to the script, so the rest of this tick is left out.
            return 1;
        }
    } else if (other) {
        if (other->frames) {
            if (ai && share) share->aiMove(this, 1, flags, kind);
            aiCalled = ai;
        } else {
            // An object without frames does not stop a monster, which walks on through it.
            moves = true;
        }
    }
    if (moves) {
        moveTo(nx, ny);
        g->nRedrawFlags |= 2;
    }
    if (ai) {
        if (isCameraTarget && g->isCameraFree && g->bufferMap) g->bufferMap->PlayerCenter(this);
        // Asked on even frames, and not when a blocked move has already asked, so that one tick
        // does not bring two decisions.
        if (state[6] % 2 == 0 && !aiCalled && share) share->aiMove(this, 1, arrived ? 1 : 0, kind);
    }
    return 0;
}

// ---- hurt (state 8) ----

void XObj::runHurt(int kind, bool rowWrapped, bool frameTicked) {
    const int f = state[6];
    if (f == 1) tintR = 255, tintG = 0, tintB = 0;
    else if (f == 2) tintR = 255, tintG = 100, tintB = 100;
    else if (f == 3) tintR = 255, tintG = 200, tintB = 200;
    if (frameTicked && f != 0 && nHitEffect >= 1 && nHitEffect <= 12) {
        struct Knock {
            int move, times, endFrame;   // endFrame -1: never, 0: at once
        };
        // Each entry is the distance of one move, the moves per frame and the frame that ends the
        // effect. Effect 2 moves 8 twice on frames 1, 2 and 3, 48 in all; effect 3 covers the same
        // 48 in one frame and is over.
        static const Knock kKnocks[13] = {{0, 0, -1}, {4, 1, 2},  {8, 2, 3},  {16, 3, 0}, {3, 1, 0},
                                          {0, 0, -1}, {18, 1, 8}, {24, 1, 8}, {0, 0, -1}, {6, 1, -1},
                                          {0, 0, -1}, {0, 1, 4},  {4, 1, 4}};
        const Knock& k = kKnocks[nHitEffect];
        // Effect 11 slows down as it goes: 9, 6 and 3 on frames 1 to 3, then 0 on frame 4, where
        // it ends.
        const int distance = nHitEffect == 11 ? 12 - 3 * f : k.move;
        for (int i = 0; i < k.times; ++i)
            if (distance > 0) offsetMove(distance, nKnockDir);
        if (nHitEffect == 5) hitMarks[1] = 1;
        if (k.endFrame == 0 || k.endFrame == f) nHitEffect = 0;
    }
    auto die = [&] {
        stats[0] = 0;
        state[48] = 7;
        isDying = 1;
        setAction(state[9], state[11], 5, false);
    };
    // Tested on each tick, so a dead object does not play the rest of its hurt row.
    if (stats && stats[0] <= 0) {
        die();
        return;
    }
    if (!rowWrapped) return;
    // Ends effects whose entry has no end frame, such as 9, together with the row.
    nHitEffect = 0;
    hitMarks[0] = hitMarks[1] = 0;
    if (bonuses && bonuses[9] > 0) {
        goIdle();
    } else {
        // An object hit on its way goes on along the path it still has.
        if (vecPath && vecPath->size() > 0) enterState(1);
        else goIdle();
        if (kind >= 2 && share) share->aiMove(this, 8, 0, kind);
    }
    isActionDone = 1;
}

// ---- death (state 5) ----

void XObj::runDeath(bool rowWrapped) {
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    if (!rowWrapped) {
        // Slides the body backwards: the directions are the reverse of those used for a lunge. The
        // 8 is per tick, not per frame.
        if (state[6] >= 0 && state[6] <= 6) offsetMove(8, nFacing ? 3 : 1);
        return;
    }
    auto clearStatus = [&] {
        if (!bonuses) return;
        bonuses[9] = bonuses[11] = bonuses[13] = bonuses[14] = 0;
    };
    // Returns before the loot, experience and kill count below, so an object that will rise again
    // does not give them yet.
    if (state[99] != 0 && isRevivable && g && !g->isResultShown && !g->isStageHold) {
        enterState(104);
        nReviveTimer = 30;
        clearStatus();
        isActionDone = 1;
        return;
    }
    if (state[13] == 1) {
        Catdisp::ClearPointerRect();
        if (disp) {
            disp->clearKey();
            disp->clearPointer();
        }
        // run() has just wrapped the frame to 0. Setting 4 keeps the hero's side from showing the
        // start of the death row again.
        state[6] = 4;
    }
    isDying = 0;
    clearStatus();
    nHudTimer = 0;
    if (state[27] == 3 && hero) hero->isBossBarOn = 0;
    // Without a display object this counts as the story mode.
    const bool story = !disp || disp->nChallengeMode == 0;
    const bool heroSide = state[13] == 1;
    if (story || isHero()) destory();
    else destoryRandom();
    // Rewards go out for everything not on the hero's side, with attrs[14] as the experience
    // given.
    if (!heroSide) {
        if (gamesData) gamesData->ObjDownGoods(this);
        if (hero && attrs) hero->addExp(attrs[14], false);
        if (g) ++g->nKills;
    }
    isActionDone = 1;
}
