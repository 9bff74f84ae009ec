// The staged load of a new game, a saved slot and a map change: 51 ticks
// behind the rotating loading picture, ending in CANVAS_GAME.
#include "GameFixture.h"

#include "canvas/GameText.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"

namespace {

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
