// Map hazards: the class they take, where they appear, how they drift, and
// the 7 % hit with its 40 ticks of rest.
#include <cstdlib>

#include "canvas/Catdisp.h"
#include "engine/Node.h"
#include "gtw/Memory.h"
#include "scripts/ScriptFixture.h"
#include "shell/SceneLayer.h"
#include "world/Weather.h"

namespace {

struct CountingHero : XPlayer {
    int destroyed = 0;
    void destory() override { ++destroyed; }
};

class Hazards : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        load(script(""));
        hero = game->player;
        ASSERT_NE(hero->stats, nullptr);
    }
    // A class of the canvas whose kind bits are rewritten for the test.
    int classOfKind(int index, int kind) {
        const int cls = game->classTables[1][index];
        canvas->nClassIds[cls] = (canvas->nClassIds[cls] & ~(63 << 4)) | (kind << 4);
        return cls;
    }
    XPlayer* hero = nullptr;
};

TEST_F(Hazards, AHitTakesSevenPercentOfTheMaximum) {
    struct Case {
        int maxHp, hp, after, number, destroyed;
    } cases[] = {{1000, 500, 430, 70, 0}, {15, 10, 8, 1, 0}, {100, 5, -2, 7, 1}};
    for (const Case& c : cases) {
        CountingHero h;
        h.games = game.get();
        h.init(true);
        h.stats[1] = c.maxHp;
        h.stats[0] = c.hp;
        game->player = &h;
        Weather w(16, 2, game.get(), 10, 200);
        w.hanldeWeatherDmg();
        EXPECT_EQ(h.stats[0], c.after) << c.maxHp;
        ASSERT_EQ(h.vecHitNumbers->size(), 1);
        EXPECT_EQ(static_cast<int*>(h.vecHitNumbers->elementAt(0))[0], c.number);
        EXPECT_EQ(h.destroyed, c.destroyed);
        EXPECT_EQ(h.nHurtWait, 40);
        game->player = hero;
    }
}

TEST_F(Hazards, NoHitWhileResting_Invincible_OrOnTheResultPanel) {
    hero->stats[1] = 1000;
    hero->stats[0] = 500;
    Weather w(16, 2, game.get(), 11, 200);
    w.hanldeWeatherDmg();
    EXPECT_EQ(hero->stats[0], 430);
    w.hanldeWeatherDmg();   // within 40 ticks
    EXPECT_EQ(hero->stats[0], 430);
    hero->nHurtWait = 0;
    hero->nInvincible = 3;
    w.hanldeWeatherDmg();
    EXPECT_EQ(hero->stats[0], 430);
    hero->nInvincible = 0;
    game->isResultShown = 1;
    w.hanldeWeatherDmg();
    EXPECT_EQ(hero->stats[0], 430);
    game->isResultShown = 0;
    w.hanldeWeatherDmg();
    EXPECT_EQ(hero->stats[0], 360);
}

// The hazard of type t takes the first NPC class of kind t + 30, else the first class.
TEST_F(Hazards, TheClassOfTheKindOrElseTheFirst) {
    const int first = game->classTables[1][0];
    const int drifting = classOfKind(2, 43);
    Weather a(16, 2, game.get(), 13, 200);
    EXPECT_EQ(a.frames, canvas->nClassFrames[drifting]);
    Weather b(16, 2, game.get(), 12, 201);
    EXPECT_EQ(b.frames, canvas->nClassFrames[first]);
}

// The constructor draws x over the map's width, then y in the lower band,
// and makes its node in the objects layer at depth y.
TEST_F(Hazards, PlacedByTheGeneratorInItsOrder) {
    srand48(77);
    const long x = lrand48() % (game->mapView.mapWidth + 1);
    const long y = 416 + lrand48() % 225;
    srand48(77);
    Weather w(16, 2, game.get(), 10, 203);
    EXPECT_EQ(w.nX, x);
    EXPECT_EQ(w.nY, y);
    eng::Node* layer = getSceneLayer(LAYER_OBJECTS);
    if (layer) {
        ASSERT_NE(layer->getChildByTag(203), nullptr);
        EXPECT_EQ(layer->getChildByTag(203)->getZOrder(), y);
    }
}

TEST_F(Hazards, ADriftingHazardReappearsBeyondTheRightEdge) {
    Weather w(16, 2, game.get(), 13, 200);
    hero->attrs[0] = 2000;
    w.nX = 5;
    w.run();
    const int edge = game->nCellW * game->mapView.cols;
    EXPECT_GE(w.nX, edge);
    EXPECT_LE(w.nX, edge + 100);
    EXPECT_GE(w.nY, 416);
    EXPECT_LE(w.nY, 640);
    // Within the screen behind the hero it just moves on.
    w.nX = 1500;
    w.run();
    EXPECT_EQ(w.nX, 1490);
}

// Touching the hero hurts; on the result panel the hazard still moves but hurts nobody.
TEST_F(Hazards, ContactHurtsExceptOnTheResultPanel) {
    hero->stats[1] = 1000;
    hero->stats[0] = 1000;
    hero->state[7] = 0;
    for (int i = 0; i < 4; ++i) hero->bodyBox[i] = static_cast<int8_t>(i < 2 ? -20 : 20);
    Weather w(16, 2, game.get(), 13, 200);
    ASSERT_NE(w.frames, nullptr);
    for (int16_t& v : w.bodyBox) v = static_cast<int16_t>(&v < w.bodyBox + 2 ? -5000 : 5000);
    w.nX = 600;
    game->isResultShown = 1;
    w.run();
    EXPECT_EQ(w.nX, 590);
    EXPECT_EQ(hero->stats[0], 1000);
    game->isResultShown = 0;
    w.run();
    EXPECT_EQ(hero->stats[0], 930);
}

// Without frames the hazard has no body: it neither hurts nor draws.
TEST_F(Hazards, AClassWithoutFramesIsHarmless) {
    hero->stats[1] = hero->stats[0] = 1000;
    Weather w(16, 2, game.get(), 10, 200);
    w.frames = nullptr;
    for (int16_t& v : w.bodyBox) v = static_cast<int16_t>(&v < w.bodyBox + 2 ? -5000 : 5000);
    w.run();
    w.draw(nullptr);
    EXPECT_EQ(hero->stats[0], 1000);
}

}  // namespace
