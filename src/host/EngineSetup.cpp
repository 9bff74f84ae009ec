/*
 * Creates the render device, font rasterizer and audio device, then lends them to the engine's
 * singletons as raw pointers. The members here keep ownership and are destroyed after the
 * destructor body, so that body must first make the singletons let go. Both ends hinge on render_:
 * without it nothing is installed and nothing is undone.
 */
#include "host/EngineSetup.h"

#include "engine/AudioEngine.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NullAudioDevice.h"
#include "engine/RecordingAudioDevice.h"
#include "engine/TextCache.h"
#include "engine/TextureCache.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace host {

EngineSetup::EngineSetup(const EngineConfig& config) {
    render_ = config.window ? eng::SdlRenderDevice::createForWindow(config.window, config.software)
                            : eng::SdlRenderDevice::createHeadless(config.width, config.height);
    if (!render_) return;
    fonts_ = std::make_unique<eng::SdlFontRasterizer>();
    switch (config.audio) {
        case AudioChoice::Null:
            audio_ = std::make_unique<eng::NullAudioDevice>();
            break;
        case AudioChoice::Recording:
            audio_ = std::make_unique<eng::RecordingAudioDevice>();
            break;
        case AudioChoice::Sdl:
            audio_ = eng::SdlAudioDevice::open();
            // A missing sound device is not an error: the silent device takes its place, so ok()
            // is unaffected.
            if (!audio_) {
                eng::log("audio: no sound device; playing silently");
                audio_ = std::make_unique<eng::NullAudioDevice>();
            }
            break;
    }

    eng::Display* director = eng::Display::getInstance();
    director->setRenderDevice(render_.get());
    director->setFontRasterizer(fonts_.get());
    eng::AudioEngine::getInstance()->setDevice(audio_.get());
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The search paths are set even when assetsDir is empty, whereas an empty saveDir leaves the
    // writable path untouched.
    files->setSearchPaths(config.assetsDir.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{config.assetsDir});
    if (!config.saveDir.empty()) files->setWritablePath(config.saveDir);
}

EngineSetup::~EngineSetup() {
    if (!render_) return;
    eng::Display* director = eng::Display::getInstance();
    // The director is reset and the caches are emptied while the render device is still alive and
    // installed; only afterwards are the pointers withdrawn.
    director->reset();
    // Nothing may keep device textures of a device that is going away.
    eng::TextCache::getInstance()->clear();
    eng::TextureCache::getInstance()->removeAllTextures();
    director->setRenderDevice(nullptr);
    director->setFontRasterizer(nullptr);
    eng::AudioEngine::getInstance()->setDevice(nullptr);
    // Comes after the audio engine has dropped its pointer, so it cannot call a device that is
    // shut down.
    if (audio_) audio_->shutdown();
}

}  // namespace host
