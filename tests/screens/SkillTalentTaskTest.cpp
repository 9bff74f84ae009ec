// Skills (values, the level gate, the top level, quick slots in threes),
// talents (prices, the top) and tasks (chains to their ends, daily steps).
#include "screens/GrowthFixture.h"
#include "screens/UI_Skill.h"
#include "screens/UI_Talent.h"
#include "screens/UI_Task.h"

namespace {

// The growth screens are driven by key codes through doKey, and the results are read back from the
// hero's and the canvas's records. Skill rows come in blocks of 17 per hero, so skill i of the
// current hero is row 17 * nHeroIndex + i, both in the skill table and in hero->skills. Expected
// skill values are computed from table cells, while talent and task prices are written out as
// numbers.
class SkillScreen : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        ui = UI_Skill::getInstance(game.get());
        ui->initSkill();
        // attrs[27] is the hero's level, which the level-up button compares with column 2 of the
        // skill table.
        hero->attrs[27] = 50;
    }
    // The pointer goes into the hero's own data, so writing through it changes the skill. Field 1
    // is the level and field 6 marks a skill set in a quick slot.
    int16_t* record(int row) { return hero->skills[row]; }
    int col(int row, int c) { return tableInt(canvas->vecSkill, row, c); }
    UI_Skill* ui = nullptr;
};

TEST_F(SkillScreen, ValuesByLevel) {
    // Passive 14 (rage) leaves the attack alone.
    const int active = 17 * game->nHeroIndex + 2, passive = 17 * game->nHeroIndex + 14;
    hero->attrs[7] = 333;
    const int attack = game->CalculationFormula(0, hero);
    // With an attack of 0 every active value would be 0 at any level and the table below would
    // prove nothing.
    ASSERT_GT(attack, 0);
    struct Case {
        int level, current, next, passiveNow, passiveNext, gold;
    };
    // An active skill gives column 30 percent of the attack at level 1 and column 43 more for each
    // level after it: with 120 and 10, level 3 gives 140 percent and the next level 150. A passive
    // has no base and gives its level times column 43. Level 0 has no current value, and level 10
    // has no next one, which reads as -1.
    const Case cases[] = {
        {0, 0, attack * col(active, 30) / 100, 0, col(passive, 43), col(active, 5)},
        {3, attack * (col(active, 30) + 2 * col(active, 43)) / 100, attack * (col(active, 30) + 3 * col(active, 43)) / 100,
         3 * col(passive, 43), 4 * col(passive, 43), col(active, 5)},
        {10, attack * (col(active, 30) + 9 * col(active, 43)) / 100, -1, 10 * col(passive, 43), -1, -1},
    };
    for (const Case& c : cases) {
        record(active)[1] = record(passive)[1] = static_cast<int16_t>(c.level);
        EXPECT_EQ(ui->getSkillCurrentAttak(active), c.current) << "level " << c.level;
        EXPECT_EQ(ui->getSkillNextAttack(active), c.next) << "level " << c.level;
        EXPECT_EQ(ui->getSkillCurrentPassiveAttak(passive), c.passiveNow) << "level " << c.level;
        EXPECT_EQ(ui->getSkillNextPassiveAttak(passive), c.passiveNext) << "level " << c.level;
        EXPECT_EQ(ui->getNextSkillValue(active), c.gold) << "level " << c.level;
        // The diamond price is the same from level 0 and from level 3; it does not shrink with the
        // levels already bought.
        EXPECT_EQ(ui->getMaxSkillValue(active), c.level == 10 ? -1 : col(active, 6));
    }
}

TEST_F(SkillScreen, LevelUpNeedsTheHeroLevelTheTopLevelDoesNot) {
    const int i = 8, row = 17 * game->nHeroIndex + i;
    const int required = col(row, 2);
    // Above 1, so that one level less is a real level and the level 1 set further down is below
    // the gate too.
    ASSERT_GT(required, 1);
    hero->attrs[27] = required - 1;
    canvas->nGold = 100000;
    // Key 301 + i opens the detail of skill i, and 320, 321 and 322 then act on that skill.
    ui->doKey(301 + i, GS_UI_SKILL, 0);
    EXPECT_EQ(ui->isSkillDetail, 1);
    ui->doKey(321, GS_UI_SKILL, 0);
    EXPECT_EQ(record(row)[1], 0);
    EXPECT_EQ(canvas->nGold, 100000);
    // Reaching the required level exactly is enough.
    hero->attrs[27] = required;
    ui->doKey(321, GS_UI_SKILL, 0);
    EXPECT_EQ(record(row)[1], 1);
    EXPECT_EQ(canvas->nGold, 100000 - col(row, 5));
    EXPECT_EQ(canvas->nDailyTaskCount[3], 1);
    // One gold short of the price.
    canvas->nGold = col(row, 5) - 1;
    ui->doKey(321, GS_UI_SKILL, 0);
    EXPECT_EQ(record(row)[1], 1) << "too little gold";

    // The top-level button is pressed with the hero far below the required level and with exactly
    // its price in diamonds; it jumps from level 1 to 10.
    hero->attrs[27] = 1;
    canvas->nDiamond = col(row, 6);
    ui->doKey(322, GS_UI_SKILL, 0);
    EXPECT_EQ(record(row)[1], 10);
    EXPECT_EQ(canvas->nDiamond, 0);
    EXPECT_EQ(ui->nLevelUpGold, -1);
    EXPECT_EQ(ui->nMaxLevelDiamonds, -1);
    // The jump over nine levels counts as one upgrade, and neither refused press was counted.
    EXPECT_EQ(canvas->nDailyTaskCount[3], 2);
}

