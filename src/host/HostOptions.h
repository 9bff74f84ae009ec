#pragma once
// The desktop host's command line.
#include <string>
#include <vector>

namespace host {

struct ScreenshotRequest {
    int frame = 0;  // taken after this many frames have been shown
    std::string file;
};

struct HostOptions {
    std::string assetsDir;  // asset root; empty = the demo pack
    std::string saveDir;    // writable folder; empty = the engine's default
    int frameWidth = 1280, frameHeight = 720;
    bool headless = false;
    int frames = -1;  // -1 = not given
    std::string scriptFile;
    std::string finalScreenshot;  // after the last frame
    std::vector<ScreenshotRequest> screenshots;
    bool software = false;
    bool dayGiven = false;
    int day = 0;  // with dayGiven: the fixed day number, 0 = no day known
    bool platformScene = false;
};

enum class ParseOutcome { Run, Help, Error };

// Parses argv[1..]. On Error, 'error' says what was wrong.
ParseOutcome parseHostOptions(int argc, const char* const* argv, HostOptions& out, std::string& error);

// The usage text printed by --help and after an error.
std::string hostUsage(const char* program);

// The folder the game reads when --assets is not given.
std::string defaultAssetsDir();

}  // namespace host
