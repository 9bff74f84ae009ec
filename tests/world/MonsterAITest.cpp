// Monster and pet decisions on an open map.
#include <gtest/gtest.h>

#include <cstring>

#include "UpdateFixture.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "world/FindRound.h"

// Places a hero, monsters or a pet on a grid map, sets their state bytes, calls a decision method
// of share and reads the bytes back. The tests follow a decision from aiMove (sight, fight, pet)
// through AttackMode, which picks an entry of behaviours, to attacking and ExeAttackMode, which
// turn an entry or a queued record into state bytes. Movement tests cover boxed-in monsters, stuck
// checks and path finding. Throughout, state 10 is the current action, 31 the AI mode, 40 the
// cool-down and 61 the mark of the chosen attack. Entries given to a monster belong to the
// fixture, which frees them in TearDown.
class MonsterAI : public UpdateFixture {
protected:
    // An attack-list entry: kind, distance, alignment, chance, priority, then byte 6 as its mark.
    int8_t* entry(int kind, int distance, int align, int chance, int priority, int mark) {
        auto* e = new int8_t[32]();
        e[0] = static_cast<int8_t>(kind);
        e[1] = static_cast<int8_t>(distance);
        e[2] = static_cast<int8_t>(align);
        e[3] = static_cast<int8_t>(chance);
        e[4] = static_cast<int8_t>(priority);
        // Byte 5 is the cool-down that ends up in state 40 when the entry is used.
        e[5] = 3;
        e[6] = static_cast<int8_t>(mark);
        return e;
    }
    // The array must have exactly the list's length, because GTW::arrayCount is what tells its
    // size later. Call this once per monster: a second call would lose the first array.
    void giveEntries(XObj* m, std::initializer_list<int8_t*> list) {
        m->behaviours = new int8_t*[list.size()];
        int i = 0;
        for (int8_t* e : list) m->behaviours[i++] = e;
        entries.push_back(m);
    }
    void TearDown() override {
        // The monsters are still read here, so this comes before the base teardown. Clearing the
        // pointer keeps the freed array from being used again.
        for (XObj* m : entries) {
            for (int i = 0; i < GTW::arrayCount(m->behaviours); ++i) delete[] m->behaviours[i];
            delete[] m->behaviours;
            m->behaviours = nullptr;
        }
        UpdateFixture::TearDown();
    }
    std::vector<XObj*> entries;
};

TEST_F(MonsterAI, SightStartsTheApproachOrTheFight) {
    // Mode 0 reacts up to and including the sight distance, while mode 1 needs the hero to be
    // strictly nearer: at sight 5, distance 5 is enough for mode 0 but mode 1 needs 4.
    struct Case {
        int mode, sight, distance;
        bool reacts;
    } cases[] = {{0, 5, 5, true}, {0, 5, 6, false}, {1, 5, 5, false}, {1, 5, 4, true}};
    for (const Case& c : cases) {
        heroAt(10, 5);
        XObj* m = actor(2, 10 - c.distance, 5);
        m->state[31] = static_cast<int8_t>(c.mode);
        m->state[74] = static_cast<int8_t>(c.sight);
        share.aiMove(m, 0, 0, 2);
        // Modes 2 and above mean that the monster has noticed the hero.
        EXPECT_EQ(m->state[31] >= 2, c.reacts) << "mode " << c.mode << " at " << c.distance;
    }
}

TEST_F(MonsterAI, FighterOutOfSightRestartsAtOnce) {
    heroAt(15, 5);
    XObj* m = actor(2, 5, 5);
    m->state[31] = 3;
    // The hero is 10 columns away and sight is 4, so the fight is given up on this very call.
    m->state[74] = 4;
    m->state[26] = 9;
    m->enterState(1);
    share.aiMove(m, 1, 0, 2);
    EXPECT_EQ(m->state[31], 0);
    EXPECT_EQ(m->state[10], 0);
    // The restart copies state 26 into state 41.
    EXPECT_EQ(m->state[41], 9);
    // The variant selects the mode that a restart returns to: 0 for variant 0 and 1 for variant 1.
    m->nAiVariant = 1;
    m->state[31] = 3;
    share.aiMove(m, 1, 0, 2);
    EXPECT_EQ(m->state[31], 1);
}

