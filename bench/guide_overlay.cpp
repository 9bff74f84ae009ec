// The first demo stage painted with the move lesson's joystick step over it
// (dim, swipe, joystick, finger, panel and text): the time of the whole paint
// pass and of the overlay alone, and the heap allocations per frame once the
// node pools are warm (steady state: none expected).
#include <benchmark/benchmark.h>

#include "FirstStageBench.h"

#include <memory>

#include "canvas/Catdisp.h"
#include "engine/Ref.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/alloc/AllocationCounter.h"
#include "host/EngineSetup.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "world/Games.h"

namespace {

constexpr int kW = FirstStageSession::kW, kH = FirstStageSession::kH;

struct LessonStage {
    FirstStageSession session;   // the game loaded into the first stage

    LessonStage() {
        ok = disp->startGuide(18);
        XPlayer* hero = disp->games->player;
        hero->nGuideStep = 1;
        hero->nGuideDelay = 0;
    }
    bool ok = false;
};

LessonStage& stage() {
    static LessonStage s;
    return s;
}

void emptyFrameLayers() {
    for (SceneLayer l : {LAYER_FRAME, LAYER_ITEMS, LAYER_SPARE, LAYER_MAP_OVERLAY})
        if (eng::Node* n = getSceneLayer(l)) n->removeAllChildren();
}

// One paint pass (or the overlay alone) per iteration, the frame's end drained.
template <class Paint>
void measure(benchmark::State& state, Paint paint) {
    if (!stage().ok) {
        state.SkipWithError("the move lesson did not start");
        return;
    }
    GTW::Graphics* g = GTW::Graphics::getInstanceGraphics();
    auto once = [&] {
        emptyFrameLayers();
        g->drawTarget = getSceneLayer(LAYER_FRAME);
        paint(g);
        eng::AutoreleasePool::instance().drain();
    };
    for (int i = 0; i < 8; ++i) once();  // warm the node pools
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = GTW::allocationCount();
        once();
        allocations += GTW::allocationCount() - before;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    emptyFrameLayers();
}

void BM_PaintWithMoveLesson(benchmark::State& state) {
    state.SetLabel("target: 0 allocations/frame");
    measure(state, [](GTW::Graphics* g) { disp->paint(g); });
}
BENCHMARK(BM_PaintWithMoveLesson)->Unit(benchmark::kMicrosecond);

void BM_MoveLessonOverlay(benchmark::State& state) {
    state.SetLabel("target: 0 allocations/frame");
    measure(state, [](GTW::Graphics* g) { disp->drawGuild(g); });
}
BENCHMARK(BM_MoveLessonOverlay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
