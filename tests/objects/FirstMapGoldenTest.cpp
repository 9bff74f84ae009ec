// A new game started from the menu as a person would: the loading screen
// halfway through the load and the first map with its objects; then the
// harbour town, where a saved game resumes.
#include "GameFixture.h"

#include "engine/Display.h"
#include "support/Golden.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"

namespace {

using FirstMap = GameFixture;

TEST_F(FirstMap, NewGameFromTheMenuShowsTheLoadAndTheFirstMap) {
    startNewGameFromTheMenu();
    ASSERT_TRUE(stepUntil([] { return disp->nLoadStep >= 50; }));
    expectMatchesGolden(engine.screenshot(), "objects_loading");

    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
    // The stage's monsters come into play as its start script would bring them.
    disp->games->reflashNpcs();
    engine.step(30);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    expectMatchesGolden(engine.screenshot(), "objects_first_map");
}

TEST_F(FirstMap, TheHarbourTownStandsRoundTheHero) {
    newGameOnFirstMap();
    startLoadToTown();
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
    Games* g = disp->games;
    ASSERT_EQ(g->nCurMap, 2);
    // The demo hero has no move speed: the map change puts the camera by him.
    engine.step(10);
    expectMatchesGolden(engine.screenshot(), "objects_town_map");
}

}  // namespace