TEST_F(MonsterAI, AttackChoiceByRulesPriorityAndTies) {
    struct Case {
        const char* what;
        int8_t* a;
        int8_t* b;
        int expectMark;   // state 61 after the choice; 0 = walked instead
    };
    XPlayer* h = heroAt(10, 5);
    (void)h;
    // The hero stands 2 cells from the monster, so distance 3 passes and distance 1 does not. A
    // chance of 100 takes luck out of the choice. In the rows about a failing rule the first entry
    // has priority 9 against 1, so mark 12 can win only if the first entry was ruled out.
    Case cases[] = {
        {"equal priority: the earlier", entry(5, 3, 0, 100, 4, 11), entry(6, 3, 0, 100, 4, 12), 11},
        {"higher priority wins", entry(5, 3, 0, 100, 4, 11), entry(6, 3, 0, 100, 5, 12), 12},
        {"negative alignment never passes", entry(1, 3, -1, 100, 9, 11), entry(6, 3, 0, 100, 1, 12), 12},
        {"zero alignment ignores the hero's line", entry(1, 3, 0, 100, 9, 11), entry(6, 3, 0, 100, 1, 12), 11},
        {"out of distance", entry(5, 1, 0, 100, 9, 11), entry(6, 3, 0, 100, 1, 12), 12},
        {"kind 3 needs a wounded monster", entry(3, 3, 0, 100, 9, 11), entry(6, 3, 0, 100, 1, 12), 12},
        {"kind 9 never passes", entry(9, 3, 0, 100, 9, 11), entry(6, 3, 0, 100, 1, 12), 12},
    };
    for (const Case& c : cases) {
        XObj* m = actor(2, 8, 5);
        m->state[27] = 5;
        // The monster takes over both entries of the row, so TearDown frees them through it.
        giveEntries(m, {c.a, c.b});
        share.AttackMode(m, 0, 2);
        EXPECT_EQ(m->state[61], c.expectMark) << c.what;
    }
}

TEST_F(MonsterAI, AlignedKindOneReloadsItsOwnCooldown) {
    heroAt(10, 5);
    XObj* m = actor(2, 8, 7);
    m->attrs[1] = static_cast<int16_t>(px(5) + 25);   // 25 pixels off the hero's row
    giveEntries(m, {entry(1, 9, 1, 100, 9, 11)});
    // Element 1 is the reload value and element 0 the running timer. Using the entry copies 40
    // from one to the other, as checked below.
    m->behaviourTimers[0][1] = 40;
    share.AttackMode(m, 0, 4);
    EXPECT_EQ(m->state[61], 0) << "not within 20 pixels on either axis";
    // Exactly 20 pixels still counts as aligned, while the 25 before did not.
    m->attrs[1] = static_cast<int16_t>(px(5) + 20);
    share.AttackMode(m, 0, 4);
    EXPECT_EQ(m->state[61], 11);
    EXPECT_EQ(m->behaviourTimers[0][0], 40);
    // The mark, the shared cool-down and the action are cleared, so the entry's own timer of 40 is
    // the only thing left that can hold the attack back.
    m->state[61] = 0;
    m->state[40] = 0;
    m->enterState(0);
    share.AttackMode(m, 0, 4);
    EXPECT_EQ(m->state[61], 0) << "its own cool-down holds it";
}

TEST_F(MonsterAI, WoundedEntriesWithoutMaxHpDoNotDivideByZero) {
    heroAt(10, 5);
    XObj* m = actor(2, 8, 5);
    // Both HP values are 0, so working out the remaining share directly would divide by zero. The
    // entry must still pass and leave its mark 11.
    m->stats[0] = m->stats[1] = 0;
    giveEntries(m, {entry(8, 3, 0, 100, 9, 11)});
    share.AttackMode(m, 0, 2);
    EXPECT_EQ(m->state[61], 11);
}

