// One display frame of the game's immediate-mode drawing: every call makes a
// pooled node on the per-frame layer, which the next frame empties. Reports
// the heap allocations per frame, which must be 0 once the pools are warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Display.h"
#include "engine/RecordingFontRasterizer.h"
#include "engine/RecordingRenderDevice.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "gtw/alloc/AllocationCounter.h"
#include "shell/BaseSence.h"
#include "shell/GameApplication.h"

namespace {

// Each pass of the paint loop makes one call of each of four kinds, all sharing the one picture
// that createCanvas builds.
class DrawingSence : public BaseSence {
public:
    int calls = 100;  // of each kind
    std::unique_ptr<GTW::Image> picture;

protected:
    void createCanvas() override {
        // The picture is a plain 64 x 32 bitmap made in memory, so no asset file is needed;
        // drawRegion below takes its full 64 x 32 area.
        picture = std::make_unique<GTW::Image>(
            eng::Texture::createWithBitmap(eng::RecordingRenderDevice::solidBitmap(64, 32, {9, 9, 9, 255}),
                                           eng::PixelFormat::RGBA8888),
            false);
    }
    void paintCanvas(GTW::Graphics* g) override {
        for (int i = 0; i < calls; ++i) {
            g->drawImage(picture.get(), i, i, 0x110000, 255);
            // Even i passes 30 and odd i passes 0, so each frame mixes both cases.
            g->drawRegion(picture.get(), i, 2 * i, 0, 0, 64, 32, 32, 16, 0, 0x11, 1.5f, 1.5f, i % 2 ? 0 : 30, 200);
            g->drawString("Gold 1234", i, 300, 0xFFFF00, 0x11, 255);
            g->fillrect(i, 400, 20, 10, 0x00FF00, 128);
        }
    }
};

void BM_PaintFrame(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame");
    eng::RecordingRenderDevice device(1140, 640);
    device.setRecording(false);
    eng::RecordingFontRasterizer fonts;
    eng::Display* director = eng::Display::getInstance();
    // The display is a single shared instance and this function runs more than once, so each run
    // starts from a reset one.
    director->reset();
    director->setRenderDevice(&device);
    director->setFontRasterizer(&fonts);
    director->setDesignResolution(1140, 640);
    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::createNode<DrawingSence>();
    // Set before the first frame, because paintCanvas reads it on every paint.
    layer->calls = static_cast<int>(state.range(0));
    GameApplication::buildLayerTree(scene, layer);
    director->show(scene);
    for (int i = 0; i < 5; ++i) director->frame(1.0f / 60.0f);  // warm the pools and caches

    // Read after the warm-up and once around the whole loop, then divided by the iterations, so
    // the first frames' pool growth is left out.
    const uint64_t before = GTW::allocationCount();
    for (auto _ : state) director->frame(1.0f / 60.0f);
    const uint64_t allocations = GTW::allocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Four draw calls a pass: 400 for the argument 100, 2000 for 500.
    state.counters["nodes_per_frame"] = static_cast<double>(4 * layer->calls);
    // The device and the rasterizer are locals of this function while the display outlives it, so
    // its pointers to them are cleared before they go out of scope.
    director->reset();
    director->setRenderDevice(nullptr);
    director->setFontRasterizer(nullptr);
}
BENCHMARK(BM_PaintFrame)->Arg(100)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
