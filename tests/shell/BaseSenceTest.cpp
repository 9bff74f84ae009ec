/*
 * Drives the engine layer with touches, back keys and whole frames, and checks what that leaves on
 * the canvas, the hero and the scene layers. A touch goes from the dispatcher to the joystick on
 * the left half or to the HUD command on the right half, and the hero's vector code turns a stick
 * position into a direction key. The later tests run frames and look at which layers were emptied
 * and in which frame a painted rectangle becomes visible. The canvas and the hero are shared
 * state, so the fixture puts both at rest before each joystick test.
 */
#include <vector>

#include "StartedGame.h"
#include "engine/ColorLayer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "gtw/Graphics.h"
#include "shell/JavaBridge.h"

namespace {

eng::TouchDispatcher* touches() { return eng::Display::getInstance()->getTouchDispatcher(); }

// Joystick centre at (150, 490); output pixels are design units.
class JoystickTest : public StartedGameTest {
protected:
    void SetUp() override {
        StartedGameTest::SetUp();
        start();
        hero = giveHero();
        disp->nCanvasStatus = CANVAS_GAME;
        disp->ptJoyCentre = {150.0f, 490.0f};
        // Zero marks "no touch recorded" here, and 255 with -1 is the released stick. Tests
        // compare against these values to tell an ignored touch from an accepted one.
        disp->nJoyTouchX = disp->nJoyTouchY = 0;
        hero->nJoyState = 255;
        hero->nJoyDirKey = -1;
    }
    // A point dx to the right of the joystick centre.
    static float right(float dx) { return 150.0f + dx; }
    XPlayer* hero = nullptr;
};

// The press limit is 400 from the centre, inclusive: 400.5 leaves everything at rest, while 400 is
// held and stored as x = 150 + 400 = 550.
TEST_F(JoystickTest, PressSteersUpTo400PixelsInclusive) {
    touches()->touchBegan(0, right(400.5f), 490);
    EXPECT_EQ(hero->nJoyState, 255);
    EXPECT_EQ(disp->nJoyTouchX, 0);
    touches()->touchEnded(0, right(400.5f), 490);

    touches()->touchBegan(0, right(400), 490);
    EXPECT_EQ(hero->nJoyState, 1);
    EXPECT_EQ(disp->nJoyTouchX, 550);
    EXPECT_EQ(disp->nJoyTouchY, 490);
    EXPECT_EQ(hero->nJoyDirKey, 0);  // at the radius itself the hero's vector gives no direction
    touches()->touchEnded(0, right(400), 490);
    EXPECT_EQ(hero->nJoyState, 255);
    EXPECT_EQ(hero->nJoyDirKey, -1);

    touches()->touchBegan(0, right(100), 490);
    EXPECT_EQ(hero->nJoyDirKey, 106);
    EXPECT_EQ(hero->nJoyState, 1);
}

// Drags follow three zones: up to 200 steers, from there to 400 releases, and beyond 400 nothing
// changes.
TEST_F(JoystickTest, DragSteersWithin200ReleasesInTheRingAndIgnoresFarPoints) {
    touches()->touchBegan(0, right(150), 490);
    ASSERT_EQ(hero->nJoyState, 1);
    touches()->touchMoved(0, 150, 490 - 180);  // up, still inside 200
    EXPECT_EQ(hero->nJoyDirKey, 102);
    EXPECT_EQ(disp->nJoyTouchY, 310);
    touches()->touchMoved(0, right(250), 490);
    EXPECT_EQ(hero->nJoyState, 255);
    EXPECT_EQ(hero->nJoyDirKey, -1);

    // The finger never lifted, so coming back within 200 is enough to take hold again after the
    // release in the ring.
    touches()->touchMoved(0, right(150), 490);
    ASSERT_EQ(hero->nJoyState, 1);
    // The point at 450 is skipped altogether, so the direction and the stored x = 150 + 150 = 300
    // are still those of the previous move.
    touches()->touchMoved(0, right(450), 490);  // beyond 400 in one step: stays held
    EXPECT_EQ(hero->nJoyState, 1);
    EXPECT_EQ(hero->nJoyDirKey, 106);
    EXPECT_EQ(disp->nJoyTouchX, 300);
    touches()->touchMoved(0, right(200), 490);  // exactly 200 still steers
    EXPECT_EQ(disp->nJoyTouchX, 350);
}

TEST_F(JoystickTest, SecondFingerLiftOnTheRightClearsOnlyTheHudCommand) {
    touches()->touchBegan(0, right(100), 490);
    touches()->touchBegan(1, 1000, 100);
    // Set after the press, because a press on the right half overwrites the command with the HUD's
    // answer.
    hero->nTouchCmd = 77;  // as if the HUD had a button there
    touches()->touchEnded(1, 1000, 100);
    EXPECT_EQ(hero->nTouchCmd, 0);
    EXPECT_EQ(hero->nJoyState, 1);
    EXPECT_EQ(hero->nJoyDirKey, 106);
}

// The logical width is 1140, so the halves meet at 570, which already belongs to the right. Both
// points lie more than 400 from the joystick centre, so only the HUD command can react.
TEST_F(JoystickTest, HalfTheLogicalWidthCountsAsTheRightHalf) {
    hero->nTouchCmd = 77;
    touches()->touchBegan(0, 569.75f, 100);
    EXPECT_EQ(hero->nTouchCmd, 77);
    touches()->touchEnded(0, 569.75f, 100);
    EXPECT_EQ(hero->nTouchCmd, 77);
    touches()->touchBegan(0, 570, 100);
    EXPECT_EQ(hero->nTouchCmd, 0);  // the HUD's answer, none yet
    hero->nTouchCmd = 77;
    touches()->touchEnded(0, 570, 100);
    EXPECT_EQ(hero->nTouchCmd, 0);
}

// The lock stops presses and drags from steering, but both ways of letting go still work: a drag
// into the ring and a lift. Without that, a lock set while the stick is held would leave the hero
// walking.
TEST_F(JoystickTest, LockedJoystickDoesNotSteerButStillReleases) {
    XPlayer::joypadLock = 1;
    touches()->touchBegan(0, right(100), 490);
    EXPECT_EQ(hero->nJoyState, 255);
    EXPECT_EQ(disp->nJoyTouchX, 0);

    // A locked press cannot put the stick in the held state, so it is set by hand.
    hero->nJoyState = 1;
    hero->nJoyDirKey = 106;
    touches()->touchMoved(0, right(50), 490);
    EXPECT_EQ(hero->nJoyState, 1);
    EXPECT_EQ(disp->nJoyTouchX, 0);
    touches()->touchMoved(0, right(300), 490);
    EXPECT_EQ(hero->nJoyState, 255);
    EXPECT_EQ(hero->nJoyDirKey, -1);

    hero->nJoyState = 1;
    touches()->touchEnded(0, right(350), 490);
    EXPECT_EQ(hero->nJoyState, 255);
}

// With the canvas at this status presses, lifts and the back key are all dropped: the stick stays
// at rest and the command keeps its 77.
TEST_F(JoystickTest, TouchesIgnoredWhileCanvasStatusIsZero) {
    disp->nCanvasStatus = CANVAS_START;
    hero->nTouchCmd = 77;
    touches()->touchBegan(0, right(100), 490);
    touches()->touchBegan(1, 1000, 100);
    EXPECT_EQ(hero->nJoyState, 255);
    EXPECT_EQ(disp->nJoyTouchX, 0);
    touches()->touchEnded(1, 1000, 100);
    EXPECT_EQ(hero->nTouchCmd, 77);
    touches()->dispatchBackKey();
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_START);
}

