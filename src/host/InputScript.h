#pragma once
// Timed input for headless runs and bug reports: one command a line.
//
//   # comment                  blank lines and '#' comments are ignored
//   at N <command>             the command happens when frame N starts
//   <command>                  ... or at the current frame (the last 'at' plus waits)
//   wait N                     moves the current frame on by N
//
// Commands: tap X Y (press, release 6 frames later), press X Y, drag X Y,
// release X Y, back, background, foreground, screenshot FILE.
// X Y are frame pixels (origin top left); 'design X Y' gives design units
// (origin top left, y down) instead. 'finger N' before the point (N 0-9,
// default 0) names the finger, so two can be held at once.
#include <string>
#include <vector>

namespace host {

enum class ScriptAction { Press, Drag, Release, Back, Background, Foreground, Screenshot };

struct ScriptCommand {
    int frame = 0;
    ScriptAction action = ScriptAction::Press;
    float x = 0, y = 0;
    bool designUnits = false;  // x, y in design units instead of frame pixels
    int finger = 0;            // touch id of tap, press, drag and release
    std::string file;          // screenshot
    int line = 0;              // where it came from
};

struct InputScript {
    std::vector<ScriptCommand> commands;  // by frame, then by line
    int lastFrame() const { return commands.empty() ? 0 : commands.back().frame; }
};

// How long a tap holds the finger down, in frames.
constexpr int kTapHoldFrames = 6;
// Fingers a script may name: 0 to this less one.
constexpr int kScriptFingers = 10;

// False on the first bad line, with "line N: ..." in 'error'.
bool parseInputScript(const std::string& text, InputScript& out, std::string& error);
bool loadInputScript(const std::string& path, InputScript& out, std::string& error);

}  // namespace host
