// Counting items, item names, script tasks and the main and daily task checks.
#include <climits>
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "screens/UI_Task.h"
#include "world/CanvasWorldFixture.h"

namespace {

// These tests check item counting, item names and the script, main and daily task rules on a game
// that has just started. SetUp runs newGame() and keeps the resulting player as hero. The tests
// then write player, canvas and task fields directly, call a Games method and read back the count,
// text or flag it leaves. Values build up within a test, so a later expectation often depends on
// what was set several lines before. The last test needs no fixture, since it calls static Games
// functions.
class ItemsTasks : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test uses hero while it
        // is still null.
        ASSERT_EQ(game->newGame(), 1);
        hero = game->player;
    }
    void addToBag(int id) {
        int16_t* rec = new int16_t[21]();
        // Element 0 is the item id; the other 20 shorts stay zero.
        rec[0] = static_cast<int16_t>(id);
        hero->vecBag->addElement(rec);
    }
    XPlayer* hero = nullptr;
};

TEST_F(ItemsTasks, ItemAmountCountsBagAndWornOnce) {
    addToBag(12);
    addToBag(12);
    addToBag(13);
    // Both worn slots hold item 12, yet together they add only one: 2 in the bag + 1 worn = 3.
    // Item 13 would be worn as 14, so its count stays at the single bag record.
    hero->attrs[16] = 13;   // worn: id + 1
    hero->attrs[19] = 13;
    EXPECT_EQ(game->ItemAmount(12, true, true), 3);
    EXPECT_EQ(game->ItemAmount(12, true, false), 2);
    EXPECT_EQ(game->ItemAmount(13, true, true), 1);
    ASSERT_GT(hero->nGoodsSlotCount, 0);
    // With the second argument false, the first is a goods slot index instead of an item id, and
    // element 2 of that slot is the amount.
    hero->goodsSlots[0][2] = 7;
    EXPECT_EQ(game->ItemAmount(0, false, false), 7);
    EXPECT_EQ(game->ItemAmount(hero->nGoodsSlotCount, false, false), 0);   // no such slot
    EXPECT_EQ(game->ItemAmount(-1, false, false), 0);
    EXPECT_EQ(game->getPlayerBagSize(), 4);
}

TEST_F(ItemsTasks, WornEquipment) {
    // Equipment slots also store id + 1, so 41 means item 40, and asking for 41 must not match the
    // raw value.
    hero->equipSlots[2][0] = 41;
    EXPECT_TRUE(game->isHaveEquipMents(40));
    EXPECT_FALSE(game->isHaveEquipMents(41));
    hero->equipSlots[6][0] = 51;   // only the six equipment slots count
    EXPECT_FALSE(game->isHaveEquipMents(50));
}

TEST_F(ItemsTasks, ATaskCompletesOnlyWhenTakenAndCounted) {
    TaskRecord& t = game->taskRecords[4];
    t = TaskRecord{0, 1, 2, 3, 3};
    game->Fin_GameTask(4);
    EXPECT_EQ(t.state, 0);
    // State 1 is a taken task. A count of 2 out of 3 leaves it there, and 3 moves it to state 2.
    t.state = 1;
    t.current = 2;
    game->Fin_GameTask(4);
    EXPECT_EQ(t.state, 1);
    t.current = 3;
    game->Fin_GameTask(4);
    EXPECT_EQ(t.state, 2);
    game->Fin_GameTask(70);   // no such task: nothing
    game->Fin_GameTask(-1);
}

TEST_F(ItemsTasks, ItemNames) {
    std::string name = "Sword/of fire";
    // Only the text before the slash is the name, so this row reads back as "Sword".
    canvas->vecGetSetData(canvas->vecEquip, 0, 0, 0, &name, true);
    EXPECT_EQ(game->getItemName(0, 0), "Sword");
    EXPECT_EQ(game->getItemName(4, 123), "Gold");
    EXPECT_EQ(game->getItemName(8, 0), "");
    EXPECT_EQ(game->getItemName(5, 100000), "");   // no such row
}

