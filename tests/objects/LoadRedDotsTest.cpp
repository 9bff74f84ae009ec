// Red dots across loads: a new game starts from clear dots, a map change
// keeps the dots the hero already shows (only recomputing some of them).
#include "GameFixture.h"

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
    XPlayer* p = g->player;
    // The status and store dots are raised only by a level-up: no map entry recomputes them.
    p->hasRedStatus = p->hasRedStore = 1;
    disp->run();
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(p->hasRedStatus, 0);
    EXPECT_EQ(p->hasRedStore, 0);

    p->hasRedStatus = 1;
    disp->nEntryMap = 2;
    disp->nEntryCol = 8;
    disp->nEntryRow = 17;
    disp->nEntryDir = 0;
    startLoad(3);
    EXPECT_EQ(ticksOfLoad(), 51);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(p->hasRedStatus, 1) << "a map change does not clear the dots";
}

}  // namespace
