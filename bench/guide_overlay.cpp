// The first demo stage painted with the move lesson's joystick step over it
// (dim, swipe, joystick, finger, panel and text): the time of the whole paint
// pass and of the overlay alone, and the heap allocations per frame once the
// node pools are warm (steady state: none expected).
#include <benchmark/benchmark.h>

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

constexpr int kW = 1140, kH = 640;

struct LessonStage {
    LessonStage() {
        eng::setLogToStderr(false);
        host::EngineConfig config;
        config.width = kW;
        config.height = kH;
        config.assetsDir = ARPG_DEMO_PACK_DIR;
        setup = std::make_unique<host::EngineSetup>(config);
        eng::Display::getInstance()->setFrameSize(kW, kH);
        gameStartupEntry(kW, kH);
        for (int i = 0; i < 4; ++i) eng::Display::getInstance()->frame(1.0f / 60.0f);
        if (eng::Node* top = getSceneLayer(LAYER_TOP)) top->removeAllChildren();
        disp->nCanvasStatus = CANVAS_LOADING;
        disp->nLoadStep = 0;
        disp->nLoadType = 1;
        while (disp->nCanvasStatus == CANVAS_LOADING) disp->run();
        ok = disp->startGuide(18);
        XPlayer* hero = disp->games->player;
        hero->nGuideStep = 1;
        hero->nGuideDelay = 0;
    }
    ~LessonStage() {
        delete disp->games;
        disp->games = nullptr;
        gameShutdown();
        setup.reset();
    }
    std::unique_ptr<host::EngineSetup> setup;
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
