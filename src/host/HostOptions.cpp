/*
 * Turns the argument vector into a HostOptions in one pass from left to right. The first bad
 * option ends the pass with Error and a message, and a help request ends it at once. Options with
 * numbers go through parseInt, which accepts a text only if the whole of it is a number in range.
 * What the command line leaves out keeps the default from the struct, apart from the asset folder,
 * which is filled in at the end.
 */
#include "host/HostOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#ifndef ARPG_DEMO_PACK_DIR
// Used only when the build does not define the macro. The path is relative, so it is looked up
// from the working directory.
#define ARPG_DEMO_PACK_DIR "demo-pack"
#endif

namespace host {

namespace {

// Limit for each side of the frame. The --frame error text spells the same number out, so change
// both together.
constexpr int kMaxFrameSide = 16384;

// Reads one decimal number between lo and hi. For "12x" strtol stops at the 'x', so *end is not
// the terminator and the text is refused. out is written only on success.
bool parseInt(const char* text, long lo, long hi, int& out) {
    if (!text || !*text) return false;
    // strtol reports overflow through errno and does not clear it, so a value left by an earlier
    // call would make a good number fail.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
// the height, which parseInt refuses.
bool parseFrameSize(const char* text, int& w, int& h) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string width(text, size_t(x - text));
    return parseInt(width.c_str(), 1, kMaxFrameSide, w) && parseInt(x + 1, 1, kMaxFrameSide, h);
}

}  // namespace

std::string defaultAssetsDir() { return ARPG_DEMO_PACK_DIR; }

std::string hostUsage(const char* program) {
    std::string u = "usage: ";
    u += program ? program : "arpg";
    u += " [options]\n"
         "  --assets DIR           asset root (default: the demo pack)\n"
         "  --save-dir DIR         folder for save files\n"
         "  --frame WxH            device frame size in pixels (default 1280x720)\n"
         "  --headless             no window: a virtual clock at 60 frames a second\n"
         "  --frames N             stop after N frames\n"
         "  --script FILE          timed input (see README)\n"
         "  --screenshot FILE      PNG of the last frame\n"
         "  --screenshot-at N:FILE PNG after frame N (repeatable)\n"
         "  --software             software renderer in the window\n"
         "  --day N                fixed day number (0 = no day known)\n"
         "  --platform-scene       show the platform demo scene instead of the game\n"
         "  --help                 this text\n";
    return u;
}

ParseOutcome parseHostOptions(int argc, const char* const* argv, HostOptions& out, std::string& error) {
    out = HostOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference, so taking a value also makes the loop step past it. The next
        // argument is taken as it stands, even if it begins with dashes.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (arg == "--help" || arg == "-h") {
            return ParseOutcome::Help;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--software") {
            out.software = true;
        } else if (arg == "--platform-scene") {
            out.platformScene = true;
        } else if (arg == "--assets") {
            if (!value(v)) return ParseOutcome::Error;
            out.assetsDir = v;
        } else if (arg == "--save-dir") {
            if (!value(v)) return ParseOutcome::Error;
            out.saveDir = v;
        } else if (arg == "--script") {
            if (!value(v)) return ParseOutcome::Error;
            out.scriptFile = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return ParseOutcome::Error;
            out.finalScreenshot = v;
        } else if (arg == "--frame") {
            if (!value(v)) return ParseOutcome::Error;
            if (!parseFrameSize(v, out.frameWidth, out.frameHeight)) {
                error = std::string("--frame wants WxH with sides 1-16384, not '") + v + "'";
                return ParseOutcome::Error;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return ParseOutcome::Error;
            if (!parseInt(v, 0, INT_MAX, out.frames)) {
                error = std::string("--frames wants a count, not '") + v + "'";
                return ParseOutcome::Error;
            }
        } else if (arg == "--day") {
            if (!value(v)) return ParseOutcome::Error;
            if (!parseInt(v, 0, INT_MAX, out.day)) {
                error = std::string("--day wants a day number (0 or more), not '") + v + "'";
                return ParseOutcome::Error;
            }
            out.dayGiven = true;
        } else if (arg == "--screenshot-at") {
            if (!value(v)) return ParseOutcome::Error;
            const char* colon = std::strchr(v, ':');
            ScreenshotRequest shot;
            // Only the first colon splits, so "30:a:b.png" means frame 30 and file "a:b.png".
            // Without a colon this is empty, and the test below checks the pointer before it reads
            // colon[1].
            const std::string frame = colon ? std::string(v, size_t(colon - v)) : std::string();
            if (!colon || !parseInt(frame.c_str(), 0, INT_MAX, shot.frame) || colon[1] == '\0') {
                error = std::string("--screenshot-at wants N:FILE, not '") + v + "'";
                return ParseOutcome::Error;
            }
            shot.file = colon + 1;
            out.screenshots.push_back(shot);
        } else {
            error = "unknown option '" + arg + "'";
            return ParseOutcome::Error;
        }
    }
    // Also covers an empty text given to --assets.
    if (out.assetsDir.empty()) out.assetsDir = defaultAssetsDir();
    return ParseOutcome::Run;
}

}  // namespace host
