// A battle frame with the full HUD (every button shown, three burst charges,
// a skill and the potion cooling: two sweeps) over the first stage with 30
// world objects, and a town frame with the menu bar open; tick and paint on
// the headless software renderer, with the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <functional>

#include "FirstStageBench.h"
#include "gtw/Vector.h"
#include "gtw/alloc/AllocationCounter.h"
#include "objects/XPlayer.h"

namespace {

constexpr int kObjects = 30;

void load(int type) {
    disp->nCanvasStatus = CANVAS_LOADING;
    disp->nLoadStep = 0;
    disp->nLoadType = static_cast<int8_t>(type);
    while (disp->nCanvasStatus == CANVAS_LOADING) disp->run();
}

// Made once and left to the process's end: the engine's pools go before
// static destructors would run.
void game() { static FirstStageSession* session = new FirstStageSession(); (void)session; }

// The battle: 30 objects, every HUD button shown, two sweeps running.
bool battle() {
    Games* g = disp->games;
    if (g->nCurMap != 3) {
        disp->nEntryMap = 3;
        disp->nEntryCol = 3;
        disp->nEntryRow = 6;
        disp->isInTown = 0;
        load(3);
    }
    g->reflashNpcs();
    XObj* model = g->vecNpcs && g->vecNpcs->size() > 0 ? static_cast<XObj*>(g->vecNpcs->elementAt(0)) : nullptr;
    if (!model) return false;
    for (int i = 0; g->vecNpcs->size() < kObjects - 1; ++i) {
        XObj* o = new XObj(g);
        o->init(true);
        o->setData(2 + (i * 7) % 20, 2 + (i * 3) % 10, model->frames, model->nType, 0, model->nSpriteId);
        o->state[13] = 2;
        g->vecNpcs->addElement(o);
    }
    g->reflashNpcs();
    XPlayer* hero = g->player;
    hero->isStoryView = 0;
    disp->isAttackUnlocked = disp->isSkillUnlocked = disp->isBurstUnlocked = 1;
    disp->isNoSave = 0;
    disp->isClockOn = 1;
    hero->nBurstCharges = 3;
    g->nRedrawFlags |= 2;
    disp->run();
    return g->vecDrawList->size() == kObjects;
}

void keepSweepsRunning(XPlayer* hero) {
    hero->quickSlots[0][4] = 0;
    hero->nSkillCd[0] = 60;
    hero->itemTimers[4] = 30;
}

void frames(benchmark::State& state, const std::function<void()>& before) {
    for (int i = 0; i < 30; ++i) {
        before();
        eng::Display::getInstance()->frame(1.0f / 30.0f);
    }
    uint64_t allocations = 0, frameCount = 0;
    for (auto _ : state) {
        before();
        const uint64_t start = GTW::allocationCount();
        eng::Display::getInstance()->frame(1.0f / 30.0f);
        allocations += GTW::allocationCount() - start;
        ++frameCount;
    }
    state.counters["allocations/frame"] =
        frameCount ? static_cast<double>(allocations) / static_cast<double>(frameCount) : 0.0;
    state.counters["objects"] = static_cast<double>(disp->games->vecDrawList->size());
}

void BM_BattleHudFrame(benchmark::State& state) {
    game();
    if (!battle()) {
        state.SkipWithError("the first stage did not come up with 30 objects");
        return;
    }
    XPlayer* hero = disp->games->player;
    frames(state, [hero] { keepSweepsRunning(hero); });
}
BENCHMARK(BM_BattleHudFrame)->Unit(benchmark::kMicrosecond);

void BM_TownMenuFrame(benchmark::State& state) {
    game();
    disp->nEntryMap = 2;
    disp->nEntryCol = 8;
    disp->nEntryRow = 16;
    load(3);
    XPlayer* hero = disp->games->player;
    // Arg 2: the town without its HUD, the world's own share.
    hero->isStoryView = state.range(0) == 2 ? 1 : 0;
    hero->isMenuOpen = state.range(0) == 1 ? 1 : 0;
    hero->isMenuAnimating = 0;
    if (!disp->isInTown) {
        state.SkipWithError("the town did not load");
        return;
    }
    frames(state, [] {});
}
BENCHMARK(BM_TownMenuFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
