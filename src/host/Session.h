#pragma once
// One run of the game (or the platform scene) on the SDL back ends: brings
// up the engine, starts the content once, steps display frames and takes the
// host's input. The window host and the headless runner both drive one.
#include <memory>
#include <string>

#include "engine/RenderDevice.h"
#include "host/EngineSetup.h"
#include "host/HostServices.h"

namespace eng {
class Application;
}

namespace host {

enum class Content { Game, PlatformScene };

struct SessionConfig {
    EngineConfig engine;  // width/height are the device frame size
    Content content = Content::Game;
    bool dayGiven = false;
    int day = 0;
};

class Session {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit Session(const SessionConfig& config);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return engine_.ok(); }

    // One display frame of exactly 1/60 s: host services, then the engine.
    void frame();
    int framesShown() const { return frames_; }
    bool quitRequested() const { return services_.quitRequested(); }

    // Pointer input in output pixels (origin top left); id 0 is the mouse.
    void press(int id, float x, float y);
    void drag(int id, float x, float y);
    void release(int id, float x, float y);
    // Design units (origin top left, y down) to output pixels.
    eng::Vec2 designToOutput(eng::Vec2 design) const;
    void back();
    void background();
    void foreground();
    bool inBackground() const { return background_; }

    // Pixels of the last shown frame.
    bool screenshot(eng::Bitmap& out);
    bool saveScreenshot(const std::string& file);

    HostServices& services() { return services_; }
    EngineSetup& engine() { return engine_; }

private:
    EngineSetup engine_;
    HostServices services_;
    std::unique_ptr<eng::Application> platformApp_;
    int frames_ = 0;
    bool background_ = false;
    bool game_ = false;
};

}  // namespace host
