/*
 * Drives a Session frame by frame on the caller's thread, with input either from direct calls or
 * from a script. Both ways stop stepping once the session asks to quit.
 */
#include "host/HeadlessRunner.h"

#include "host/ScriptPlayer.h"

namespace host {

SessionConfig HeadlessRunner::sessionConfig(const HeadlessConfig& config) {
    SessionConfig s;
    s.engine.width = config.frameWidth;
    s.engine.height = config.frameHeight;
    s.engine.audio = config.audio;
    s.engine.assetsDir = config.assetsDir.empty() ? defaultAssetsDir() : config.assetsDir;
    s.engine.saveDir = config.saveDir;
    s.content = config.content;
    s.dayGiven = config.dayGiven;
    s.day = config.day;
    return s;
}

HeadlessRunner::HeadlessRunner(const HeadlessConfig& config) : session_(sessionConfig(config)) {}

void HeadlessRunner::step(int frames) {
    // A quit can cut this short, and a count of zero or less shows no frame.
    for (int i = 0; i < frames && !session_.quitRequested(); ++i) session_.frame();
}

void HeadlessRunner::tap(float x, float y, int finger) {
    press(x, y, finger);
    step(kTapHoldFrames);
    release(x, y, finger);
}

eng::Bitmap HeadlessRunner::screenshot() {
    eng::Bitmap shot;
    session_.screenshot(shot);
    return shot;
}

bool HeadlessRunner::run(const InputScript& script, const std::vector<ScreenshotRequest>& shots, int frames) {
    ScriptPlayer player(script, shots);
    // A last scripted frame of 10 gives 11, so that frame 10's input still gets a frame shown
    // after it.
    const int until = frames >= 0 ? frames : player.lastFrame() + 1;
    bool ok = true;
    while (!session_.quitRequested()) {
        // Runs before the frame test, so items due exactly at the final count are still applied;
        // "&& ok" comes last so that an earlier failure does not skip them.
        ok = player.applyDue(session_, session_.framesShown()) && ok;
        if (session_.framesShown() >= until) break;
        session_.frame();
    }
    return ok;
}

}  // namespace host
