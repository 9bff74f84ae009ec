/*
 * Checks the parser that turns script text into a list of timed commands. The first test feeds one
 * script that mixes absolute and relative times, touches in both kinds of coordinates, comments
 * and blank lines, and compares every resulting command. The second pins the exact error text for
 * each kind of bad line. A script is taken whole or not at all: one bad line leaves no commands.
 */
#include <gtest/gtest.h>

#include "host/InputScript.h"

using namespace host;

TEST(InputScript, TimesCommandsAndCoordinates) {
    InputScript s;
    std::string error;
    // "at" sets the current frame, even backwards, and "wait" adds to it: 10 + 5 puts the drag on
    // 15, and 3 + 2 puts the release on 5. A line with neither keeps the frame, so "background"
    // shares 30 with "back".
    ASSERT_TRUE(parseInputScript("# a comment\n"
                                 "\n"
                                 "at 10 tap 100 200   # trailing comment\n"
                                 "wait 5\n"
                                 "drag 110.5 210\n"
                                 "at 3 press design 570 320\n"
                                 "wait 2\n"
                                 "release 1 2\n"
                                 "at 30 back\n"
                                 "background\n"
                                 "at 40 foreground\n"
                                 "at 41 screenshot out/shot.png\n",
                                 s, error))
        << error;
    struct Want {
        int frame;
        ScriptAction action;
        float x, y;
        bool design;
        int line;
    } want[] = {
        {3, ScriptAction::Press, 570, 320, true, 6},   {5, ScriptAction::Release, 1, 2, false, 8},
        {10, ScriptAction::Press, 100, 200, false, 3}, {15, ScriptAction::Drag, 110.5f, 210, false, 5},
        {16, ScriptAction::Release, 100, 200, false, 3},  // the tap's release, kTapHoldFrames later
        {30, ScriptAction::Back, 0, 0, false, 9},      {30, ScriptAction::Background, 0, 0, false, 10},
        {40, ScriptAction::Foreground, 0, 0, false, 11}, {41, ScriptAction::Screenshot, 0, 0, false, 12},
    };
    // Must stop the test on a wrong count, since the loop indexes both lists by the same i.
    ASSERT_EQ(s.commands.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.commands[i].frame, want[i].frame);
        EXPECT_EQ(s.commands[i].action, want[i].action);
        EXPECT_EQ(s.commands[i].x, want[i].x);
        EXPECT_EQ(s.commands[i].y, want[i].y);
        EXPECT_EQ(s.commands[i].designUnits, want[i].design);
        EXPECT_EQ(s.commands[i].line, want[i].line);
    }
    EXPECT_EQ(s.commands.back().file, "out/shot.png");
    EXPECT_EQ(s.lastFrame(), 41);
}

TEST(InputScript, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 1 tap 1 2\njump 3 4\n", "line 2: unknown command 'jump'"},
        {"tap 1\n", "line 1: 'tap' wants [finger N] X Y (or design X Y)"},
        {"tap 1 2 3\n", "line 1: 'tap' wants [finger N] X Y (or design X Y)"},
        {"drag x 2\n", "line 1: 'drag' wants [finger N] X Y (or design X Y)"},
        {"press design 1\n", "line 1: 'press' wants [finger N] X Y (or design X Y)"},
        {"\n\nat -4 back\n", "line 3: bad frame number '-4'"},
        {"at 5\n", "line 1: 'at' wants a frame and a command"},
        {"wait\n", "line 1: 'wait' wants one frame count"},
        {"wait 1.5\n", "line 1: 'wait' wants one frame count"},
        {"back now\n", "line 1: 'back' takes no arguments"},
        {"screenshot\n", "line 1: 'screenshot' wants one file name"},
        {"release nan 3\n", "line 1: 'release' wants [finger N] X Y (or design X Y)"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(parseInputScript(c.text, s, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(s.commands.empty());
    }
    InputScript s;
    std::string error;
    EXPECT_FALSE(loadInputScript("/nonexistent/script.txt", s, error));
    // Only part of the text is checked here, unlike the parser messages above.
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}
