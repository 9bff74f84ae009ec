// The camera on the first demo stage (30 x 14 cells of 48 pixels, 1440 x 672,
// on a 1140 x 640 screen): clamping at the map's edges, the follow speeds,
// the screen shake, the letterbox bars and the section lock.
#include "GameFixture.h"

#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"

namespace {

class Camera : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->bufferMap, nullptr);
        ASSERT_EQ(g->mapView.mapWidth, 1440);
        ASSERT_EQ(g->mapView.mapHeight, 672);
    }
    Games* g = nullptr;
};

TEST_F(Camera, CentreIsClampedAtTheMapEdges) {
    struct Case {
        int x, y, offsetX, offsetY;
    } cases[] = {
        {0, 0, 0, 0},           // top left: never beyond the map's start
        {700, 400, -130, 0},    // 570 - 700; y: 320 - 400 + 96 = 16, at most 0
        {700, 500, -130, -32},  // y: 320 - 500 + 96 = -84, at least 640 - 672
        {1440, 672, -300, -32}, // bottom right: 1140 - 1440, 640 - 672
    };
    for (const Case& c : cases) {
        g->setCenter(c.x, c.y, false, true);
        EXPECT_EQ(g->mapView.offsetX, c.offsetX) << c.x;
        EXPECT_EQ(g->mapView.offsetY, c.offsetY) << c.y;
    }
    // Unchanged and not forced: nothing to do.
    g->nRedrawFlags = 0;
    EXPECT_EQ(g->setCenter(1440, 672, false, false), 0);
    EXPECT_EQ(g->nRedrawFlags, 0);
    EXPECT_EQ(g->setCenter(1440, 672, false, true), 1);
    EXPECT_EQ(g->nRedrawFlags & 1, 1);
}

TEST_F(Camera, FollowTakesNearTargetsAndStepsTowardFarOnes) {
    XPlayer* hero = g->player;
    hero->state[34] = 4;
    struct Case {
        int distance, moved;
    } cases[] = {{3, 3}, {10, 4}, {16, 4}, {20, 8}, {-20, -8}};
    for (const Case& c : cases) {
        g->nCameraX = 300;
        g->nCameraY = hero->attrs[1];
        hero->attrs[0] = static_cast<int16_t>(300 + c.distance);
        g->bufferMap->PlayerCenter(hero);
        EXPECT_EQ(g->nCameraX, 300 + c.moved) << c.distance;
    }
    // Speed 0: the camera never moves, but the view is still asked every tick.
    hero->state[34] = 0;
    g->nCameraX = 300;
    hero->attrs[0] = 400;
    g->nRedrawFlags = 0;
    g->bufferMap->PlayerCenter(hero);
    EXPECT_EQ(g->nCameraX, 300);
    EXPECT_EQ(g->nRedrawFlags & 2, 2);
    // A target on the camera point asks nothing.
    g->nCameraX = hero->attrs[0];
    g->nRedrawFlags = 0;
    g->bufferMap->PlayerCenter(hero);
    EXPECT_EQ(g->nRedrawFlags, 0);
}

TEST_F(Camera, ShakeRollsItsAxesAndEndsAtZero) {
    BufferMap* b = g->bufferMap;
    b->nShakeTicks = 30;
    b->nShakeMask = 0;
    bool sawNonZero = false;
    for (int i = 0; i < 29; ++i) {
        b->runVibrate(GTW::g);
        for (int v : {b->nShakeX, b->nShakeY}) {
            EXPECT_TRUE(v == -3 || v == 0 || v == 3) << v;
            sawNonZero = sawNonZero || v != 0;
        }
    }
    EXPECT_TRUE(sawNonZero);
    b->runVibrate(GTW::g);
    EXPECT_EQ(b->nShakeX, 0);
    EXPECT_EQ(b->nShakeY, 0);
    b->nShakeMask = 2;
    b->runVibrate(GTW::g);
    EXPECT_EQ(b->nShakeMask, 0) << "a finished shake forgets its mask";

    // Mask 1 moves only vertically; mask 3 keeps both offsets.
    b->nShakeTicks = 50;
    b->nShakeMask = 1;
    b->nShakeX = 3;
    for (int i = 0; i < 20; ++i) {
        b->runVibrate(GTW::g);
        EXPECT_EQ(b->nShakeX, 3);
    }
    b->nShakeMask = 3;
    const int8_t y = b->nShakeY;
    b->runVibrate(GTW::g);
    EXPECT_EQ(b->nShakeX, 3);
    EXPECT_EQ(b->nShakeY, y);
    // A shake of one tick rolls and zeroes in the same frame.
    b->nShakeTicks = 1;
    b->nShakeMask = 0;
    b->runVibrate(GTW::g);
    EXPECT_EQ(b->nShakeX, 0);
    EXPECT_EQ(b->nShakeY, 0);
}

