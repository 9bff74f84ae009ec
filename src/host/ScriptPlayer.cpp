/*
 * Plays script commands and screenshot requests into a session as frames pass. Both lists are
 * sorted by frame and each has an index that only moves forward, so an entry is used once.
 */
#include "host/ScriptPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "host/Session.h"

namespace host {

ScriptPlayer::ScriptPlayer(InputScript script, std::vector<ScreenshotRequest> shots)
    : script_(std::move(script)), shots_(std::move(shots)) {
    // applyDue stops at the first shot that is not yet due and lastFrame reads the last entry, so
    // both need this order. Shots for the same frame stay as given.
    std::stable_sort(shots_.begin(), shots_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.frame < b.frame; });
}

int ScriptPlayer::lastFrame() const {
    const int shot = shots_.empty() ? 0 : shots_.back().frame;
    return std::max(script_.lastFrame(), shot);
}

bool ScriptPlayer::finished() const {
    return nextCommand_ >= script_.commands.size() && nextShot_ >= shots_.size();
}

bool ScriptPlayer::applyDue(Session& session, int frame) {
    bool ok = true;
    // Takes everything up to this frame, not just exact matches: a call for 12 after one for 9
    // plays frames 10, 11 and 12 in order.
    while (nextCommand_ < script_.commands.size() && script_.commands[nextCommand_].frame <= frame) {
        const ScriptCommand& c = script_.commands[nextCommand_++];
        eng::Vec2 p{c.x, c.y};
        if (c.designUnits) p = session.designToOutput(p);
        switch (c.action) {
            case ScriptAction::Press: session.press(c.finger, p.x, p.y); break;
            case ScriptAction::Drag: session.drag(c.finger, p.x, p.y); break;
            case ScriptAction::Release: session.release(c.finger, p.x, p.y); break;
            case ScriptAction::Back: session.back(); break;
            case ScriptAction::Background: session.background(); break;
            case ScriptAction::Foreground: session.foreground(); break;
            case ScriptAction::Screenshot:
                if (!session.saveScreenshot(c.file)) {
                    eng::log("script line %d: screenshot %s failed", c.line, c.file.c_str());
                    // A failed picture does not stop the playback; it only makes this call return
                    // false.
                    ok = false;
                }
                break;
        }
    }
    // Comes after the commands, so a shot for the same frame is saved once that frame's input has
    // been handed over.
    while (nextShot_ < shots_.size() && shots_[nextShot_].frame <= frame) {
        const ScreenshotRequest& s = shots_[nextShot_++];
        if (!session.saveScreenshot(s.file)) {
            eng::log("screenshot %s after frame %d failed", s.file.c_str(), s.frame);
            ok = false;
        }
    }
    return ok;
}

}  // namespace host