TEST_F(SkillScreen, QuickSlotsInGroupsOfThree) {
    const int base = 17 * game->nHeroIndex;
    for (int i = 0; i < 10; ++i) record(base + i)[1] = 1;
    // Skills 3 and 5 share the group of skill 4, so setting skill 4 has to clear both marks.
    record(base + 3)[6] = 1;
    record(base + 5)[6] = 1;
    ui->doKey(305, GS_UI_SKILL, 0);   // skill 4
    ui->doKey(320, GS_UI_SKILL, 0);
    EXPECT_EQ(record(base + 3)[6], 0);
    EXPECT_EQ(record(base + 4)[6], 1);
    EXPECT_EQ(record(base + 5)[6], 0);
    // The slot is the skill number divided by three: skill 4 goes to slot 1 and skill 9 to slot 3.
    // Entry 0 holds the full table row, not the number within the hero's block.
    EXPECT_EQ(hero->quickSlots[1][0], base + 4);
    EXPECT_EQ(hero->quickSlots[1][2], record(base + 4)[2]);
    EXPECT_EQ(hero->quickSlots[1][3], tableInt(canvas->vecCard, base + 4, 3));
    EXPECT_EQ(hero->quickSlots[1][5], col(base + 4, 30));
    EXPECT_EQ(ui->isSkillDetail, 0);
    ui->doKey(310, GS_UI_SKILL, 0);   // skill 9, the ultimate
    ui->doKey(320, GS_UI_SKILL, 0);
    EXPECT_EQ(hero->quickSlots[3][0], base + 9);
    // A skill not learned stays out; passives have no slot.
    record(base + 0)[1] = 0;
    record(base + 0)[6] = 0;
    // 99 is a marker that any write to the slot would replace.
    hero->quickSlots[0][0] = 99;
    ui->doKey(301, GS_UI_SKILL, 0);
    ui->doKey(320, GS_UI_SKILL, 0);
    EXPECT_EQ(record(base + 0)[6], 0);
    EXPECT_EQ(hero->quickSlots[0][0], 99);
    // A refused press leaves the detail open, while a successful one closes it.
    EXPECT_EQ(ui->isSkillDetail, 1);
}

class TalentScreen : public GrowthScreens {};

// A talent's next level costs 10000 gold times its present level: nothing at 0, 90000 at 9.
TEST_F(TalentScreen, PricesAndTheTop) {
    UI_Talent* ui = UI_Talent::getInstance(game.get());
    canvas->nGold = 0;
    canvas->nTalentLevel[0] = 0;
    ui->doKey(300, GS_UI_TALENT, 0);
    EXPECT_EQ(canvas->nTalentLevel[0], 1) << "the first level is free";
    canvas->nTalentLevel[1] = 9;
    // One gold short, so neither the level nor the gold may move.
    canvas->nGold = 89999;
    ui->doKey(301, GS_UI_TALENT, 0);
    EXPECT_EQ(canvas->nTalentLevel[1], 9);
    EXPECT_EQ(canvas->nGold, 89999);
    canvas->nGold = 90000;
    ui->doKey(301, GS_UI_TALENT, 0);
    EXPECT_EQ(canvas->nTalentLevel[1], 10);
    EXPECT_EQ(canvas->nGold, 0);
    // More than enough gold, so the refusal can come from the top level alone.
    canvas->nGold = 500000;
    ui->doKey(301, GS_UI_TALENT, 0);
    EXPECT_EQ(canvas->nTalentLevel[1], 10);
    EXPECT_EQ(canvas->nGold, 500000);
    ui->initTalent();
    // initTalent still works out 10 * 10000 for a talent at the top, though doKey no longer sells
    // it.
    EXPECT_EQ(ui->nTalentPrice[1], 100000);
    // Talent 2 is at level 0 and its first level is free, so the lock is all that can hold this
    // press back.
    game->nTouchDelay = 3;
    ui->doKey(302, GS_UI_TALENT, 0);
    EXPECT_EQ(canvas->nTalentLevel[2], 0) << "input waits for the touch lock";
}

class TaskScreen : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        ui = UI_Task::getInstance(game.get());
    }
    UI_Task* ui = nullptr;
};

