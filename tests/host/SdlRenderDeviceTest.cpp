#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/sdl/PixelOps.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "host/PngFile.h"

using namespace eng;

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba at(const Bitmap& b, int x, int y) {
    const uint8_t* p = &b.rgba[(size_t(y) * size_t(b.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult near(Rgba got, Rgba want, int tolerance = 0) {
    const bool ok = std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                    std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a
                                         << ") want (" << want.r << "," << want.g << "," << want.b << "," << want.a
                                         << ")";
}

Bitmap solid(int w, int h, Rgba c) {
    Bitmap b{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        b.rgba[i * 4] = uint8_t(c.r), b.rgba[i * 4 + 1] = uint8_t(c.g);
        b.rgba[i * 4 + 2] = uint8_t(c.b), b.rgba[i * 4 + 3] = uint8_t(c.a);
    }
    return b;
}

// 8 x 8 texture in quarters: top-left red, top-right green, bottom-left blue, bottom-right white.
Bitmap quadrants() {
    Bitmap b = solid(8, 8, {0, 0, 0, 255});
    const Rgba colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Rgba& c = colours[(y / 4) * 2 + x / 4];
            uint8_t* p = &b.rgba[(size_t(y) * 8 + size_t(x)) * 4];
            p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = 255;
        }
    return b;
}

const Rgba R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};

// A quad of quadrants() placed by its corners, and the colours seen at its
// top-left, top-right, bottom-left and bottom-right on the screen.
struct PlacedQuadrants {
    const char* name;
    Vec2 bl, br, tr, tl;
    Rgba tlSeen, trSeen, blSeen, brSeen;
};

Viewport fullView(int w, int h) {
    Viewport v;
    v.outputWidth = w, v.outputHeight = h;
    v.designWidth = float(w), v.designHeight = float(h);
    return v;
}

FillCmd fill(float x, float y, float w, float h, Color4B c, BlendMode blend = BlendMode::Normal) {
    FillCmd f;
    f.corners[0] = {x, y}, f.corners[1] = {x + w, y}, f.corners[2] = {x + w, y + h}, f.corners[3] = {x, y + h};
    f.color = c;
    f.blend = blend;
    return f;
}

QuadCmd quad(TextureId tex, float srcW, float srcH, Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl) {
    QuadCmd q;
    q.texture = tex;
    q.source = {0, 0, srcW, srcH};
    q.corners[0] = bl, q.corners[1] = br, q.corners[2] = tr, q.corners[3] = tl;
    return q;
}

Bitmap frame(SdlRenderDevice& d) {
    Bitmap b;
    EXPECT_TRUE(d.readPixels(b));
    return b;
}

class RenderDeviceTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::createHeadless(64, 64);
};

}  // namespace

TEST(RenderDeviceMapping, ShowAllBarsAndUpwardY) {
    // Design 100 x 100 centred on 200 x 100: bars of 50 pixels left and right.
    auto device = SdlRenderDevice::createHeadless(200, 100);
    ASSERT_TRUE(device);
    Viewport v{200, 100, 100, 100, 1, 50, 0};
    device->beginFrame(v);
    // Larger than the design area: what falls on the bars must not show.
    device->drawFill(fill(-50, -50, 200, 200, {255, 0, 0, 255}));
    device->drawFill(fill(0, 0, 100, 50, {0, 0, 255, 255}));  // lower half in engine space
    device->endFrame();
    const Bitmap b = frame(*device);
    EXPECT_TRUE(near(at(b, 25, 50), {0, 0, 0, 255}));     // left bar
    EXPECT_TRUE(near(at(b, 175, 50), {0, 0, 0, 255}));    // right bar
    EXPECT_TRUE(near(at(b, 100, 25), {255, 0, 0, 255}));  // upper half of the screen
    EXPECT_TRUE(near(at(b, 100, 75), {0, 0, 255, 255}));  // engine y 0..50 is the screen's lower half
}

