// Engine core cost per display frame, headless: a per-frame layer refilled
// with N pooled sprites, labels and colour rectangles (what the immediate
// drawing interface does), plus N retained sprites running actions. Reports
// heap allocations per frame, which must stay 0 once pools and caches are warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ActionComposite.h"
#include "engine/ActionFade.h"
#include "engine/ActionMotion.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/RecordingFontRasterizer.h"
#include "engine/RecordingRenderDevice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "gtw/alloc/AllocationCounter.h"

namespace {

// Nodes added in one draw stay attached until the next draw clears them, so 3 x count nodes are
// replaced each time. The texture is a borrowed pointer that this class neither retains nor
// releases; the caller must keep it alive.
class RefillLayer : public eng::Node {
public:
    int count = 0;
    eng::Texture* texture = nullptr;
    void draw(eng::DrawContext&) override {
        removeAllChildren();
        for (int i = 0; i < count; ++i) {
            eng::Sprite* s = eng::Sprite::createPooled();
            s->setTexture(texture);
            s->setTextureRect({0, 0, 16, 16});
            s->setPosition(float(i), float(i));
            addChild(s);
            eng::Label* l = eng::Label::createPooled();
            l->set("Arial", 26, i % 2 ? "Gold" : "Level 12");
            addChild(l);
            eng::ColorLayer* r = eng::ColorLayer::createPooled();
            r->setContentSize({10, 10});
            addChild(r);
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame");
    const int n = int(state.range(0));
    eng::RecordingRenderDevice device(1280, 720);
    device.setRecording(false);
    eng::RecordingFontRasterizer fonts;
    eng::Display* d = eng::Display::getInstance();
    // The display is a singleton shared by the runs for 100 and 1000, so each run resets it before
    // installing its own device and fonts.
    d->reset();
    d->setRenderDevice(&device);
    d->setFontRasterizer(&fonts);
    d->setDesignResolution(1140, 640);
    eng::Texture* tex = eng::Texture::createWithBitmap(eng::RecordingRenderDevice::solidBitmap(16, 16, {1, 2, 3, 255}),
                                                       eng::PixelFormat::RGBA8888);
    // Held here because the layer keeps only a raw pointer; the matching release comes after the
    // final reset.
    tex->retain();
    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::createNode<RefillLayer>();
    layer->count = n;
    layer->texture = tex;
    scene->addChild(layer, 7);
    eng::Node* world = eng::Node::create();
    scene->addChild(world, 2);
    for (int i = 0; i < n; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(tex);
        s->setPosition(float(i % 100) * 10, float(i / 100) * 10);
        // Spreads the sprites over z orders -3 to 3: sprite 0 gets -3, sprite 6 gets 3, sprite 7
        // gets -3 again.
        world->addChild(s, i % 7 - 3);
        // The two moves cancel out, so the sprites stay in motion without drifting, however many
        // iterations run.
        s->runAction(eng::Loop::create(
            eng::Sequence::create(eng::MoveBy::create(0.5f, {10, 0}), eng::MoveBy::create(0.5f, {-10, 0}))));
    }
    d->show(scene);
    for (int i = 0; i < 5; ++i) d->frame(1.0f / 60.0f);

    const uint64_t before = GTW::allocationCount();
    for (auto _ : state) d->frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        double(GTW::allocationCount() - before) / double(state.iterations()));
    // Worked out, not measured: n moving sprites plus three nodes per refill step, so 400 for n =
    // 100.
    state.counters["draws_per_frame"] = double(4 * n);
    d->reset();
    tex->release();
    // The device and rasterizer are locals but the display outlives this function, so its pointers
    // to them must be cleared.
    d->setRenderDevice(nullptr);
    d->setFontRasterizer(nullptr);
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