TEST_F(TaskScreen, ChainsAreClaimedToTheirEnds) {
    for (int k = 0; k < 3; ++k) {
        MainTaskRecord& m = canvas->mainTaskRecords[k];
        m = MainTaskRecord{};
        canvas->nDiamond = 0;
        int claims = 0;
        // The bound of 200 ends the loop with a failed count if a chain never finishes.
        while (!m.isFinished && claims < 200) {
            // The goal is marked as reached by hand for every step, so the test walks the chain
            // without playing it.
            m.isReached = 1;
            ui->doKey(201 + k, GS_UI_TASK, 0);
            ++claims;
        }
        EXPECT_EQ(claims, UI_Task::nMainTaskLength[k]);
        EXPECT_EQ(m.nSteps, UI_Task::nMainTaskLength[k]);
        // Each step of chain k pays k + 1 diamonds, so chain 2 pays 3 a step.
        EXPECT_EQ(canvas->nDiamond, (k + 1) * UI_Task::nMainTaskLength[k]);
        ui->doKey(201 + k, GS_UI_TASK, 0);
        EXPECT_EQ(canvas->nDiamond, (k + 1) * UI_Task::nMainTaskLength[k]) << "a finished chain pays no more";
    }
}

TEST_F(TaskScreen, ChainTwoEndsAtLevelNinetyNine) {
    // Step 3 asks for level 20 and step 19 for 99, not the 100 that five levels a step would give.
    MainTaskRecord& m = canvas->mainTaskRecords[2];
    m.nSteps = 19;
    m.isReached = 0;
    EXPECT_EQ(ui->conditionText(0, 2), "Player level reach99");
    hero->attrs[27] = 98;
    ui->initMain();
    EXPECT_EQ(m.isReached, 0);
    for (int level : {99, 100}) {
        // Lowered before each pass, so that level 100 has to raise the flag itself.
        m.isReached = 0;
        hero->attrs[27] = level;
        ui->initMain();
        EXPECT_EQ(m.isReached, 1) << "level " << level;
    }
    m.nSteps = 3;
    EXPECT_EQ(ui->conditionText(0, 2), "Player level reach20");
    canvas->mainTaskRecords[1].nSteps = 31;
    EXPECT_EQ(ui->conditionText(0, 1), "Have pet number");
}

TEST_F(TaskScreen, ADailyTaskThroughBothSteps) {
    game->resetDailyTask();
    canvas->nGold = 99999999;
    canvas->nDiamond = 0;
    canvas->nDailyTaskCount[1] = 1;   // an equipment refine
    // initDaily is what turns the counts into isDone; raising a count alone does not make the task
    // claimable.
    ui->initDaily();
    DailyTaskRecord& d = canvas->dailyTaskRecords[1];
    ASSERT_EQ(d.isDone, 1);
    ui->doKey(302, GS_UI_TASK, 0);
    EXPECT_EQ(canvas->nGold, 99999999 + 1000) << "not held to the gold cap";
    EXPECT_EQ(canvas->dailyTaskCounters[1], 1);
    EXPECT_EQ(d.isDone, 0);
    // Collecting the first step moves the record on to the second, with its own reward, paid in
    // diamonds instead of gold.
    EXPECT_EQ(d.nReward, 5);
    EXPECT_EQ(ui->conditionText(1, 1), "combine an item");
    ui->doKey(302, GS_UI_TASK, 0);   // not done yet: the go button opens crafting
    EXPECT_EQ(game->getStatus(), GS_UI_COMBINING);
    EXPECT_EQ(canvas->nShortcutReturnStatus, GS_UI_TASK);
    // The second step watches another count, 4, where the first one watched 1.
    canvas->nDailyTaskCount[4] = 1;
    ui->initDaily();
    ASSERT_EQ(d.isDone, 1);
    ui->doKey(302, GS_UI_TASK, 0);
    EXPECT_EQ(canvas->nDiamond, 5);
    EXPECT_EQ(d.isCollected, 1);
    // The last step does not move the counter on; isCollected marks the end.
    EXPECT_EQ(canvas->dailyTaskCounters[1], 1);
    ui->doKey(302, GS_UI_TASK, 0);
    EXPECT_EQ(canvas->nDiamond, 5) << "collected";
}

TEST_F(TaskScreen, ChainZeroGoesToItsStageOnlyWhenOpen) {
    MainTaskRecord& m = canvas->mainTaskRecords[0];
    m = MainTaskRecord{};
    // Step 5 of chain 0 leads to stage 5. The goal is not reached, so the key travels there
    // instead of claiming.
    m.nSteps = 5;
    canvas->stageProgress[5].isNormalOpen = 0;
    const int status = game->getStatus();
    ui->doKey(201, GS_UI_TASK, 0);
    EXPECT_EQ(game->getStatus(), status);
    canvas->stageProgress[5].isNormalOpen = 1;
    ui->doKey(201, GS_UI_TASK, 0);
    EXPECT_EQ(game->getStatus(), GS_UI_SELECT_STAGE);
    EXPECT_EQ(canvas->nShortcutReturnStatus, GS_UI_TASK);
}

}  // namespace
