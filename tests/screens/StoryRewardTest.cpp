// The reward of a cleared story stage: grade by time, elite bonus, doubling,
// the gold cap and the opening of the next stage.
#include <gtest/gtest.h>

#include "objects/GameFixture.h"
#include "objects/XPlayer.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"

namespace {

// Checks how a cleared stage is graded, paid and followed by the next one. checkRewards turns the
// stage row, the mode and the elapsed ticks into a grade and reward fields on the clear screen;
// StageClearRewards then pays those fields out, and openNextStage records the grade and opens what
// follows. Both later steps work from what checkRewards left behind, so it has to run first.
class StoryReward : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        clear = UI_StageClear::getInstance(g);
        clear->games = g;
        clear->catdisp = disp;
        // The select screen gets the game too, since the opening test looks at its isUnlockAnim
        // after openNextStage.
        UI_SelectStage::getInstance(g)->games = g;
    }
    void setStage(int row, int exp, int gold) {
        Catdisp::vecGetSetData(disp->vecStage, row, 9, exp, nullptr, true);
        Catdisp::vecGetSetData(disp->vecStage, row, 10, gold, nullptr, true);
    }
    Games* g = nullptr;
    UI_StageClear* clear = nullptr;
};

TEST_F(StoryReward, GradeFollowsTheStageTime) {
    // A lower grade is better. Each pair of neighbours brackets a limit: 2250, 4000 and 5750 are
    // the first ticks of grades 1, 2 and 3.
    const int cases[][2] = {{0, 0}, {2249, 0}, {2250, 1}, {3999, 1}, {4000, 2}, {5749, 2}, {5750, 3}, {90000, 3}};
    for (const auto& k : cases) {
        g->nStageTicks = k[0];
        clear->checkRewards(0);
        EXPECT_EQ(clear->nGrade, k[1]) << k[0] << " ticks";
    }
}

TEST_F(StoryReward, EliteBonusDoublingAndTheGoldCap) {
    setStage(2, 101, 55);
    disp->nStageMode = 1;
    clear->initStageClear();
    clear->checkRewards(2);
    // Elite mode adds a fifth and drops the fraction: 101 becomes 121 (from 121.2) and 55 becomes
    // 66.
    EXPECT_EQ(clear->nRewardExp, 121);
    EXPECT_EQ(clear->nRewardGold, 66);
    EXPECT_EQ(clear->nRewardSouls, 2);
    EXPECT_EQ(clear->goldDigits, "66");
    EXPECT_EQ(clear->nExpDigits, 3);

    const int pet = clear->nRewardPet;
    // The pet is picked by checkRewards, so the test reads it back and checks its range before
    // using it as an index.
    ASSERT_GE(pet, 0);
    ASSERT_LT(pet, 60);
    const int souls = disp->petRecords[pet].nSouls;
    disp->nGold = 1000;
    clear->isDoubleReward = 1;
    clear->StageClearRewards();
    // Doubling happens at payout: 2 * 66 gold, and below it 2 * 2 souls.
    EXPECT_EQ(disp->nGold, 1000 + 132);
    EXPECT_EQ(disp->petRecords[pet].nSouls, souls + 4);

    clear->isDoubleReward = 0;
    // The undoubled 66 would make 100000056, so the balance stops at 99999999.
    disp->nGold = 99999990;
    clear->StageClearRewards();
    EXPECT_EQ(disp->nGold, 99999999);
}

TEST_F(StoryReward, GoldOfTenMillionKeepsEveryDigit) {
    setStage(1, 5, 12345678);
    // Normal mode adds no elite bonus, so the gold reaches the digits unchanged.
    disp->nStageMode = 0;
    clear->checkRewards(1);
    EXPECT_EQ(clear->goldDigits, "12345678");
    EXPECT_EQ(clear->nGoldDigits, 8);
}

TEST_F(StoryReward, FirstClearOpensTheNextStageOnce) {
    disp->nStageMode = 0;
    disp->nCurStage = 0;
    // The 4s lie beyond the worst grade, 3, so a first clear with any grade counts as an
    // improvement.
    for (StageProgress& p : disp->stageProgress) p = StageProgress{0, 0, 4, 4};
    disp->stageProgress[0].isNormalOpen = 1;
    g->nStageTicks = 3000;
    clear->checkRewards(0);
    clear->openNextStage();
    EXPECT_EQ(disp->stageProgress[0].nBestNormal, 1);
    EXPECT_EQ(disp->stageProgress[1].isNormalOpen, 1);
    EXPECT_EQ(g->isResultExtra, 0) << "no retry after the first stage";
    EXPECT_EQ(disp->nStageTimeLeft, -1);

    // Stage 3 again with a worse grade: the better grade stays, stage 4 is open already.
    disp->nCurStage = 3;
    disp->stageProgress[3].nBestNormal = 1;
    disp->stageProgress[4].isNormalOpen = 1;
    // Cleared beforehand so that the check at the end shows that an already open stage starts no
    // new unlock animation.
    UI_SelectStage::getInstance(g)->isUnlockAnim = 0;
    // 5000 ticks give grade 2, worse than the stored 1.
    g->nStageTicks = 5000;
    clear->checkRewards(3);
    clear->openNextStage();
    EXPECT_EQ(disp->stageProgress[3].nBestNormal, 1);
    EXPECT_EQ(g->isResultExtra, 1);
    EXPECT_EQ(UI_SelectStage::getInstance(g)->isUnlockAnim, 0);

    // Elite 10 with normal 11 never cleared leaves elite 11 closed; the last stage opens nothing.
    disp->nStageMode = 1;
    disp->nCurStage = 10;
    clear->openNextStage();
    EXPECT_EQ(disp->stageProgress[11].isEliteOpen, 0);
    disp->nStageMode = 0;
    disp->nCurStage = 79;
    clear->openNextStage();
    EXPECT_EQ(disp->stageProgress[80].isNormalOpen, 0);
}

}  // namespace
