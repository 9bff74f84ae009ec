/*
 * Checks the golden-picture comparison itself, including that it fails when it should. Each test
 * works on a scratch golden named after it, made from a computed picture, and expected failures
 * are caught and matched by their text. The fixture clears the update variable first and removes
 * the scratch files afterwards.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "host/PngFile.h"
#include "support/Golden.h"

namespace {

eng::Bitmap gradient(int w, int h) {
    eng::Bitmap b{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    // The value wraps at 256, but neighbouring bytes always differ, so shifted pixels would show.
    for (size_t i = 0; i < b.rgba.size(); ++i) b.rgba[i] = uint8_t(i * 7);
    return b;
}

// Runs with ARPG_UPDATE_GOLDENS unset whatever the caller's environment says.
class GoldenHelper : public ::testing::Test {
protected:
    void SetUp() override {
        const char* v = std::getenv("ARPG_UPDATE_GOLDENS");
        saved_ = v ? v : "";
        // Kept apart from the text, because a variable set to nothing differs from one not set.
        hadValue_ = v != nullptr;
        unsetenv("ARPG_UPDATE_GOLDENS");
    }
    void TearDown() override {
        if (hadValue_) setenv("ARPG_UPDATE_GOLDENS", saved_.c_str(), 1);
        // A test may have written neither file; the failed removal is simply ignored.
        std::remove(goldenPath(name).c_str());
        std::remove(actualOutputPath(name).c_str());
    }
    // One scratch golden per test: ctest runs these in parallel processes.
    const std::string name =
        std::string("selftest_scratch_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();

private:
    std::string saved_;
    bool hadValue_ = false;
};

}  // namespace

TEST_F(GoldenHelper, MissingGoldenFailsAndSaysHowToMakeIt) {
    EXPECT_NONFATAL_FAILURE(expectMatchesGolden(gradient(4, 4), name), "ARPG_UPDATE_GOLDENS=1");
}

TEST_F(GoldenHelper, WritesOnRequestThenMatchesExactly) {
    setenv("ARPG_UPDATE_GOLDENS", "1", 1);
    expectMatchesGolden(gradient(5, 3), name);
    unsetenv("ARPG_UPDATE_GOLDENS");
    expectMatchesGolden(gradient(5, 3), name);  // no failure
}

TEST_F(GoldenHelper, MismatchCountsPixelsAndKeepsTheActualPicture) {
    ASSERT_TRUE(host::savePng(gradient(5, 3), goldenPath(name)));
    eng::Bitmap changed = gradient(5, 3);
    changed.rgba[0] ^= 1;        // pixel 0, one channel off by one
    changed.rgba[4 * 7 + 3] ^= 0x80;  // pixel 7, alpha
    EXPECT_NONFATAL_FAILURE(expectMatchesGolden(changed, name), "2 pixels differ");
    eng::Bitmap written;
    ASSERT_TRUE(host::loadPng(actualOutputPath(name), written));
    EXPECT_EQ(written.rgba, changed.rgba);
    // 3x5 and 5x3 have the same 60 bytes, so only a check of the size can tell them apart.
    EXPECT_NONFATAL_FAILURE(expectMatchesGolden(gradient(3, 5), name), "size 3x5 instead of 5x3");
}
