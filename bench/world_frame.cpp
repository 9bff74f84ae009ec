// One tick plus one paint of the first demo stage with 30 world objects on
// screen (the hero and 29 monsters), on the headless software renderer.
// BM_WorldFrame is the whole display frame; BM_WorldTick and BM_WorldPaint
// are the game's own parts of it (the tick, and the paint pass that fills
// the layers). What the frame spends beyond those two is the engine's share:
// stepping the scheduler and actions, visiting the tree and rendering.
#include <benchmark/benchmark.h>

#include <memory>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "host/EngineSetup.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "world/Games.h"

namespace {

constexpr int kW = 1140, kH = 640;
constexpr int kObjects = 30;

class World {
public:
    World() {
        eng::setLogToStderr(false);
        host::EngineConfig config;
        config.width = kW;
        config.height = kH;
        config.assetsDir = ARPG_DEMO_PACK_DIR;
        setup = std::make_unique<host::EngineSetup>(config);
        eng::Display::getInstance()->setFrameSize(kW, kH);
        gameStartupEntry(kW, kH);
        for (int i = 0; i < 4; ++i) eng::Display::getInstance()->frame(1.0f / 60.0f);
        if (eng::Node* top = getSceneLayer(LAYER_TOP)) top->removeAllChildren();   // no logo ending later
        disp->nCanvasStatus = CANVAS_LOADING;
        disp->nLoadStep = 0;
        disp->nLoadType = 1;
        while (disp->nCanvasStatus == CANVAS_LOADING) disp->run();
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
    ~World() {
        if (disp) {
            delete disp->games;
            disp->games = nullptr;
        }
        gameShutdown();
        setup.reset();
    }
    std::unique_ptr<host::EngineSetup> setup;
    bool ok = false;
};

World& world() {
    static World w;
    return w;
}

void emptyFrameLayers() {
    for (SceneLayer l : {LAYER_FRAME, LAYER_ITEMS, LAYER_SPARE, LAYER_MAP_OVERLAY})
        if (eng::Node* n = getSceneLayer(l)) n->removeAllChildren();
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
    for (auto _ : state) {
        emptyFrameLayers();
        g->drawTarget = getSceneLayer(LAYER_FRAME);
        disp->paint(g);
    }
    emptyFrameLayers();
}
BENCHMARK(BM_WorldPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
