// The challenge screen and the challenge results: locks and attempts, the
// start values, the reward table, the tower record with its equipment rolls,
// and the payout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "objects/GameFixture.h"
#include "objects/XPlayer.h"
#include "screens/UI_EndlessMode.h"
#include "screens/UI_StageClearRandom.h"
#include "world/Games.h"

namespace {

// Seeds the dice so that the next draws of getRand(n) pass `wanted` (first
// matching seed of a fixed search, so every run rolls the same).
void scriptRolls(const std::function<bool(const int*)>& wanted, int n = 100) {
    // The search stops below 60000, within the range of an unsigned short, so the counter cannot
    // wrap round.
    for (unsigned short s = 1; s < 60000; ++s) {
        unsigned short seed[3] = {s, 7, 11};
        seed48(seed);
        // A condition may look at four draws at most.
        int draws[4];
        // Must reduce the draws just as getRand(n) does, or the seed found would give other rolls
        // in the game code.
        for (int& d : draws) d = static_cast<int>(lrand48()) % n;
        if (wanted(draws)) {
            // The trial draws have moved the generator on, so it is seeded again and the code
            // under test receives draws[0] first.
            seed48(seed);
            return;
        }
    }
    // FAIL() returns from this helper alone; the calling test runs on with the failure recorded.
    FAIL() << "no seed gives the rolls";
}

// Puts the challenge screen and the results screen on the same game and display. Tests either
// press codes on the first or set the mode and level on the display and run the second directly.
class Challenge : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        modes = UI_EndlessMode::getInstance(g);
        modes->games = g;
        modes->catdisp = disp;
        result = UI_StageClearRandom::getInstance(g);
        result->games = g;
        result->catdisp = disp;
        // Clears the open flags and best floors, so each test starts with the stage locks closed
        // and no tower record.
        for (StageProgress& p : disp->stageProgress) p = StageProgress{0, 0, 4, 4};
        for (int& b : disp->bestFloor) b = 0;
        g->nTouchDelay = 0;
    }
    void press(int code) {
        // Going back to the first state leaves a touch delay of 8, which would otherwise carry
        // over into the next press.
        g->nTouchDelay = 0;
        modes->doKey(code, GS_UI_ENDLESS_MODE, 0);
    }
    Games* g = nullptr;
    UI_EndlessMode* modes = nullptr;
    UI_StageClearRandom* result = nullptr;
};

// Walks the state machine by its codes: 100 to 102 pick a mode, 201 to 203 a difficulty, 111 steps
// back from the start panel and 204 returns to the mode list.
TEST_F(Challenge, LocksAndAttemptsGateTheModes) {
    modes->initEndlessMode();
    press(100);
    EXPECT_EQ(modes->nState, 0) << "pet challenge locked before stage 8 opens";
    press(102);
    EXPECT_EQ(modes->nState, 0) << "tower locked before stage 24 opens";
    press(101);
    EXPECT_EQ(modes->nState, 3) << "the material challenge is always open";
    EXPECT_EQ(modes->nChallengeMode, 3);

    // With no attempts left the choice is ignored and the state stays at 3; restoring two attempts
    // lets the same code through.
    disp->nChallengeTries3 = 0;
    press(202);
    EXPECT_EQ(modes->nState, 3) << "no attempts left";
    disp->nChallengeTries3 = 2;
    press(202);
    EXPECT_EQ(modes->nState, 5);
    EXPECT_EQ(modes->nDifficulty, 1);
    press(111);
    EXPECT_EQ(modes->nState, 3);
    press(204);
    EXPECT_EQ(modes->nState, 0);
    EXPECT_EQ(g->nTouchDelay, 8);

    disp->stageProgress[8].isNormalOpen = 1;
    disp->stageProgress[24].isNormalOpen = 1;
    press(102);
    EXPECT_EQ(modes->nState, 4);
    // Both counters are emptied, and the tower can still be chosen while the pet challenge stays
    // at its difficulty list.
    disp->nChallengeTries2 = 0;
    disp->nChallengeTries3 = 0;
    press(203);
    EXPECT_EQ(modes->nState, 5) << "the tower has no attempts";
    press(204);
    press(100);
    EXPECT_EQ(modes->nState, 1);
    press(201);
    EXPECT_EQ(modes->nState, 1);
    EXPECT_EQ(disp->nChallengeTries2, 0) << "choosing spends nothing";
}

