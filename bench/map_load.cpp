// A map change's own work: the 51 ticks of the staged load (leaving the old
// map, reading and building the new one, placing the hero) run back to back
// without display frames, so the figure is the game's work and not the
// loading picture's fixed pacing. Alternates the first stage and the town.
#include <benchmark/benchmark.h>

#include "FirstStageBench.h"
#include "gtw/alloc/AllocationCounter.h"

namespace {

bool changeMap(int map) {
    startMapChange(map);
    for (int i = 0; i < 200 && disp->nCanvasStatus == CANVAS_LOADING; ++i) disp->run();
    return disp->nCanvasStatus == CANVAS_GAME && disp->games->nCurMap == map;
}

void BM_MapChange(benchmark::State& state) {
    state.SetLabel("target: under 50 ms a map change");
    static FirstStageSession session;
    if (!disp || !disp->games) {
        state.SkipWithError("the first stage did not come up");
        return;
    }
    int map = 2;
    bool ok = true;
    uint64_t allocations = 0, changes = 0;
    for (auto _ : state) {
        const uint64_t before = GTW::allocationCount();
        ok = changeMap(map) && ok;
        allocations += GTW::allocationCount() - before;
        ++changes;
        map = map == 2 ? 3 : 2;
    }
    if (!ok) state.SkipWithError("a map change did not reach the game");
    state.counters["allocs_per_change"] = changes ? double(allocations) / double(changes) : 0;
}
BENCHMARK(BM_MapChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