TEST_F(MonsterAI, AttackRecordsLandInTheStateBytes) {
    heroAt(10, 5);
    struct Case {
        int kind, action, cooldown;
        bool queued;
    } cases[] = {{0, 0, 7, false}, {1, 13, 7, false}, {2, 99, 7, false}, {4, 98, 7, false}, {3, 97, 7, false},
                 {5, 111, 7, false}};
    for (const Case& c : cases) {
        XObj* m = actor(2, 8, 5);
        auto* r = new int8_t[29];
        // Each byte holds its own index plus 30, so a value found in the state bytes tells which
        // record byte it came from. Bytes 0 and 1 are then replaced by the kind and the cool-down.
        for (int i = 0; i < 29; ++i) r[i] = static_cast<int8_t>(i + 30);
        r[0] = static_cast<int8_t>(c.kind);
        r[1] = 7;
        m->vecAttackModes->addElement(r);
        share.ExeAttackMode(m);
        // The record does not map in one run: bytes 2 to 14 go to states 61 to 73, 15 to 18 to 76
        // to 79, and 19 to 23 to 81 to 85. State 74, the sight distance, lies in a gap and must
        // not be written by an attack.
        for (int i = 2; i <= 14; ++i) EXPECT_EQ(m->state[59 + i], i + 30) << i;
        for (int i = 15; i <= 18; ++i) EXPECT_EQ(m->state[61 + i], i + 30) << i;
        for (int i = 19; i <= 23; ++i) EXPECT_EQ(m->state[62 + i], i + 30) << i;
        EXPECT_EQ(m->state[80], 24 + 30);
        EXPECT_EQ(m->state[86], 27 + 30);
        EXPECT_EQ(m->state[87], 28 + 30);
        EXPECT_EQ(m->state[10], c.action) << "kind " << c.kind;
        EXPECT_EQ(m->state[40], c.cooldown) << "kind " << c.kind;
        // A started record leaves the queue, so it cannot run twice.
        EXPECT_EQ(m->vecAttackModes->size(), 0);
    }
}

TEST_F(MonsterAI, SummonWaitsWhileAHelperStandsAndPrisonWhileTheHeroIsHeld) {
    XPlayer* h = heroAt(10, 5);
    XObj* helper = actor(2, 3, 3, 6);
    helper->state[7] = 2;
    game.vecNpcs->addElement(helper);
    XObj* m = actor(2, 8, 5);
    // Kind 3 with cool-down 7; the remaining bytes are zero.
    m->vecAttackModes->addElement(new int8_t[29]{3, 7});
    share.ExeAttackMode(m);
    EXPECT_EQ(m->vecAttackModes->size(), 1);
    EXPECT_EQ(m->state[10], 0);
    // The summon was kept in the queue while the helper's state 7 was 2. Once that is 0, the same
    // record starts with action 97.
    helper->state[7] = 0;
    share.ExeAttackMode(m);
    EXPECT_EQ(m->state[10], 97);

    h->isPrisoned = 1;
    XObj* jailer = actor(2, 8, 6);
    // Kind 5 behaves differently from the summon: with the hero already held, the record is
    // dropped instead of waiting, and no cool-down is charged.
    jailer->vecAttackModes->addElement(new int8_t[29]{5, 7});
    share.ExeAttackMode(jailer);
    EXPECT_EQ(jailer->state[10], 0);
    EXPECT_EQ(jailer->state[40], 0);
    EXPECT_EQ(jailer->vecAttackModes->size(), 0);
    share.ExeAttackMode(jailer);   // an empty queue starts nothing
    EXPECT_EQ(jailer->state[10], 0);
}

TEST_F(MonsterAI, EntryBytesMapIntoTheRecord) {
    heroAt(10, 5);
    XObj* m = actor(2, 8, 5);
    auto* e = new int8_t[32];
    for (int i = 0; i < 32; ++i) e[i] = static_cast<int8_t>(i + 40);
    e[0] = 1;
    giveEntries(m, {e});
    // Called directly with entry index 0, so none of AttackMode's choosing rules come into play.
    share.attacking(m, 0);
    // Record byte 2 = entry 6 ... byte 7 = entry 11, byte 8 = entry 2, byte 9 = entry 12.
    EXPECT_EQ(m->state[61], 46);
    // State 59 + n takes record byte n in this range: state 66 is record byte 7, filled from entry
    // byte 11, and 40 + 11 = 51.
    EXPECT_EQ(m->state[66], 51);
    EXPECT_EQ(m->state[67], 42);
    EXPECT_EQ(m->state[68], 52);
    EXPECT_EQ(m->state[40], 45);   // cool-down: entry byte 5
    EXPECT_EQ(m->state[87], 71);   // record byte 28 = entry 31
}

TEST_F(MonsterAI, BoxedInStaysIdleAndOneWayOutDashes) {
    content::MapFile map = latticeMap(20, 12, kCell);
    // Closes the 5 by 5 block around the monster and leaves only its own cell (5, 5) open.
    for (int r = 3; r <= 7; ++r)
        for (int c = 3; c <= 7; ++c)
            if (!(c == 5 && r == 5)) map.cell(c, r) = map.cellWord(2, 0, 0, 0);
    load(map);
    heroAt(15, 10);
    XObj* m = actor(2, 5, 5);
    m->state[24] = 20;
    share.movingToSomeWhere(m, 0, 0);
    EXPECT_EQ(m->state[10], 0);
    int dir = -1;
    EXPECT_EQ(share.getNewMoveDir(m, &dir), 0);

    // Opens two cells to the right, a corridor in direction 1. The edits change only the map
    // description, so the map is loaded again before the monster is asked.
    map.cell(6, 5) = map.cellWord(1, 0, 0, 0);
    map.cell(7, 5) = map.cellWord(1, 0, 0, 0);
    load(map);
    share.movingToSomeWhere(m, 0, 0);
    EXPECT_EQ(m->state[10], 112);
    EXPECT_EQ(m->nDashDir, 1);
}