TEST_F(Challenge, StartSetsTheChallengeEntryValues) {
    // The stage must survive the start, while the mode, set to 1 here, must be reset to 0.
    disp->nCurStage = 17;
    disp->nStageMode = 1;
    modes->nChallengeMode = 3;
    for (int d = 0; d < 3; ++d) {
        modes->nDifficulty = d;
        // Raised again for each difficulty so that the reset to floor 1 is seen each time.
        g->nChallengeFloor = 40;
        modes->enterRandomGame();
        // The map is checked as a range of five, because the start does not settle on a fixed one.
        EXPECT_GE(disp->nEntryMap, 146);
        EXPECT_LE(disp->nEntryMap, 150);
        EXPECT_EQ(disp->nEntryCol, 22);
        EXPECT_EQ(disp->nEntryRow, 15);
        EXPECT_EQ(disp->nEntryDir, 0);
        EXPECT_EQ(disp->nLoadType, 3);
        EXPECT_EQ(disp->nChallengeChoice, 3);
        EXPECT_EQ(disp->nChallengeDifficulty, d);
        const int levels[3] = {20, 60, 120};
        EXPECT_EQ(g->nRandomMonsterLevel, levels[d]);
        EXPECT_EQ(g->nChallengeFloor, 1);
        EXPECT_EQ(disp->nStageMode, 0);
        EXPECT_EQ(disp->nCurStage, 17) << "a challenge leaves the story stage alone";
        EXPECT_EQ(g->nStageTicks, 0);
    }
}

TEST_F(Challenge, RewardTableOfThePetAndMaterialChallenges) {
    // Gives the four opponents different pets, 3 to 6, so a swapped or repeated reward would be
    // noticed.
    for (int k = 0; k < 4; ++k) disp->randomRooms[k].nReward = 3 + k;
    struct Case {
        int mode, difficulty, pets, souls, firstGoods, exp, gold;
    };
    const Case cases[] = {{2, 0, 2, 1, -1, 1000, 1000}, {2, 1, 3, 2, -1, 3000, 3000}, {2, 2, 4, 4, -1, 5000, 5000},
                          {3, 0, 0, -1, 20, 2500, 5000}, {3, 1, 0, -1, 24, 10000, 25000},
                          {3, 2, 0, -1, 28, 25000, 50000}};
    for (const Case& c : cases) {
        // Mode and difficulty are set first because initStageClear works out the rewards from
        // them.
        disp->nChallengeMode = c.mode;
        disp->nChallengeLevel = c.difficulty;
        result->initStageClear();
        EXPECT_EQ(result->nRewardExp, c.exp) << c.mode << "/" << c.difficulty;
        EXPECT_EQ(result->nRewardGold, c.gold);
        EXPECT_EQ(result->isVideoOffered, 1);
        for (int k = 0; k < 4; ++k) {
            // With three pets the slots read 3, 4, 5 and -1, where -1 means no reward. Materials
            // fill all four slots with consecutive numbers, for example 24 to 27.
            EXPECT_EQ(result->challengePets[k], k < c.pets ? 3 + k : -1);
            EXPECT_EQ(result->rewardMaterials[k], c.firstGoods < 0 ? -1 : c.firstGoods + k);
        }
        if (c.mode == 2) EXPECT_EQ(result->nRewardSouls, c.souls);
        if (c.mode == 3) {
            // The amount is rolled, so the test holds it to the range 5 to 9 instead of one value.
            EXPECT_GE(result->nMaterialCount, 5);
            EXPECT_LE(result->nMaterialCount, 9);
        }
    }
    // Outside the table: nothing.
    for (const auto& bad : {std::make_pair(4, 0), std::make_pair(2, 3), std::make_pair(0, 0)}) {
        disp->nChallengeMode = bad.first;
        disp->nChallengeLevel = bad.second;
        result->initStageClear();
        // The cases before this loop left real rewards behind, so -1 also shows that old values
        // are cleared.
        EXPECT_EQ(result->nRewardExp, -1);
        EXPECT_EQ(result->nRewardGold, -1);
        EXPECT_EQ(result->challengePets[0], -1);
    }
}

