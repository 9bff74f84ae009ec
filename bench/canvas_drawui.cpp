// Drawing a 40-piece frame of a screen animation set through drawUI, once per
// display frame, with the per-frame layer emptied between frames as the
// engine layer does. Reports the time and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "canvas/Catdisp.h"
#include "content/ContentPack.h"
#include "content/PictureWriter.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "gtw/Graphics.h"
#include "gtw/alloc/AllocationCounter.h"
#include "host/EngineSetup.h"

namespace {

constexpr int kPieces = 40;

std::string writePack() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-canvas-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    content::Picture atlas(256, 256, 0x8090A0FF);
    atlas.savePng(pattern + "/1.png");
    content::ContentPack pack;
    pack.pictureCount = 8;
    std::vector<content::FramePair> pairs;
    for (int i = 0; i < kPieces; i++) {
        int piece = pack.addPiece({1, (i % 8) * 32, (i / 8) * 32, 32, 32, 0, 0, i % 3 ? 255 : 180, 100, 100});
        pairs.push_back({(i % 8) * 40 - 160, (i / 8) * 40 - 100, piece});
    }
    int frame = pack.addFrame(pairs);
    pack.uiSets[14] = {{1}, {}, {static_cast<int16_t>(frame)}};
    pack.write(pattern);
    return pattern;
}

// Allocations of the drawing interface alone for the same 40 pieces, to tell
// the canvas's share from the interface's.
double interfaceAllocations(Catdisp& canvas, eng::Layer* layer) {
    GTW::Image* picture = canvas.imgPictures[1];
    const int rounds = 100;
    uint64_t before = GTW::allocationCount();
    for (int r = 0; r < rounds; r++) {
        for (int i = 0; i < kPieces; i++)
            GTW::g->drawRegion(picture, 100 + i, 100, 0, 0, 32, 32, 32, 32, 0, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT, 1.0f,
                               1.0f, 0.0f, 255);
        layer->removeAllChildren();
        eng::AutoreleasePool::instance().drain();
    }
    return static_cast<double>(GTW::allocationCount() - before) / rounds;
}

void BM_DrawUI40Pieces(benchmark::State& state) {
    state.SetLabel("target: 0 allocations/frame");
    eng::setLogToStderr(false);
    std::string dir = writePack();
    host::EngineConfig config;
    config.assetsDir = dir;
    host::EngineSetup setup(config);
    eng::Display::getInstance()->setDesignResolution(1140, 640);
    GTW::Graphics::getInstanceGraphics();
    eng::Layer* layer = eng::Layer::create();
    layer->retain();
    GTW::g->drawTarget = layer;
    {
        Catdisp canvas;
        canvas.resLoadUI(14, canvas.vecUI14, true);
        short clip[4] = {100, -1, 1000, -1};
        // Warm the node pools.
        for (int i = 0; i < 4; i++) {
            canvas.drawUI(GTW::g, canvas.vecUI14, 570, 320, 0, -1, clip, 255, 0);
            layer->removeAllChildren();
            eng::AutoreleasePool::instance().drain();
        }
        uint64_t allocations = 0;
        for (auto _ : state) {
            uint64_t before = GTW::allocationCount();
            canvas.drawUI(GTW::g, canvas.vecUI14, 570, 320, 0, -1, clip, 255, 0);
            layer->removeAllChildren();
            // End of frame: the director drains the pool, which returns the nodes to their pools.
            eng::AutoreleasePool::instance().drain();
            allocations += GTW::allocationCount() - before;
        }
        state.counters["allocations/frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
        state.counters["pieces/frame"] = kPieces;
        state.counters["interface allocations/frame"] = interfaceAllocations(canvas, layer);
    }
    GTW::g->drawTarget = nullptr;
    layer->release();
    GTW::Graphics::destroyInstance();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_DrawUI40Pieces);

}  // namespace

BENCHMARK_MAIN();