TEST_F(RenderDeviceTest, QuadCornersPlaceTheSourceWhateverThePath) {
    ASSERT_TRUE(device);
    const TextureId tex = device->createTexture(quadrants(), PixelFormat::RGBA8888);
    ASSERT_NE(tex, 0u);
    // Screen samples at the four quarters of a 32 x 32 quad drawn at (16, 16):
    // top-left, top-right, bottom-left, bottom-right in screen terms.
    const PlacedQuadrants cases[] = {
        {"upright", {16, 16}, {48, 16}, {48, 48}, {16, 48}, R, G, B, W},
        {"mirrored x", {48, 16}, {16, 16}, {16, 48}, {48, 48}, G, R, W, B},
        {"mirrored y", {16, 48}, {48, 48}, {48, 16}, {16, 16}, B, W, R, G},
        {"quarter turn clockwise", {16, 48}, {16, 16}, {48, 16}, {48, 48}, B, R, W, G},
        {"half turn", {48, 48}, {16, 48}, {16, 16}, {48, 16}, W, B, G, R},
    };
    for (const PlacedQuadrants& c : cases) {
        SCOPED_TRACE(c.name);
        device->beginFrame(fullView(64, 64));
        device->drawQuad(quad(tex, 8, 8, c.bl, c.br, c.tr, c.tl));
        device->endFrame();
        const Bitmap b = frame(*device);
        EXPECT_TRUE(near(at(b, 24, 24), c.tlSeen));
        EXPECT_TRUE(near(at(b, 40, 24), c.trSeen));
        EXPECT_TRUE(near(at(b, 24, 40), c.blSeen));
        EXPECT_TRUE(near(at(b, 40, 40), c.brSeen));
        EXPECT_TRUE(near(at(b, 8, 8), {0, 0, 0, 255}));
    }
    // A sub-rectangle (the right half: green above white) turned clockwise: green ends up on the right.
    device->beginFrame(fullView(64, 64));
    QuadCmd half = quad(tex, 4, 8, {16, 40}, {16, 24}, {48, 24}, {48, 40});
    half.source = {4, 0, 4, 8};
    device->drawQuad(half);
    device->endFrame();
    const Bitmap turned = frame(*device);
    EXPECT_TRUE(near(at(turned, 40, 32), G));
    EXPECT_TRUE(near(at(turned, 24, 32), W));
    EXPECT_TRUE(near(at(turned, 32, 20), {0, 0, 0, 255}));
    // An eighth of a turn clockwise about (32, 32): the quadrants point up, right, down and left.
    const float d = 16 * std::sqrt(2.0f);
    device->beginFrame(fullView(64, 64));
    device->drawQuad(quad(tex, 8, 8, {32 - d, 32}, {32, 32 - d}, {32 + d, 32}, {32, 32 + d}));
    device->endFrame();
    const Bitmap b = frame(*device);
    EXPECT_TRUE(near(at(b, 32, 21), R));
    EXPECT_TRUE(near(at(b, 43, 32), G));
    EXPECT_TRUE(near(at(b, 21, 32), B));
    EXPECT_TRUE(near(at(b, 32, 43), W));
}

