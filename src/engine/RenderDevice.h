#pragma once
// The drawing back end the engine renders through. The engine walks its node
// tree and issues these calls; engine/sdl implements them over SDL_Renderer.
// All positions are in design units, engine space (origin bottom left, y up).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

using TextureId = uint32_t;  // 0 means none

// Decoded picture: tightly packed RGBA, 4 bytes a pixel, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Built-in replacements for the game's shader programs.
enum class Effect : uint8_t {
    None,
    Grey,  // luminance only
    Blur,  // box blur; QuadCmd::effectParam is the blur step in texels
};

// One textured quad: the texture's source rectangle (pixels, top-left origin)
// mapped onto the four corners given in engine space.
struct QuadCmd {
    TextureId texture = 0;
    Rect source;              // in texture pixels
    Vec2 corners[4];          // bottom-left, bottom-right, top-right, top-left
    Color4B color;            // modulation, a = opacity
    BlendMode blend = BlendMode::Normal;
    Effect effect = Effect::None;
    float effectParam = 0;
};

// A filled convex quad of one colour (colour layers).
struct FillCmd {
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left
    Color4B color;
    BlendMode blend = BlendMode::Normal;
};

struct LineCmd {
    Vec2 from, to;
    Color4B color;
    float width = 1;
};

// How the design area maps to output pixels (show-all letterbox).
struct Viewport {
    int outputWidth = 0, outputHeight = 0;  // pixels of the window or surface
    float designWidth = 0, designHeight = 0;
    float scale = 1;                        // uniform design -> pixel scale
    float offsetX = 0, offsetY = 0;         // pixel offset of the design area (bars)
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Output size in pixels (window or headless surface).
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Textures. Pixels come as RGBA8888; 'format' says how they are stored
    // (RGB888 drops alpha, RGBA4444 keeps 4 bits a channel).
    virtual TextureId createTexture(const Bitmap& pixels, PixelFormat format) = 0;
    // A texture that can be drawn into (render textures), cleared transparent.
    virtual TextureId createTargetTexture(int width, int height) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    // Decodes PNG or JPEG file contents. False on damaged or unknown data.
    virtual bool decodeImage(const std::vector<uint8_t>& fileBytes, Bitmap& out) = 0;

    // One display frame: begin clears the output to black (bars included).
    virtual void beginFrame(const Viewport& viewport) = 0;
    virtual void drawQuad(const QuadCmd& cmd) = 0;
    virtual void drawFill(const FillCmd& cmd) = 0;
    virtual void drawLine(const LineCmd& cmd) = 0;
    // Clipping rectangles nest: each push intersects with the one in force.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    // Render-texture passes: while pushed, draws go into the texture, whose
    // design area is (0, 0, width, height). Clear says whether to clear first.
    virtual void pushTarget(TextureId target, bool clear, Color4B clearColor) = 0;
    virtual void popTarget() = 0;
    virtual void endFrame() = 0;  // presents in a window; no-op headless

    // Pixels of the last finished frame, RGBA top row first.
    virtual bool readPixels(Bitmap& out) = 0;
};

// Turns UTF-8 text into pixels; the engine caches what it renders.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // White glyphs with alpha coverage; the label's colour tints them.
    virtual bool render(const std::string& fontName, int pixelSize, const std::string& utf8, Bitmap& out) = 0;
    // Width and height in pixels the text would have when rendered.
    virtual Size measure(const std::string& fontName, int pixelSize, const std::string& utf8) = 0;
};

}  // namespace eng
