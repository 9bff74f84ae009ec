// The staged load of a new game, a saved slot and a map change: 51 ticks
// behind the rotating loading picture, ending in CANVAS_GAME.
#include "GameFixture.h"

#include "canvas/GameText.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"
#include "world/Weather.h"

namespace {

// Counts the ticks of each kind of load and checks what the game holds when it ends: startLoad(1)
// begins a new game, 2 reads a saved slot and 3 changes the map. The step starts at 0 and grows by
// 2 a tick, so tick n works on step 2(n - 1): step 50 falls on tick 26, step 60 on tick 31 and
// step 100 on tick 51. The fields a load reads, such as the hero choice, the slot or the entry
// cell, are set before startLoad.
class StagedLoad : public GameFixture {};

TEST_F(StagedLoad, NewGameReachesTheGameOnTick51OnTheFirstMap) {
    toMenu();
    disp->nHeroChoice = 1;
    startLoad(1);
    EXPECT_EQ(ticksOfLoad(), 51);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(disp->nLoadType, 0);
    EXPECT_EQ(disp->nLoadStep, 2) << "step 100 sets 0, the tick then adds 2";
    Games* g = disp->games;
    ASSERT_NE(g->player, nullptr);
    EXPECT_EQ(g->nHeroIndex, 1);
    EXPECT_EQ(g->nCurMap, 3);
    EXPECT_GT(g->vecBuildings->size(), 0);
    EXPECT_GT(g->vecNpcs->size(), 0);
    ASSERT_NE(g->bufferMap, nullptr);
    EXPECT_EQ(g->bufferMap->isBlackScreen, 0);
    EXPECT_EQ(disp->nLoadingPic, -1) << "the loading picture is released";
}
}  // namespace

namespace {

class StagedLoadInGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    }
    // Only starts the load; the caller has to run the ticks. The column and row end up in the
    // player's state[0] and state[1].
    void changeMap(int map, int col, int row) {
        disp->nEntryMap = map;
        disp->nEntryCol = col;
        disp->nEntryRow = row;
        disp->nEntryDir = 0;
        startLoad(3);
    }
    Games* g = nullptr;
};

TEST_F(StagedLoadInGame, MapChangeEntersTheMapAtStep50AndPlaysOnTick51) {
    changeMap(2, 8, 17);
    // These 25 ticks cover steps 0 to 48, so the next one is the first to reach step 50.
    for (int tick = 1; tick <= 25; ++tick) disp->run();
    EXPECT_EQ(g->nCurMap, 3) << "the old map stays up for the first half";
    disp->run();
    EXPECT_EQ(g->nCurMap, 2);
    EXPECT_EQ(g->player->state[0], 8);
    EXPECT_EQ(g->player->state[1], 17);
    int ticks = 26;
    // The bound of 200 ends the loop if the load never finishes, and the tick check below then
    // fails.
    while (disp->nCanvasStatus == CANVAS_LOADING && ticks < 200) {
        disp->run();
        ++ticks;
    }
    EXPECT_EQ(ticks, 51);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(disp->nLoadType, 0);
    EXPECT_EQ(disp->isGoPrompt, 0);
}

TEST_F(StagedLoadInGame, EliteMapChangesMakeUpToThreeHazardsAndNormalOnesNone) {
    disp->nStageMode = 1;
    bool sawSome = false;
    // A single elite load may make no hazard at all, so eight are run and at least one of them has
    // to make some.
    for (int attempt = 0; attempt < 8; ++attempt) {
        changeMap(3, 3, 6);
        EXPECT_EQ(ticksOfLoad(), 51);
        // The count is checked before it is used as an index bound. Three hazards would carry the
        // tags 200, 201 and 202.
        ASSERT_GE(g->nWeatherCount, 0);
        ASSERT_LE(g->nWeatherCount, 3);
        for (int j = 0; j < g->nWeatherCount; ++j) {
            EXPECT_EQ(g->weathers[j]->nTag, 200 + j);
            EXPECT_GE(g->weathers[j]->nType, 10);
            EXPECT_LE(g->weathers[j]->nType, 13);
        }
        sawSome = sawSome || g->nWeatherCount > 0;
    }
    EXPECT_TRUE(sawSome);
    disp->nStageMode = 0;
    changeMap(3, 3, 6);
    ticksOfLoad();
    EXPECT_EQ(g->weathers, nullptr) << "the previous map's hazards are always released";
}

class SavedSlotLoad : public GameFixture {};

// The load gives up at step 60, so the 20 ticks a full load would still need are not run.
TEST_F(SavedSlotLoad, AnUnreadableSlotReturnsToTheSlotPageAtStep60) {
    toMenu();
    disp->nSaveSlot = 2;
    startLoad(2);
    EXPECT_EQ(ticksOfLoad(), 31) << "steps 0-60: the slot is read at step 60";
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    EXPECT_EQ(disp->nSelectPage, 0);
    EXPECT_EQ(disp->nLoadType, 0);
    EXPECT_EQ(disp->games->player, nullptr) << "nothing was started";
}

// A new game is loaded first, so there is a hero to save. It ends on map 3 but the resumed one
// stands on map 2, which shows that the second load really replaced the map.
TEST_F(SavedSlotLoad, ASavedSlotResumesOnTick51) {
    // A game to save first.
    Games* g = (toMenu(), startLoad(1), ticksOfLoad(), disp->games);
    RMSMg* saves = RMSMg::getInstance(g);
    ASSERT_EQ(saves->saveGame(1), 1);
    disp->nCanvasStatus = CANVAS_SELECT_PLAYER;
    disp->nSaveSlot = 0;
    startLoad(2);
    EXPECT_EQ(ticksOfLoad(), 51);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(g->nCurMap, 2);
}

class LoadingPictures : public GameFixture {};

// The first picture and five more calls give six entries, so the index has to wrap from 2 to 0
// once. Removing the picture sets the index to -1, and removing it again leaves it there.
TEST_F(LoadingPictures, RotateThroughTheThreePicturesFromConstruction) {
    // The canvas took the first at construction.
    const int first = disp->nLoadingPic;
    std::vector<int> seen{first};
    for (int i = 0; i < 5; ++i) {
        disp->getLoadingPicture();
        seen.push_back(disp->nLoadingPic);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_NE(disp->imgLoading, nullptr);
    disp->removeLoadingPicture();
    EXPECT_EQ(disp->nLoadingPic, -1);
    disp->removeLoadingPicture();   // nothing left to release
    EXPECT_EQ(disp->nLoadingPic, -1);
}

}  // namespace
