/*
 * Starts the game through its host entry on the recording engine and checks what start-up sets up:
 * the design width for a frame size, the fixed layer tree and its drawing order, the hidden black
 * layer, and the tick rate. It also covers a repeated start-up call and the trip to the background
 * and back. Tests call start() first, since the layers, disp and the application exist only from
 * then until gameShutdown.
 */
#include <algorithm>
#include <vector>

#include "StartedGame.h"
#include "engine/ColorLayer.h"
#include "engine/Scene.h"
#include "gtw/Graphics.h"

namespace {

TEST(DesignWidth, ChosenByFrameSize) {
    // Aspect ratio alone does not give these widths. 800 x 480 yields 1066, the whole part of 800
    // * 640 / 480, but by the same sum 480 x 320 would yield 960 and not 1152. The portrait frame
    // 480 x 800 gets 1140 like the wide ones.
    struct Case {
        int w, h, design;
    } const cases[] = {{800, 480, 1066}, {480, 320, 1152}, {320, 240, 960},  {854, 480, 1140},
                       {1280, 720, 1140}, {960, 540, 1140}, {1920, 1080, 1140}, {480, 800, 1140}};
    for (const Case& c : cases) EXPECT_EQ(GameApplication::designWidthFor(c.w, c.h), c.design) << c.w << "x" << c.h;
}

class StartupTest : public StartedGameTest {};

TEST_F(StartupTest, DesignResolutionFollowsFrameSize) {
    struct Case {
        int w, h;
        float design;
    } const cases[] = {{800, 480, 1066}, {480, 320, 1152}, {320, 240, 960}, {1920, 1080, 1140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        start(c.w, c.h);
        const eng::Size design = eng::Display::getInstance()->designResolution();
        EXPECT_FLOAT_EQ(design.width, c.design);
        EXPECT_FLOAT_EQ(design.height, 640);
        // The drawing interface records the start-up size.
        ASSERT_NE(GTW::g, nullptr);
        EXPECT_EQ(GTW::g->screenWidth, static_cast<int16_t>(c.design));
        EXPECT_EQ(GTW::g->screenHeight, 640);
        EXPECT_EQ(ggg, GTW::g);
        // The fixture's TearDown calls this again after the last round, so shutting down with no
        // game running has to be harmless.
        gameShutdown();
        EXPECT_EQ(disp, nullptr);
        EXPECT_EQ(GTW::g, nullptr);
        // Only the base SetUp is repeated. The one in StartedGameTest would save the search paths
        // again, and by now those are the demo pack's, so TearDown could no longer restore the
        // original ones. The audio device is therefore set by hand.
        RecordingEngineTest::SetUp();
        eng::AudioEngine::getInstance()->setDevice(&audio);
    }
}

TEST_F(StartupTest, FixedLayerTreeTagsAndZOrders) {
    start();
    struct Case {
        SceneLayer layer;
        int z;
    } const cases[] = {{LAYER_FRAME, 7},         {LAYER_WORLD, 2},    {LAYER_OBJECTS, 6},    {LAYER_MAP_OVERLAY, 0},
                       {LAYER_SCREEN_EFFECT, 0}, {LAYER_ITEMS, 3},    {LAYER_SPARE, 4},      {LAYER_PANEL, 11},
                       {LAYER_NODE6, 6},         {LAYER_UI_ANIME, 9}, {LAYER_MAP_EFFECT, 10}, {LAYER_TOP, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        eng::Node* node = getSceneLayer(c.layer);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getZOrder(), c.z);
        const SceneLayerPath path = sceneLayerPath(c.layer);
        // A path lists the tags on the way down to the layer, so the last one used, at depth - 1,
        // is the node's own.
        EXPECT_EQ(node->getTag(), path.tags[path.depth - 1]);
    }
    EXPECT_NE(frameLayer(), nullptr);
    // Sub-layers count from 1 and stack in reverse: number 1 has z 8 and lies on top, number 8 has
    // z 1. Number 9 is already out of range and gives null.
    for (int t = 1; t <= 8; ++t) {
        eng::Node* sub = getWorldSubLayer(t);
        ASSERT_NE(sub, nullptr) << t;
        EXPECT_EQ(sub->getZOrder(), 9 - t);
    }
    EXPECT_EQ(getWorldSubLayer(9), nullptr);
    // Direct children only; layers with a longer path are not in this count.
    EXPECT_EQ(eng::Display::getInstance()->getRunningScene()->getChildrenCount(), 9u);
    EXPECT_EQ(getSceneLayer(LAYER_COUNT), nullptr);
}

// Which of the marked rectangles the frame drew first.
TEST_F(StartupTest, EqualZLayersDrawInTheOrderTheyWereAdded) {
    start();
    // Red identifies the layer, while green 1 and blue 2 tell these rectangles from any other fill
    // in the frame. Layers of equal z are marked in the reverse of the expected order, so the
    // order of this loop cannot produce the right answer by accident.
    struct Mark {
        SceneLayer layer;
        uint8_t red;
    } const marks[] = {{LAYER_TOP, 11}, {LAYER_PANEL, 5}, {LAYER_SCREEN_EFFECT, 211}, {LAYER_MAP_OVERLAY, 210},
                       {LAYER_ITEMS, 3}, {LAYER_UI_ANIME, 9}};
    for (const Mark& m : marks) {
        getSceneLayer(m.layer)->addChild(eng::ColorLayer::create({m.red, 1, 2, 255}, 10, 10));
    }
    frame();
    std::vector<int> order;
    for (const auto& cmd : recordingDevice().commandsOfKind(eng::RecordingRenderDevice::Kind::Fill)) {
        if (cmd.fill.color.g == 1 && cmd.fill.color.b == 2) order.push_back(cmd.fill.color.r);
    }
    // By z this is 0, 0, 3, 9, 11, 11. The ties are what is being tested: map overlay before
    // screen effect, and panel before top.
    const std::vector<int> expected = {210, 211, 3, 9, 5, 11};
    EXPECT_EQ(order, expected);
}

TEST_F(StartupTest, BlackLayerWaitsHiddenInTheScreenEffects) {
    start();
    GTW::Graphics::createBlackLayer();
    eng::Node* effects = getSceneLayer(LAYER_SCREEN_EFFECT);
    auto* black = dynamic_cast<eng::ColorLayer*>(effects->getChildByTag(TAG_BLACK_LAYER));
    ASSERT_NE(black, nullptr);
    EXPECT_FALSE(black->isVisible());
    EXPECT_EQ(black->getZOrder(), 1);
    EXPECT_EQ(black->getOpacity(), 75);
    // 100 units wide at scale 30 makes 3000, well beyond the 1140 of the design width.
    EXPECT_FLOAT_EQ(black->getScaleX(), 30);
    EXPECT_FLOAT_EQ(black->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(black->getContentSize().height, 60);
    EXPECT_EQ(black->getColor().r, 0);
    // It is kept: the per-frame emptying leaves the screen effects alone.
    frame();
    EXPECT_EQ(effects->getChildByTag(TAG_BLACK_LAYER), black);
}

TEST_F(StartupTest, SecondStartupCallChangesNothing) {
    start(854, 480);
    GameApplication* app = gameApplication();
    Catdisp* canvas = disp;
    eng::Scene* scene = eng::Display::getInstance()->getRunningScene();
    BaseSence* layer = frameLayer();
    // 800 x 480 would ask for a design width of 1066, so the 1140 found below shows that the
    // second size was ignored.
    gameStartupEntry(800, 480);
    EXPECT_EQ(gameApplication(), app);
    EXPECT_EQ(disp, canvas);
    EXPECT_EQ(eng::Display::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(frameLayer(), layer);
    EXPECT_FLOAT_EQ(eng::Display::getInstance()->designResolution().width, 1140);
    EXPECT_EQ(scene->getChildrenCount(), 9u);
}

TEST_F(StartupTest, BackgroundMutesAndForegroundRestoresLastNonZeroVolumes) {
    start();
    eng::AudioEngine* sound = eng::AudioEngine::getInstance();
    GameApplication* app = gameApplication();
    const uint64_t ticks = frameLayer()->ticksRun();

    // Never any volume: coming back restores 0.
    sound->setEffectsVolume(0);
    sound->setBackgroundMusicVolume(0);
    app->enterBackground();
    app->enterForeground();
    EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 0);
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0);

    sound->setEffectsVolume(0.5f);
    sound->setBackgroundMusicVolume(0.75f);
    app->enterBackground();
    EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 0);
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0);
    EXPECT_TRUE(eng::Display::getInstance()->isPaused());
    // Ten frames of 1/60 s are about 167 ms, time for five ticks if the display were not paused.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(frameLayer()->ticksRun(), ticks);  // no ticks while away

