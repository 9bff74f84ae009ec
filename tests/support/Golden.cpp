/*
 * Compares a rendered bitmap with a stored PNG, or rewrites that PNG on request.
 * expectMatchesGolden settles the mode first: an update saves and returns with no comparison,
 * otherwise the golden is loaded and the differing pixels are counted. The actual picture is saved
 * only after a mismatch, and failures are non-fatal, so the calling test goes on.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/PngFile.h"

namespace {

bool updateRequested() {
    const char* v = std::getenv("ARPG_UPDATE_GOLDENS");
    // Only the exact text 1 turns updating on; 0 or yes leaves the goldens alone.
    return v && std::strcmp(v, "1") == 0;
}

void makeFolder(const std::string& path) {
    // mkdir makes one level, so the parent must exist; a folder from an earlier run is accepted.
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) ADD_FAILURE() << "cannot create " << path;
}

}  // namespace

std::string goldenPath(const std::string& name) { return std::string(ARPG_TEST_DIR) + "/golden/" + name + ".png"; }

std::string actualOutputPath(const std::string& name) {
    return std::string(ARPG_TEST_OUTPUT_DIR) + "/" + name + ".actual.png";
}

long countDifferingPixels(const eng::Bitmap& a, const eng::Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    const size_t n = size_t(a.width) * size_t(a.height);
    // A buffer shorter than four bytes a pixel also gives -1, so the loop cannot read past its
    // end.
    if (a.rgba.size() < n * 4 || b.rgba.size() < n * 4) return -1;
    long differing = 0;
    // A pixel counts once however many of its four bytes differ, alpha included.
    for (size_t i = 0; i < n; ++i) differing += std::memcmp(&a.rgba[i * 4], &b.rgba[i * 4], 4) != 0;
    return differing;
}

void expectMatchesGolden(const eng::Bitmap& actual, const std::string& name) {
    const std::string golden = goldenPath(name);
    if (updateRequested()) {
        EXPECT_TRUE(host::savePng(actual, golden)) << "cannot write the golden " << golden;
        return;
    }
    eng::Bitmap expected;
    if (!host::loadPng(golden, expected)) {
        ADD_FAILURE() << "no golden image " << golden
                      << "; create it by running this test with ARPG_UPDATE_GOLDENS=1 and check the picture";
        return;
    }
    const long differing = countDifferingPixels(actual, expected);
    if (differing == 0) return;
    makeFolder(ARPG_TEST_OUTPUT_DIR);
    const std::string out = actualOutputPath(name);
    const bool written = host::savePng(actual, out);
    if (differing < 0) {
        ADD_FAILURE() << "golden " << name << ": size " << actual.width << "x" << actual.height << " instead of "
                      << expected.width << "x" << expected.height << "; actual "
                      << (written ? "written to " + out : "could not be written");
    } else {
        ADD_FAILURE() << "golden " << name << ": " << differing << " pixels differ; actual "
                      << (written ? "written to " + out : "could not be written");
    }
}
