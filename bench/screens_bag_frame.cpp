// The bag screen with a full page of pieces and the details panel open: one
// tick plus one paint (one display frame of 1/30 s), on the headless software
// renderer. Reports heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include "FirstStageBench.h"

#include <memory>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Vector.h"
#include "gtw/alloc/AllocationCounter.h"
#include "host/EngineSetup.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Goods.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "world/Games.h"

namespace {

constexpr int kW = FirstStageSession::kW, kH = FirstStageSession::kH;
constexpr int kOakSword = 16, kPieceRows = 5;

class BagScreen {
public:
    FirstStageSession session;   // the game loaded into the first stage

    BagScreen() {
        Games* g = disp->games;
        g->setStatus(GS_PLAY);
        for (int id : {2, 30, 32, 48, 49, 60}) disp->resLoadUI(id, disp->uiSetById(id), false);
        XPlayer* hero = g->player;
        hero->attrs[27] = 10;
        UI_Goods* bag = UI_Goods::getInstance(g);
        bag->games = g;
        bag->catdisp = disp;
        // A full first page: sixteen pieces with affixes and refine levels.
        for (int i = 0; i < 16; ++i) {
            int16_t r[21] = {};
            r[0] = static_cast<int16_t>(kOakSword + i % kPieceRows);
            r[3] = static_cast<int16_t>(disp->vecGetSetData(disp->vecEquip, r[0], 1, 0, nullptr, false));
            r[10] = static_cast<int16_t>(i);
            bag->addGoods(r, 1);
            static_cast<int16_t*>(hero->vecBag->elementAt(i))[8] = static_cast<int16_t>(i % 4);
        }
        GameUI::openingCover(g, GS_UI_GOODS);
        GameUI::nDrawClass = 1;
        GameUI::nUIStatus = 0;
        GameUI::nUILayer = 0;
        bag->nBagPage = 0;
        bag->initGoods();
        bag->isFadeIn = 0;
        // The details panel of the first cell.
        bag->doKey(610, GS_UI_GOODS, 0);
        bag->doKey(610, GS_UI_GOODS, 0);
        ok = bag->nSubState == UI_Goods::kSubDetails && GameUI::listSize(bag->tempGoods) == 16;
    }
    bool ok = false;
};

// Kept to the end of the process: the engine's node pools are statics that
// may go before a static screen would, so nothing is torn down at exit.
BagScreen& bagScreen() {
    static BagScreen* b = new BagScreen;
    return *b;
}

void BM_BagDetailsFrame(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame");
    if (!bagScreen().ok) {
        state.SkipWithError("the bag screen did not open with a full page and its details");
        return;
    }
    for (int i = 0; i < 30; ++i) eng::Display::getInstance()->frame(1.0f / 30.0f);   // warm-up
    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = GTW::allocationCount();
        eng::Display::getInstance()->frame(1.0f / 30.0f);
        allocations += GTW::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
}
BENCHMARK(BM_BagDetailsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
