// The grid path finder on small ASCII maps: '#' closed, 'S' start, 'G' goal.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "gtw/Vector.h"
#include "world/FindRound.h"

namespace {

// Checks the path finder from a drawn grid to the list of steps it returns. A grid goes through
// finderFor, which closes the '#' cells one by one, then search runs startInit and copies the
// steps out before the finder is released. Two tests read the finder's own node lists instead, and
// the last ones build the closed cells from a loaded map through setMapInit. Cells are given as
// column first, then row, in each helper.
const int16_t kDirs[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

struct Grid {
    std::vector<std::string> rows;
    // The first row sets the width for the whole grid, so a grid needs at least one row and rows
    // of equal length.
    int cols() const { return static_cast<int>(rows[0].size()); }
    int height() const { return static_cast<int>(rows.size()); }
    std::pair<int, int> find(char c) const {
        for (int r = 0; r < height(); ++r)
            for (int col = 0; col < cols(); ++col)
                if (rows[r][col] == c) return {col, r};
        // No cell holds the character: search relies on this negative column to notice a grid
        // without a goal.
        return {-1, -1};
    }
};

// The finder has no game behind it, so its closed cells come from setMap alone. The caller owns it
// and must delete it.
FindRound* finderFor(const Grid& g) {
    auto* f = new FindRound(nullptr, 0, 0, 0, 0, kDirs, g.cols(), g.height());
    for (int r = 0; r < g.height(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            if (g.rows[r][c] == '#') f->setMap(c, r);
    return f;
}

std::vector<std::pair<int, int>> path(const FindRound& f) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < f.pathList->size(); ++i) {
        auto* p = static_cast<int16_t*>(f.pathList->elementAt(i));
        out.emplace_back(p[0], p[1]);
    }
    return out;
}

std::vector<std::pair<int, int>> search(const Grid& g) {
    FindRound* f = finderFor(g);
    const auto s = g.find('S');
    // Without a 'G' the start doubles as the goal, which is how the first test asks for a path to
    // its own cell.
    const auto goal = g.find('G').first < 0 ? s : g.find('G');
    f->startInit(s.first, s.second, goal.first, goal.second, kDirs);
    auto out = path(*f);
    // Releasing empties pathList, so the steps have to be copied before this call.
    f->release(false);
    EXPECT_EQ(f->pathList->size(), 0);
    delete f;
    return out;
}

// Every step is one of the eight moves onto an open cell, ending on the goal.
void expectWalkable(const Grid& g, const std::vector<std::pair<int, int>>& p) {
    ASSERT_FALSE(p.empty());
    auto at = g.find('S');
    // The first step is measured from 'S', so the path is expected to begin with the cell after
    // the start.
    for (auto [c, r] : p) {
        EXPECT_LE(std::abs(c - at.first), 1);
        EXPECT_LE(std::abs(r - at.second), 1);
        EXPECT_NE(g.rows[r][c], '#') << c << "," << r;
        at = {c, r};
    }
    EXPECT_EQ(at, g.find('G'));
}

}  // namespace

TEST(FindRound, StartOnGoalGivesNoPath) {
    EXPECT_TRUE(search({{"....", ".S..", "...."}}).empty());
}

TEST(FindRound, NeighbourGoalIsTheWholePath) {
    const auto p = search({{"....", ".SG.", "...."}});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], std::make_pair(2, 1));
}

TEST(FindRound, WalksAroundAWall) {
    const Grid g{{"......", ".S.#..", "...#.G", "...#..", "......"}};
    expectWalkable(g, search(g));
}

TEST(FindRound, EnclosedGoalExhaustsTheReachableArea) {
    // The goal at (3, 3) has '#' on all eight sides, so no diagonal step can slip in. The open
    // cells outside count 5 + 5 + 2 + 2 + 2 = 16.
    const Grid g{{".....", ".S...", "..###", "..#G#", "..###"}};
    FindRound* f = finderFor(g);
    f->startInit(1, 1, 3, 3, kDirs);
    EXPECT_EQ(f->pathList->size(), 0);
    // 16 reachable cells (the start's own cell among them) and the separate start node.
    EXPECT_EQ(f->nClosed, 16 + 1);
    EXPECT_EQ(f->openFirst, nullptr);
    delete f;
}

