// The pet list and the crafting screen: one tick plus one paint (one display
// frame of 1/30 s) each, on the headless software renderer. Reports heap
// allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include "FirstStageBench.h"

#include <memory>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/alloc/AllocationCounter.h"
#include "host/EngineSetup.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Combining.h"
#include "screens/UI_Pet.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "world/Games.h"

namespace {

constexpr int kW = FirstStageSession::kW, kH = FirstStageSession::kH;

class GrowthScreens {
public:
    FirstStageSession session;   // the game loaded into the first stage

    GrowthScreens() {
        game = disp->games;
        game->setStatus(GS_PLAY);
        for (int id : {2, 15, 32, 34, 48, 49, 59, 60}) disp->resLoadUI(id, disp->uiSetById(id), false);
        XPlayer* hero = game->player;
        hero->attrs[27] = 30;
        for (int i = 0; i < 12; ++i) disp->petRecords[i].isOwned = 1;
        for (int m = 0; m < 5; ++m) hero->goodsSlots[m + hero->nSpecialItemCount][2] = 12;
        ok = game->player != nullptr;
    }
    void openPets() {
        UI_Pet* pets = UI_Pet::getInstance(game);
        pets->games = game;
        pets->catdisp = disp;
        GameUI::openingCover(game, GS_UI_PET);
        GameUI::nDrawClass = 4;
        pets->initPet();
        pets->isFadeIn = 0;
    }
    void openCrafting() {
        UI_Combining* craft = UI_Combining::getInstance(game);
        craft->games = game;
        craft->catdisp = disp;
        GameUI::openingCover(game, GS_UI_COMBINING);
        GameUI::nDrawClass = 3;
        craft->initCombine();
        craft->isFadeIn = 0;
    }
    Games* game = nullptr;
    bool ok = false;
};

// Kept to the end of the process: the engine's node pools are statics that
// may go before a static screen would, so nothing is torn down at exit.
GrowthScreens& screens() {
    static GrowthScreens* s = new GrowthScreens;
    return *s;
}

void measure(benchmark::State& state) {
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

void BM_PetListFrame(benchmark::State& state) {
    if (!screens().ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    screens().openPets();
    measure(state);
}
BENCHMARK(BM_PetListFrame)->Unit(benchmark::kMicrosecond);

void BM_CraftingFrame(benchmark::State& state) {
    if (!screens().ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    screens().openCrafting();
    measure(state);
}
BENCHMARK(BM_CraftingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
