/*
 * Brings the engine up, starts either the platform scene or the game on it, and passes frames,
 * pointer input and background changes on to the engine's display and application. Construction
 * stops early when the engine fails, so check ok() before stepping frames. The frame count rises
 * after each display step, and screenshots depend on it.
 */
#include "host/Session.h"

#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "host/PlatformScene.h"
#include "host/PngFile.h"
#include "shell/JavaBridge.h"
#include "shell/StartupEntry.h"

namespace host {

Session::Session(const SessionConfig& config) : engine_(config.engine) {
    if (!engine_.ok()) return;
    // The day is fixed before any content starts, so start-up code already runs under it.
    if (config.dayGiven) services_.fixDay(config.day);
    registerHostMethods();
    if (config.content == Content::PlatformScene) {
        platformApp_ = std::make_unique<PlatformApplication>();
        platformApp_->run();
    } else {
        services_.setGrant(addDiamond);
        gameStartupEntry(config.engine.width, config.engine.height);
        game_ = true;
    }
    // The show-all mapping follows the output (a window may be resized).
    eng::Display::getInstance()->setFrameSize(0, 0);
}

Session::~Session() {
    if (game_) gameShutdown();
    // The engine goes first (it still holds the scene), then the demo delegate.
    eng::Display::getInstance()->reset();
    platformApp_.reset();
}

void Session::frame() {
    services_.onFrame();
    eng::Display::getInstance()->frame(kFrameSeconds);
    ++frames_;
}

void Session::press(int id, float x, float y) { eng::Display::getInstance()->getTouchDispatcher()->touchBegan(id, x, y); }

void Session::drag(int id, float x, float y) { eng::Display::getInstance()->getTouchDispatcher()->touchMoved(id, x, y); }

void Session::release(int id, float x, float y) {
    eng::Display::getInstance()->getTouchDispatcher()->touchEnded(id, x, y);
}

// Scales first, then shifts by the viewport's offset: with scale 2 and offsetX 100, design x 50
// lands on output x 200.
eng::Vec2 Session::designToOutput(eng::Vec2 design) const {
    const eng::Viewport v = eng::Display::getInstance()->getViewport();
    return {v.offsetX + design.x * v.scale, v.offsetY + design.y * v.scale};
}

void Session::back() { eng::Display::getInstance()->getTouchDispatcher()->dispatchBackKey(); }

void Session::background() {
    // Minimising a window can report focus loss as well. The flag lets only the first of such
    // repeated calls through, so the application sees background and foreground strictly in turn.
    if (background_) return;
    background_ = true;
    if (eng::Application* app = eng::Application::getInstance()) app->enterBackground();
}

void Session::foreground() {
    if (!background_) return;
    background_ = false;
    if (eng::Application* app = eng::Application::getInstance()) app->enterForeground();
}

bool Session::screenshot(eng::Bitmap& out) {
    if (frames_ == 0) {
        eng::log("host: no frame shown yet to take a screenshot of");
        return false;
    }
    return engine_.renderDevice()->readPixels(out);
}

bool Session::saveScreenshot(const std::string& file) {
    eng::Bitmap shot;
    if (!screenshot(shot)) return false;
    const bool ok = savePng(shot, file);
    if (ok) eng::log("host: screenshot %s after frame %d", file.c_str(), frames_);
    return ok;
}

}  // namespace host
