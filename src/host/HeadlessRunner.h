#pragma once
// The game without a window: the software renderer on a surface of the frame
// size and a virtual clock of exactly 1/60 s a frame. Tests drive it in
// process; the command line's --headless runs it with a script.
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/InputScript.h"
#include "host/Session.h"

namespace host {

struct HeadlessConfig {
    int frameWidth = 1280, frameHeight = 720;
    std::string assetsDir;  // empty: the demo pack
    std::string saveDir;
    Content content = Content::Game;
    AudioChoice audio = AudioChoice::Null;
    bool dayGiven = false;
    int day = 0;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(const HeadlessConfig& config);
    bool ok() const { return session_.ok(); }

    void step(int frames = 1);
    int frame() const { return session_.framesShown(); }

    // Output pixels of the frame; finger 0 unless given.
    void press(float x, float y, int finger = 0) { session_.press(finger, x, y); }
    void drag(float x, float y, int finger = 0) { session_.drag(finger, x, y); }
    void release(float x, float y, int finger = 0) { session_.release(finger, x, y); }
    // Press, kTapHoldFrames frames, release (the frames are stepped).
    void tap(float x, float y, int finger = 0);
    void back() { session_.back(); }
    void background() { session_.background(); }
    void foreground() { session_.foreground(); }

    eng::Bitmap screenshot();

    // Plays the script and the screenshot requests, stepping until 'frames'
    // frames are shown (-1: until the last scripted frame, then one more) or
    // the game quits. False when a screenshot could not be written.
    bool run(const InputScript& script, const std::vector<ScreenshotRequest>& shots, int frames);

    Session& session() { return session_; }
    HostServices& services() { return session_.services(); }

private:
    static SessionConfig sessionConfig(const HeadlessConfig& config);
    Session session_;
};

}  // namespace host
