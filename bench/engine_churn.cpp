// Steady-state churn on the real SDL back end: every frame 1000 pooled nodes
// (sprites, labels and colour rectangles, as the immediate drawing interface
// makes them) are added to per-frame layers, drawn, and emptied at the start
// of the next frame. Reports heap allocations per frame after warm-up
// (target 0) and the frame time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "gtw/alloc/AllocationCounter.h"
#include "host/EngineSetup.h"

namespace {

constexpr int kNodes = 1000;
constexpr int kLayers = 4;

const char* const kTexts[] = {"Gold 1200", "Level 12", "攻击 35", "HP 999/999", "Quest"};

// A per-frame layer: emptied and refilled while it is drawn, as the game's are.
class ChurnLayer : public eng::Node {
public:
    eng::Texture* texture = nullptr;
    int first = 0, count = 0;
    void draw(eng::DrawContext&) override {
        removeAllChildren();
        for (int i = first; i < first + count; ++i) {
            const float x = float(20 + (i * 37) % 1100), y = float(20 + (i * 23) % 600);
            switch (i % 4) {
                case 0:
                case 1: {
                    eng::Sprite* s = eng::Sprite::createPooled();
                    s->setTexture(texture);
                    s->setTextureRect({float((i % 4) * 16), 0, 16, 16});
                    s->setPosition(x, y);
                    s->setScale(i % 8 == 1 ? -1.0f : 1.0f, 1.0f);
                    addChild(s);
                    break;
                }
                case 2: {
                    eng::Label* l = eng::Label::createPooled();
                    l->set("Arial", 20, kTexts[i % 5]);
                    l->setPosition(x, y);
                    addChild(l);
                    break;
                }
                default: {
                    eng::ColorLayer* r = eng::ColorLayer::createPooled();
                    r->setColor({uint8_t(i), 80, 160});
                    r->setOpacity(160);
                    r->setContentSize({24, 8});
                    r->setPosition(x, y);
                    addChild(r);
                    break;
                }
            }
        }
    }
};

eng::Bitmap strip() {
    eng::Bitmap b{64, 16, std::vector<uint8_t>(64 * 16 * 4)};
    for (size_t i = 0; i < b.rgba.size(); ++i) b.rgba[i] = uint8_t(i * 13 + 7);
    return b;
}

void BM_PerFrameLayerChurn(benchmark::State& state) {
    state.SetLabel("target: 0 allocs_per_frame");
    eng::setLogToStderr(false);
    host::EngineConfig config;
    config.width = 1280;
    config.height = 720;
    host::EngineSetup setup(config);
    eng::Display* director = eng::Display::getInstance();
    director->setDesignResolution(1140, 640);
    eng::Texture* texture = eng::Texture::createWithBitmap(strip(), eng::PixelFormat::RGBA8888);
    eng::Scene* scene = eng::Scene::create();
    for (int k = 0; k < kLayers; ++k) {
        auto* layer = eng::createNode<ChurnLayer>();
        layer->texture = texture;
        layer->first = k * kNodes / kLayers;
        layer->count = kNodes / kLayers;
        scene->addChild(layer, k);
    }
    director->show(scene);
    for (int i = 0; i < 10; ++i) director->frame(1.0f / 60.0f);  // pools and text cache warm

    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = GTW::allocationCount();
        director->frame(1.0f / 60.0f);
        allocations += GTW::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    state.counters["nodes"] = kNodes;
}

}  // namespace

BENCHMARK(BM_PerFrameLayerChurn)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
