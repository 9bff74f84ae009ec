/*
 * Checks how a command line becomes a HostOptions: the defaults, each option's value, and the
 * command lines that are refused. The tests go through parse(), which supplies the program name,
 * and look at the returned ParseOutcome first, since the option values count only after Run.
 * Refused input must also leave a message in the error string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/HostOptions.h"

using namespace host;

namespace {

// The list is taken by value, so putting the program name in front, where argv[0] belongs, leaves
// the caller's list as it was.
ParseOutcome parse(std::vector<const char*> args, HostOptions& out, std::string& error) {
    args.insert(args.begin(), "arpg");
    return parseHostOptions(int(args.size()), args.data(), out, error);
}

}  // namespace

TEST(HostOptions, DefaultsWithoutArguments) {
    HostOptions o;
    std::string error;
    ASSERT_EQ(parse({}, o, error), ParseOutcome::Run);
    EXPECT_EQ(o.frameWidth, 1280);
    EXPECT_EQ(o.frameHeight, 720);
    EXPECT_EQ(o.assetsDir, defaultAssetsDir());
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.dayGiven);
    // -1 means no frame count was given, which is why "--frames -1" is refused as input further
    // down.
    EXPECT_EQ(o.frames, -1);
}

TEST(HostOptions, EveryOptionIsRead) {
    HostOptions o;
    std::string error;
    ASSERT_EQ(parse({"--assets", "/a", "--save-dir", "/s", "--frame", "854x480", "--headless", "--frames", "120",
                     "--script", "in.txt", "--screenshot", "last.png", "--screenshot-at", "10:a.png",
                     "--screenshot-at", "20:b:c.png", "--software", "--day", "0", "--platform-scene"},
                    o, error),
              ParseOutcome::Run)
        << error;
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.saveDir, "/s");
    EXPECT_EQ(o.frameWidth, 854);
    EXPECT_EQ(o.frameHeight, 480);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.scriptFile, "in.txt");
    EXPECT_EQ(o.finalScreenshot, "last.png");
    // Has to stop the test on a wrong count, because the lines below index both entries.
    // "20:b:c.png" is split at its first colon only, so the file name keeps the second.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 10);
    EXPECT_EQ(o.screenshots[1].file, "b:c.png");
    EXPECT_TRUE(o.software);
    EXPECT_TRUE(o.dayGiven);  // 0 given on purpose: no day known
    EXPECT_EQ(o.day, 0);
    EXPECT_TRUE(o.platformScene);
}

TEST(HostOptions, HelpAndBadCommandLines) {
    HostOptions o;
    std::string error;
    EXPECT_EQ(parse({"--headless", "--help"}, o, error), ParseOutcome::Help);
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},          {"--frames", "-1"},      {"--frames", "12x"},   {"--frame", "1280"},
        {"--frame", "0x720"},  {"--frame", "x720"},     {"--frame", "99999x1"}, {"--day", "-3"},
        {"--screenshot-at", "5"}, {"--screenshot-at", "5:"}, {"--screenshot-at", "a:b.png"},
        {"--fullscreen"},      {"extra"},
    };
    for (const auto& args : bad) {
        // The string is shared by all cases; without clearing it, an earlier message would hide a
        // case that reports none.
        error.clear();
        EXPECT_EQ(parse(args, o, error), ParseOutcome::Error) << args[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(hostUsage("arpg").find("--screenshot-at N:FILE"), std::string::npos);
}