TEST_F(ItemsTasks, MainTaskChains) {
    MainTaskRecord* m = canvas->mainTaskRecords;
    m[2].nSteps = 50;
    hero->attrs[27] = 99;
    game->checkMainTask(2);
    EXPECT_EQ(m[2].isReached, 1);   // level 99 whatever the steps
    m[2].isReached = 0;
    // Two steps put the threshold at level 15: 14 is refused and 15 is enough.
    m[2].nSteps = 2;
    hero->attrs[27] = 14;
    game->checkMainTask(2);
    EXPECT_EQ(m[2].isReached, 0);
    hero->attrs[27] = 15;
    game->checkMainTask(2);
    EXPECT_EQ(m[2].isReached, 1);
    // A step count read from a damaged settings file: far out of reach, no overflow.
    m[2].isReached = 0;
    m[2].nSteps = INT_MAX;
    game->checkMainTask(2);
    EXPECT_EQ(m[2].isReached, 0);

    // In chain 0 the step count selects the stage: with 6 steps, a result in stageProgress[6]
    // completes it.
    m[0].nSteps = 6;
    game->checkMainTask(0);
    EXPECT_EQ(m[0].isReached, 0);
    canvas->stageProgress[6].nBestNormal = 1;
    game->checkMainTask(0);
    EXPECT_EQ(m[0].isReached, 1);

    // At 0 steps chain 1 still needs one owned pet, and a pet at index 9 will do.
    m[1].nSteps = 0;
    game->checkMainTask(1);
    EXPECT_EQ(m[1].isReached, 0);
    canvas->petRecords[9].isOwned = 1;
    game->checkMainTask(1);
    EXPECT_EQ(m[1].isReached, 1);
}

TEST_F(ItemsTasks, DailyTasks) {
    game->resetDailyTask();
    EXPECT_EQ(canvas->dailyTaskRecords[4].nReward, 5);
    EXPECT_EQ(canvas->dailyTaskRecords[1].nReward, 1000);
    for (int32_t& c : canvas->nDailyTaskCount) c = 0;
    game->checkDailyTask(0);
    EXPECT_EQ(canvas->dailyTaskRecords[0].isDone, 0);   // the day's counter is 0

    canvas->dailyTaskCounters[1] = 1;   // slot 1 shows its second variant
    // The second variant of slot 1 watches counter 4 and pays 5, where the first variant paid
    // 1000.
    canvas->nDailyTaskCount[4] = 1;
    game->checkDailyTask(1);
    EXPECT_EQ(canvas->dailyTaskRecords[1].isDone, 1);
    EXPECT_EQ(canvas->dailyTaskRecords[1].nReward, 5);
    EXPECT_EQ(canvas->dailyTaskRecords[1].nVariant, 1);

    canvas->nDailyTaskCount[2] = 1;
    game->checkDailyTask(9);   // any other slot is slot 2
    EXPECT_EQ(canvas->dailyTaskRecords[2].isDone, 1);
    EXPECT_EQ(canvas->dailyTaskRecords[2].nReward, 1000);
}

TEST_F(ItemsTasks, TaskRedDots) {
    game->resetDailyTask();
    for (MainTaskRecord& m : canvas->mainTaskRecords) m.isReached = m.isFinished = 0;
    for (int32_t& c : canvas->nDailyTaskCount) c = 0;
    // These step counts are out of reach for all three main chains, so the first judgement has
    // nothing to show.
    canvas->mainTaskRecords[2].nSteps = 1000;
    canvas->mainTaskRecords[0].nSteps = 199;
    canvas->mainTaskRecords[1].nSteps = 60;
    game->judgeTaskComplete();
    UI_Task* tasks = UI_Task::getInstance(game.get());
    EXPECT_EQ(game->isTaskRedDot, 0);
    canvas->nDailyTaskCount[0] = 1;
    game->judgeTaskComplete();
    EXPECT_EQ(game->isTaskRedDot, 1);
    EXPECT_EQ(tasks->isDailyRed, 1);
    EXPECT_EQ(tasks->isMainRed, 0);
    // A collected reward no longer lights the daily dot, while a main task that is reached but not
    // finished lights its own.
    canvas->dailyTaskRecords[0].isCollected = 1;
    canvas->mainTaskRecords[1].isReached = 1;
    game->judgeTaskComplete();
    EXPECT_EQ(tasks->isDailyRed, 0);
    EXPECT_EQ(tasks->isMainRed, 1);
}

TEST(ItemRules, CountAddAndReplace) {
    EXPECT_EQ(Games::CountAdd(0), 0);
    EXPECT_EQ(Games::CountAdd(-3), 0);
    EXPECT_EQ(Games::CountAdd(1), 1);
    // CountAdd sums 1 to n: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(Games::CountAdd(4), 10);
    EXPECT_EQ(Games::replace("a%b%c", "%", "--"), "a--b--c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // last "a" remains.
    EXPECT_EQ(Games::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Games::replace("abc", "", "x"), "abc");
}

}  // namespace