// At this difficulty three opponents pay out. The numbers 60 and -5 must turn into "no reward"
// before the payout uses them as indexes into petRecords, while pet 2 still earns its two souls.
TEST_F(Challenge, OpponentPetsOutsideTheRecordsPayNothing) {
    disp->randomRooms[0].nReward = 60;
    disp->randomRooms[1].nReward = -5;
    disp->randomRooms[2].nReward = 2;
    disp->nChallengeMode = 2;
    disp->nChallengeLevel = 1;
    result->initStageClear();
    EXPECT_EQ(result->challengePets[0], -1);
    EXPECT_EQ(result->challengePets[1], -1);
    EXPECT_EQ(result->challengePets[2], 2);
    const int souls = disp->petRecords[2].nSouls;
    result->StageClearRewards();
    EXPECT_EQ(disp->petRecords[2].nSouls, souls + 2);
}

TEST_F(Challenge, TowerRecordsAndRollsTheEquipment) {
    disp->nChallengeMode = 1;
    struct Case {
        int difficulty, floor, best, exp, bestAfter;
        bool record;
    };
    // The reward is the floor times 120, 250 or 400 by difficulty, so floor 12 at difficulty 2
    // gives 4800. The floor compared with the record is the last one finished: floor 5 counts as
    // 4. Equalling the record counts as a new one, except at 0, where nothing was finished.
    const Case cases[] = {{0, 5, 4, 600, 4, true}, {0, 5, 4, 600, 4, true}, {0, 1, 0, 120, 0, false},
                          {1, 3, 7, 750, 7, false}, {2, 12, 0, 4800, 11, true}};
    for (const Case& c : cases) {
        disp->nChallengeLevel = c.difficulty;
        disp->bestFloor[c.difficulty] = c.best;
        g->nChallengeFloor = c.floor;
        result->initStageClear();
        EXPECT_EQ(result->nRewardExp, c.exp) << "floor " << c.floor;
        EXPECT_EQ(result->nRewardGold, c.exp);
        EXPECT_EQ(result->isNewRecord, c.record ? 1 : 0);
        EXPECT_EQ(disp->bestFloor[c.difficulty], c.bestAfter);
        EXPECT_EQ(result->isVideoOffered, 0) << "the tower never offers the video";
        if (!c.record) EXPECT_FALSE(result->hasEquipDrop[0] || result->hasEquipDrop[1]);
    }

    // Difficulty 2 on floor 12: chance 4 %; rolls 3 and 4 pay drop 0 only.
    disp->nChallengeLevel = 2;
    // Put back to 0 so that floor 12 sets a record; the cases above expect no equipment without
    // one.
    disp->bestFloor[2] = 0;
    g->nChallengeFloor = 12;
    // 3 is the highest roll that passes a 4 % chance and 4 the lowest that fails, so the pair
    // fixes the edge.
    scriptRolls([](const int* r) { return r[0] == 3 && r[1] == 4; });
    result->initStageClear();
    EXPECT_EQ(result->hasEquipDrop[0], 1);
    EXPECT_EQ(result->hasEquipDrop[1], 0);
    EXPECT_EQ(result->equipDrops[0], 156);
    g->nHeroIndex = 1;
    disp->bestFloor[2] = 0;
    // The reverse pair: the first roll fails and the second passes, which shows that the two drops
    // are rolled separately.
    scriptRolls([](const int* r) { return r[0] >= 4 && r[1] < 4; });
    result->initStageClear();
    EXPECT_EQ(result->hasEquipDrop[0], 0);
    EXPECT_EQ(result->equipDrops[1], 167);
    g->nHeroIndex = 0;
}

