// The per-tick update of world objects on an open map: hit reactions,
// status effects, walking, death and revival, and the special states.
#include <gtest/gtest.h>

#include "UpdateFixture.h"
#include "gtw/Vector.h"

namespace {

// Counts the input hand-offs and the resets the update makes.
class Watched : public XObj {
public:
    // The base doKey is not called, so a hand-off is counted and its flag kept without the object
    // acting on it.
    void doKey(int, bool flag, int) override {
        ++keys;
        lastFlag = flag;
    }
    void reset() override {
        ++resets;
        XObj::reset();
    }
    int keys = 0, resets = 0;
    bool lastFlag = false;
};

}  // namespace

class ObjectUpdate : public UpdateFixture {};

TEST_F(ObjectUpdate, KnockKindsMoveAndEndAtTheirFrames) {
    // pixels is the x shift expected over nine ticks; clearedBeforeWrap tells whether the knock
    // has ended by itself by then. Kind 9 shifts 54, an average of 6 a tick, and stays set until
    // the row wraps.
    struct Case {
        int kind, pixels;
        bool clearedBeforeWrap;
    } cases[] = {{1, 8, true},   {2, 48, true}, {3, 48, true},  {4, 3, true},   {5, 0, false}, {6, 144, true},
                 {7, 192, true}, {8, 0, false}, {9, 54, false}, {10, 0, false}, {11, 18, true}, {12, 16, true}};
    for (const Case& c : cases) {
        heroAt(18, 10);
        XObj* m = actor(2, 2, 5);
        m->enterState(8);
        m->nHitEffect = static_cast<int8_t>(c.kind);
        m->nKnockDir = 1;
        const int x0 = m->attrs[0];
        tick(m, kFrames - 1);   // frames 1..9: every tick is a frame tick
        EXPECT_EQ(m->attrs[0] - x0, c.pixels) << "kind " << c.kind;
        EXPECT_EQ(m->nHitEffect == 0, c.clearedBeforeWrap) << "kind " << c.kind;
        if (c.kind == 5) {
            EXPECT_EQ(m->hitMarks[1], 1);
        }
        tick(m);   // wraps: knock and marks cleared, idle
        EXPECT_EQ(m->nHitEffect, 0);
        EXPECT_EQ(m->hitMarks[1], 0);
        EXPECT_EQ(m->state[10], 0) << "kind " << c.kind;
        EXPECT_EQ(m->isActionDone, 1);
    }
}

// The first three ticks of the hurt state step green up by 100 while red stays 255. HP is then put
// below zero, and the next tick must clamp it to 0 and switch to state 5.
TEST_F(ObjectUpdate, HurtTintsByFrameAndDiesWithoutHp) {
    heroAt(18, 10);
    XObj* m = actor(2, 4, 4);
    m->enterState(8);
    const uint8_t greens[] = {0, 100, 200};
    for (uint8_t green : greens) {
        tick(m);
        EXPECT_EQ(m->tintR, 255);
        EXPECT_EQ(m->tintG, green);
    }
    m->stats[0] = -5;
    tick(m);
    EXPECT_EQ(m->stats[0], 0);
    EXPECT_EQ(m->state[10], 5);
    EXPECT_EQ(m->state[48], 7);
    EXPECT_EQ(m->isDying, 1);
}

// The loss is an integer division: 1000 / 50 = 20, but 49 / 50 = 0, so a small maximum loses
// nothing. At 15 HP the loss of 20 is clamped to 0 and starts the death. Counter 61 is no multiple
// of 60, so HP stays.
TEST_F(ObjectUpdate, BleedingTakesAFiftiethEverySixtyTicks) {
    struct Case {
        int maxHp, hp, counter, expectHp;
    } cases[] = {{1000, 1000, 60, 980}, {1000, 1000, 61, 1000}, {49, 49, 120, 49}, {1000, 15, 60, 0}};
    for (const Case& c : cases) {
        XObj* m = actor(2, 4, 4);
        m->stats[1] = c.maxHp;
        m->stats[0] = c.hp;
        m->bonuses[13] = 200;
        game.statusRecord.words[0] = c.counter;
        // run is called directly because tick would first raise the counter, turning 60 into 61.
        m->run(0, 0);
        EXPECT_EQ(m->stats[0], c.expectHp) << c.maxHp << " " << c.counter;
        if (c.expectHp == 0) {
            EXPECT_EQ(m->state[10], 5);
            EXPECT_EQ(m->isDying, 1);
        }
    }
}

