// One tick plus one paint of the first demo stage with 30 world objects on
// screen (the hero and 29 monsters), on the headless software renderer, and
// then the same frame in the harbour town (where a saved game resumes).
// BM_WorldFrame is the whole display frame; BM_WorldTick and BM_WorldPaint
// are the game's own parts of it (the tick, and the paint pass that fills
// the layers). What the frame spends beyond those two is the engine's share:
// stepping the scheduler and actions, visiting the tree and rendering.
// Both frame benchmarks report heap allocations per frame after warm-up,
// counting operator new and SDL's own allocations.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>

#include "FirstStageBench.h"
#include "gtw/Vector.h"
#include "gtw/alloc/AllocationCounter.h"
#include "objects/XPlayer.h"

namespace {

// SDL's allocations, counted through its own memory hooks (set before the
// engine starts; they hand every call on to SDL's original functions).
std::atomic<uint64_t> gSdlAllocations{0};
SDL_malloc_func gMalloc;
SDL_calloc_func gCalloc;
SDL_realloc_func gRealloc;
SDL_free_func gFree;
void* countedMalloc(size_t n) { ++gSdlAllocations; return gMalloc(n); }
void* countedCalloc(size_t n, size_t size) { ++gSdlAllocations; return gCalloc(n, size); }
void* countedRealloc(void* p, size_t n) { ++gSdlAllocations; return gRealloc(p, n); }
const bool gSdlCounted = [] {
    SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
    return SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, gFree) == 0;
}();

uint64_t allAllocations() { return GTW::allocationCount() + gSdlAllocations.load(); }

constexpr int kObjects = 30;

class World {
public:
    World() {
        Games* g = disp->games;
        g->reflashNpcs();
        // More monsters of the stage's class, spread over the screen's cells.
        XObj* model = static_cast<XObj*>(g->vecNpcs->elementAt(0));
        for (int i = 0; g->vecNpcs->size() < kObjects - 1; ++i) {
            XObj* o = new XObj(g);
            o->init(true);
            o->setData(2 + (i * 7) % 20, 2 + (i * 3) % 10, model->frames, model->nType, 0, model->nSpriteId);
            o->state[13] = 2;
            g->vecNpcs->addElement(o);
        }
        g->reflashNpcs();
        g->nRedrawFlags |= 2;
        disp->run();
        ok = g->vecDrawList->size() == kObjects;
    }
    FirstStageSession session;
    bool ok = false;
};

World& world() {
    static World w;
    return w;
}

// Frames after a warm-up, with their heap allocations (operator new and SDL's).
void runFrames(benchmark::State& state) {
    eng::Display* display = eng::Display::getInstance();
    for (int i = 0; i < 30; ++i) display->frame(1.0f / 30.0f);
    uint64_t allocations = 0, sdlAllocations = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = allAllocations(), sdlBefore = gSdlAllocations.load();
        // 1/30 s: the tick timer fires once, then the frame is drawn.
        display->frame(1.0f / 30.0f);
        allocations += allAllocations() - before;
        sdlAllocations += gSdlAllocations.load() - sdlBefore;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    state.counters["sdl_allocs_per_frame"] = frames ? double(sdlAllocations) / double(frames) : 0;
    state.counters["objects"] = static_cast<double>(disp->games->vecDrawList->size());
    state.counters["sdl_counted"] = gSdlCounted ? 1 : 0;
}

void BM_WorldFrame(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame, sdl_allocs_per_frame 0");
    if (!world().ok) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    runFrames(state);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldTick(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame");
    if (!world().ok) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    for (auto _ : state) disp->run();
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);

void BM_WorldPaint(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame");
    if (!world().ok) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    GTW::Graphics* g = GTW::Graphics::getInstanceGraphics();
    for (auto _ : state) paintOnce(g);
    emptyFrameLayers();
}
BENCHMARK(BM_WorldPaint)->Unit(benchmark::kMicrosecond);

// The harbour town at the cell a saved game resumes on, entered by a map change
// from the first stage (registered last: it leaves the world in the town).
bool enterTown() {
    static bool entered = [] {
        if (!world().ok) return false;
        startMapChange(2);
        for (int i = 0; i < 400 && disp->nCanvasStatus != CANVAS_GAME; ++i)
            eng::Display::getInstance()->frame(1.0f / 30.0f);
        return disp->nCanvasStatus == CANVAS_GAME && disp->games->nCurMap == 2;
    }();
    return entered;
}

void BM_TownFrame(benchmark::State& state) {
    state.SetLabel("target: within 2 x BM_WorldFrame, 0 allocs_per_frame");
    if (!enterTown()) {
        state.SkipWithError("the town did not come up");
        return;
    }
    runFrames(state);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