// Rolls are made one after another, each needed only when the one before it failed. On floor 99
// the limits are 5, 50 and 80, so rolls of 7 and 30 give rarity 2. On floor 150 they are 20 and
// 80, and failing both still gives 1.
TEST_F(Challenge, RarityRollsByFloor) {
    struct Case {
        int floor;
        std::function<bool(const int*)> rolls;
        int rarity;
    };
    const Case cases[] = {
        {99, [](const int* r) { return r[0] < 5; }, 3},
        {99, [](const int* r) { return r[0] >= 5 && r[1] < 50; }, 2},
        {99, [](const int* r) { return r[0] >= 5 && r[1] >= 50 && r[2] < 80; }, 1},
        {99, [](const int* r) { return r[0] >= 5 && r[1] >= 50 && r[2] >= 80; }, 0},
        {150, [](const int* r) { return r[0] < 20; }, 3},
        {150, [](const int* r) { return r[0] >= 20 && r[1] < 80; }, 2},
        {150, [](const int* r) { return r[0] >= 20 && r[1] >= 80; }, 1},
    };
    for (const Case& c : cases) {
        // Set directly and not through initStageClear, which could use up rolls before the one
        // being checked.
        result->nFloor = c.floor;
        scriptRolls(c.rolls);
        EXPECT_EQ(result->setQulityEndlessMode(), c.rarity) << "floor " << c.floor;
    }
}

// The 25000 gold is doubled, and 99999000 + 50000 ends above the 99999999 at which selling in the
// bag stops. The five diamonds are not doubled, and one attempt is spent.
TEST_F(Challenge, PayoutDoublesAllButTheDiamondsAndHoldsNoGoldCap) {
    disp->nChallengeMode = 3;
    disp->nChallengeLevel = 1;
    result->initStageClear();
    result->isDoubleReward = 1;
    // Read after initStageClear, since the amount differs from roll to roll.
    const int count = result->nMaterialCount;
    XPlayer* hero = g->player;
    auto goodsCount = [hero](int id) {
        // Goods are stored behind the special items, so the id is shifted by their number. A slot
        // out of range gives -1, which the fatal check below catches before the payout.
        const int slot = id + hero->nSpecialItemCount;
        return slot >= 0 && slot < hero->nGoodsSlotCount ? int(hero->goodsSlots[slot][2]) : -1;
    };
    const int goods24 = goodsCount(24);
    ASSERT_GE(goods24, 0);
    disp->nGold = 99999000;
    disp->nDiamond = 10;
    disp->nChallengeTries3 = 2;
    result->StageClearRewards();
    EXPECT_EQ(disp->nGold, 99999000 + 50000);
    EXPECT_EQ(disp->nDiamond, 15);
    EXPECT_EQ(disp->nChallengeTries3, 1);
    EXPECT_EQ(goodsCount(24), goods24 + 2 * count);

    // Pet challenge difficulty 0: two opponents, one soul each, one attempt.
    for (int k = 0; k < 4; ++k) disp->randomRooms[k].nReward = 5 + k;
    disp->nChallengeMode = 2;
    disp->nChallengeLevel = 0;
    disp->nChallengeTries2 = 2;
    result->initStageClear();
    // Pet 7 is the third opponent and difficulty 0 pays two, so its souls must not change. Pet 5
    // gains one soul and not two, so the doubling set for the first payout must have no effect
    // here.
    const int s5 = disp->petRecords[5].nSouls, s7 = disp->petRecords[7].nSouls;
    result->StageClearRewards();
    EXPECT_EQ(disp->petRecords[5].nSouls, s5 + 1);
    EXPECT_EQ(disp->petRecords[7].nSouls, s7);
    EXPECT_EQ(disp->nChallengeTries2, 1);
}

TEST_F(Challenge, EightDigitAmountsKeepEveryDigit) {
    disp->nChallengeMode = 1;
    disp->nChallengeLevel = 2;
    // A record far above floor 25000 keeps this run from setting a new one. The gold is 25000
    // times 400, which is 10000000, the smallest amount with eight digits.
    disp->bestFloor[2] = 100000;
    g->nChallengeFloor = 25000;
    result->initStageClear();
    EXPECT_EQ(result->goldDigits, "10000000");
    EXPECT_EQ(result->nGoldDigits, 8);
}

}  // namespace
