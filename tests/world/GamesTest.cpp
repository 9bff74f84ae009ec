// The running game's lifecycle, status record and per-map state bytes.
#include "gtw/Memory.h"
#include "objects/XPlayer.h"
#include "screens/UI_SelectStage.h"
#include "world/CanvasWorldFixture.h"
#include "world/TableCells.h"

namespace {

using GamesLifecycle = CanvasWorld;

TEST_F(GamesLifecycle, AFreshGameLeavesUntilNewGame) {
    EXPECT_EQ(game->run(0, 0), 1);
    EXPECT_EQ(game->run(0, 0), 1);
    ASSERT_EQ(game->newGame(), 1);
    EXPECT_EQ(game->run(0, 0), 0);
}

TEST_F(GamesLifecycle, NewGameStartValues) {
    canvas->nGold = 5;
    canvas->petRecords[3].nLevel = 9;
    canvas->stageProgress[4].isNormalOpen = 1;
    game->visitedMaps[7] = 1;
    ASSERT_EQ(game->newGame(), 1);

    EXPECT_EQ(game->getSetStatus(STATUS_GAME, 0, false), GS_MAP_START);
    EXPECT_EQ(game->isLeaveGame, 0);
    EXPECT_EQ(canvas->isNoSave, 1);
    for (const TaskRecord& t : game->taskRecords) {
        EXPECT_EQ(t.state, 0);
        EXPECT_EQ(t.current, 0);
    }
    // Kinds, targets and counts from the task table rows named by their field 0.
    const int rows = Catdisp::dataSetRows(canvas->vecTask);
    bool seen[kTaskCount] = {};
    for (int r = 0; r < rows; ++r) {
        const int task = tableInt(canvas->vecTask, r, 0);
        if (task < 0 || task >= kTaskCount || seen[task]) continue;
        seen[task] = true;   // the first row of a task number counts
        EXPECT_EQ(game->taskRecords[task].kind, static_cast<int8_t>(tableInt(canvas->vecTask, r, 1)));
        EXPECT_EQ(game->taskRecords[task].required, static_cast<int8_t>(tableInt(canvas->vecTask, r, 3)));
    }
    EXPECT_EQ(canvas->stageProgress[0].isNormalOpen, 1);
    EXPECT_EQ(canvas->stageProgress[0].isEliteOpen, 1);
    EXPECT_EQ(canvas->stageProgress[4].isNormalOpen, 0);
    EXPECT_EQ(canvas->stageProgress[199].nBestElite, 4);
    for (int i = 0; i < 35; ++i) {
        EXPECT_EQ(canvas->petRecords[i].nLevel, 1) << i;
        EXPECT_EQ(canvas->petRecords[i].nCritLv, 1) << i;
    }
    for (int slot : canvas->nBattlePet) EXPECT_EQ(slot, -1);
    EXPECT_EQ(canvas->mainTaskRecords[2].nValue2, 3);
    EXPECT_EQ(canvas->stageCounters[123], 3);
    EXPECT_EQ(game->visitedMaps[7], 0);
    EXPECT_EQ(game->nCombineLevel, 0);
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->player->isStoryView, 1);
    EXPECT_EQ(game->player->nCycleCounter, 500);
    EXPECT_EQ(UI_SelectStage::getInstance(game.get())->nSelectedStage, 0);
    EXPECT_EQ(canvas->nGold, 5);   // money is not part of a new game's reset
}

// Every map of the index gets its state bytes, all 1, one per script index and a spare.
TEST_F(GamesLifecycle, NewGameSizesTheStateBytesOfEveryMap) {
    ASSERT_EQ(game->newGame(), 1);
    ASSERT_GE(game->mapCount(), 3);
    for (int map = 0; map < game->mapCount(); ++map) {
        const int8_t* states = game->mapStates[map];
        ASSERT_NE(states, nullptr) << map;
        EXPECT_GE(GTW::arrayCount(states), 2) << map;
        for (int i = 0; i < GTW::arrayCount(states); ++i) EXPECT_EQ(states[i], 1);
    }
    // Town 2 of the demo has one further script: indexes 0 and 1, and the spare.
    EXPECT_EQ(GTW::arrayCount(game->mapStates[2]), 3);
}

TEST_F(GamesLifecycle, StatusSlotWritesLeaveTheOtherSlotsAlone) {
    for (int slot = 0; slot < 6; ++slot) game->getSetStatus(slot, 10 + slot, true);
    game->getSetStatus(5, 0x1234, true);
    EXPECT_EQ(game->getSetStatus(5, 0, false), 0x1234);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(game->getSetStatus(slot, 0, false), 10 + slot) << slot;
    game->getSetStatus(0, 0x1FF, true);   // only the low 8 bits
    EXPECT_EQ(game->getSetStatus(0, 0, false), 0xFF);
    EXPECT_EQ(game->getSetStatus(1, 0, false), 11);
    game->getSetStatus(4, 0x12345, true);   // only the low 16 bits
    EXPECT_EQ(game->getSetStatus(4, 0, false), 0x2345);
    EXPECT_EQ(game->getSetStatus(5, 0, false), 0x1234);
}

TEST_F(GamesLifecycle, StateBytesOfTheCurrentMapAndTheirBounds) {
    game->setMapStates(2, 3);
    game->getSetStatus(STATUS_MAP, 2, true);
    EXPECT_EQ(game->getSetNPCStatus(-1, 1, -5, true), 0);
    EXPECT_EQ(game->getSetNPCStatus(2, 1, 0, false), -5);
    EXPECT_EQ(game->getSetNPCStatus(2, 3, 0, false), 7);    // index equal to the length
    EXPECT_EQ(game->getSetNPCStatus(2, -1, 0, false), 7);
    EXPECT_EQ(game->getSetNPCStatus(1, 0, 0, false), 7);    // no state bytes
    EXPECT_EQ(game->getSetNPCStatus(1, 0, 4, true), 7);
    EXPECT_EQ(game->mapStates[1], nullptr);
    EXPECT_EQ(game->getSetNPCStatus(999, 0, 0, false), 7);  // no such map
}

TEST_F(GamesLifecycle, RandomNumbersInRange) {
    EXPECT_EQ(Games::getRand(0), 0);
    for (int i = 0; i < 200; ++i) {
        const int r = Games::getRand(5);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 5);
    }
}

}  // namespace
