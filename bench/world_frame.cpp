// One tick plus one paint of the first demo stage with 30 world objects on
// screen (the hero and 29 monsters), on the headless software renderer.
// BM_WorldFrame is the whole display frame; BM_WorldTick and BM_WorldPaint
// are the game's own parts of it (the tick, and the paint pass that fills
// the layers). What the frame spends beyond those two is the engine's share:
// stepping the scheduler and actions, visiting the tree and rendering.
#include <benchmark/benchmark.h>

#include "FirstStageBench.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"

namespace {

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

void BM_WorldFrame(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    // 1/30 s: the tick timer fires once, then the frame is drawn.
    for (auto _ : state) eng::Display::getInstance()->frame(1.0f / 30.0f);
    state.counters["objects"] = static_cast<double>(disp->games->vecDrawList->size());
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldTick(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    for (auto _ : state) disp->run();
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);

void BM_WorldPaint(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    GTW::Graphics* g = GTW::Graphics::getInstanceGraphics();
    for (auto _ : state) paintOnce(g);
    emptyFrameLayers();
}
BENCHMARK(BM_WorldPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