TEST_F(MonsterAI, TenStuckChecksRestartTheAi) {
    heroAt(15, 10);
    XObj* m = actor(2, 5, 5);
    m->state[31] = 3;
    share.MoveException(m);   // remembers the cell
    // The first call only stores the cell. Nine more on the same cell raise the counter in state
    // 35 to 9, and the tenth resets both the counter and the AI mode.
    for (int i = 0; i < 9; ++i) share.MoveException(m);
    EXPECT_EQ(m->state[35], 9);
    EXPECT_EQ(m->state[31], 3);
    share.MoveException(m);
    EXPECT_EQ(m->state[35], 0);
    EXPECT_EQ(m->state[31], 0);
}

TEST_F(MonsterAI, PetBands) {
    XPlayer* h = heroAt(2, 2);
    XObj* pet = actor(47, 19, 11, 1);
    game.pet = reinterpret_cast<XPet*>(pet);
    // The distance adds columns and rows: (19 - 2) + (11 - 2) = 26.
    share.aiMove(pet, 0, 0, 47);   // 26 cells away: walks toward the hero
    EXPECT_EQ(pet->state[10], 1);
    // The walk goes along one axis at a time, so the target cell need only share the hero's column
    // or row.
    EXPECT_TRUE(pet->state[29] == h->state[0] || pet->state[30] == h->state[1]);

    XObj* mob = actor(2, 4, 3);
    game.vecNpcs->addElement(mob);
    pet->enterState(0);
    pet->moveTo(px(3), px(3));
    share.aiMove(pet, 0, 0, 47);   // within 2 of a live monster: strikes
    // Either of two strike actions may be chosen, and both set the cool-down to 4.
    EXPECT_TRUE(pet->state[10] == 94 || pet->state[10] == 95);
    EXPECT_EQ(pet->state[40], 4);

    // The strike's cool-down and action are cleared so that they do not hold back the next
    // decision.
    pet->state[40] = 0;
    pet->enterState(0);
    pet->moveTo(px(2), px(8));     // 6 from the hero, 6 from the monster: heads for it
    share.aiMove(pet, 0, 0, 47);
    EXPECT_EQ(pet->state[10], 1);
    EXPECT_EQ(share.pPetTarget, mob);
    // The test's actor must not remain the game's pet when teardown runs.
    game.pet = nullptr;
}

TEST_F(MonsterAI, PathMoveGoesAroundAWallAndKeepsTheWall) {
    content::MapFile map = latticeMap(20, 12, kCell);
    // The wall fills column 8 from row 1 to row 8 of 12, so a path from column 5 to column 11 has
    // to pass through row 0 or below row 8.
    for (int r = 1; r <= 8; ++r) map.cell(8, r) = map.cellWord(2, 0, 0, 0);
    load(map);
    game.findRound = new FindRound(&game, 0, 0, 0, 0, game.dirVectors, 20, 12);
    // The finder takes its blocked cells from the loaded grid, so this has to come after load().
    game.findRound->setMapInit(game.cells);
    XPlayer* h = heroAt(8, 2);   // the hero stands in the wall: its cell stays closed afterwards
    (void)h;
    XObj* m = actor(2, 5, 4);
    share.aiAutoMove(m, 11, 4);
    ASSERT_GT(m->vecPath->size(), 0);
    auto* last = static_cast<int16_t*>(m->vecPath->lastElement());
    EXPECT_EQ(last[0], 11);
    for (int i = 0; i < m->vecPath->size(); ++i) {
        auto* p = static_cast<int16_t*>(m->vecPath->elementAt(i));
        EXPECT_FALSE(p[0] == 8 && p[1] >= 1 && p[1] <= 8) << p[0] << "," << p[1];
    }
    EXPECT_EQ(m->state[10], 1);
    // The search must leave the hero's cell as blocked as the wall made it, or later paths could
    // lead through the wall there.
    EXPECT_TRUE(game.findRound->isBlocked(8, 2));
    // The finder was created by this test, so it is freed here, and the null keeps the game from
    // using it afterwards.
    delete game.findRound;
    game.findRound = nullptr;
}
