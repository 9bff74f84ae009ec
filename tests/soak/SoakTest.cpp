// The soak run: a seeded random player plays the whole game headless for many
// ticks. Any sanitizer report, crash or hang fails the run; so does growth of
// live nodes, textures, heap blocks or open files once it has warmed up.
// ARPG_SOAK_TICKS and ARPG_SOAK_SEED make other runs, one seed a process (the
// screens are made once a process and keep the game they were made with):
//   ARPG_SOAK_TICKS=100000 ARPG_SOAK_SEED=31 ctest --preset debug -R Soak
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "world/Games.h"
#include "soak/SoakDriver.h"

namespace {

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}


std::string joined(const std::set<int>& values) {
    std::string s;
    for (int v : values) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

// The largest of each count over a stretch of the run.
struct Peaks {
    ResourceCounts top;
    void add(const ResourceCounts& c) {
        top.nodes = std::max(top.nodes, c.nodes);
        top.textures = std::max(top.textures, c.textures);
        top.heapBlocks = std::max(top.heapBlocks, c.heapBlocks);
        top.openFiles = std::max(top.openFiles, c.openFiles);
    }
};

TEST(Soak, RandomPlayLeavesTheCountsFlat) {
    const int ticks = std::max(1000, envInt("ARPG_SOAK_TICKS", 10000));
    eng::setLogToStderr(false);
    const uint32_t seed = static_cast<uint32_t>(envInt("ARPG_SOAK_SEED", 2207));
    {
        char pattern[] = "/tmp/arpg-soak-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string saveDir = std::string(pattern) + "/";
        {
            SoakDriver driver(seed, saveDir);
            ASSERT_TRUE(driver.ok());
            const ResourceCounts start = currentCounts();
            std::printf("soak seed %u, %d ticks\n  start:   %s\n", seed, ticks, start.text().c_str());
            // The first fifth warms up (fonts, pictures, pools, the first map); the
            // peaks of the second and the last fifths are then compared.
            const int warm = ticks / 5;
            Peaks early, late;
            for (int t = 1; t <= ticks; ++t) {
                driver.tick();
                if (t % 50 != 0) continue;
                const ResourceCounts now = currentCounts();
                if (t > warm && t <= 2 * warm) early.add(now);
                if (t > ticks - warm) late.add(now);
                if (t % (ticks / 10) == 0)
                    std::printf("  %6d:  %s (canvas %d, game %d)\n", t, now.text().c_str(),
                                disp ? disp->nCanvasStatus : -1,
                                disp && disp->games ? disp->games->getStatus() : -1);
                std::fflush(stdout);
            }
            const ResourceCounts end = currentCounts();
            std::printf("  end:     %s\n  peaks after warm-up: %s\n  peaks at the end:    %s\n", end.text().c_str(),
                        early.top.text().c_str(), late.top.text().c_str());
            std::printf("  canvas statuses: %s\n  game statuses: %s\n", joined(driver.canvasStatuses()).c_str(),
                        joined(driver.gameStatuses()).c_str());
            std::fflush(stdout);
            // A screen first met late in the run loads its pictures and texts
            // once, so the late peaks may stand above the early ones; a leak of
            // one block or texture a tick would add thousands.
            EXPECT_LE(late.top.nodes, early.top.nodes + early.top.nodes / 2 + 100) << "seed " << seed;
            EXPECT_LE(late.top.textures, early.top.textures + early.top.textures / 2 + 20) << "seed " << seed;
            EXPECT_LE(late.top.heapBlocks, early.top.heapBlocks + early.top.heapBlocks / 2 + 500) << "seed " << seed;
            EXPECT_LE(late.top.openFiles, early.top.openFiles + 2) << "seed " << seed;
        }
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    }
    eng::setLogToStderr(true);
}

}  // namespace
