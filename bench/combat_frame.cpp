// The first demo stage in battle: the hero, 40 monsters of the stage's level
// and 100 live projectiles (archers' bolts crossing the field; a bolt that
// ends is fired again), on the headless software renderer at 1140 x 640.
// BM_CombatTick and BM_CombatPaint are the game's share of a frame;
// BM_CombatFrame is the whole display frame, the rest of which is the
// engine's. Allocations are counted per tick after a warm-up.
#include <benchmark/benchmark.h>

#include "FirstStageBench.h"
#include "gtw/Vector.h"
#include "gtw/alloc/AllocationCounter.h"
#include "objects/Magic.h"
#include "objects/XPlayer.h"
#include "world/GamesData.h"

namespace {

constexpr int kMonsters = 40;
constexpr int kBolts = 100;
constexpr int kSlimeRow = 3;
constexpr int kBoltKind = 39;

class Battle {
public:
    Battle() {
        g = disp->games;
        g->reflashNpcs();
        XObj* model = static_cast<XObj*>(g->vecNpcs->elementAt(0));
        for (int i = 0; g->vecNpcs->size() < kMonsters; ++i) {
            XObj* o = new XObj(g);
            o->init(true);
            o->setData(2 + (i * 7) % 26, 4 + (i * 3) % 8, model->frames, model->nType, 0, model->nSpriteId);
            o->state[13] = 2;
            g->vecNpcs->addElement(o);
        }
        g->reflashNpcs();
        for (int i = 0; i < g->vecNpcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
            o->setLevel(1, kSlimeRow, 0, false);
            o->setAction(o->state[9], o->state[9], 0, false);
            o->state[73] = 4;    // bolt step
            o->state[63] = 10;   // damage factor
        }
        g->player->setLevel(1, g->nHeroIndex + 1, 0, false);
        g->player->nInvincible = 30000;   // the bolts fly through him: the field stays busy
        g->nRedrawFlags |= 2;
        for (int i = 0; i < kBolts; ++i) fire(i);
        disp->run();
        ok = g->vecNpcs->size() == kMonsters && liveBolts() == kBolts;
    }

    void fire(int i) {
        XObj* archer = static_cast<XObj*>(g->vecNpcs->elementAt(i % g->vecNpcs->size()));
        g->gamesData->Fin_CreatMagic(archer->attrs[0], archer->attrs[1] - 10, i % 2 ? 1 : 3, kBoltKind, kBoltKind,
                                     archer, nullptr, false);
    }
    // Fires again every bolt that ended, so that 100 stay live; the hero's
    // guard is kept up so that the bolts fly through him (a hit shows a
    // floating number, whose nodes the engine allocates).
    void refill() {
        g->player->nInvincible = 30000;
        int live = liveBolts();
        for (int i = 0; live < kBolts; ++i, ++live) fire(next++);
    }
    int liveBolts() const {
        int n = 0;
        for (Magic* m : g->gamesData->pool) n += m->isFree() ? 0 : 1;
        return n;
    }

    FirstStageSession session;
    Games* g = nullptr;
    int next = 0;
    bool ok = false;
};

Battle& battle() {
    static Battle b;
    return b;
}

void BM_CombatTick(benchmark::State& state) {
    state.SetLabel("target: tick + paint under 1 ms, 0 allocs/tick");
    Battle& b = battle();
    if (!b.ok) {
        state.SkipWithError("the battle did not come up");
        return;
    }
    for (int i = 0; i < 120; ++i) {   // warm-up: every pool entry and buffer grown once
        disp->run();
        b.refill();
    }
    uint64_t inTick = 0, inRefill = 0;
    for (auto _ : state) {
        const uint64_t a = GTW::allocationCount();
        disp->run();
        const uint64_t m = GTW::allocationCount();
        b.refill();
        inTick += m - a;
        inRefill += GTW::allocationCount() - m;
    }
    state.counters["allocs/tick"] = double(inTick) / double(state.iterations());
    state.counters["allocs/refill"] = double(inRefill) / double(state.iterations());
    state.counters["bolts"] = b.liveBolts();
}
BENCHMARK(BM_CombatTick)->Unit(benchmark::kMicrosecond);


void BM_CombatPaint(benchmark::State& state) {
    state.SetLabel("target: tick + paint under 1 ms");
    if (!battle().ok) {
        state.SkipWithError("the battle did not come up");
        return;
    }
    GTW::Graphics* g = GTW::Graphics::getInstanceGraphics();
    for (auto _ : state) paintOnce(g);
    emptyFrameLayers();
}
BENCHMARK(BM_CombatPaint)->Unit(benchmark::kMicrosecond);

void BM_CombatFrame(benchmark::State& state) {
    state.SetLabel("busy battle frame; target: game share under 1 ms");
    Battle& b = battle();
    if (!b.ok) {
        state.SkipWithError("the battle did not come up");
        return;
    }
    for (auto _ : state) {
        eng::Display::getInstance()->frame(1.0f / 30.0f);
        b.refill();
    }
    state.counters["bolts"] = b.liveBolts();
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
