/*
 * Drives the engine frame by frame with virtual time and counts how often scheduled callbacks run.
 * The tests cover the interval limit at several frame rates and time scales, a paused against a
 * stopped display, timers of a removed subtree, and a callback that changes the timers while it
 * runs.
 */
#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"

namespace {

struct TickCase {
    const char* name;
    int fps;
    float timeScale;
    int expected;  // calls in 10 s of virtual time
};

using SchedulerTest = EngineTest;

class SchedulerTicks : public EngineTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(SchedulerTicks, CallsAtMostOncePerFrameAndDropsSurplus) {
    const TickCase c = GetParam();
    eng::Display::getInstance()->setTimeScale(c.timeScale);
    eng::Node* n = eng::Node::create();
    // The node is in no scene, so this reference keeps it alive while the frames drain the
    // autorelease pool.
    n->retain();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.033f);
    // At 60 fps two frames make 0.0333 s, just over 0.033, so 600 frames give 300 calls. Carrying
    // the small surplus over would give about 303.
    frames(10 * c.fps, 1.0f / float(c.fps));
    EXPECT_EQ(c.expected, calls);
    n->release();
}

INSTANTIATE_TEST_SUITE_P(Rates, SchedulerTicks,
                         ::testing::Values(TickCase{"at60", 60, 1.0f, 300}, TickCase{"at30", 30, 1.0f, 300},
                                           // 10 frames of 1/300 s each reach 0.033 s: 6 calls a second.
                                           TickCase{"slowMotion", 60, 0.2f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, PausedDisplayDoesNotTickButStillDraws) {
    eng::Scene* s = runScene();
    int calls = 0;
    s->schedule([&](float) { ++calls; }, 0);
    eng::Display::getInstance()->pause();
    frames(5);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(5u, device.framesBegun());
    eng::Display::getInstance()->resume();
    // Pausing stops only the ticks, but a stopped animation begins no frames either, so the
    // device's count stays at 5.
    eng::Display::getInstance()->stopAnimation();
    frames(5);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(5u, device.framesBegun());
    eng::Display::getInstance()->startAnimation();
    frames(1);
    // One frame gives one call: the frames asked for while stopped are not made up.
    EXPECT_EQ(1, calls);
}

TEST_F(SchedulerTest, CleanupUnschedulesTimersOfTheSubtree) {
    eng::Scene* s = runScene();
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child);
    s->addChild(parent);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, 0);
    frames(2);
    EXPECT_EQ(2, calls);
    parent->removeFromParent();  // clean-up by default
    frames(2);
    EXPECT_EQ(2, calls);
}

TEST_F(SchedulerTest, TimerMayUnscheduleItselfAndAddOthers) {
    eng::Node* n = eng::Node::create();
    n->retain();
    int a = 0, b = 0;
    n->schedule(
        [&](float) {
            ++a;
            n->unschedule(1);
            n->schedule([&](float) { ++b; }, 0, 2);
        },
        0, 1);
    frames(3);
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);  // added in frame 1, runs in frames 2 and 3
    n->release();
}

}  // namespace
