/*
 * Opens an SDL window, runs a session in it and turns keyboard, mouse, finger and window events
 * into session input. Each pass applies the script entries due at the current frame count, checks
 * the frame limit, pumps events, steps one frame and then waits on the limiter. The loop ends when
 * the window closes, the session asks to quit or the limit is reached. The session lives in an
 * inner scope so that it is destroyed before the window and SDL, which it still uses.
 */
#include "host/WindowHost.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "host/FrameLimiter.h"
#include "host/KeyboardFingers.h"
#include "host/ScriptPlayer.h"
#include "host/Session.h"

namespace host {

namespace {

// Touch-screen fingers get engine ids 1..kFingers (0 is the mouse).
constexpr int kFingers = 9;

// Maps SDL finger ids, which are arbitrary 64-bit values, to small ids that stay the same from
// touch down to touch up. Slot i stands for engine id i + 1.
class FingerIds {
public:
    // Answers the finger's id, or -1 when it is unknown or no slot is free. All slots are searched
    // for the finger before a free one is taken, because a freed slot may lie before the one it
    // already holds. With ids 1 and 3 in use, a new finger gets 2.
    int idFor(SDL_FingerID finger, bool create) {
        for (int i = 0; i < kFingers; ++i)
            if (used_[i] && fingers_[i] == finger) return i + 1;
        if (!create) return -1;
        for (int i = 0; i < kFingers; ++i)
            if (!used_[i]) {
                used_[i] = true;
                fingers_[i] = finger;
                return i + 1;
            }
        return -1;
    }
    void forget(int id) {
        // The range check lets -1 from idFor and the mouse's 0 pass without touching the array.
        if (id >= 1 && id <= kFingers) used_[id - 1] = false;
    }

private:
    SDL_FingerID fingers_[kFingers] = {};
    bool used_[kFingers] = {};
};

class WindowLoop {
public:
    WindowLoop(SDL_Window* window, Session& session) : window_(window), session_(session), keys_(session) {}

    // Answers false when the window was closed.
    bool pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT: windowEvent(e.window); break;
                case SDL_APP_WILLENTERBACKGROUND: session_.background(); break;
                case SDL_APP_DIDENTERFOREGROUND: session_.foreground(); break;
                case SDL_KEYDOWN:
                    // A held key makes SDL send repeated key-downs. Dropping them gives one back
                    // action per press and keeps a held finger from being pressed again.
                    if (e.key.repeat) break;
                    if (isBackKey(e.key.keysym)) session_.back();
                    else if (FingerKey k; fingerKey(e.key.keysym, k)) keys_.keyDown(k);
                    break;
                case SDL_KEYUP:
                    if (FingerKey k; fingerKey(e.key.keysym, k)) keys_.keyUp(k);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Mouse events that SDL makes from touches carry SDL_TOUCH_MOUSEID. They are
                    // skipped because the same touch also arrives as a finger event and would
                    // otherwise press twice.
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                        mouseDown_ = true;
                        const SDL_FPoint p = toOutput(float(e.button.x), float(e.button.y));
                        session_.press(0, p.x, p.y);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    // Motion without the button held is only hovering, so it is not passed on as a
                    // drag.
                    if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                        const SDL_FPoint p = toOutput(float(e.motion.x), float(e.motion.y));
                        session_.drag(0, p.x, p.y);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    // A release goes out only for a press that was sent, which keeps id 0 paired
                    // in the touch dispatcher.
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                        mouseDown_ = false;
                        const SDL_FPoint p = toOutput(float(e.button.x), float(e.button.y));
                        session_.release(0, p.x, p.y);
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: fingerEvent(e.tfinger); break;
                default: break;
            }
        }
        return true;
    }