// One tick of the actor moves the trail in bossBar[5] towards the HP in bossBar[1]. A gap of 50 or
// 51 closes at once, a gap of 1000 shrinks by 25, and a trail below the HP jumps up to it.
TEST_F(ObjectUpdate, BossBarTrailEasesToTheHp) {
    XPlayer* h = heroAt(10, 10);
    struct Case {
        int trail, hp, after;
    } cases[] = {{1050, 1000, 1000}, {1051, 1000, 1000}, {2000, 1000, 1975}, {900, 1000, 1000}};
    XObj* m = actor(2, 4, 4);
    for (const Case& c : cases) {
        h->bossBar[5] = c.trail;
        h->bossBar[1] = c.hp;
        tick(m);
        EXPECT_EQ(h->bossBar[5], c.after) << c.trail;
    }
}

TEST_F(ObjectUpdate, MeteorRainOfFiveMakesFourProjectilesSixTicksApart) {
    heroAt(10, 10);
    XObj* m = actor(2, 4, 4);
    m->enterState(10);
    m->nMeteorCount = 5;
    m->nMeteorDelay = 3;
    game.statusRecord.words[0] = 1;   // the next tick is even
    // Holds the ticks at which the count changed. It goes from 5 down to 1 and stays there, hence
    // four entries; a delay of 3 shows as gaps of 6 ticks.
    std::vector<int> drops;
    for (int t = 1; t <= 40; ++t) {
        const int before = m->nMeteorCount;
        tick(m);
        if (m->nMeteorCount != before) drops.push_back(t);
    }
    EXPECT_EQ(m->nMeteorCount, 1);
    ASSERT_EQ(drops.size(), 4u);
    for (size_t i = 1; i < drops.size(); ++i) EXPECT_EQ(drops[i] - drops[i - 1], 6);
}

TEST_F(ObjectUpdate, StunnedWalkerStopsBeforeInputAndLifetime) {
    heroAt(10, 10);
    Watched* w = actor<Watched>(2, 4, 4, 1);
    w->enterState(1);
    w->bonuses[9] = 20;
    w->attrs[2] = 3;
    // This tick ends the walk and leaves the update early, so the lifetime in attrs[2] keeps its
    // 3. The next one starts from idle and reaches the countdown.
    tick(w);
    EXPECT_EQ(w->state[10], 0);
    EXPECT_EQ(w->keys, 0);
    EXPECT_EQ(w->attrs[2], 3);
    tick(w);   // idle now: input and lifetime run again (stunned: no input)
    EXPECT_EQ(w->keys, 0);
    EXPECT_EQ(w->attrs[2], 2);
}

TEST_F(ObjectUpdate, LifetimeEndsInAResetAndInputFlagFollowsTheState) {
    heroAt(10, 10);
    Watched* w = actor<Watched>(2, 4, 4, 1);
    w->attrs[2] = 2;
    // HP is lowered first, so that 1000 after the second tick proves the refill.
    w->stats[0] = 10;
    tick(w);
    EXPECT_EQ(w->resets, 0);
    EXPECT_TRUE(w->lastFlag);   // idle hands on the frame tick
    tick(w);
    EXPECT_EQ(w->resets, 1);
    EXPECT_EQ(w->stats[0], 1000);
    EXPECT_EQ(w->keys, 2);
    w->enterState(9);   // cast hold hands on 0
    tick(w);
    EXPECT_FALSE(w->lastFlag);
}

TEST_F(ObjectUpdate, WalkerFollowsItsPathAndArrives) {
    // Kind 0 walks as the hero does, without the joystick.
    heroAt(15, 10);
    XObj* w = actor(0, 2, 2);
    w->nFacing = 0;
    for (int c : {3, 4}) w->vecPath->addElement(new int16_t[2]{static_cast<int16_t>(c), 2});
    w->state[24] = 8;
    w->enterState(1);
    // The walk covers 64 pixels, from column 2 to column 4. The limit of 20 ticks ends the loop if
    // the object never arrives, and the checks below then fail.
    for (int i = 0; i < 20 && w->state[10] == 1; ++i) tick(w);
    EXPECT_EQ(w->state[10], 0);
    EXPECT_EQ(w->vecPath->size(), 0);
    EXPECT_EQ(w->state[0], 4);
    EXPECT_EQ(w->nFacing, 1);
}

TEST_F(ObjectUpdate, MonsterWithoutTargetStopsAndAsksTheAi) {
    heroAt(15, 10);
    XObj* m = actor(2, 4, 4);
    m->state[74] = 3;   // the hero is out of sight: the AI leaves it idle
    m->enterState(1);
    m->state[9] = 5;
    tick(m);
    EXPECT_EQ(m->state[10], 0);
    EXPECT_EQ(m->state[9], 1);   // direction 5 mod 4
}

