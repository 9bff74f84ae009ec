/*
 * Runs the platform scene frame by frame through HeadlessRunner and compares its pictures with
 * stored goldens, then does the same from a parsed input script. Calls made through JavaBridge are
 * answered by the runner's HostServices, so the tests make a request on one side and read the day,
 * the grants or the frame counter on the other. The last test goes through hostMain itself and
 * judges it by exit code and written file. Pictures pass between steps as PNG files in one scratch
 * folder under the test temp directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/HeadlessRunner.h"
#include "host/HostMain.h"
#include "host/PngFile.h"
#include "shell/JavaBridge.h"
#include "support/Golden.h"

using namespace host;

namespace {

HeadlessConfig platformScene() {
    HeadlessConfig c;
    c.content = Content::PlatformScene;
    return c;
}

// The folder is shared by the tests here and is not emptied, so a file from an earlier run can
// still be there.
std::string scratch(const std::string& name) {
    const std::string dir = ::testing::TempDir() + "arpg-host/";
    std::filesystem::create_directories(dir);
    return dir + name;
}

// A failed load is recorded without stopping the caller, which goes on to compare whatever the
// bitmap then holds.
eng::Bitmap load(const std::string& path) {
    eng::Bitmap b;
    EXPECT_TRUE(loadPng(path, b)) << path;
    return b;
}

}  // namespace

TEST(PlatformScene, FrameMatchesGolden) {
    HeadlessRunner runner(platformScene());
    ASSERT_TRUE(runner.ok());
    runner.step(30);
    expectMatchesGolden(runner.screenshot(), "host_platform_scene");
}

TEST(PlatformScene, LetterboxedOnAnotherFrameSize) {
    HeadlessConfig c = platformScene();
    c.frameWidth = 800;
    c.frameHeight = 600;  // 1140 x 640 scaled to 800 x 449: bars above and below
    HeadlessRunner runner(c);
    ASSERT_TRUE(runner.ok());
    runner.step(30);
    expectMatchesGolden(runner.screenshot(), "host_platform_scene_800x600");
}

TEST(HeadlessRun, ScriptedScreenshotsAndBackgroundPause) {
    const std::string early = scratch("early.png"), away = scratch("away.png"), back = scratch("back.png");
    const std::string atFortyShot = scratch("at40.png");
    InputScript script;
    std::string error;
    // The script's clock: "at" sets the frame and "wait" adds to it, so the second screenshot
    // falls on 40 + 20 = 60, and "foreground" follows on that same frame.
    ASSERT_TRUE(parseInputScript("at 10 screenshot " + early +
                                     "\n"
                                     "at 40 background\n"
                                     "wait 20\n"
                                     "screenshot " + away +
                                     "\n"
                                     "foreground\n"
                                     "at 90 tap design 570 320\n"
                                     "at 100 screenshot " + back + "\n",
                                 script, error))
        << error;
    HeadlessRunner runner(platformScene());
    ASSERT_TRUE(runner.ok());
    // The list asks for one more picture at frame 40, beside those in the script. With -1 no frame
    // count is given, and the script's last command, at 100, decides where the run ends.
    ASSERT_TRUE(runner.run(script, {{40, atFortyShot}}, -1));
    EXPECT_EQ(runner.frame(), 101);  // one frame past the last command

    expectMatchesGolden(load(early), "host_script_frame10");
    expectMatchesGolden(load(back), "host_script_frame100");
    // Nothing moves while in the background: frame 60 shows what frame 40 showed.
    EXPECT_EQ(load(away).rgba, load(atFortyShot).rgba);
    // Guards the equality above: a scene that never moved at all would satisfy that one but fail
    // here.
    EXPECT_NE(load(back).rgba, load(away).rgba);
}

TEST(HeadlessRun, HostMethodsAnswerTheGame) {
    HeadlessConfig c = platformScene();
    c.dayGiven = true;
    c.day = 19999;
    HeadlessRunner runner(c);
    ASSERT_TRUE(runner.ok());
    int day = -1;
    ASSERT_TRUE(JavaBridge::callStaticIntMethod(JavaBridge::kActivityClass, "getGameTime", day));
    EXPECT_EQ(day, 19999);

    // Asked twice before it is over: granted once, after the delay.
    ASSERT_TRUE(JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "viewRewardVedio"));
    runner.step(10);
    ASSERT_TRUE(JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "viewRewardVedio"));
    // 10 frames have passed since the first request, so this makes kRewardDelayFrames - 1 in all,
    // one short of the grant. Had the second request restarted the delay, the grant would come 10
    // frames later and the check after the next step would fail.
    runner.step(HostServices::kRewardDelayFrames - 11);
    EXPECT_EQ(runner.services().grantsGiven(), 0);
    runner.step(1);
    EXPECT_EQ(runner.services().grantsGiven(), 1);
    runner.step(200);
    EXPECT_EQ(runner.services().grantsGiven(), 1);

    ASSERT_TRUE(JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "exit_game"));
    const int before = runner.frame();
    // step() may still be called after the game has quit; the frame counter just stays where it
    // was.
    runner.step(10);
    EXPECT_EQ(runner.frame(), before);  // quitting ends the loop
}

TEST(HostMain, ExitCodesAndFiles) {
    const std::string shot = scratch("main.png"), badScript = scratch("bad.txt");
    // A picture left by an earlier run would let the load below succeed even if hostMain wrote
    // nothing.
    std::remove(shot.c_str());
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before hostMain reads it. Its first line is valid, the second is not.
        std::ofstream(badScript) << "at 1 tap 1 2\nat 2 dance\n";
    }
    const char* ok[] = {"arpg", "--headless", "--platform-scene", "--frame", "320x240", "--frames", "3", "--screenshot",
                        shot.c_str()};
    EXPECT_EQ(hostMain(int(std::size(ok)), ok), 0);
    eng::Bitmap b = load(shot);
    EXPECT_EQ(b.width, 320);
    EXPECT_EQ(b.height, 240);

    // Exit code 2 stands for a bad command line or a script that can't be used; 1, at the end, for
    // a run whose screenshot could not be written.
    const char* badOption[] = {"arpg", "--frames", "many"};
    EXPECT_EQ(hostMain(int(std::size(badOption)), badOption), 2);
    const char* badLine[] = {"arpg", "--headless", "--script", badScript.c_str()};
    EXPECT_EQ(hostMain(int(std::size(badLine)), badLine), 2);
    // A folder is a path that exists but can't be read as a script, a different case from the
    // missing file below.
    const std::string folder = scratch("script-folder");
    std::filesystem::create_directories(folder);
    const char* scriptFolder[] = {"arpg", "--headless", "--platform-scene", "--script", folder.c_str()};
    EXPECT_EQ(hostMain(int(std::size(scriptFolder)), scriptFolder), 2);
    const std::string missing = scratch("no-such-script.txt");
    const char* scriptMissing[] = {"arpg", "--headless", "--platform-scene", "--script", missing.c_str()};
    EXPECT_EQ(hostMain(int(std::size(scriptMissing)), scriptMissing), 2);
    const char* help[] = {"arpg", "--help"};
    EXPECT_EQ(hostMain(int(std::size(help)), help), 0);
    const char* unwritable[] = {"arpg", "--headless", "--platform-scene", "--frames", "1", "--screenshot",
                                "/nonexistent/dir/x.png"};
    EXPECT_EQ(hostMain(int(std::size(unwritable)), unwritable), 1);
}
