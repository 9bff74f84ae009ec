/*
 * Owns the running scene and drives its frames: mainLoop() steps the scheduler, draws the scene
 * and then drains the autorelease pool. The scheduler, action manager and touch dispatcher are
 * created once with the singleton, and the action manager is handed to the scheduler. The viewport
 * is computed on request from the frame and design sizes, so drawing and point conversion use the
 * same mapping. The render device is only borrowed.
 */
#include "engine/Director.h"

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
    // A comma expression in a static initialiser, so recording is switched off once, on the first
    // call.
    static bool once = (d.setRecording(false), true);
    (void)once;
    return d;
}
}  // namespace

Director* Director::getInstance() {
    static Director* d = new Director();
    return d;
}

Director::Director()
    : scheduler_(new Scheduler()), actions_(new ActionManager()), touches_(new TouchDispatcher()) {
    scheduler_->setActionManager(actions_);
}

void Director::setRenderDevice(RenderDevice* device) {
    device_ = device;
    // Goes up on every call, even when the same device is set again.
    ++deviceGeneration_;
}

void Director::setFrameSize(int width, int height) {
    frameW_ = width;
    frameH_ = height;
}

Size Director::getFrameSize() const {
    // An explicit size wins, then the device's output; with neither, the design size gives a scale
    // of 1 and no offsets.
    if (frameW_ > 0 && frameH_ > 0) return {float(frameW_), float(frameH_)};
    if (device_) return {float(device_->outputWidth()), float(device_->outputHeight())};
    return design_;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // getViewport() divides by both values, so the old size is kept instead.
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
}

Viewport Director::getViewport() const {
    Viewport v;
    Size f = getFrameSize();
    v.outputWidth = int(f.width);
    v.outputHeight = int(f.height);
    v.designWidth = design_.width;
    v.designHeight = design_.height;
    // The smaller ratio fits the whole design and leaves bars on the other axis. A 1920x1080 frame
    // with a 960x640 design gives min(2, 1.6875) = 1.6875, a drawn width of 1620 and an offsetX of
    // 150.
    v.scale = std::min(f.width / design_.width, f.height / design_.height);
    v.offsetX = (f.width - design_.width * v.scale) / 2;
    v.offsetY = (f.height - design_.height * v.scale) / 2;
    return v;
}

Vec2 Director::convertOutputToView(Vec2 pixel) const {
    Viewport v = getViewport();
    return {(pixel.x - v.offsetX) / v.scale, (pixel.y - v.offsetY) / v.scale};
}

Vec2 Director::convertOutputToEngine(Vec2 pixel) const { return convertToGL(convertOutputToView(pixel)); }

Vec2 Director::convertToGL(Vec2 view) const { return {view.x, design_.height - view.y}; }

Vec2 Director::convertToUI(Vec2 engine) const { return {engine.x, design_.height - engine.y}; }

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    // Showing the same scene again must not retain or enter it twice.
    if (scene == scene_) return;
    Scene* old = scene_;
    scene_ = scene;
    if (scene_) {
        scene_->retain();
        // The new scene enters before the old one exits, and scene_ already points to it during
        // both. Null is allowed and leaves no scene.
        scene_->onEnter();
    }
    if (old) {
        old->onExit();
        old->cleanup();
        old->autorelease();  // drop our reference at the drain: we may be inside its timer or draw
    }
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }
void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }

void Director::setTimeScale(float scale) { scheduler_->setTimeScale(scale); }
float Director::getTimeScale() const { return scheduler_->getTimeScale(); }

void Director::drawScene() {
    RenderDevice* dev = device_ ? device_ : &silentDevice();
    dev->beginFrame(getViewport());
    if (scene_) {
        DrawContext ctx(dev);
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

void Director::mainLoop(float dt) {
    // Stopping the animation also halts drawing, the drain and the frame count, while pausing only
    // skips the scheduler.
    if (!animating_) return;
    if (!paused_) scheduler_->update(dt);
    drawScene();
    // Comes last, so objects autoreleased during the update or draw live to the end of the frame.
    AutoreleasePool::instance().drain();
    ++frames_;
}

void Director::reset() {
    if (scene_) {
        Scene* old = scene_;
        // Cleared before the exit call-backs, so code they reach finds no running scene.
        scene_ = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    AutoreleasePool::instance().drain();
    actions_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    touches_->reset();
    // Catches what the clearing steps since the first drain have autoreleased.
    AutoreleasePool::instance().drain();
    design_ = {960, 640};
    frameW_ = frameH_ = 0;
    interval_ = 1.0f / 60.0f;
    paused_ = false;
    animating_ = true;
    drawDepth_ = 0;
    frames_ = 0;
}

}  // namespace eng