private:
    static bool isBackKey(const SDL_Keysym& key) {
        return key.sym == SDLK_ESCAPE || key.sym == SDLK_BACKSPACE || key.sym == SDLK_AC_BACK;
    }

    // The keys that hold the keyboard's fingers (listed in the README).
    static bool fingerKey(const SDL_Keysym& key, FingerKey& out) {
        switch (key.sym) {
            case SDLK_w: case SDLK_UP: out = FingerKey::Up; return true;
            case SDLK_s: case SDLK_DOWN: out = FingerKey::Down; return true;
            case SDLK_a: case SDLK_LEFT: out = FingerKey::Left; return true;
            case SDLK_d: case SDLK_RIGHT: out = FingerKey::Right; return true;
            case SDLK_j: case SDLK_SPACE: out = FingerKey::Attack; return true;
            case SDLK_u: out = FingerKey::SkillA; return true;
            case SDLK_i: out = FingerKey::SkillB; return true;
            case SDLK_o: out = FingerKey::SkillC; return true;
            case SDLK_l: out = FingerKey::Ultimate; return true;
            case SDLK_k: out = FingerKey::Burst; return true;
            case SDLK_h: out = FingerKey::Potion; return true;
            default: return false;
        }
    }

    void windowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Once focus is gone the key-up events may never arrive, so the held keys are let
                // go here. This comes before the session enters the background, while it still
                // runs normally.
                keys_.releaseAll();
                session_.background();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: session_.foreground(); break;
            default: break;
        }
    }

    // Window coordinates -> output pixels (they differ on high-density screens).
    SDL_FPoint toOutput(float x, float y) const {
        // The sizes are read on each call because the window can be resized or moved to another
        // screen. In an 800-wide window with 1600 output pixels, x 100 becomes 200. A zero window
        // size leaves the coordinate unscaled instead of dividing by zero.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const int ow = session_.engine().renderDevice()->outputWidth();
        const int oh = session_.engine().renderDevice()->outputHeight();
        return {ww > 0 ? x * float(ow) / float(ww) : x, wh > 0 ? y * float(oh) / float(wh) : y};
    }

    void fingerEvent(const SDL_TouchFingerEvent& f) {
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // output size directly: 0.25 of 1600 pixels is 400.
        const float x = f.x * float(session_.engine().renderDevice()->outputWidth());
        const float y = f.y * float(session_.engine().renderDevice()->outputHeight());
        if (f.type == SDL_FINGERDOWN) {
            // Only a touch down may claim a slot. A tenth finger gets none, and its later motion
            // and release are then ignored too, since idFor does not know it.
            const int id = fingers_.idFor(f.fingerId, true);
            if (id > 0) session_.press(id, x, y);
        } else if (f.type == SDL_FINGERMOTION) {
            const int id = fingers_.idFor(f.fingerId, false);
            if (id > 0) session_.drag(id, x, y);
        } else {
            const int id = fingers_.idFor(f.fingerId, false);
            if (id > 0) {
                // The release is sent while the id still belongs to this finger; after that the
                // slot is free for the next touch.
                session_.release(id, x, y);
                fingers_.forget(id);
            }
        }
    }

    // Borrowed, like the session: runWindow destroys the window after this object is gone.
    SDL_Window* window_;
    Session& session_;
    FingerIds fingers_;
    KeyboardFingers keys_;
    bool mouseDown_ = false;
};

}  // namespace

// Answers 0 on success and 1 when SDL, the window, the session or a screenshot fails. A failed
// screenshot is remembered in the result but does not end the run.
int runWindow(const HostOptions& options, const InputScript& script) {
    // Fingers and the mouse are told apart: neither should imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        eng::log("host: SDL video did not start: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("arpg", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.frameWidth,
                                          options.frameHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        eng::log("host: no window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int result = 0;
    {
        SessionConfig config;
        config.engine.width = options.frameWidth;
        config.engine.height = options.frameHeight;
        config.engine.window = window;
        config.engine.software = options.software;
        config.engine.audio = AudioChoice::Sdl;
        config.engine.assetsDir = options.assetsDir;
        config.engine.saveDir = options.saveDir;
        config.content = options.platformScene ? Content::PlatformScene : Content::Game;
        config.dayGiven = options.dayGiven;
        config.day = options.day;
        Session session(config);
        if (!session.ok()) {
            result = 1;
        } else {
            // Screenshots can come from the request list, the final file or a script command. The
            // device is told to keep its last frame only when one of these is present, and before
            // the first frame is drawn.
            bool wantShots = !options.screenshots.empty() || !options.finalScreenshot.empty();
            for (const ScriptCommand& c : script.commands) wantShots = wantShots || c.action == ScriptAction::Screenshot;
            session.engine().renderDevice()->setKeepLastFrame(wantShots);
            ScriptPlayer player(script, options.screenshots);
            WindowLoop loop(window, session);
            FrameLimiter limiter(60);
            while (!session.quitRequested()) {
                // Due entries run before the limit check, so those at the last frame still happen:
                // with a limit of 60, entries for frame 60 are applied after 60 frames have been
                // shown, then the loop ends. A negative limit means no limit.
                if (!player.applyDue(session, session.framesShown())) result = 1;
                if (options.frames >= 0 && session.framesShown() >= options.frames) break;
                if (!loop.pumpEvents()) break;
                session.frame();
                limiter.wait();
            }
            // Reached from every way out of the loop. If no frame was shown, the screenshot fails
            // and the result is 1.
            if (!options.finalScreenshot.empty() && !session.saveScreenshot(options.finalScreenshot)) result = 1;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

}  // namespace host
