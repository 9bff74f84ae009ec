// Red dots across loads: a new game starts from clear dots, a map change
// keeps the dots the hero already shows (only recomputing some of them).
#include "GameFixture.h"

#include <algorithm>

#include "objects/XPlayer.h"

namespace {

class LoadRedDots : public GameFixture {};

TEST_F(LoadRedDots, NewGameClearsThemAndAMapChangeKeepsThem) {
    toMenu();
    startLoad(1);
    // Up to the tick that runs step 100: the hero exists since step 90.
    while (disp->nCanvasStatus == CANVAS_LOADING && disp->nLoadStep < 100) disp->run();
    Games* g = disp->games;
    ASSERT_NE(g->player, nullptr);
    std::fill(std::begin(g->player->redDots), std::end(g->player->redDots), 1);
    disp->run();
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g->player->redDots[i], 0) << "dot " << i;

    g->player->redDots[0] = 1;   // the menu dot: raised by a level-up
    disp->nEntryMap = 2;
    disp->nEntryCol = 8;
    disp->nEntryRow = 17;
    disp->nEntryDir = 0;
    startLoad(3);
    EXPECT_EQ(ticksOfLoad(), 51);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(g->player->redDots[0], 1) << "a map change does not clear the dots";
}

}  // namespace
