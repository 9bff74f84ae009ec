/*
 * Holds the scene on show and runs one frame at a time through frame(), which updates, draws and
 * frees in a fixed order. Its scene, scheduler, actions and touches are separate from those of
 * Director, but the autorelease pool and the current draw context are shared, so a drain here also
 * frees objects autoreleased there. Its design size and frame interval are also read by actions
 * and layers. With no device set, the scene is still visited on a silent one.
 */
#include "engine/Display.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/DrawContext.h"
#include "engine/RecordingRenderDevice.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace eng {

namespace {
// Walks the tree when no device is installed (headless logic without output).
RecordingRenderDevice& silentDevice() {
    static RecordingRenderDevice d(960, 640);
    // Static, so the switch is made once and later calls just return the device.
    static bool once = (d.setRecording(false), true);
    (void)once;
    return d;
}
}  // namespace

Display* Display::getInstance() {
    static Display* d = new Display();
    return d;
}

Display::Display()
    : scheduler_(new Scheduler()), actions_(new ActionManager()), touches_(new TouchDispatcher()) {
    // Links the two before any scene can run, so the scheduler knows this object's action manager
    // and not another one.
    scheduler_->setActionManager(actions_);
}

void Display::setRenderDevice(RenderDevice* device) {
    device_ = device;
    ++deviceGeneration_;
}

void Display::setFrameSize(int width, int height) {
    frameW_ = width;
    frameH_ = height;
}

Size Display::getFrameSize() const {
    // Both sides must be positive; a size with only one set falls through to the device.
    if (frameW_ > 0 && frameH_ > 0) return {float(frameW_), float(frameH_)};
    if (device_) return {float(device_->outputWidth()), float(device_->outputHeight())};
    return design_;
}

void Display::setDesignResolution(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
}

Viewport Display::getViewport() const {
    Viewport v;
    Size f = getFrameSize();
    v.outputWidth = int(f.width);
    v.outputHeight = int(f.height);
    v.designWidth = design_.width;
    v.designHeight = design_.height;
    v.scale = std::min(f.width / design_.width, f.height / design_.height);
    // Half of the space left over, which centres the picture; the offset is 0 on the axis that set
    // the scale.
    v.offsetX = (f.width - design_.width * v.scale) / 2;
    v.offsetY = (f.height - design_.height * v.scale) / 2;
    return v;
}

Vec2 Display::convertOutputToView(Vec2 pixel) const {
    Viewport v = getViewport();
    // Undoes the viewport: offset first, then scale. With a 1280x640 frame and a 960x640 design
    // the scale is 1 and offsetX 160, so pixel (400, 100) becomes (240, 100). Points on the bars
    // fall outside the design area.
    return {(pixel.x - v.offsetX) / v.scale, (pixel.y - v.offsetY) / v.scale};
}

Vec2 Display::convertOutputToEngine(Vec2 pixel) const { return convertToGL(convertOutputToView(pixel)); }

// Flips between y down and y up, so the point above becomes (240, 540); convertToUI() is the same
// flip back.
Vec2 Display::convertToGL(Vec2 view) const { return {view.x, design_.height - view.y}; }

Vec2 Display::convertToUI(Vec2 engine) const { return {engine.x, design_.height - engine.y}; }

void Display::show(Scene* scene) { replaceScene(scene); }

void Display::replaceScene(Scene* scene) {
    if (scene == scene_) return;
    Scene* old = scene_;
    scene_ = scene;
    if (scene_) {
        // Our own reference, taken before onEnter() so the scene cannot vanish during it;
        // replacing or resetting gives it back.
        scene_->retain();
        scene_->onEnter();
    }
    if (old) {
        old->onExit();
        // Follows onExit(), so the old scene has left before it is cleaned up.
        old->cleanup();
        old->autorelease();  // drop our reference at the drain: we may be inside its timer or draw
    }
}

void Display::pause() { paused_ = true; }
void Display::resume() { paused_ = false; }
void Display::stopAnimation() { animating_ = false; }
void Display::startAnimation() { animating_ = true; }

void Display::setTimeScale(float scale) { scheduler_->setTimeScale(scale); }
float Display::getTimeScale() const { return scheduler_->getTimeScale(); }

void Display::drawScene() {
    RenderDevice* dev = device_ ? device_ : &silentDevice();
    dev->beginFrame(getViewport());
    if (scene_) {
        DrawContext ctx(dev);
        // The earlier context is put back afterwards, so a draw started inside another one does
        // not leave the outer one without its context.
        DrawContext* prev = DrawContext::makeCurrent(&ctx);
        ++drawDepth_;
        scene_->retain();
        scene_->visit(ctx);
        scene_->release();
        --drawDepth_;
        DrawContext::makeCurrent(prev);
    }
    dev->endFrame();
}

void Display::frame(float dt) {
    if (!animating_) return;
    // A paused display still draws and drains, so the picture stays up while timers stand still.
    // dt goes in unscaled, as the time scale is held by the scheduler.
    if (!paused_) scheduler_->update(dt);
    drawScene();
    AutoreleasePool::instance().drain();
    ++frames_;
}

void Display::reset() {
    if (scene_) {
        Scene* old = scene_;
        scene_ = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    // Frees pending objects, a scene replaced earlier among them, before actions and timers are
    // cleared.
    AutoreleasePool::instance().drain();
    actions_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    touches_->reset();
    AutoreleasePool::instance().drain();
    // Back to the defaults; the render device and its generation count are left as they are.
    design_ = {960, 640};
    frameW_ = frameH_ = 0;
    interval_ = 1.0f / 60.0f;
    paused_ = false;
    animating_ = true;
    drawDepth_ = 0;
    frames_ = 0;
}

}  // namespace eng