TEST_F(ObjectUpdate, DeathSlidesThenDropsAndCounts) {
    heroAt(15, 10);
    XObj* m = actor(2, 8, 5);
    // Facing 1 looks towards larger x, so sliding back lowers x, here from 272 to 224. Frames 7 to
    // 9 add nothing, and the kill is counted on the tenth tick, when the row wraps.
    m->nFacing = 1;
    m->attrs[14] = 30;
    m->stats[0] = 0;
    m->enterState(5);
    const int x0 = m->attrs[0];
    tick(m, kFrames - 1);
    EXPECT_EQ(x0 - m->attrs[0], 8 * 6);   // frames 1-6 slide back 8 each
    tick(m);
    EXPECT_EQ(game.nKills, 1);
    EXPECT_EQ(m->isActionDone, 1);
    EXPECT_EQ(m->isDying, 0);
}

TEST_F(ObjectUpdate, RevivalPassesThePoseAndAppearsAgain) {
    heroAt(15, 10);
    for (int rank : {1, 3}) {
        XObj* m = actor(2, 8, 5);
        m->state[27] = static_cast<int8_t>(rank);
        m->state[99] = 2;
        m->isRevivable = 1;
        m->stats[0] = 0;
        m->enterState(5);
        tick(m, kFrames);
        EXPECT_EQ(m->state[10], 104);
        EXPECT_EQ(m->nReviveTimer, 30);
        EXPECT_EQ(m->state[6], 2);   // the pose frame
        // The wait outlasts these 30 ticks; it is the tick after them that leaves state 104 with
        // full HP.
        tick(m, 30);
        EXPECT_EQ(m->state[10], 104);
        tick(m);
        EXPECT_EQ(m->state[10], 96);
        EXPECT_EQ(m->stats[0], 1000);
        EXPECT_EQ(m->isRevivable, rank == 3 ? 0 : 1) << "a boss revives once";
        tick(m, kFrames);
        EXPECT_EQ(m->state[10], 0);
        EXPECT_EQ(m->state[29], -1);
        EXPECT_EQ(m->state[41], 26);
    }
    // The same game served both ranks, so this covers two deaths: one that ends in a revival is
    // not a kill.
    EXPECT_EQ(game.nKills, 0);
}

// Each state plays one row of ten ticks and then hands on: 103, 101, 102, idle.
TEST_F(ObjectUpdate, FlashChainRunsOneTwoThenIdle) {
    heroAt(15, 10);
    XObj* m = actor(2, 8, 5);
    m->nKnockDir = 1;
    m->enterState(103);
    const int x0 = m->attrs[0];
    tick(m, kFrames);
    EXPECT_EQ(m->state[10], 101);
    EXPECT_EQ(m->attrs[0] - x0, 4);   // frame 2 moves 4 on each of its ticks
    tick(m, kFrames);
    EXPECT_EQ(m->state[10], 102);
    tick(m, kFrames);
    EXPECT_EQ(m->state[10], 0);
}

TEST_F(ObjectUpdate, BonePrisonHoldsTheHeroAndDrainsATenth) {
    XPlayer* h = heroAt(5, 5);
    XObj* m = actor(2, 8, 5);
    m->enterState(111);
    tick(m, kFrames);
    EXPECT_EQ(h->isPrisoned, 1);
    EXPECT_EQ(h->nPrisonCooldown, 250);
    EXPECT_EQ(h->nPrisonTick, 30);
    EXPECT_EQ(h->prisonCell[0], 5);
    EXPECT_EQ(m->state[10], 0);

    // Skips 29 ticks of waiting. The drain takes 100 of the 1000 HP and sets the tick back to 30.
    h->nPrisonTick = 1;
    tick(h);
    EXPECT_EQ(h->stats[0], 900);
    EXPECT_EQ(h->nPrisonTick, 30);
    // Protected at the moment of the drain: the tick stays at 0 and the drain stops.
    h->nPrisonTick = 1;
    h->nInvincible = 5;
    tick(h);
    EXPECT_EQ(h->stats[0], 900);
    EXPECT_EQ(h->nPrisonTick, 0);
    h->nInvincible = 0;
    // Longer than one drain period of 30, so a drain that had started again would show in the HP.
    tick(h, 40);
    EXPECT_EQ(h->stats[0], 900);
}

TEST_F(ObjectUpdate, HoldLastFrameStopsTheRowWithoutWrapping) {
    heroAt(15, 10);
    XObj* m = actor(2, 4, 4);
    m->enterState(10);
    game.isHoldLastFrame = 1;
    // Without the hold, 15 ticks would wrap the row and stop at frame 5.
    tick(m, kFrames + 5);
    EXPECT_EQ(m->state[6], kFrames - 1);
    EXPECT_EQ(m->isActionDone, 1);
    game.isHoldLastFrame = 0;
}
