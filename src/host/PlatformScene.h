#pragma once
// A small demo of the platform layer, shown instead of the game with
// --platform-scene and used by the golden test: pictures drawn by program,
// English and Chinese text, a running action, a particle burst, grey and
// blurred copies, a clipped node, a render texture and a colour layer.
#include "engine/Application.h"

namespace eng {
class Scene;
}

namespace host {

constexpr float kPlatformDesignWidth = 1140;
constexpr float kPlatformDesignHeight = 640;

// Autoreleased; the design resolution must be set already.
eng::Scene* createPlatformScene();

// Application delegate for the demo: sets the design resolution, runs the
// scene, and pauses while in the background.
class PlatformApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace host