TEST_F(RenderDeviceTest, BlendModesAndModulation) {
    ASSERT_TRUE(device);
    const TextureId white = device->createTexture(solid(4, 4, {255, 255, 255, 255}), PixelFormat::RGBA8888);
    struct Case {
        const char* name;
        BlendMode blend;
        Color4B color;
        bool rotated;  // geometry path instead of the plain copy
        Rgba want;
    } cases[] = {
        {"normal half", BlendMode::Normal, {200, 200, 200, 128}, false, {150, 150, 150, 255}},
        {"normal half rotated", BlendMode::Normal, {200, 200, 200, 128}, true, {150, 150, 150, 255}},
        {"additive", BlendMode::Additive, {100, 50, 0, 255}, false, {200, 150, 100, 255}},
        {"additive rotated", BlendMode::Additive, {100, 50, 0, 255}, true, {200, 150, 100, 255}},
        {"copy", BlendMode::None, {10, 20, 30, 255}, false, {10, 20, 30, 255}},
        {"multiply", BlendMode::Multiply, {255, 128, 0, 255}, false, {100, 50, 0, 255}},
        {"tint", BlendMode::Normal, {255, 0, 0, 255}, true, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device->beginFrame(fullView(64, 64));
        device->drawFill(fill(0, 0, 64, 64, {100, 100, 100, 255}));
        QuadCmd q = c.rotated ? quad(white, 4, 4, {32, 0}, {64, 32}, {32, 64}, {0, 32})
                              : quad(white, 4, 4, {0, 0}, {64, 0}, {64, 64}, {0, 64});
        q.blend = c.blend;
        q.color = c.color;
        device->drawQuad(q);
        device->endFrame();
        EXPECT_TRUE(near(at(frame(*device), 32, 32), c.want, 2));
    }
}

// Opaque pictures at full strength are copied rather than blended; the
// pixels must be the ones blending gives. The same picture with one clear
// column outside the source rectangle has to be blended, and is the reference.
TEST_F(RenderDeviceTest, OpaquePicturesCopiedShowWhatBlendingShows) {
    ASSERT_TRUE(device);
    const int w = 7, h = 5;
    Bitmap opaque = solid(w, h, {0, 0, 0, 255});
    Bitmap withClearColumn = solid(w + 1, h, {0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t px[4] = {uint8_t(30 * x), uint8_t(50 * y), uint8_t(7 * x * y), 255};
            std::copy(px, px + 4, &opaque.rgba[(size_t(y) * w + size_t(x)) * 4]);
            std::copy(px, px + 4, &withClearColumn.rgba[(size_t(y) * (w + 1) + size_t(x)) * 4]);
        }
    const TextureId copied = device->createTexture(opaque, PixelFormat::RGBA8888);
    const TextureId blended = device->createTexture(withClearColumn, PixelFormat::RGBA8888);
    struct Case {
        const char* name;
        float x, y, qw, qh;
    } cases[] = {
        {"same size", 10, 12, 7, 5},
        {"stretched", 3, 4, 23, 17},
        {"shrunk", 20, 30, 3, 2},
        {"stretched across the edge", -9, 50, 40, 29},
        {"stretched far past the view", -3000, -2000, 6000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap shots[2];
        const TextureId textures[2] = {copied, blended};
        for (int i = 0; i < 2; ++i) {
            device->beginFrame(fullView(64, 64));
            device->drawFill(fill(0, 0, 64, 64, {100, 40, 200, 255}));
            device->drawFill(fill(0, 0, 32, 64, {10, 220, 90, 128}));
            device->drawQuad(quad(textures[i], float(w), float(h), {c.x, c.y}, {c.x + c.qw, c.y},
                                  {c.x + c.qw, c.y + c.qh}, {c.x, c.y + c.qh}));
            device->endFrame();
            shots[i] = frame(*device);
        }
        EXPECT_TRUE(shots[0].rgba == shots[1].rgba);
    }
    // A see-through picture at full strength still blends.
    const TextureId glass = device->createTexture(solid(4, 4, {255, 255, 255, 128}), PixelFormat::RGBA8888);
    device->beginFrame(fullView(64, 64));
    device->drawQuad(quad(glass, 4, 4, {0, 0}, {64, 0}, {64, 64}, {0, 64}));
    device->endFrame();
    EXPECT_TRUE(near(at(frame(*device), 32, 32), {128, 128, 128, 255}, 2));
}

TEST_F(RenderDeviceTest, ClipsNestByIntersectionAndUnwind) {
    ASSERT_TRUE(device);
    device->beginFrame(fullView(64, 64));
    device->pushClip({0, 0, 40, 40});    // engine space: the lower-left 40 x 40
    device->pushClip({20, 20, 40, 40});  // overlaps it in 20..40
    device->drawFill(fill(0, 0, 64, 64, {255, 0, 0, 255}));
    device->popClip();
    device->drawFill(fill(0, 0, 10, 10, {0, 255, 0, 255}));
    device->popClip();
    device->drawFill(fill(54, 54, 10, 10, {0, 0, 255, 255}));
    device->popClip();  // unmatched: ignored
    device->endFrame();
    const Bitmap b = frame(*device);
    EXPECT_TRUE(near(at(b, 30, 33), {255, 0, 0, 255}));  // engine (30, 30): inside both
    EXPECT_TRUE(near(at(b, 10, 33), {0, 0, 0, 255}));    // inside the first only
    EXPECT_TRUE(near(at(b, 50, 13), {0, 0, 0, 255}));    // inside the second only
    EXPECT_TRUE(near(at(b, 5, 58), {0, 255, 0, 255}));   // after one pop: the first clip
    EXPECT_TRUE(near(at(b, 58, 5), {0, 0, 255, 255}));   // after both: unclipped
}

TEST_F(RenderDeviceTest, EmptyClipHidesEverything) {
    ASSERT_TRUE(device);
    device->beginFrame(fullView(64, 64));
    device->pushClip({0, 0, 10, 10});
    device->pushClip({30, 30, 10, 10});  // disjoint: nothing may show
    device->drawFill(fill(0, 0, 64, 64, {255, 0, 0, 255}));
    device->popClip();
    device->popClip();
    device->endFrame();
    const Bitmap b = frame(*device);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 7) ASSERT_TRUE(near(at(b, x, y), {0, 0, 0, 255})) << x << "," << y;
}

TEST_F(RenderDeviceTest, RenderTargetsHaveTheirOwnAreaAndReadUpsideDown) {
    ASSERT_TRUE(device);
    const TextureId target = device->createTargetTexture(32, 32);
    ASSERT_NE(target, 0u);
    device->beginFrame(fullView(64, 64));
    device->pushClip({0, 0, 1, 1});  // must not reach into the target pass
    device->pushTarget(target, true, {0, 0, 0, 0});
    device->drawFill(fill(0, 0, 32, 16, {255, 0, 0, 255}));  // the lower half of the target
    device->popTarget();
    device->popClip();
    // A plain quad of the target: its lower half comes out on top, as the game expects.
    device->drawQuad(quad(target, 32, 32, {0, 0}, {32, 0}, {32, 32}, {0, 32}));
    device->endFrame();
    const Bitmap b = frame(*device);
    EXPECT_TRUE(near(at(b, 16, 36), {255, 0, 0, 255}));  // screen rows 32..48: top half of the quad
    EXPECT_TRUE(near(at(b, 16, 56), {0, 0, 0, 255}));    // transparent half shows the black clear
}

TEST_F(RenderDeviceTest, StorageFormatsKeepTheirLook) {
    ASSERT_TRUE(device);
    struct Case {
        const char* name;
        PixelFormat format;
        Rgba in, over;  // over black
    } cases[] = {
        {"8888 keeps alpha", PixelFormat::RGBA8888, {200, 100, 50, 0}, {0, 0, 0, 255}},
        {"888 is opaque", PixelFormat::RGB888, {200, 100, 50, 0}, {200, 100, 50, 255}},
        {"4444 keeps four bits", PixelFormat::RGBA4444, {0x37, 0xF0, 0x0F, 255}, {0x33, 0xFF, 0x00, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextureId tex = device->createTexture(solid(4, 4, c.in), c.format);
        device->beginFrame(fullView(64, 64));
        device->drawQuad(quad(tex, 4, 4, {0, 0}, {64, 0}, {64, 64}, {0, 64}));
        device->endFrame();
        EXPECT_TRUE(near(at(frame(*device), 32, 32), c.over));
        device->destroyTexture(tex);
    }
}

TEST_F(RenderDeviceTest, EffectsFollowTheirSourceWhenItIsRedrawn) {
    ASSERT_TRUE(device);
    const TextureId target = device->createTargetTexture(8, 8);
    auto paintTarget = [&](Color4B c) {
        device->pushTarget(target, true, {0, 0, 0, 0});
        device->drawFill(fill(0, 0, 8, 8, c));
        device->popTarget();
    };
    auto greyOfTarget = [&]() {
        device->beginFrame(fullView(64, 64));
        QuadCmd q = quad(target, 8, 8, {0, 0}, {64, 0}, {64, 64}, {0, 64});
        q.effect = Effect::Grey;
        device->drawQuad(q);
        device->endFrame();
        return at(frame(*device), 32, 32);
    };
    paintTarget({255, 0, 0, 255});
    EXPECT_TRUE(near(greyOfTarget(), {77, 77, 77, 255}, 1));
    EXPECT_TRUE(near(greyOfTarget(), {77, 77, 77, 255}, 1));  // cached
    paintTarget({0, 255, 0, 255});
    EXPECT_TRUE(near(greyOfTarget(), {150, 150, 150, 255}, 1));  // not the stale red
}

TEST(PixelOps, BlurSpreadsAPointEvenly) {
    Bitmap b = solid(9, 9, {0, 0, 0, 255});
    b.rgba[(4 * 9 + 4) * 4] = 250;  // one red texel in the middle
    blurPixels(b, 1);
    EXPECT_EQ(at(b, 4, 4).r, 10);  // 250 / 25
    EXPECT_EQ(at(b, 6, 6).r, 10);
    EXPECT_EQ(at(b, 7, 4).r, 0);
    Bitmap stepped = solid(9, 9, {0, 0, 0, 255});
    stepped.rgba[(4 * 9 + 4) * 4] = 250;
    blurPixels(stepped, 2);  // taps two texels apart
    EXPECT_EQ(at(stepped, 6, 4).r, 10);
    EXPECT_EQ(at(stepped, 5, 4).r, 0);
}

TEST_F(RenderDeviceTest, DecodesPngAndRefusesDamagedData) {
    ASSERT_TRUE(device);
    const std::string path = ::testing::TempDir() + "decode.png";
    ASSERT_TRUE(host::savePng(quadrants(), path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());

    Bitmap decoded;
    ASSERT_TRUE(device->decodeImage(png, decoded));
    EXPECT_EQ(decoded.width, 8);
    EXPECT_EQ(decoded.rgba, quadrants().rgba);

    const std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<uint8_t> corrupt = png;
    for (size_t i = 40; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
    const std::vector<uint8_t> bmpHeader = {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
    const std::vector<uint8_t>* damaged[] = {&truncated, &corrupt, &bmpHeader};
    for (const std::vector<uint8_t>* bad : damaged) {
        Bitmap out;
        EXPECT_FALSE(device->decodeImage(*bad, out));
    }
    Bitmap out;
    EXPECT_FALSE(device->decodeImage({}, out));
}

TEST_F(RenderDeviceTest, BadTexturesAndUnpairedCallsAreHarmless) {
    ASSERT_TRUE(device);
    EXPECT_EQ(device->createTexture(Bitmap{}, PixelFormat::RGBA8888), 0u);
    EXPECT_EQ(device->createTexture(Bitmap{4, 4, std::vector<uint8_t>(10)}, PixelFormat::RGBA8888), 0u);
    EXPECT_EQ(device->createTargetTexture(0, 8), 0u);
    const TextureId tex = device->createTexture(solid(2, 2, {255, 255, 255, 255}), PixelFormat::RGBA8888);
    device->destroyTexture(tex);
    device->destroyTexture(tex);
    device->beginFrame(fullView(64, 64));
    device->drawQuad(quad(tex, 2, 2, {0, 0}, {64, 0}, {64, 64}, {0, 64}));  // destroyed: draws nothing
    device->popTarget();
    device->pushTarget(12345, true, {255, 0, 0, 255});  // not a target: its draws go nowhere
    device->drawFill(fill(0, 0, 64, 64, {255, 0, 0, 255}));
    device->popTarget();
    device->endFrame();
    EXPECT_TRUE(near(at(frame(*device), 32, 32), {0, 0, 0, 255}));
}

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
namespace {
size_t gLargestAllocation = 0, gAllocationCount = 0;
void noteAllocation(const volatile void*, size_t size) {
    ++gAllocationCount;
    if (size > gLargestAllocation) gLargestAllocation = size;
}
void noteFree(const volatile void*) {}
}  // namespace
#endif

// A small texture stretched far past the view (a 8 x 8 picture over 5120
// pixels), upright, mirrored and turned: the view shows the right texels and
// SDL is never handed the whole stretched destination.
TEST_F(RenderDeviceTest, HugeStretchedQuadsAreCutToTheView) {
    ASSERT_TRUE(device);
    const TextureId tex = device->createTexture(quadrants(), PixelFormat::RGBA8888);
    const float lo = 32 - 2560, hi = 32 + 2560;  // the quadrants meet at the view's centre
    const PlacedQuadrants cases[] = {
        {"upright", {lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}, R, G, B, W},
        {"mirrored x", {hi, lo}, {lo, lo}, {lo, hi}, {hi, hi}, G, R, W, B},
        {"mirrored y", {lo, hi}, {hi, hi}, {hi, lo}, {lo, lo}, B, W, R, G},
        {"quarter turn clockwise", {lo, hi}, {lo, lo}, {hi, lo}, {hi, hi}, B, R, W, G},
        {"half turn", {hi, hi}, {lo, hi}, {lo, lo}, {hi, lo}, W, B, G, R},
    };
    for (const PlacedQuadrants& c : cases) {
        SCOPED_TRACE(c.name);
        device->beginFrame(fullView(64, 64));
#if defined(__SANITIZE_ADDRESS__)
        gLargestAllocation = 0;
        __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree);
#endif
        device->drawQuad(quad(tex, 8, 8, c.bl, c.br, c.tr, c.tl));
        device->endFrame();
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
        // Before the cut SDL made a 5120 x 5120 temporary (100 MB) for such a copy.
        EXPECT_LT(gLargestAllocation, size_t(64) << 10);
#endif
        const Bitmap b = frame(*device);
        EXPECT_TRUE(near(at(b, 16, 16), c.tlSeen));
        EXPECT_TRUE(near(at(b, 48, 16), c.trSeen));
        EXPECT_TRUE(near(at(b, 16, 48), c.blSeen));
        EXPECT_TRUE(near(at(b, 48, 48), c.brSeen));
    }
    // Wholly outside the view: nothing drawn.
    device->beginFrame(fullView(64, 64));
    device->drawQuad(quad(tex, 8, 8, {100, 100}, {6000, 100}, {6000, 6000}, {100, 6000}));
    device->endFrame();
    EXPECT_TRUE(near(at(frame(*device), 32, 32), {0, 0, 0, 255}));
}

// Mirrored pictures at their own size (a sprite facing the other way) show
// the right texels and, once drawn, draw again without SDL allocating.
TEST_F(RenderDeviceTest, MirroredPicturesAtTheirOwnSizeDrawWithoutAllocating) {
    ASSERT_TRUE(device);
    const TextureId tex = device->createTexture(quadrants(), PixelFormat::RGBA8888);
    Bitmap seeThrough = quadrants();
    for (size_t i = 3; i < seeThrough.rgba.size(); i += 4) seeThrough.rgba[i] = 200;
    const TextureId glass = device->createTexture(seeThrough, PixelFormat::RGBA8888);
    const PlacedQuadrants cases[] = {
        {"mirrored x", {24, 16}, {16, 16}, {16, 24}, {24, 24}, G, R, W, B},
        {"mirrored y", {16, 24}, {24, 24}, {24, 16}, {16, 16}, B, W, R, G},
        {"half turn", {24, 24}, {16, 24}, {16, 16}, {24, 16}, W, B, G, R},
        {"quarter turn clockwise", {16, 24}, {16, 16}, {24, 16}, {24, 24}, B, R, W, G},
    };
    for (const PlacedQuadrants& c : cases) {
        SCOPED_TRACE(c.name);
        for (int pass = 0; pass < 2; ++pass) {
            device->beginFrame(fullView(64, 64));
#if defined(__SANITIZE_ADDRESS__)
            gAllocationCount = 0;
            if (pass == 1) __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree);
#endif
            device->drawQuad(quad(tex, 8, 8, c.bl, c.br, c.tr, c.tl));
            QuadCmd translucent = quad(glass, 8, 8, c.bl, c.br, c.tr, c.tl);
            for (Vec2& v : translucent.corners) v.x += 24;
            device->drawQuad(translucent);
#if defined(__SANITIZE_ADDRESS__)
            __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
            if (pass == 1) EXPECT_EQ(gAllocationCount, 0u);
#endif
            device->endFrame();
        }
        // Screen rows 40..47 hold design rows 16..23.
        const Bitmap b = frame(*device);
        EXPECT_TRUE(near(at(b, 17, 41), c.tlSeen));
        EXPECT_TRUE(near(at(b, 22, 41), c.trSeen));
        EXPECT_TRUE(near(at(b, 17, 46), c.blSeen));
        EXPECT_TRUE(near(at(b, 22, 46), c.brSeen));
        // The see-through copy blends over the black frame: 200/255 of each texel.
        const Rgba dim = {c.trSeen.r * 200 / 255, c.trSeen.g * 200 / 255, c.trSeen.b * 200 / 255, 255};
        EXPECT_TRUE(near(at(b, 46, 41), dim, 2));
    }
}