    // Away again while already muted: the earlier volumes stay remembered.
    app->enterBackground();
    app->enterForeground();
    EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.75f);
    EXPECT_FALSE(eng::Display::getInstance()->isPaused());
    EXPECT_TRUE(eng::Display::getInstance()->isAnimating());

    // Only one of them muted by the player: the other is remembered anew.
    sound->setEffectsVolume(0);
    sound->setBackgroundMusicVolume(0.25f);
    app->enterBackground();
    app->enterForeground();
    // Effects return at 0.5 although they were set to 0 before leaving, because a zero never
    // replaces the remembered value. Music was at 0.25, so that replaces 0.75.
    EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.25f);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_GT(frameLayer()->ticksRun(), ticks);
}

TEST_F(StartupTest, TickEvery33MillisecondsByTheAccumulatorRule) {
    struct Case {
        float dt;
        int frames;
        float scale;
        // A tick clears the accumulator instead of carrying the remainder. Two frames of 1/60 s
        // make 33.3 ms, so 600 frames give 300 ticks, where carrying over would give 303 in the
        // same ten seconds. At scale 0.2 a frame adds 3.33 ms, ten frames make a tick, and 600
        // give 60.
        uint64_t ticks;
    } const cases[] = {{1.0f / 60, 600, 1.0f, 300}, {1.0f / 30, 300, 1.0f, 300}, {1.0f / 60, 600, 0.2f, 60}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SCOPED_TRACE(c.dt);
        // Settle the accumulator at 0 first: a tick has just run.
        eng::Display::getInstance()->setTimeScale(1);
        const uint64_t t0 = frameLayer()->ticksRun();
        while (frameLayer()->ticksRun() == t0) frame(0.033f);
        eng::Display::getInstance()->setTimeScale(c.scale);
        const uint64_t before = frameLayer()->ticksRun();
        for (int i = 0; i < c.frames; ++i) frame(c.dt);
        EXPECT_EQ(frameLayer()->ticksRun() - before, c.ticks);
    }
    // The display is a single shared instance, so the scale must not stay behind for whatever runs
    // next.
    eng::Display::getInstance()->setTimeScale(1);
}

}  // namespace
