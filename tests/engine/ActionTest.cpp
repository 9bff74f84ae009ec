/*
 * Runs actions on nodes and compares position, scale, rotation, opacity and visibility with values
 * worked out by hand. Time moves only when a test steps the display, so each check falls on a
 * known moment. A table of one-second actions goes through one parameterised test that samples the
 * middle and the end. The tests after it cover what two samples cannot show: random motion,
 * callbacks, removal, time scale, looping, tags and blinking. Nodes outside a scene are retained
 * at the start of a test and released at its end.
 */
#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "engine/ActionCall.h"
#include "engine/ActionComposite.h"
#include "engine/ActionFade.h"
#include "engine/ActionMotion.h"
#include "engine/ActionTransform.h"

namespace {

using ActionTest = EngineTest;

// A snapshot of the values that the table checks. The table fills it by position, so the order of
// the fields matters: x, y, scale x, scale y, rotation, opacity.
struct Probe {
    float x, y, sx, sy, rot;
    int opacity;
};

Probe probe(const eng::Node* n) {
    return {n->getPositionX(), n->getPositionY(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity()};
}

// 'when' names the moment in the failure messages ("mid", "end").
void expectProbe(const Probe& want, const Probe& got, const char* when) {
    // Floats get a small tolerance for rounding, tighter for scale. Opacity is an integer and must
    // match exactly.
    EXPECT_NEAR(want.x, got.x, 1e-3) << when << " x";
    EXPECT_NEAR(want.y, got.y, 1e-3) << when << " y";
    EXPECT_NEAR(want.sx, got.sx, 1e-4) << when << " scale x";
    EXPECT_NEAR(want.sy, got.sy, 1e-4) << when << " scale y";
    EXPECT_NEAR(want.rot, got.rot, 1e-3) << when << " rotation";
    EXPECT_EQ(want.opacity, got.opacity) << when << " opacity";
}

// The table is built before the tests run, so a case holds functions instead of a node or an
// action. They are called inside the running test. setUp may be null, which keeps the common start
// state.
struct ActionCase {
    const char* name;
    std::function<void(eng::Node*)> setUp;  // start state
    std::function<eng::Action*()> make;     // a 1 s action
    Probe mid, end;
};

class ActionValues : public EngineTest, public ::testing::WithParamInterface<ActionCase> {};

// Start state unless a case says otherwise: position (10, 20), scale 1, rotation 0, opacity 255.
TEST_P(ActionValues, MidpointAndEndValues) {
    const ActionCase& c = GetParam();
    eng::Node* n = eng::Node::create();
    // The node has no parent to hold it, so the test keeps its own reference until release().
    n->retain();
    n->setPosition(10, 20);
    if (c.setUp) c.setUp(n);
    n->runAction(c.make());
    // Two steps of 0.5 s land exactly on the middle and the end, as 0.5 has no rounding error in a
    // float.
    eng::Display::getInstance()->frame(0.5f);
    expectProbe(c.mid, probe(n), "mid");
    eng::Display::getInstance()->frame(0.5f);
    expectProbe(c.end, probe(n), "end");
    // A finished action must be gone in the same frame that reaches its end.
    EXPECT_EQ(0u, n->getNumberOfRunningActions());
    n->release();
}

using namespace eng;

// Some midpoints need working out. JumpTo is halfway at y 20 and adds its full height of 40,
// giving 60. RotateTo goes from 350 to 10 by adding 20, so it ends at 370, not at 10. Half of 255
// is cut to 127. In Sequence the move ends at 0.25 s, so by 0.5 s a third of the fade is done: 255
// * 2/3 = 170. In Spawn the shorter fade is already over at the midpoint. The last lambda names
// the cases, so their names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionValues,
    ::testing::Values(
        ActionCase{"MoveTo", nullptr, [] { return MoveTo::create(1, {110, -20}); }, {60, 0, 1, 1, 0, 255},
                   {110, -20, 1, 1, 0, 255}},
        ActionCase{"MoveBy", nullptr, [] { return MoveBy::create(1, {0, 50}); }, {10, 45, 1, 1, 0, 255},
                   {10, 70, 1, 1, 0, 255}},
        ActionCase{"JumpTo", nullptr, [] { return JumpTo::create(1, {30, 20}, 40, 1); }, {20, 60, 1, 1, 0, 255},
                   {30, 20, 1, 1, 0, 255}},
        // Cubic Bezier by (0,50),(0,50),(0,0): at t = 0.5, y = 6 * 0.25 * 50 * 0.5 = 37.5 above the start.
        ActionCase{"BezierBy", nullptr,
                   [] { return BezierBy::create(1, {{0, 50}, {0, 50}, {0, 0}}); }, {10, 57.5f, 1, 1, 0, 255},
                   {10, 20, 1, 1, 0, 255}},
        ActionCase{"BezierTo", nullptr,
                   [] { return BezierTo::create(1, {{10, 100}, {90, 100}, {90, 20}}); }, {50, 80, 1, 1, 0, 255},
                   {90, 20, 1, 1, 0, 255}},
        ActionCase{"ScaleTo", [](Node* n) { n->setScale(2); }, [] { return ScaleTo::create(1, 1.05f, -1.05f); },
                   {10, 20, 1.525f, 0.475f, 0, 255}, {10, 20, 1.05f, -1.05f, 0, 255}},
        ActionCase{"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); },
                   {10, 20, 2.5f, 2.5f, 0, 255}, {10, 20, 3, 3, 0, 255}},
        ActionCase{"RotateBy", nullptr, [] { return RotateBy::create(1, 360); }, {10, 20, 1, 1, 180, 255},
                   {10, 20, 1, 1, 360, 255}},
        ActionCase{"RotateToShortWay", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
                   {10, 20, 1, 1, 360, 255}, {10, 20, 1, 1, 370, 255}},
        ActionCase{"FadeOut", nullptr, [] { return FadeOut::create(1); }, {10, 20, 1, 1, 0, 127},
                   {10, 20, 1, 1, 0, 0}},
        ActionCase{"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
                   {10, 20, 1, 1, 0, 127}, {10, 20, 1, 1, 0, 255}},
        ActionCase{"FadeTo", nullptr, [] { return FadeTo::create(1, 55); }, {10, 20, 1, 1, 0, 155},
                   {10, 20, 1, 1, 0, 55}},
        ActionCase{"Sequence", nullptr,
                   [] { return Sequence::create(MoveBy::create(0.25f, {40, 0}), FadeTo::create(0.75f, 0)); },
                   {50, 20, 1, 1, 0, 170}, {50, 20, 1, 1, 0, 0}},
        ActionCase{"Spawn", nullptr,
                   [] { return Spawn::create(MoveBy::create(1, {0, 50}), FadeOut::create(0.5f)); },
                   {10, 45, 1, 1, 0, 0}, {10, 70, 1, 1, 0, 0}},
        ActionCase{"Repeat", nullptr, [] { return Repeat::create(MoveBy::create(0.25f, {10, 0}), 4); },
                   {30, 20, 1, 1, 0, 255}, {50, 20, 1, 1, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ShakeJittersWithinRangeAndEndsOnTheStart) {
    Node* n = Node::create();
    n->retain();
    n->setPosition(10, 20);
    n->runAction(Shake::create(1, 15));
    bool moved = false;
    // 59 frames of 1/60 s stay just below the one second of the shake, so it is still running at
    // each check.
    for (int i = 0; i < 59; ++i) {
        Display::getInstance()->frame(1.0f / 60);
        EXPECT_LE(std::fabs(n->getPositionX() - 10), 15.0f);
        EXPECT_LE(std::fabs(n->getPositionY() - 20), 15.0f);
        // The offsets are random and one may be 0, so it is enough that x leaves the start in some
        // frame.
        moved = moved || n->getPositionX() != 10;
    }
    EXPECT_TRUE(moved);
    // These frames carry the shake past its end, where the last offset must not remain.
    frames(2);
    EXPECT_FLOAT_EQ(10, n->getPositionX());
    EXPECT_FLOAT_EQ(20, n->getPositionY());
    n->release();
}

TEST_F(ActionTest, SequenceCallbacksFireOnceInOrderEvenWhenAFrameSkipsPastThem) {
    Node* n = Node::create();
    n->retain();
    std::vector<int> calls;
    n->runAction(Sequence::create(DelayTime::create(0.1f), Callback::create([&] { calls.push_back(1); }),
                                  DelayTime::create(0.1f), NodeCallback::create([&](Node* t) {
                                      EXPECT_EQ(n, t);
                                      calls.push_back(2);
                                  })));
    // 0.05 s is still inside the first delay of 0.1 s, so no callback may run yet.
    Display::getInstance()->frame(0.05f);
    EXPECT_TRUE(calls.empty());
    Display::getInstance()->frame(1.0f);  // one long frame covers both
    EXPECT_EQ((std::vector<int>{1, 2}), calls);
    // Further frames must not call either callback a second time.
    frames(3);
    EXPECT_EQ(2u, calls.size());
    n->release();
}

TEST_F(ActionTest, RemoveSelfAtTheEndOfASequenceRemovesTheNode) {
    Scene* s = runScene();
    Node* n = Node::create();
    // The scene holds the node, so no retain() is needed. After the removal the node may be
    // destroyed, which is why the check asks the scene and does not touch n.
    s->addChild(n);
    n->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
    frames(10);
    EXPECT_EQ(0u, s->getChildrenCount());
}

TEST_F(ActionTest, TimeScaleSlowsActions) {
    Display::getInstance()->setTimeScale(0.5f);
    Node* n = Node::create();
    n->retain();
    n->runAction(MoveBy::create(1, {100, 0}));
    // One second at time scale 0.5 advances the action by 0.5 s, so x reaches half of 100.
    Display::getInstance()->frame(1.0f);
    EXPECT_NEAR(50, n->getPositionX(), 1e-3);
    n->release();
}

TEST_F(ActionTest, LoopCarriesLeftOverTime) {
    Node* n = Node::create();
    n->retain();
    n->runAction(Loop::create(RotateBy::create(1, 90)));
    Display::getInstance()->frame(1.25f);
    EXPECT_NEAR(112.5f, n->getRotation(), 1e-3);  // one round (90) + a quarter of the next
    // The loop is given no count, so it has to be stopped by hand before the running actions can
    // drop to 0.
    n->stopAllActions();
    EXPECT_EQ(0u, n->getNumberOfRunningActions());
    n->release();
}

TEST_F(ActionTest, CircleMoveAdvancesOneStepPerFrameAndNegativeRadiusTurnsTheOtherWay) {
    // 0.3 s at 1/60: step = 2*pi/18 per frame.
    const float step = 2 * 3.14159265f / 18;
    // The position is centre + r * (sin a, cos a), with a starting at 0. After one step both radii
    // give x = 98.29, but y is 204.70 for 5 and 195.30 for -5. They move left from opposite sides
    // of the centre, so they turn in opposite directions.
    for (float r : {5.0f, -5.0f}) {
        Node* n = Node::create();
        n->retain();
        n->runAction(CircleMove::create(0.3f, {100, 200}, r));
        Display::getInstance()->frame(1.0f / 60);
        const float a = r > 0 ? -step : step;
        EXPECT_NEAR(100 + r * std::sin(a), n->getPositionX(), 1e-3) << r;
        EXPECT_NEAR(200 + r * std::cos(a), n->getPositionY(), 1e-3) << r;
        // A second frame must double the angle, which shows that the step stays the same from
        // frame to frame.
        Display::getInstance()->frame(1.0f / 60);
        EXPECT_NEAR(100 + r * std::sin(2 * a), n->getPositionX(), 1e-3) << r;
        n->release();
    }
}

TEST_F(ActionTest, GetActionByTagAndStopAction) {
    Node* n = Node::create();
    n->retain();
    Action* a = n->runAction(MoveBy::create(1, {10, 0}));
    a->setTag(5);
    EXPECT_EQ(a, n->getActionByTag(5));
    // After this call the action may be destroyed, so the test looks it up by tag again and does
    // not read a.
    n->stopAction(a);
    EXPECT_EQ(nullptr, n->getActionByTag(5));
    n->release();
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
    Node* n = Node::create();
    n->retain();
    // Two blinks in one second make slices of 0.5 s, hidden for the first 0.25 s of each and shown
    // for the rest. The checks fall at 0.2 s, 0.3 s and the end at 1 s.
    n->runAction(Blink::create(1, 2));
    Display::getInstance()->frame(0.2f);  // first half of the first slice
    EXPECT_FALSE(n->isVisible());
    Display::getInstance()->frame(0.1f);  // second half
    EXPECT_TRUE(n->isVisible());
    Display::getInstance()->frame(0.7f);
    EXPECT_TRUE(n->isVisible());
    n->release();
}

}  // namespace
