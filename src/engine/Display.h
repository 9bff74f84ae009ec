#pragma once
// The display: running scene, design resolution (show-all), time scale,
// pause, and the display frame.
//
// Show-all: the design area (designW x designH) is scaled uniformly by
// min(outW / designW, outH / designH) and centred in the output; the rest
// are black bars. The design size can change while running; the mapping
// used for drawing and for touches follows at once. winSize() is the design
// size (content scale 1).
//
// frame(dt) is one display frame: when animating and not paused, the
// scheduler steps (action manager, then timers) with dt x time scale; then
// the running scene is visited and drawn through the render device
// (beginFrame with the show-all viewport ... endFrame); then the
// autorelease pool drains. While paused the frame is still drawn; after
// stopAnimation nothing happens until startAnimation.
#include <cstdint>

#include "engine/RenderDevice.h"
#include "engine/Types.h"

namespace eng {

class ActionManager;
class FontRasterizer;
class Node;
class RenderDevice;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy : uint8_t { ShowAll };

class Display {
public:
    static Display* getInstance();

    // Back ends (not owned; the host keeps them alive while in use).
    void setRenderDevice(RenderDevice* device);
    RenderDevice* getRenderDevice() const { return device_; }
    // Bumped by every setRenderDevice: device textures of an older
    // generation are made again.
    uint32_t getDeviceGeneration() const { return deviceGeneration_; }
    void setFontRasterizer(FontRasterizer* fonts) { fonts_ = fonts; }
    FontRasterizer* getFontRasterizer() const { return fonts_; }

    // Output (window or surface) size in pixels. Unless set explicitly it is
    // the render device's output size.
    void setFrameSize(int width, int height);
    Size getFrameSize() const;

    void setDesignResolution(float width, float height, ResolutionPolicy policy = ResolutionPolicy::ShowAll);
    Size designResolution() const { return design_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // The current show-all mapping.
    Viewport getViewport() const;

    // Output pixel (origin top left) -> design units, y down / y up.
    Vec2 convertOutputToView(Vec2 pixel) const;
    Vec2 convertOutputToEngine(Vec2 pixel) const;
    // Design y down <-> y up: (x, designHeight - y).
    Vec2 convertToGL(Vec2 view) const;
    Vec2 convertToUI(Vec2 engine) const;

    // Scenes. The running scene is retained; replacing releases the old one
    // (running its onExit).
    void show(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return scene_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Global time scale for actions, particles and timers alike.
    void setTimeScale(float scale);
    float getTimeScale() const;

    // Nominal frame interval (1/60 s by default); the circle move uses it.
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }

    // One display frame of dt seconds (see above).
    void frame(float dt);
    // Draws the running scene once without stepping (also used by frame).
    void drawScene();
    // True while the tree is being visited (removals then release late).
    bool isInDrawPass() const { return drawDepth_ > 0; }
    void enterDrawPass() { ++drawDepth_; }
    void leaveDrawPass() { --drawDepth_; }
    uint64_t getTotalFrames() const { return frames_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actions_; }
    TouchDispatcher* getTouchDispatcher() const { return touches_; }

    // Back to the start-up state: scene released, timers, actions, touch
    // layers dropped, time scale 1, not paused, animating, design 960x640,
    // no frame size override, pool drained. Devices stay. For tests.
    void reset();

private:
    Display();
    ~Display() = delete;

    RenderDevice* device_ = nullptr;
    uint32_t deviceGeneration_ = 1;
    FontRasterizer* fonts_ = nullptr;
    Scene* scene_ = nullptr;
    Scheduler* scheduler_;
    ActionManager* actions_;
    TouchDispatcher* touches_;
    Size design_{960, 640};
    int frameW_ = 0, frameH_ = 0;
    float interval_ = 1.0f / 60.0f;
    bool paused_ = false;
    bool animating_ = true;
    int drawDepth_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace eng
