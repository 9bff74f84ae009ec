/*
 * Checks how a design area is fitted into the 1280 x 720 output and how touches travel back
 * through that fit. The design is scaled by the smaller of the two axis ratios and centred, so one
 * axis may be left with bars, and a pixel inside a bar maps outside the design. Touches enter the
 * dispatcher in output pixels and reach a layer as sets, read here in view coordinates with y
 * down. Engine coordinates share x with the view but have y up.
 */
#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/TouchDispatcher.h"

namespace {

using DisplayTest = EngineTest;

struct MappingCase {
    float designW, designH;
    float pixelX, pixelY;   // output pixel (1280 x 720 window)
    float viewX, viewY;     // expected design point, y down
};

class ShowAllMapping : public EngineTest, public ::testing::WithParamInterface<MappingCase> {};

// Converts one pixel twice. The view result takes off the bar and divides by the scale: pixel x 0
// with a 1066x640 design gives (0 - 40.375) / 1.125 = -35.8889. The engine result flips y against
// the design height, so view y 0 becomes 640.
TEST_P(ShowAllMapping, OutputPixelMapsToDesignPoint) {
    const MappingCase c = GetParam();
    eng::Display* d = eng::Display::getInstance();
    d->setDesignResolution(c.designW, c.designH);
    const eng::Vec2 view = d->convertOutputToView({c.pixelX, c.pixelY});
    EXPECT_NEAR(c.viewX, view.x, 0.01);
    EXPECT_NEAR(c.viewY, view.y, 0.01);
    const eng::Vec2 engine = d->convertOutputToEngine({c.pixelX, c.pixelY});
    EXPECT_NEAR(c.viewX, engine.x, 0.01);
    EXPECT_NEAR(c.designH - c.viewY, engine.y, 0.01);
}

// 1066x640 in 1280x720: scale 1.125, bars of (1280 - 1199.25) / 2 = 40.375 px left and right.
// 854x480 in 1280x720: scale 1280/854 (width bound), bars of 0.28 px above and below.
// 1140x640: scale 1280/1140, bars of 0.70 px above and below.
INSTANTIATE_TEST_SUITE_P(Windows, ShowAllMapping,
                         ::testing::Values(MappingCase{1066, 640, 0, 0, -35.8889f, 0},
                                           MappingCase{1066, 640, 1280, 720, 1101.8889f, 640},
                                           MappingCase{1066, 640, 40.375f, 0, 0, 0},
                                           MappingCase{854, 480, 0, 0, 0, -0.1875f},
                                           MappingCase{854, 480, 1280, 720, 854, 480.1875f},
                                           MappingCase{1140, 640, 640, 360, 570, 320}));

TEST_F(DisplayTest, ViewportCentresTheDesignAndFollowsARuntimeSwitch) {
    eng::Display* d = eng::Display::getInstance();
    runScene();
    d->setDesignResolution(1066, 640);
    // The viewport is read back from the device, so a frame has to run after a resolution change
    // before the check.
    frames(1);
    eng::Viewport v = device.lastViewport();
    EXPECT_FLOAT_EQ(1.125f, v.scale);
    EXPECT_FLOAT_EQ(40.375f, v.offsetX);
    EXPECT_FLOAT_EQ(0, v.offsetY);
    d->setDesignResolution(854, 480);
    frames(1);
    v = device.lastViewport();
    // Width now sets the scale: 1280 / 854 is about 1.4988, below 720 / 480 = 1.5, so the side
    // bars vanish.
    EXPECT_FLOAT_EQ(1280.0f / 854.0f, v.scale);
    EXPECT_FLOAT_EQ(0, v.offsetX);
    EXPECT_FLOAT_EQ(854, d->designResolution().width);
    EXPECT_FLOAT_EQ(480, d->designResolution().height);
}

class TouchLayer : public eng::Layer {
public:
    struct Event {
        char phase;
        int count;
        eng::Vec2 view;
    };
    void onTouchesBegan(const eng::TouchSet& t) override { record('b', t); }
    void onTouchesMoved(const eng::TouchSet& t) override { record('m', t); }
    void onTouchesEnded(const eng::TouchSet& t) override { record('e', t); }
    void onKeyBackClicked() override { ++backs; }
    std::vector<Event> events;
    int backs = 0;

private:
    // Keeps the set's size but only the first touch's position; t[0] needs a set that is not
    // empty.
    void record(char p, const eng::TouchSet& t) { events.push_back({p, int(t.size()), t[0]->getLocationInView()}); }
};

TEST_F(DisplayTest, TouchesArriveAsSetsInDesignCoordinatesAndCancelEnds) {
    eng::Display* d = eng::Display::getInstance();
    d->setDesignResolution(854, 480);  // scale 1280/854
    eng::Scene* s = runScene();
    TouchLayer* layer = eng::createNode<TouchLayer>();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    s->addChild(layer);
    eng::TouchDispatcher* td = d->getTouchDispatcher();

    const int ids[2] = {1, 2};
    const float xs[2] = {300, 600}, ys[2] = {150, 300};
    // Delivery happens inside these calls: no frame runs in this test, yet the events are checked
    // right after.
    td->handleTouchesBegin(2, ids, xs, ys);
    td->touchMoved(1, 450, 150);
    // A cancel arrives through onTouchesEnded with both ids in one set, which makes the third and
    // last event.
    td->handleTouchesCancel(2, ids, xs, ys);
    td->touchMoved(1, 0, 0);  // no longer down: ignored
    td->dispatchBackKey();

    ASSERT_EQ(3u, layer->events.size());
    EXPECT_EQ('b', layer->events[0].phase);
    EXPECT_EQ(2, layer->events[0].count);
    EXPECT_NEAR(200.156f, layer->events[0].view.x, 0.01);  // 300 / (1280/854)
    EXPECT_NEAR(99.891f, layer->events[0].view.y, 0.01);   // (150 - 0.281) / (1280/854)
    EXPECT_EQ('m', layer->events[1].phase);
    EXPECT_EQ('e', layer->events[2].phase);
    EXPECT_EQ(2, layer->events[2].count);
    EXPECT_EQ(1, layer->backs);
    EXPECT_EQ(0u, td->activeTouchCount());

    // A layer out of the running scene gets nothing.
    layer->removeFromParent();
    // If the removed layer were still served, this new id would add a fourth event and the back
    // key would raise backs to 2.
    td->touchBegan(3, 10, 10);
    td->dispatchBackKey();
    EXPECT_EQ(3u, layer->events.size());
    EXPECT_EQ(1, layer->backs);
}

}  // namespace
