#include "shell/BaseSence.h"

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Touch.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "shell/PlatformHooks.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

GTW::Graphics* ggg = nullptr;

namespace {

XPlayer* runningHero() { return disp && disp->games ? disp->games->player : nullptr; }

// Squared distance from a view point to the joystick centre, in double so
// that the 200 and 400 edges compare exactly.
double joyDistanceSquared(eng::Vec2 p) {
    const double dx = static_cast<double>(p.x) - static_cast<double>(disp->ptJoyCentre.x);
    const double dy = static_cast<double>(p.y) - static_cast<double>(disp->ptJoyCentre.y);
    return dx * dx + dy * dy;
}

bool onRightHalf(eng::Vec2 p) { return p.x >= eng::Display::getInstance()->designResolution().width / 2.0f; }

void steerJoystick(XPlayer* hero, int x, int y) {
    disp->nJoyTouchX = x;
    disp->nJoyTouchY = y;
    hero->nJoyDirKey = hero->move(x, y, true);
    hero->nJoyState = 1;
}

void releaseJoystick(XPlayer* hero) {
    hero->nJoyState = 255;
    hero->nJoyDirKey = -1;
}

bool inputTaken() { return disp && disp->nCanvasStatus > 0; }

constexpr double kJoyRadiusSq = static_cast<double>(BaseSence::kJoyRadius) * BaseSence::kJoyRadius;
constexpr double kJoyDragRadiusSq = static_cast<double>(BaseSence::kJoyDragRadius) * BaseSence::kJoyDragRadius;

// One finger of a touch event: its view point, the whole pixels the canvas
// takes, and its squared distance from the joystick centre.
struct Finger {
    eng::Vec2 p;
    int x, y;
    double joyD2;
};

// Each finger goes to the canvas through 'pointer', then, while a hero runs,
// to 'withHero'. The joystick distance is taken before the canvas sees the
// finger. A null entry ends the set.
template <class WithHero>
void dispatchFingers(const eng::TouchSet& touches, void (Catdisp::*pointer)(int, int), WithHero withHero) {
    if (!inputTaken()) return;
    for (eng::Touch* touch : touches) {
        if (!touch) break;
        Finger f;
        f.p = touch->getLocationInView();
        f.x = static_cast<int>(f.p.x);
        f.y = static_cast<int>(f.p.y);
        f.joyD2 = joyDistanceSquared(f.p);
        (disp->*pointer)(f.x, f.y);
        if (XPlayer* hero = runningHero()) withHero(hero, f);
    }
}

}  // namespace

BaseSence* BaseSence::create() { return eng::createNode<BaseSence>(); }

BaseSence::BaseSence() = default;

BaseSence::~BaseSence() {
    delete disp;
    disp = nullptr;
    GTW::Graphics::destroyInstance();
    ggg = nullptr;
}

bool BaseSence::init() {
    getDeviceType();
    if (!eng::Layer::init()) return false;
    schedule([this](float dt) { update2(dt); }, kTickInterval);
    ggg = GTW::Graphics::getInstanceGraphics();
    createCanvas();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void BaseSence::createCanvas() { disp = new Catdisp(); }

void BaseSence::update2(float) {
    ++ticks_;
    if (disp) disp->run();
}

void BaseSence::updateLoad(float) {}

void BaseSence::clearFrameLayers() {
    static const SceneLayer kPerFrame[] = {LAYER_FRAME, LAYER_ITEMS, LAYER_SPARE, LAYER_MAP_OVERLAY};
    for (SceneLayer layer : kPerFrame) {
        if (eng::Node* node = getSceneLayer(layer)) node->removeAllChildren();
    }
    if (!disp || !disp->games) return;
    eng::Node* objects = getSceneLayer(LAYER_OBJECTS);
    if (!objects) return;
    for (int i = 0; i < disp->games->nWeatherCount; ++i) {
        if (eng::Node* weather = objects->getChildByTag(TAG_WEATHER_BASE + i)) weather->removeAllChildren();
    }
}

void BaseSence::draw(eng::DrawContext& ctx) {
    clearFrameLayers();
    eng::Layer::draw(ctx);
    if (!ggg) return;
    eng::Node* frame = getSceneLayer(LAYER_FRAME);
    ggg->drawTarget = frame ? frame : this;
    paintCanvas(ggg);
}

void BaseSence::paintCanvas(GTW::Graphics* graphics) {
    if (disp) disp->paint(graphics);
}

void BaseSence::onTouchesBegan(const eng::TouchSet& touches) {
    dispatchFingers(touches, &Catdisp::pointerPressed, [](XPlayer* hero, const Finger& f) {
        if (f.joyD2 <= kJoyRadiusSq && XPlayer::joypadLock == 0) steerJoystick(hero, f.x, f.y);
        if (onRightHalf(f.p)) hero->nTouchCmd = hero->isInUI(f.x, f.y);
    });
}

void BaseSence::onTouchesMoved(const eng::TouchSet& touches) {
    dispatchFingers(touches, &Catdisp::pointerDragged, [](XPlayer* hero, const Finger& f) {
        if (f.joyD2 <= kJoyDragRadiusSq) {
            if (XPlayer::joypadLock == 0) steerJoystick(hero, f.x, f.y);
        } else if (f.joyD2 <= kJoyRadiusSq) {
            // Sliding out of the inner circle lets go, locked or not.
            releaseJoystick(hero);
        }
        if (onRightHalf(f.p)) hero->nTouchCmd = hero->isInUI(f.x, f.y);
    });
}

void BaseSence::onTouchesEnded(const eng::TouchSet& touches) {
    dispatchFingers(touches, &Catdisp::pointerReleased, [](XPlayer* hero, const Finger& f) {
        // A finger lifted far from the joystick (a second finger on the HUD) leaves it held.
        if (f.joyD2 <= kJoyRadiusSq) releaseJoystick(hero);
        if (onRightHalf(f.p)) hero->nTouchCmd = 0;
    });
}

void BaseSence::onKeyBackClicked() {
    if (inputTaken()) disp->handleAndroidExit();
}
