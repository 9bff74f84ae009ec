#pragma once
// RenderDevice over SDL_Renderer. Headless it draws with the software renderer
// into an RGBA surface (deterministic pixels: screenshots and golden images
// come from it); in a window it uses the accelerated renderer unless told to
// use the software one.
//
// Render targets keep the rows of the original upward drawing surface:
// texture row 0 is engine y = 0, so a plain quad of a target shows it upside
// down, which is what the game expects of render textures.
#include <memory>
#include <vector>

#include "engine/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class SdlRenderDevice final : public RenderDevice {
public:
    // Software renderer on an off-screen surface of width x height pixels.
    static std::unique_ptr<SdlRenderDevice> createHeadless(int width, int height);
    // Renderer on a window; 'software' forces the software renderer.
    static std::unique_ptr<SdlRenderDevice> createForWindow(SDL_Window* window, bool software);
    ~SdlRenderDevice() override;

    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int outputWidth() const override;
    int outputHeight() const override;

    TextureId createTexture(const Bitmap& pixels, PixelFormat format) override;
    TextureId createTargetTexture(int width, int height) override;
    void destroyTexture(TextureId id) override;
    bool decodeImage(const std::vector<uint8_t>& fileBytes, Bitmap& out) override;

    void beginFrame(const Viewport& viewport) override;
    void drawQuad(const QuadCmd& cmd) override;
    void drawFill(const FillCmd& cmd) override;
    void drawLine(const LineCmd& cmd) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void pushTarget(TextureId target, bool clear, Color4B clearColor) override;
    void popTarget() override;
    void endFrame() override;

    bool readPixels(Bitmap& out) override;

    // In a window the back buffer is gone after presenting: when set, each
    // frame is copied before it is presented so readPixels can answer it.
    void setKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    bool isSoftware() const { return software_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    int liveTextureCount() const;

private:
    struct Derived {
        Effect effect;
        float param;
        bool transposed;  // x and y swapped (for quarter turns)
        int flip;         // SDL flip flags, applied after the transposition
        uint32_t generation;
        SDL_Texture* texture;
        bool opaque;
    };
    struct Texture {
        SDL_Texture* sdl = nullptr;
        int width = 0, height = 0;
        bool target = false;
        bool opaque = false;      // every pixel has full alpha (never said of targets)
        uint32_t generation = 0;  // bumped whenever drawn into
        std::vector<Derived> derived;
    };
    // Design -> pixel mapping of the surface being drawn (window or target).
    struct Mapping {
        float scale = 1, offsetX = 0, offsetY = 0, designHeight = 0;
        bool flipY = true;  // engine y up -> pixel y down (false in render textures)
        int baseX = 0, baseY = 0, baseW = 0, baseH = 0;  // drawable area in pixels
    };
    struct ClipRect {
        int x, y, w, h;
    };
    struct TargetFrame {
        TextureId texture;
        Mapping mapping;
        size_t clipDepth;
    };

    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, bool software);

    // Takes an uploaded texture into a free slot (a freed id first).
    TextureId storeTexture(SDL_Texture* sdl, int width, int height, bool target, bool opaque);
    Texture* find(TextureId id);
    // The texture to draw for an effect; 'opaque' tells whether all its pixels have full alpha.
    SDL_Texture* textureFor(Texture& tex, Effect effect, float param, bool transposed, int flip, bool& opaque);
    SDL_Texture* makeDerived(Texture& tex, Effect effect, float param, bool transposed, int flip);
    bool readTexturePixels(Texture& tex, Bitmap& out);
    void applyClip();
    // The rectangle drawing is clipped to now, in output pixels (x0, y0, x1, y1).
    void clipInForce(int& x0, int& y0, int& x1, int& y1) const;
    // Size of the surface drawn into now (the output, or the open render target).
    int outputWidthNow();
    int outputHeightNow();
    size_t clipFloor() const;
    void toPixels(const Vec2 (&corners)[4], float (&px)[4], float (&py)[4]) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless output
    SDL_Window* window_ = nullptr;
    bool software_ = true;
    bool keepLastFrame_ = false;

    std::vector<Texture> textures_;  // id = index + 1
    std::vector<TextureId> freeIds_;
    Mapping mapping_;
    std::vector<ClipRect> clips_;
    std::vector<TargetFrame> targets_;
    Bitmap lastFrame_;
};

}  // namespace eng
