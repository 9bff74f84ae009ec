// One frame of 500 sprites (rotated, alpha-blended and additive) and 50 labels
// drawn through the engine on the software SDL renderer, against the same
// draws issued straight to SDL_Renderer on a surface of the same size. Prints
// the engine / raw ratio after the runs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "host/EngineSetup.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 500, kLabels = 50;
constexpr int kPictures = 4, kPictureSize = 64;

// Builds a disc that fades out from its centre, tinted by the seed. Colour sums wrap at 256: with
// seed 3, red at x = 38 is 180 + 76 = 256, stored as 0.
eng::Bitmap picture(int seed) {
    eng::Bitmap b{kPictureSize, kPictureSize, std::vector<uint8_t>(size_t(kPictureSize) * kPictureSize * 4)};
    const float c = (kPictureSize - 1) * 0.5f;
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            uint8_t* p = &b.rgba[(size_t(y) * kPictureSize + size_t(x)) * 4];
            const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
            p[0] = uint8_t(60 * seed + x * 2), p[1] = uint8_t(255 - y * 3), p[2] = uint8_t(40 * seed);
            // d is the distance from the centre in units of the half width, 31.5. Alpha falls with
            // its square and is cut to 0 from the rim outwards; without the cut, the corners (d
            // about 1.41) would turn negative.
            p[3] = d >= 1 ? 0 : uint8_t(255 * (1 - d * d));
        }
    return b;
}

// What each sprite is: the same list drives both sides.
struct SpriteSpec {
    int picture;
    // Centre of the sprite in pixels from the top left, y downwards as in SDL; the engine side
    // flips y.
    float x, y, rotation;
    uint8_t opacity;
    bool additive;
};

// Fully determined by the index, so both benchmarks get identical work. Sprite 100 lands at x = 40
// + 5300 % 1200 = 540 and y = 40 + 3100 % 640 = 580, and since 100 % 3 is 1 it is unrotated at
// opacity 128.
std::vector<SpriteSpec> sprites() {
    std::vector<SpriteSpec> out;
    for (int i = 0; i < kSprites; ++i) {
        SpriteSpec s;
        s.picture = i % kPictures;
        s.x = float(40 + (i * 53) % (kWidth - 80));
        s.y = float(40 + (i * 31) % (kHeight - 80));
        s.rotation = i % 3 == 0 ? float(i % 360) : 0;
        s.opacity = i % 3 == 1 ? 128 : 255;
        s.additive = i % 3 == 2;
        out.push_back(s);
    }
    return out;
}

std::string labelText(int i) { return "Label " + std::to_string(i) + " 文字"; }

void BM_EngineDraw(benchmark::State& state) {
    state.SetLabel("target: at most 1.3 x BM_RawSdlDraw");
    eng::setLogToStderr(false);
    host::EngineConfig config;
    config.width = kWidth;
    config.height = kHeight;
    host::EngineSetup setup(config);
    eng::Display* director = eng::Display::getInstance();
    // Same size as the window, so one design unit is one pixel and nothing is scaled, as on the
    // raw side.
    director->setDesignResolution(kWidth, kHeight);
    eng::Scene* scene = eng::Scene::create();
    std::vector<eng::Texture*> textures;
    for (int p = 0; p < kPictures; ++p)
        textures.push_back(eng::Texture::createWithBitmap(picture(p), eng::PixelFormat::RGBA8888));
    for (const SpriteSpec& s : sprites()) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(textures[size_t(s.picture)]);
        // The engine's y grows upwards: a sprite at 580 from the top goes to 720 - 580 = 140.
        sprite->setPosition(s.x, float(kHeight) - s.y);
        sprite->setRotation(s.rotation);
        sprite->setOpacity(s.opacity);
        if (s.additive) sprite->setBlendMode(eng::BlendMode::Additive);
        scene->addChild(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        eng::Label* label = eng::Label::create(labelText(i), "Arial", 20);
        label->setPosition(float(100 + (i % 5) * 240), float(kHeight - 20 - (i / 5) * 70));
        scene->addChild(label, 1);
    }
    director->show(scene);
    // These frames run before timing so that first-time work is not measured. The timed loop then
    // calls drawScene alone, to be compared with the raw loop's drawing.
    for (int i = 0; i < 3; ++i) director->frame(1.0f / 60.0f);
    for (auto _ : state) director->drawScene();
}

