#pragma once
// Installs the SDL back ends into the engine's singletons (director, audio
// facade, file utilities) and takes them out again, leaving the engine as it
// was at start-up. Used by the host and by tests.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {
class AudioDevice;
class RenderDevice;
class SdlFontRasterizer;
class SdlRenderDevice;
}  // namespace eng

namespace host {

enum class AudioChoice {
    Null,       // no sound
    Recording,  // the recording fake (tests)
    Sdl,        // the mixer; falls back to Null when no device opens
};

struct EngineConfig {
    int width = 1280, height = 720;  // output pixels
    SDL_Window* window = nullptr;    // null: headless surface
    bool software = false;           // window only: force the software renderer
    AudioChoice audio = AudioChoice::Null;
    std::string assetsDir;  // empty: no search path
    std::string saveDir;    // empty: the engine's default
};

class EngineSetup {
public:
    // Check ok() afterwards: without a render device nothing is installed.
    explicit EngineSetup(const EngineConfig& config);
    ~EngineSetup();
    EngineSetup(const EngineSetup&) = delete;
    EngineSetup& operator=(const EngineSetup&) = delete;

    bool ok() const { return render_ != nullptr; }
    eng::SdlRenderDevice* renderDevice() const { return render_.get(); }
    eng::SdlFontRasterizer* fonts() const { return fonts_.get(); }
    eng::AudioDevice* audioDevice() const { return audio_.get(); }

private:
    std::unique_ptr<eng::SdlRenderDevice> render_;
    std::unique_ptr<eng::SdlFontRasterizer> fonts_;
    std::unique_ptr<eng::AudioDevice> audio_;
};

}  // namespace host