// The press is well within 400, yet its position is not stored when there is no hero. All three
// touch phases have to get through without one.
TEST_F(JoystickTest, NoHeroStillReachesTheCanvas) {
    dropHero();
    touches()->touchBegan(0, right(100), 490);
    touches()->touchMoved(0, right(300), 490);
    touches()->touchEnded(0, right(300), 490);
    EXPECT_EQ(disp->nJoyTouchX, 0);
}

// Screen y grows downward, so (150, 390) is up. Straight directions give 102 to 108 and diagonals
// 243 to 246. A point 3 from the centre gives no direction unless fromUI is set, in which case
// even the centre itself yields 106. The outer limit is exclusive: 549 is 399 away and steers, 550
// is 400 away and gives 0.
TEST_F(JoystickTest, HeroVectorDirectionsBySector) {
    struct Case {
        int x, y;
        bool fromUI;
        int code;
    } const cases[] = {
        {250, 490, true, 106}, {50, 490, true, 104},  {150, 390, true, 102}, {150, 590, true, 108},
        {250, 590, true, 243}, {50, 590, true, 244},  {50, 390, true, 245},  {250, 390, true, 246},
        {153, 490, false, 0},  {153, 490, true, 106}, {150, 490, true, 106}, {549, 490, true, 106},
        {550, 490, true, 0},   {150, 890, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(hero->move(c.x, c.y, c.fromUI), c.code);
    }
    // The stored vector has length one: 100 to the left becomes -100 / 100 = -1.
    hero->move(50, 490, true);
    EXPECT_FLOAT_EQ(hero->fJoyX, -1);
    EXPECT_NEAR(hero->fJoyY, 0, 1e-6);
}

TEST_F(JoystickTest, BackKeyReachesTheCanvasOnlyAboveStatusZero) {
    int quits = 0;
    JavaBridge::registerVoidMethod("exit_game", [&quits] { ++quits; });
    for (int8_t status : {int8_t(0), int8_t(-1)}) {
        disp->nCanvasStatus = status;
        touches()->dispatchBackKey();
    }
    EXPECT_EQ(quits, 0);
    disp->nCanvasStatus = CANVAS_MENU;  // outside a game the back key quits
    touches()->dispatchBackKey();
    EXPECT_EQ(quits, 1);
    // The callback holds a reference to the local counter, so it must be unregistered before the
    // test returns.
    JavaBridge::registerVoidMethod("exit_game", nullptr);
}

class PerFrameLayersTest : public StartedGameTest {};

// Three weather nodes stand against a count of two, which shows that the count, not the tag range,
// decides which ones are emptied.
TEST_F(PerFrameLayersTest, PerFrameLayersAndActiveWeatherAreEmptiedEveryFrame) {
    start();
    giveHero();
    disp->games->nWeatherCount = 2;
    eng::Node* objects = getSceneLayer(LAYER_OBJECTS);
    std::vector<eng::Node*> weather;
    for (int i = 0; i < 3; ++i) {
        eng::Node* w = eng::Node::create();
        w->addChild(eng::Node::create());
        objects->addChild(w, 0, TAG_WEATHER_BASE + i);
        weather.push_back(w);
    }
    for (SceneLayer layer : {LAYER_ITEMS, LAYER_SPARE, LAYER_MAP_OVERLAY, LAYER_PANEL, LAYER_TOP})
        getSceneLayer(layer)->addChild(eng::Node::create());
    frame();
    EXPECT_EQ(getSceneLayer(LAYER_ITEMS)->getChildrenCount(), 0u);
    EXPECT_EQ(getSceneLayer(LAYER_SPARE)->getChildrenCount(), 0u);
    EXPECT_EQ(getSceneLayer(LAYER_MAP_OVERLAY)->getChildrenCount(), 0u);
    EXPECT_GE(getSceneLayer(LAYER_PANEL)->getChildrenCount(), 1u);
    EXPECT_GE(getSceneLayer(LAYER_TOP)->getChildrenCount(), 1u);
    EXPECT_EQ(weather[0]->getChildrenCount(), 0u);
    EXPECT_EQ(weather[1]->getChildrenCount(), 0u);
    EXPECT_EQ(weather[2]->getChildrenCount(), 1u);  // beyond the weather count
    EXPECT_EQ(objects->getChildByTag(TAG_WEATHER_BASE), weather[0]);  // emptied, not removed
    // After the frame the draw target is back on the frame layer, whichever layers were painted in
    // between.
    EXPECT_EQ(ggg->drawTarget, getSceneLayer(LAYER_FRAME));
}

// An engine layer whose paint pass draws one marked rectangle into
// LAYER_FRAME and one into LAYER_ITEMS, on one frame only.
class MarkingSence : public BaseSence {
public:
    // One-shot switch: the paint pass clears it, so later frames paint nothing until a test sets
    // it again.
    bool paintNow = false;

protected:
    void createCanvas() override {}
    void paintCanvas(GTW::Graphics* g) override {
        if (!paintNow) return;
        paintNow = false;
        g->fillrect(0, 0, 10, 10, 0xFF0000, 255);
        eng::Node* frameTarget = g->drawTarget;
        g->drawTarget = getSceneLayer(LAYER_ITEMS);
        g->fillrect(0, 0, 10, 10, 0x0000FF, 255);
        g->drawTarget = frameTarget;
    }
};

class PaintTimingTest : public RecordingEngineTest {};

// Lists the recorded fills in order, one letter each: R for red, B for blue, ? for neither.
// Despite the name, blue ones are included.
std::vector<uint8_t> fillReds() {
    std::vector<uint8_t> reds;
    for (const auto& cmd : recordingDevice().commandsOfKind(eng::RecordingRenderDevice::Kind::Fill))
        reds.push_back(cmd.fill.color.r == 255 ? 'R' : cmd.fill.color.b == 255 ? 'B' : '?');
    return reds;
}

// Red shows at once because the frame layer is drawn after the paint pass. The items layer has
// already been drawn by then, so its blue rectangle waits for the next frame. It is gone in the
// third, since the layer is emptied each frame.
TEST_F(PaintTimingTest, ItemsShowOneFrameLaterFrameLayerTheSameFrame) {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::createNode<MarkingSence>();
    ASSERT_NE(layer, nullptr);
    GameApplication::buildLayerTree(scene, layer);
    eng::Display::getInstance()->show(scene);
    frame();
    layer->paintNow = true;
    frame();
    EXPECT_EQ(fillReds(), (std::vector<uint8_t>{'R'}));
    frame();
    EXPECT_EQ(fillReds(), (std::vector<uint8_t>{'B'}));
    frame();
    EXPECT_TRUE(fillReds().empty());
}

}  // namespace