TEST_F(Camera, BarsGrowToFortyAndShrinkToNothing) {
    BufferMap* b = g->bufferMap;
    b->isBarsOpening = 1;
    b->nBarHeight = 0;
    for (int i = 1; i <= 12; ++i) {
        b->runPullBlackScreen(GTW::g);
        EXPECT_EQ(b->nBarHeight, std::min(4 * i, 40));
    }
    b->isBarsOpening = 0;
    for (int i = 1; i <= 10; ++i) b->runPullBlackScreen(GTW::g);
    EXPECT_EQ(b->nBarHeight, 0);
    b->runPullBlackScreen(GTW::g);
    EXPECT_EQ(b->nBarHeight, 0) << "bars closed at 0 stay closed";
}

TEST_F(Camera, SectionedStageLocksAtEachSectionEndAndReleasesAtTheLast) {
    disp->nStageKind = 3;
    disp->nLastSection = 2;
    disp->nSection = 1;
    disp->isSectionLocked = 0;
    const int w = disp->nScreenWidth;   // 1140: section 1 is x 0-1139
    XPlayer* hero = g->player;

    // Inside the section the camera follows the hero, never past the section.
    hero->attrs[0] = 600;
    g->setLockCenter();
    EXPECT_EQ(g->mapView.offsetX, std::max(std::min(w - 200 - 600, 0), 0));
    EXPECT_EQ(disp->isSectionLocked, 0);

    // 160 pixels before the section's end: locked on section 1, its monsters come.
    disp->nRemainMonsters = 0;
    hero->attrs[0] = static_cast<int16_t>(w - 160);
    g->setLockCenter();
    EXPECT_EQ(disp->isSectionLocked, 1);
    EXPECT_EQ(g->mapView.offsetX, 0);
    EXPECT_GT(disp->nRemainMonsters, 0) << "monsters from half a screen left to a quarter right";
    hero->attrs[0] = 1300;
    g->setLockCenter();
    EXPECT_EQ(g->mapView.offsetX, 0) << "held while the section is locked";

    // The section is cleared: the last section locks 600 pixels before the map's end.
    disp->nSection = 2;
    disp->isSectionLocked = 0;
    hero->attrs[0] = 700;
    g->setLockCenter();
    EXPECT_EQ(disp->isSectionLocked, 0);
    hero->attrs[0] = 900;
    g->setLockCenter();
    EXPECT_EQ(disp->isSectionLocked, 1);
    EXPECT_EQ(g->nLockCameraX, w - 300 - 900);
    EXPECT_EQ(g->mapView.offsetX, w - 300 - 900);
    hero->attrs[0] = 200;
    g->setLockCenter();
    EXPECT_EQ(g->mapView.offsetX, g->nLockCameraX);
    // Past the last section the camera stays where it is.
    disp->nSection = 3;
    disp->isSectionLocked = 0;
    const int16_t before = g->mapView.offsetX;
    hero->attrs[0] = 100;
    g->setLockCenter();
    EXPECT_EQ(g->mapView.offsetX, before);
}

TEST_F(Camera, PushedHeroStaysInsideTheLockedSection) {
    disp->nStageKind = 3;
    disp->nLastSection = 3;
    disp->nSection = 1;
    disp->isSectionLocked = 1;
    XPlayer* hero = g->player;
    hero->nKind = 1;
    hero->attrs[0] = static_cast<int16_t>(disp->nScreenWidth - 70);
    hero->offsetMove(40, 1);
    EXPECT_LE(hero->attrs[0], disp->nScreenWidth - 64);
}

}  // namespace
