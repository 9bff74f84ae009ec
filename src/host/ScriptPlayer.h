#pragma once
// Plays an input script and screenshot requests into a session: before each
// frame, everything due at that frame is applied in script order.
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/InputScript.h"

namespace host {

class Session;

class ScriptPlayer {
public:
    ScriptPlayer(InputScript script, std::vector<ScreenshotRequest> shots);

    // Applies what is due when frame 'frame' starts (frame = frames shown so
    // far). Answers false when a screenshot could not be written.
    bool applyDue(Session& session, int frame);
    // The last frame at which something happens (0 when nothing does).
    int lastFrame() const;
    bool finished() const;

private:
    InputScript script_;
    std::vector<ScreenshotRequest> shots_;  // by frame
    size_t nextCommand_ = 0, nextShot_ = 0;
};

}  // namespace host
