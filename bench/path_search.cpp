// The worst case of the grid path finder: a 127 x 127 open map whose goal is
// walled in, so every search expands the whole reachable area before it
// gives an empty path. Reports the allocations per search (target 0).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "gtw/alloc/AllocationCounter.h"
#include "world/FindRound.h"

namespace {

const int16_t kDirs[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr int kSide = 127;

void EnclosedGoal(benchmark::State& state) {
    state.SetLabel("target: under 2 ms, 0 allocs_per_search");
    FindRound finder(nullptr, 0, 0, 0, 0, kDirs, kSide, kSide);
    const int gx = kSide - 10, gy = kSide - 10;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) finder.setMap(gx + dx, gy + dy);
    finder.startInit(1, 1, gx, gy, kDirs);   // warm-up
    uint64_t allocations = 0, searches = 0;
    int closed = 0;
    for (auto _ : state) {
        const uint64_t before = GTW::allocationCount();
        finder.startInit(1, 1, gx, gy, kDirs);
        allocations += GTW::allocationCount() - before;
        ++searches;
        benchmark::DoNotOptimize(finder.pathList);
        closed = finder.nClosed;
        finder.release(false);
    }
    state.counters["allocs_per_search"] = searches ? double(allocations) / double(searches) : 0;
    state.counters["closed_nodes"] = closed;
}
BENCHMARK(EnclosedGoal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