TEST(FindRound, EqualEstimateGoesInFrontOfTheEarlier) {
    FindRound f(nullptr, 0, 0, 0, 0, kDirs, 4, 4);
    FindRound::Node a, b, c;
    a.F = 5;
    b.F = 5;
    c.F = 6;
    f.addOpenNode(&a);
    f.addOpenNode(&b);
    f.addOpenNode(&c);
    EXPECT_EQ(f.getLowestNode(), &b);
    EXPECT_EQ(b.nextOpen, &a);
    EXPECT_EQ(a.nextOpen, &c);
    EXPECT_EQ(f.openLast, &c);
    // The nodes live on the stack and are destroyed before f, so the list is emptied to keep f
    // from holding pointers to them.
    f.openFirst = f.openLast = nullptr;
}

TEST(FindRound, EndsOffTheGridGiveNoPath) {
    FindRound* f = finderFor({{"....", "...."}});
    // On this 4 x 2 grid column 4 and row 2 are the first ones outside. The other cases put the
    // start at -1 or the goal far off at 255.
    const int ends[][4] = {{0, 0, 4, 0}, {0, 0, 0, 2}, {-1, 0, 1, 1}, {0, 0, 255, 255}, {0, -1, 1, 1}};
    for (const auto& e : ends) {
        f->startInit(e[0], e[1], e[2], e[3], kDirs);
        EXPECT_EQ(f->pathList->size(), 0) << e[0] << "," << e[1] << " -> " << e[2] << "," << e[3];
    }
    delete f;
}

TEST(FindRound, MapsWiderThanOneSignedByte) {
    Grid g{{std::string(200, '.'), std::string(200, '.'), std::string(200, '.')}};
    g.rows[1][0] = 'S';
    g.rows[1][199] = 'G';
    const auto p = search(g);
    // From column 0 to 199 is 199 steps, one column each. Column numbers above 127 would turn
    // negative in a signed byte.
    ASSERT_EQ(p.size(), 199u);
    EXPECT_EQ(p.back(), std::make_pair(199, 1));
}

TEST(FindRound, ReleaseKeepsTheGamesDirectionTable) {
    int16_t table[8][2];
    for (int i = 0; i < 8; ++i) {
        table[i][0] = kDirs[i][0];
        table[i][1] = kDirs[i][1];
    }
    FindRound f(nullptr, 0, 0, 0, 0, table, 3, 3);
    f.release(true);
    EXPECT_EQ(f.dirs, table);
    f.startInit(0, 0, 2, 2, table);   // a released finder finds nothing and does not crash
    EXPECT_EQ(f.pathList->size(), 0);
}

// Map cells through the collision shapes: value v names shape word v - 1.
class FindRoundMap : public WorldFixture {};

TEST_F(FindRoundMap, CollisionValueNamesShapeWordVMinusOne) {
    // Value 1 = word 0 (open); 2 = word 1 (solid); 3 = word 2 (one quarter);
    // 9 is past the words. Read as word 2v - 1, value 1 would be solid.
    content::MapFile m = latticeMap(7, 5, 32);
    m.cell(2, 1) = m.cellWord(2, 0, 0, 0);
    m.cell(3, 2) = m.cellWord(3, 0, 0, 0);
    m.cell(4, 3) = m.cellWord(9, 0, 0, 0);
    m.cell(5, 1) = m.cellWord(0, 0, 0, 0);
    m.cell(0, 0) = m.cellWord(2, 0, 0, 0);   // border: never closed
    load(m);
    FindRound f(&game, 0, 0, 0, 0, game.dirVectors, 7, 5);
    f.setMapInit(game.cells);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            // One blocked quarter closes the whole cell for the finder, as at (3, 2). Value 0 and
            // a value past the words close theirs too.
            const bool closed = (c == 2 && r == 1) || (c == 3 && r == 2) || (c == 4 && r == 3) || (c == 5 && r == 1);
            EXPECT_EQ(f.isBlocked(c, r), closed) << c << "," << r;
        }
    }
    f.startInit(1, 2, 5, 2, game.dirVectors);
    EXPECT_FALSE(path(f).empty());
}

TEST_F(FindRoundMap, BorderCellsStayEnterable) {
    content::MapFile m = latticeMap(6, 4, 32);
    m.fill(6, 4, m.cellWord(2, 0, 0, 0));   // every cell solid
    load(m);
    FindRound f(&game, 0, 0, 0, 0, game.dirVectors, 6, 4);
    f.setMapInit(game.cells);
    f.startInit(0, 0, 5, 3, game.dirVectors);
    const auto p = path(f);
    ASSERT_FALSE(p.empty());
    // The inner cells, columns 1 to 4 of rows 1 and 2, are closed, so the way from corner to
    // corner must keep to the rim.
    for (auto [c, r] : p) EXPECT_TRUE(c == 0 || r == 0 || c == 5 || r == 3) << c << "," << r;
}
