// The projection between cells, pixels and steps, and the collision cell sizes.
#include "world/MapGeometry.h"

#include "world/WorldFixture.h"

namespace {

// Checks the arithmetic between cells and pixels in both directions, single steps, the collision
// cell size of each layout and access to the layers packed in a cell word. Apart from the cell
// size test, the tests work on a game from the fixture, and all but one load a generated lattice
// map first. Changes to a content::MapFile reach the game only through load(), so a test that
// edits its map loads it again. gridToPos without an output array answers in the map view's
// scratch point.
TEST(MapGeometry, CellSizeOfEachLayoutKind) {
    struct Case {
        int kind, w, h, expectW, expectH;
    };
    // Kinds 2 to 5 give square cells, while kind 1 and the unlisted 9 keep the tile size. For
    // layout 4 the width is 44 x 24 / 33 = 32.
    const Case cases[] = {
        {1, 44, 30, 44, 30}, {2, 44, 30, 24, 24}, {3, 44, 30, 25, 25},
        {4, 44, 30, 32, 32}, {5, 44, 30, 44, 44}, {9, 44, 30, 44, 30},
    };
    for (const Case& c : cases) {
        const CellSize s = cellSizeForLayout(c.kind, c.w, c.h);
        EXPECT_EQ(s.w, c.expectW) << "kind " << c.kind;
        EXPECT_EQ(s.h, c.expectH) << "kind " << c.kind;
    }
}

using MapProjection = WorldFixture;

TEST_F(MapProjection, GridToPosOfTheFirstCell) {
    content::MapFile m = latticeMap(10, 8, 48);
    // header[11] is the tile height and header[8] the pixel step per row. With 48 by 40 tiles the
    // first centre is 48 / 2 = 24, 40 / 2 = 20.
    m.header[11] = 40;
    m.header[8] = 40;
    load(m);
    int16_t p[2];
    game.gridToPos(0, 0, p);
    EXPECT_EQ(p[0], 24);   // centre of the top-left tile
    EXPECT_EQ(p[1], 20);

    m.header[0] = 5;   // layout 5 adds another half tile to x
    load(m);
    game.gridToPos(0, 0, p);
    EXPECT_EQ(p[0], 48);
    EXPECT_EQ(p[1], 20);
}

TEST_F(MapProjection, SlantedProjectionCountsColumnsFromTheRight) {
    content::MapFile m = latticeMap(10, 8, 32);
    m.header[6] = 32;   // p6
    m.header[7] = 16;   // p7
    m.header[8] = 16;   // p8
    m.header[9] = 32;   // p9
    load(m);
    int16_t* p = game.gridToPos(2, 3);   // the scratch point
    EXPECT_EQ(p, game.mapView.scratch);
    // x is 96 + 64 + 16 = 176. For y, column 2 of 10 has 7 columns to its right: 112 + 48 + 16 =
    // 176.
    EXPECT_EQ(p[0], 3 * 32 + 2 * 32 + 16);
    EXPECT_EQ(p[1], (10 - 2 - 1) * 16 + 3 * 16 + 16);
}

TEST_F(MapProjection, RoundTripOnAPlainLattice) {
    load(latticeMap(12, 9, 40));
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 12; ++c) {
            int16_t pos[2], cell[2];
            game.gridToPos(c, r, pos);
            // gridToPos gives tile centres, so column 3 lies at 3 x 40 + 20 = 140, and 140 / 40
            // leads back to 3.
            game.posToGrid(pos[0], pos[1], cell, true);
            EXPECT_EQ(cell[0], c);
            EXPECT_EQ(cell[1], r);
        }
    }
}

TEST_F(MapProjection, PosToGridOffTheMap) {
    load(latticeMap(12, 9, 40));
    int16_t cell[2];
    // Plain integer division would turn -5 / 40 into 0, a real column, so negative positions need
    // to come out as -1. The row is still 100 / 40 = 2.
    game.posToGrid(-5, 100, cell, true);
    EXPECT_EQ(cell[0], -1);
    EXPECT_EQ(cell[1], 2);
    game.posToGrid(100, -1, cell, true);
    EXPECT_EQ(cell[0], 2);
    EXPECT_EQ(cell[1], -1);
    // Without rounding to cells negative positions are divided as well.
    game.posToGrid(-80, 100, cell, false);
    EXPECT_EQ(cell[0], -80);
}

TEST_F(MapProjection, NoMapMeansNoCellAndNoStep) {
    int16_t cell[2];
    game.posToGrid(10, 10, cell, true);
    EXPECT_EQ(cell[0], -1);
    int16_t* p = game.getNewPos(10, 20, 8, 1, false);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
}

TEST_F(MapProjection, StepsAlongDirectionsAndTheJoystick) {
    load(latticeMap(12, 9, 48));
    int16_t* p = game.getNewPos(100, 100, 10, 1, false);
    EXPECT_EQ(p[0], 110);
    EXPECT_EQ(p[1], 100);
    p = game.getNewPos(100, 100, 10, 2, false);
    EXPECT_EQ(p[1], 90);
    // Direction 6 goes up and left, with 10 - 2 = 8 pixels on each axis.
    p = game.getNewPos(100, 100, 10, 6, false);   // diagonals step 2 less
    EXPECT_EQ(p[0], 92);
    EXPECT_EQ(p[1], 92);
    XPlayer* h = hero(0, 0);
    h->fJoyX = 0.6f;
    h->fJoyY = -0.8f;
    // With the last argument true the joystick sets the step: 0.6 x 10 = 6 and -0.8 x 10 = -8.
    p = game.getNewPos(100, 100, 10, 0, true);
    EXPECT_EQ(p[0], 106);
    EXPECT_EQ(p[1], 92);
    p = game.getNewPos(100, 100, 10, 8, false);   // no such direction: stays
    EXPECT_EQ(p[0], 100);
}

TEST_F(MapProjection, LayerDataReadAndReplace) {
    content::MapFile m = latticeMap(4, 4, 32);
    // cellWord takes collision, building, NPC and spawn values in that order.
    m.cell(1, 2) = m.cellWord(3, 2, 7, 5);
    m.layerMasks[4] = 0;
    load(m);
    EXPECT_EQ(game.getLayerData(1, 2, CELL_COLLISION), 3);
    EXPECT_EQ(game.getLayerData(1, 2, CELL_NPC), 7);
    EXPECT_EQ(game.getLayerData(1, 2, CELL_SPAWN), 5);
    EXPECT_EQ(game.getLayerData(1, 2, CELL_SPARE), 0);   // mask 0
    EXPECT_EQ(game.getLayerData(4, 2, CELL_NPC), 0);     // outside the grid
    // The value is cut to the layer's 8-bit mask before it is stored; otherwise its ninth bit
    // could spill into another layer, which the building check below would show.
    EXPECT_EQ(game.setLayerData(1, 2, CELL_NPC, 0x1FF), 1);
    EXPECT_EQ(game.getLayerData(1, 2, CELL_NPC), 0xFF);  // masked
    EXPECT_EQ(game.getLayerData(1, 2, CELL_BUILDING), 2);
    // There are five layer masks, 0 to 4, so layer 5 is refused with 0.
    EXPECT_EQ(game.setLayerData(1, 2, 5, 1), 0);
}

}  // namespace
