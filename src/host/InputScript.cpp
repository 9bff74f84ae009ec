/*
 * Turns script text into a list of commands sorted by frame. Each line loses its comment and is
 * split into words; an 'at' or 'wait' moves a frame cursor, and the command that follows is
 * stamped with it. Loading reads the whole file, hands it to the parser and puts the path in front
 * of any message.
 */
#include "host/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// Accepts whole numbers from 0 to half of INT_MAX. The cap leaves room to add a tap's hold time to
// a frame named by 'at' without overflow.
bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0 || v > INT_MAX / 2) return false;
    out = int(v);
    return true;
}

bool toFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof also reads "nan" and "inf", which are no use as coordinates, hence the isfinite test.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool parseInputScript(const std::string& text, InputScript& out, std::string& error) {
    out.commands.clear();
    std::istringstream in(text);
    std::string rawLine;
    int lineNo = 0;
    int cursor = 0;
    // Empties the list so that a failed parse leaves no half script behind, and returns false so
    // that a caller can write 'return fail(...)'.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        out.commands.clear();
        return false;
    };
    while (std::getline(in, rawLine)) {
        ++lineNo;
        const size_t hash = rawLine.find('#');
        // Cuts at the first '#' wherever it stands, so no word, not even a file name, can contain
        // one.
        if (hash != std::string::npos) rawLine.resize(hash);
        std::istringstream words(rawLine);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;

        size_t i = 0;
        // The cursor stays moved for the lines below: "at 30 back", then "wait 10", then "back"
        // puts the second one at frame 40.
        if (w[0] == "at") {
            if (w.size() < 3) return fail("'at' wants a frame and a command");
            if (!toInt(w[1], cursor)) return fail("bad frame number '" + w[1] + "'");
            i = 2;
        } else if (w[0] == "wait") {
            int n = 0;
            // A wait must have its line to itself: after "at 5" it would reach the command names
            // below and fail as unknown.
            if (w.size() != 2 || !toInt(w[1], n)) return fail("'wait' wants one frame count");
            cursor += n;
            continue;
        }
        const std::string& name = w[i++];
        const size_t args = w.size() - i;
        ScriptCommand cmd;
        cmd.frame = cursor;
        cmd.line = lineNo;

        // Takes the optional words in a fixed order, finger before design, and then exactly two
        // numbers. It moves i along, so each test counts only the words still left.
        auto point = [&]() {
            if (w.size() - i >= 2 && w[i] == "finger") {
                if (!toInt(w[i + 1], cmd.finger) || cmd.finger >= kScriptFingers) return false;
                i += 2;
            }
            if (w.size() - i >= 1 && w[i] == "design") {
                cmd.designUnits = true;
                ++i;
            }
            if (w.size() - i != 2) return false;
            return toFloat(w[i], cmd.x) && toFloat(w[i + 1], cmd.y);
        };
        if (name == "tap" || name == "press" || name == "drag" || name == "release") {
            if (!point()) return fail("'" + name + "' wants [finger N] X Y (or design X Y)");
            if (name == "drag") {
                cmd.action = ScriptAction::Drag;
            } else if (name == "release") {
                cmd.action = ScriptAction::Release;
            } else {
                cmd.action = ScriptAction::Press;
            }
            out.commands.push_back(cmd);
            // A tap becomes two commands with the same point, finger and line: at frame 10 it
            // presses at 10 and releases at 16.
            if (name == "tap") {
                cmd.action = ScriptAction::Release;
                cmd.frame += kTapHoldFrames;
                out.commands.push_back(cmd);
            }
        } else if (name == "back" || name == "background" || name == "foreground") {
            if (args != 0) return fail("'" + name + "' takes no arguments");
            cmd.action = name == "back" ? ScriptAction::Back
                         : name == "background" ? ScriptAction::Background
                                                : ScriptAction::Foreground;
            out.commands.push_back(cmd);
        } else if (name == "screenshot") {
            if (args != 1) return fail("'screenshot' wants one file name");
            cmd.action = ScriptAction::Screenshot;
            cmd.file = w[i];
            out.commands.push_back(cmd);
        } else {
            return fail("unknown command '" + name + "'");
        }
    }
    // A tap's release is stored ahead of later lines that may come due sooner, so the list needs
    // sorting. The stable sort keeps script order within a frame, and lastFrame() relies on the
    // last entry being the latest.
    std::stable_sort(out.commands.begin(), out.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return true;
}

bool loadInputScript(const std::string& path, InputScript& out, std::string& error) {
    // A folder opens as a stream on Linux and reads as empty: refuse it by name.
    std::error_code ec;
    // With an error code passed in, this does not throw; a missing path gives false and is
    // reported by the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read " + path + ": it is a folder";
        return false;
    }
    // Binary mode keeps carriage returns, which do no harm because the word splitting treats them
    // as white space.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parseInputScript(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace host