// Repeats the engine's scene by hand: the same pictures, sprite list and label texts, with labels
// on top. Textures and text are prepared before the timed loop, which only clears, copies and
// flushes.
void BM_RawSdlDraw(benchmark::State& state) {
    state.SetLabel("the reference for BM_EngineDraw");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (int p = 0; p < kPictures; ++p) {
        eng::Bitmap b = picture(p);
        // This surface borrows the bitmap's pixels instead of copying them, so it must be freed
        // before b goes out of scope.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(b.rgba.data(), b.width, b.height, 32, b.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
        // Converted once to the target surface's pixel format, outside the timed loop.
        SDL_Surface* native = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        textures.push_back(SDL_CreateTextureFromSurface(renderer, native));
        SDL_FreeSurface(native);
        SDL_FreeSurface(s);
    }
    eng::SdlFontRasterizer fonts;
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_FRect> labelRects;
    for (int i = 0; i < kLabels; ++i) {
        eng::Bitmap b;
        fonts.render("Arial", 20, labelText(i), b);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(b.rgba.data(), b.width, b.height, 32, b.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* native = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        labels.push_back(SDL_CreateTextureFromSurface(renderer, native));
        SDL_SetTextureBlendMode(labels.back(), SDL_BLENDMODE_BLEND);
        // The label position is a centre, so half the bitmap size is taken off. Label 7 is in
        // column 2, row 1, centred at (580, 90); a 120 x 24 bitmap would start at (520, 78).
        labelRects.push_back({float(100 + (i % 5) * 240) - b.width / 2.0f, float(20 + (i / 5) * 70) - b.height / 2.0f,
                              float(b.width), float(b.height)});
        SDL_FreeSurface(native);
        SDL_FreeSurface(s);
    }
    const std::vector<SpriteSpec> specs = sprites();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const SpriteSpec& s : specs) {
            SDL_Texture* t = textures[size_t(s.picture)];
            // Blend mode and alpha are state of the texture, and sprites of different kinds share
            // one, so both are set before every copy. Picture 0 serves sprite 0 (blended, 255),
            // sprite 4 (blended, 128) and sprite 8 (additive, 255).
            SDL_SetTextureBlendMode(t, s.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, s.opacity);
            const SDL_FRect dst = {s.x - kPictureSize / 2.0f, s.y - kPictureSize / 2.0f, kPictureSize, kPictureSize};
            if (s.rotation != 0)
                SDL_RenderCopyExF(renderer, t, nullptr, &dst, s.rotation, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(renderer, t, nullptr, &dst);
        }
        for (int i = 0; i < kLabels; ++i) SDL_RenderCopyF(renderer, labels[size_t(i)], nullptr, &labelRects[size_t(i)]);
        // SDL may queue draw commands; flushing inside the loop makes each iteration pay for its
        // own pixels.
        SDL_RenderFlush(renderer);
    }
    // Order matters: destroying the renderer would take its textures with it, and the surface must
    // outlive the renderer drawing into it.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Keep both in the same unit: the reporter stores times in each benchmark's own unit, and the
// ratio divides them directly.
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlDraw)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time (the median when repeated) for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration)
                times[name] = r.GetAdjustedRealTime();
        }
        // Applied after the loop so that a median replaces the single-run time, whichever order
        // the runs came in. Without repetitions there is no median and the run's own time stands.
        for (const auto& m : medians_) times[m.first] = m.second;
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto engine = reporter.times.find("BM_EngineDraw"), raw = reporter.times.find("BM_RawSdlDraw");
    // A filter on the command line may leave out either benchmark, in which case no ratio is
    // printed. Times of 2.6 and 2.0 ms would print 1.30.
    if (engine != reporter.times.end() && raw != reporter.times.end() && raw->second > 0)
        std::printf("engine / raw SDL frame time: %.2f (target at most 1.3)\n", engine->second / raw->second);
    benchmark::Shutdown();
    return 0;
}
