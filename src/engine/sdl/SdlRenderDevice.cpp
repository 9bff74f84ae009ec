/*
 * Draws textured quads, fills and lines through an SDL_Renderer that works on either a plain
 * memory surface or a window. Textures live in one table of slots and are addressed by slot index
 * plus one. beginFrame sets the design-to-pixel mapping and the base clip, the draw, clip and
 * target calls follow, and endFrame closes targets still open and presents to the window. Mapping,
 * clip stack and target stack are shared state: pushTarget saves the mapping and the clip depth,
 * popTarget puts them back. Grey, blurred, transposed and mirrored pictures are computed in
 * memory, cached with their source texture and computed again once that source has been drawn
 * into.
 */
#include "engine/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/sdl/PixelOps.h"
#include "engine/sdl/SurfaceBitmap.h"

namespace eng {

namespace {

// The headless surface, uploaded textures and render targets all share this format; RGBA bytes are
// converted to it once, at upload.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// Tolerance in output pixels, applied after mapping: edges at 100 and 100.0004 count as level, 100
// and 100.01 do not.
constexpr float kAxisEpsilon = 1e-3f;

// Multiply becomes SDL's MOD, which multiplies the colours and leaves source alpha out of the sum.
// The return after the switch catches values outside the enum.
SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

bool near(float a, float b) { return std::fabs(a - b) < kAxisEpsilon; }

// Blending an opaque picture at full strength gives the pixels a plain copy
// gives, and the software renderer copies and stretches many times faster
// than it blends (the town's ground and backdrop cover the whole view).
SDL_BlendMode blendFor(const QuadCmd& cmd, bool opaque) {
    const Color4B& c = cmd.color;
    // With source alpha at 255 everywhere, blending is source * 1 + destination * 0, hence the
    // plain copy. A colour alpha of 254, or one texel that is not opaque, keeps blending on.
    if (cmd.blend == BlendMode::Normal && opaque && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255)
        return SDL_BLENDMODE_NONE;
    return toSdl(cmd.blend);
}

// The function-local static runs the initialiser on the first call only, however many devices are
// constructed.
void initImageLoaderOnce() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// Uploads tightly packed RGBA into a new static texture of the device format.
SDL_Texture* uploadRgba(SDL_Renderer* renderer, const uint8_t* rgba, int w, int h, bool linear) {
    // The caller owns the returned texture, and rgba must hold w * h * 4 bytes without row
    // padding, since the pitch is given as w * 4.
    SDL_Texture* tex = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        log("render: cannot create a %dx%d texture: %s", w, h, SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> converted(size_t(w) * size_t(h) * 4);
    // RGBA32 names the byte order in memory, while ARGB8888 names a packed 32-bit value, so on a
    // little-endian machine the bytes R,G,B,A become B,G,R,A.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, kTextureFormat, converted.data(), w * 4);
    SDL_UpdateTexture(tex, nullptr, converted.data(), w * 4);
    SDL_SetTextureScaleMode(tex, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return tex;
}

}  // namespace

// Creates a device that draws into its own memory surface. The software renderer only borrows that
// surface, so the device takes both and has to keep the surface alive as long as the renderer.
// Answers null on a bad size or an SDL failure.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("render: bad surface size %dx%d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    if (!surface) {
        log("render: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("render: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface, nullptr, true));
}

// Tries the accelerated renderer unless software is asked for, then falls back to the software
// one; null means both failed. The window stays the caller's: the device keeps the pointer but
// does not destroy it.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::createForWindow(SDL_Window* window, bool software) {
    SDL_Renderer* renderer = nullptr;
    bool isSoftware = software;
    if (!software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) log("render: no accelerated renderer (%s); using the software one", SDL_GetError());
    }
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        isSoftware = true;
    }
    if (!renderer) {
        log("render: no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // The flags SDL reports overrule the request, because software_ later decides between
        // nearest and linear scaling for each texture created.
        isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        log("render: using the %s renderer", info.name);
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, window, isSoftware));
}

// The reserved sizes only save early reallocations; they are not limits.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, bool software)
    : renderer_(renderer), surface_(surface), window_(window), software_(software) {
    initImageLoaderOnce();
    textures_.reserve(256);
    clips_.reserve(32);
    targets_.reserve(8);
}

// Textures go before the renderer, because destroying a renderer also frees its textures and their
// pointers would dangle. The surface goes last, since a software renderer draws into it.
SdlRenderDevice::~SdlRenderDevice() {
    for (Texture& tex : textures_) {
        for (Derived& d : tex.derived) SDL_DestroyTexture(d.texture);
        if (tex.sdl) SDL_DestroyTexture(tex.sdl);
    }
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// A headless device has the fixed size of its surface. A window is asked on each call, so a resize
// shows up at the next use; a failed query leaves 0.
int SdlRenderDevice::outputWidth() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::outputHeight() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Counts occupied slots only: freed slots hold a null sdl, and cached derived pictures are not
// counted.
int SdlRenderDevice::liveTextureCount() const {
    int n = 0;
    for (const Texture& tex : textures_) n += tex.sdl != nullptr;
    return n;
}

// Id 0 means no texture and id n lives in slot n - 1. A freed slot answers null until storeTexture
// fills it again. The pointer is good only until the next storeTexture, which may grow the table
// and move its entries.
SdlRenderDevice::Texture* SdlRenderDevice::find(TextureId id) {
    if (id == 0 || id > textures_.size()) return nullptr;
    Texture& tex = textures_[id - 1];
    return tex.sdl ? &tex : nullptr;
}

TextureId SdlRenderDevice::createTexture(const Bitmap& pixels, PixelFormat format) {
    // The size_t casts keep the product from overflowing int. A 100 x 50 picture needs at least
    // 20000 bytes; a longer buffer is accepted and its tail ignored.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < size_t(pixels.width) * size_t(pixels.height) * 4) {
        log("render: texture of %dx%d with %zu bytes refused", pixels.width, pixels.height, pixels.rgba.size());
        return 0;
    }
    const uint8_t* data = pixels.rgba.data();
    std::vector<uint8_t> quantised;
    // Quantising works in place and the caller's bitmap is const, so reduced formats go through a
    // copy.
    if (format != PixelFormat::RGBA8888) {
        quantised = pixels.rgba;
        quantisePixels(quantised.data(), size_t(pixels.width) * size_t(pixels.height), format);
        data = quantised.data();
    }
    SDL_Texture* sdl = uploadRgba(renderer_, data, pixels.width, pixels.height, !software_);
    if (!sdl) return 0;
    // Opacity is judged on the bytes that were uploaded, after quantising, because blendFor relies
    // on it to skip blending.
    const bool opaque = allOpaque(data, size_t(pixels.width) * size_t(pixels.height));
    return storeTexture(sdl, pixels.width, pixels.height, false, opaque);
}

// Creates a texture that pushTarget accepts. It may be called in the middle of a frame: the render
// target and the clip in force are put back before it returns.
TextureId SdlRenderDevice::createTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("render: target texture of %dx%d refused", width, height);
        return 0;
    }
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sdl) {
        log("render: cannot create a %dx%d target texture: %s", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(sdl, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Start transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // A new target texture has undefined contents, and clearing works only on the current target,
    // hence the short switch. Changing targets also changes the clip SDL applies, so applyClip
    // follows.
    SDL_SetRenderTarget(renderer_, sdl);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    applyClip();
    // Targets are stored as not opaque: their contents change with later drawing, so a result
    // measured now would not stay true.
    return storeTexture(sdl, width, height, true, false);
}

// Takes over sdl and hands out an id, the most recently freed one first: after destroying texture
// 3, the next one created is 3 again. All fields are set because a reused slot still holds the
// values of its former texture.
TextureId SdlRenderDevice::storeTexture(SDL_Texture* sdl, int width, int height, bool target, bool opaque) {
    TextureId id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        textures_.emplace_back();
        id = TextureId(textures_.size());
    }
    Texture& tex = textures_[id - 1];
    tex.sdl = sdl;
    tex.width = width;
    tex.height = height;
    tex.target = target;
    tex.opaque = opaque;
    tex.generation = 0;
    tex.derived.clear();
    return id;
}

// Unknown or already freed ids are ignored. A texture on the target stack is kept, since popTarget
// and the size queries still look it up by id and SDL may be drawing into it.
void SdlRenderDevice::destroyTexture(TextureId id) {
    Texture* tex = find(id);
    if (!tex) return;
    for (const TargetFrame& f : targets_) {
        if (f.texture == id) {
            log("render: texture %u destroyed while drawn into; ignored", id);
            return;
        }
    }
    for (Derived& d : tex->derived) SDL_DestroyTexture(d.texture);
    tex->derived.clear();
    SDL_DestroyTexture(tex->sdl);
    // The null marks the slot as free for find, the destructor and the live count; only after that
    // may the id be handed out again.
    tex->sdl = nullptr;
    freeIds_.push_back(id);
}

// Accepts PNG and JPEG only. The stream reads fileBytes in place, so the vector must stay
// untouched during the call, and its size must fit the int SDL takes. The format probes put the
// read position back, so loading starts at the first byte; the 1 makes IMG_Load_RW close the
// stream, even when decoding fails.
bool SdlRenderDevice::decodeImage(const std::vector<uint8_t>& fileBytes, Bitmap& out) {
    if (fileBytes.empty() || fileBytes.size() > size_t(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), int(fileBytes.size()));
    if (!rw) return false;
    if (!IMG_isPNG(rw) && !IMG_isJPG(rw)) {
        SDL_RWclose(rw);
        return false;
    }
    return takeSurfaceAsBitmap(IMG_Load_RW(rw, 1), out);
}

// Resets what the last frame may have left behind, paints the whole output black, bars included,
// and sets the mapping that all design coordinates pass through until a target is pushed.
void SdlRenderDevice::beginFrame(const Viewport& viewport) {
    if (!targets_.empty()) {
        log("render: %zu render-texture passes left open; closed", targets_.size());
        targets_.clear();
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const int outW = outputWidth(), outH = outputHeight();
    mapping_.scale = viewport.scale;
    mapping_.offsetX = viewport.offsetX;
    mapping_.offsetY = viewport.offsetY;
    mapping_.designHeight = viewport.designHeight;
    mapping_.flipY = true;
    // The design area on the output; drawing outside it would land on the bars.
    int x0 = int(std::lround(viewport.offsetX));
    // Example: an 800 x 600 design at scale 1.8 with offset (240, 0) on a 1920 x 1080 output
    // covers x 240 to 1680 and y 0 to 1080, a base rectangle of 1440 x 1080. Clamping to the
    // output keeps it valid when the design area reaches past the edges.
    int y0 = int(std::lround(viewport.offsetY));
    int x1 = int(std::lround(viewport.offsetX + viewport.designWidth * viewport.scale));
    int y1 = int(std::lround(viewport.offsetY + viewport.designHeight * viewport.scale));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, outW);
    y1 = std::min(y1, outH);
    mapping_.baseX = x0;
    mapping_.baseY = y0;
    mapping_.baseW = std::max(0, x1 - x0);
    mapping_.baseH = std::max(0, y1 - y0);
    clips_.clear();
    applyClip();
}

// Number of clips that belong to the surfaces outside the current target. With two clips in force
// at pushTarget the floor is 2, so a stack of size 2 means the target itself is unclipped.
size_t SdlRenderDevice::clipFloor() const { return targets_.empty() ? 0 : targets_.back().clipDepth; }

// Hands SDL the innermost clip of the current surface, or the base rectangle when it has none. It
// must run after each change to the clip stack, the mapping's base or the render target, as SDL
// knows nothing of these stacks.
void SdlRenderDevice::applyClip() {
    SDL_Rect r;
    if (clips_.size() <= clipFloor()) {
        r = {mapping_.baseX, mapping_.baseY, mapping_.baseW, mapping_.baseH};
    } else {
        const ClipRect& c = clips_.back();
        r = {c.x, c.y, c.w, c.h};
    }
    if (r.w <= 0 || r.h <= 0) {
        // SDL treats an empty rectangle as "no clipping"; clip to a pixel off the surface instead.
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

// Gives the same rectangle applyClip chooses, as edges with x1 and y1 exclusive, but without the
// off-surface substitute for an empty one. Drawing code uses it to drop or split quads before SDL
// sees them.
void SdlRenderDevice::clipInForce(int& x0, int& y0, int& x1, int& y1) const {
    if (clips_.size() <= clipFloor()) {
        x0 = mapping_.baseX, y0 = mapping_.baseY, x1 = mapping_.baseX + mapping_.baseW, y1 = mapping_.baseY + mapping_.baseH;
    } else {
        const ClipRect& c = clips_.back();
        x0 = c.x, y0 = c.y, x1 = c.x + c.w, y1 = c.y + c.h;
    }
}

// Width of the surface being drawn into: the innermost target, or the output when there is none or
// its frame holds id 0.
int SdlRenderDevice::outputWidthNow() {
    if (!targets_.empty())
        if (Texture* t = find(targets_.back().texture)) return t->width;
    return outputWidth();
}

int SdlRenderDevice::outputHeightNow() {
    if (!targets_.empty())
        if (Texture* t = find(targets_.back().texture)) return t->height;
    return outputHeight();
}

namespace {

// One axis of a scaled copy split into at most three pieces that lie inside
// [lo, hi): the partly visible texel at each end and the whole texels between.
// SDL's software renderer stretches a scaled copy that crosses the edge of its
// surface into a temporary as large as the whole destination (an 8 x 8 piece
// over 2048 pixels costs 12 MB a frame); pieces inside never need one.
// An axis that lies within the surface stays one piece, placed as before.
struct AxisPiece {
    float at, size;      // output pixels
    int srcAt, srcSize;  // texels
};

// Returns the number of pieces written to out, 0 when nothing is visible. Example: at -100, size
// 800, 8 texels, with lo 0 and hi and surface 640 gives 100 pixels per texel and visible texels 1
// to 7. The pieces are 0-100 from texel 1, 100-600 from texels 2 to 6, and 600-640 from texel 7.
int splitAxis(float at, float size, int srcAt, int srcSize, bool flipped, int lo, int hi, int surface,
              AxisPiece (&out)[3]) {
    if (srcSize <= 0 || size <= 0) return 0;
    if (at >= 0 && at + size <= float(surface)) {
        out[0] = {at, size, srcAt, srcSize};
        return 1;
    }
    const float va = std::max(at, float(lo)), vb = std::min(at + size, float(hi));
    if (va >= vb) return 0;
    const float perTexel = size / float(srcSize);
    // Texels are counted in screen order, whatever the flip. The clamps catch float rounding that
    // would step just past either end of the source.
    const int first = std::clamp(int(std::floor((va - at) / perTexel)), 0, srcSize - 1);
    const int last = std::clamp(int(std::ceil((vb - at) / perTexel)) - 1, first, srcSize - 1);
    // Piece edges on whole pixels, so that neighbours neither overlap nor gap.
    auto edge = [&](int texel) { return int(std::lround(at + float(texel) * perTexel)); };
    const int left = int(std::lround(va)), right = int(std::lround(vb));
    int n = 0;
    auto add = [&](int x0, int x1, int t0, int t1) {  // texels t0..t1 in screen order
        if (x1 <= x0 || t1 < t0) return;
        // A flipped axis shows the last source texel first: with srcAt 16 and srcSize 8, screen
        // texel 0 is source texel 23. A range's far end t1 therefore gives the lowest source
        // index. The flip inside the piece is left to SDL.
        const int from = flipped ? srcAt + srcSize - 1 - t1 : srcAt + t0;
        out[n++] = {float(x0), float(x1 - x0), from, t1 - t0 + 1};
    };
    if (first == last) {
        add(left, right, first, first);
    } else {
        // An end texel is stretched whole over its visible part, since integer source rectangles
        // cannot name a fraction of one. With only two texels visible the middle range is empty
        // and add drops it.
        add(left, edge(first + 1), first, first);
        add(edge(first + 1), edge(last), first + 1, last - 1);
        add(edge(last), right, last, last);
    }
    return n;
}

}  // namespace

// Maps engine points to output pixels. On the output, y is turned over: with designHeight 600,
// scale 2 and no offset, y 100 lands on row 1000. Inside a render target flipY is off and y is the
// row.
void SdlRenderDevice::toPixels(const Vec2 (&corners)[4], float (&px)[4], float (&py)[4]) const {
    const Mapping& m = mapping_;
    for (int i = 0; i < 4; ++i) {
        px[i] = m.offsetX + corners[i].x * m.scale;
        py[i] = m.flipY ? m.offsetY + (m.designHeight - corners[i].y) * m.scale : m.offsetY + corners[i].y * m.scale;
    }
}

// Returns the texture to draw from: the plain one, a cached derived one, or one made now. It still
// belongs to tex, so callers must not destroy it. opaque is set to match whatever is returned.
// Because param is compared exactly, each blur strength has its own cached picture.
SDL_Texture* SdlRenderDevice::textureFor(Texture& tex, Effect effect, float param, bool transposed, int flip,
                                        bool& opaque) {
    opaque = tex.opaque;
    if (effect == Effect::None && !transposed && flip == SDL_FLIP_NONE) return tex.sdl;
    for (Derived& d : tex.derived) {
        if (d.effect == effect && d.param == param && d.transposed == transposed && d.flip == flip) {
            if (d.generation == tex.generation) {
                opaque = d.opaque;
                return d.texture;
            }
            // The source was drawn into since: compute again.
            SDL_DestroyTexture(d.texture);
            // The last entry moves into the stale one's place, so the vector shrinks without
            // shifting. The loop must stop here, as removing an element invalidates the iteration.
            d = tex.derived.back();
            tex.derived.pop_back();
            break;
        }
    }
    SDL_Texture* made = makeDerived(tex, effect, param, transposed, flip);
    // On failure the plain texture is drawn instead, and opaque still describes that one. drawQuad
    // compares the result with tex.sdl to notice this for mirrored copies.
    if (!made) return tex.sdl;
    opaque = tex.derived.back().opaque;
    return made;
}

// Reads the texture into tightly packed RGBA and restores the render target and clip, so it can
// run in the middle of a draw call. Answers false when the scratch texture or the read fails.
bool SdlRenderDevice::readTexturePixels(Texture& tex, Bitmap& out) {
    out.width = tex.width;
    out.height = tex.height;
    out.rgba.resize(size_t(tex.width) * size_t(tex.height) * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Texture* scratch = nullptr;
    SDL_Texture* source = tex.sdl;
    if (!tex.target) {
        // Static textures cannot be read back: copy into a target first.
        scratch = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, tex.width, tex.height);
        if (!scratch) return false;
        SDL_SetRenderTarget(renderer_, scratch);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_BlendMode oldBlend;
        SDL_GetTextureBlendMode(tex.sdl, &oldBlend);
        // The scratch copy must be exact: blending would alter translucent texels, and the colour
        // and alpha modulation left by an earlier draw would tint them.
        SDL_SetTextureBlendMode(tex.sdl, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex.sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.sdl, 255);
        SDL_RenderCopy(renderer_, tex.sdl, nullptr, nullptr);
        SDL_SetTextureBlendMode(tex.sdl, oldBlend);
        source = scratch;
    }
    SDL_SetRenderTarget(renderer_, source);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), tex.width * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (scratch) SDL_DestroyTexture(scratch);
    applyClip();
    return ok;
}

// The order is fixed: effect, then transpose, then mirror, so flip refers to the axes of the
// transposed picture, as drawQuad expects. A 10 x 20 texture comes out 20 x 10 when transposed.
SDL_Texture* SdlRenderDevice::makeDerived(Texture& tex, Effect effect, float param, bool transposed, int flip) {
    Bitmap pixels;
    if (!readTexturePixels(tex, pixels)) {
        log("render: cannot read texture pixels for an effect: %s", SDL_GetError());
        return nullptr;
    }
    if (effect == Effect::Grey) {
        greyPixels(pixels.rgba.data(), size_t(pixels.width) * size_t(pixels.height));
    } else if (effect == Effect::Blur) {
        blurPixels(pixels, param);
    }
    if (transposed) transposePixels(pixels);
    if (flip != SDL_FLIP_NONE) mirrorPixels(pixels, (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0);
    SDL_Texture* made = uploadRgba(renderer_, pixels.rgba.data(), pixels.width, pixels.height, !software_);
    if (!made) return nullptr;
    const bool opaque = !tex.target && allOpaque(pixels.rgba.data(), size_t(pixels.width) * size_t(pixels.height));
    // The cache entry owns the new texture and records the source's generation; pushTarget raises
    // that number, which makes this entry stale.
    tex.derived.push_back({effect, param, transposed, flip, tex.generation, made, opaque});
    return made;
}

// Chooses between three routes: a copy for upright and quarter-turned quads, a rotated copy for
// other rectangles, and two triangles for skewed shapes. An unknown texture draws nothing.
void SdlRenderDevice::drawQuad(const QuadCmd& cmd) {
    Texture* tex = find(cmd.texture);
    if (!tex || tex->width <= 0) return;

    float px[4], py[4];
    toPixels(cmd.corners, px, py);
    // Corners: 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left (engine space).
    const bool axisAligned = (near(py[3], py[2]) && near(py[0], py[1]) && near(px[3], px[0]) && near(px[2], px[1])) ||
                             (near(px[3], px[2]) && near(px[0], px[1]) && near(py[3], py[0]) && near(py[2], py[1]));
    SDL_Rect src = {int(std::lround(cmd.source.x)), int(std::lround(cmd.source.y)), int(std::lround(cmd.source.w)),
                    int(std::lround(cmd.source.h))};
    if (axisAligned) {
        // Upright, mirrored or turned by quarter turns: a copy with flips.
        // Quarter turns draw a transposed copy of the texture, because the
        // software renderer turns squares the wrong way round.
        const float ux = px[2] - px[3], uy = py[2] - py[3];  // where the texture's x axis goes
        const float vx = px[0] - px[3], vy = py[0] - py[3];  // and its y axis
        // The texture's x axis runs mostly down or up the screen, so this is a quarter turn and
        // the transposed picture is used.
        const bool turned = std::fabs(ux) < std::fabs(uy);
        bool opaque = false;
        SDL_Texture* sdl = textureFor(*tex, cmd.effect, cmd.effectParam, turned, SDL_FLIP_NONE, opaque);
        SDL_SetTextureColorMod(sdl, cmd.color.r, cmd.color.g, cmd.color.b);
        SDL_SetTextureAlphaMod(sdl, cmd.color.a);
        int flip = SDL_FLIP_NONE;
        if (turned) {
            // The source rectangle follows the transposition: {8, 0, 32, 16} becomes {0, 8, 16,
            // 32}. The picture's horizontal axis is now the texture's y axis, so vx decides the
            // horizontal flip and uy the vertical one.
            std::swap(src.x, src.y);
            std::swap(src.w, src.h);
            if (vx < 0) flip |= SDL_FLIP_HORIZONTAL;
            if (uy < 0) flip |= SDL_FLIP_VERTICAL;
        } else {
            if (ux < 0) flip |= SDL_FLIP_HORIZONTAL;
            if (vy < 0) flip |= SDL_FLIP_VERTICAL;
        }
        const float x0 = std::min(px[0], px[2]), x1 = std::max(px[0], px[2]);
        const float y0 = std::min(py[0], py[2]), y1 = std::max(py[0], py[2]);
        const SDL_FRect dst = {x0, y0, x1 - x0, y1 - y0};
        int cx0, cy0, cx1, cy1;
        clipInForce(cx0, cy0, cx1, cy1);
        if (x0 >= float(cx1) || x1 <= float(cx0) || y0 >= float(cy1) || y1 <= float(cy0)) return;
        // Compared in whole pixels: a 32-texel source drawn 32.3 pixels wide still counts as
        // unscaled.
        const bool scaled = int(std::lround(dst.w)) != src.w || int(std::lround(dst.h)) != src.h;
        if (flip != SDL_FLIP_NONE && !scaled && !tex->target) {
            // A mirrored copy at its own size draws from a mirrored picture
            // kept with the texture: SDL's flipped copy makes surfaces on
            // every call. (Render targets change too often to keep one.)
            SDL_Texture* mirrored = textureFor(*tex, cmd.effect, cmd.effectParam, turned, flip, opaque);
            if (mirrored != tex->sdl) {
                int texW = 0, texH = 0;
                SDL_QueryTexture(mirrored, nullptr, nullptr, &texW, &texH);
                // The same texels sit at the mirrored place: in a picture 256 wide, a source at x
                // 10 with width 20 moves to 256 - 10 - 20 = 226.
                if (flip & SDL_FLIP_HORIZONTAL) src.x = texW - src.x - src.w;
                if (flip & SDL_FLIP_VERTICAL) src.y = texH - src.y - src.h;
                sdl = mirrored;
                flip = SDL_FLIP_NONE;
                // Modulation belongs to each SDL texture, so the values set on the unmirrored one
                // do not carry over.
                SDL_SetTextureColorMod(sdl, cmd.color.r, cmd.color.g, cmd.color.b);
                SDL_SetTextureAlphaMod(sdl, cmd.color.a);
            }
        }
        // Flipped copies take another way through SDL, where copying is no quicker.
        SDL_SetTextureBlendMode(sdl, flip == SDL_FLIP_NONE ? blendFor(cmd, opaque) : toSdl(cmd.blend));
        // Only scaled copies that cross the surface edge need splitting; the rest go to SDL in one
        // call.
        const bool inside = x0 >= 0 && y0 >= 0 && x1 <= float(outputWidthNow()) && y1 <= float(outputHeightNow());
        if (!scaled || inside) {
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer_, sdl, &src, &dst);
            else
                SDL_RenderCopyExF(renderer_, sdl, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
            return;
        }
        // Each axis is split on its own and the pieces are combined, giving at most 3 x 3 copies.
        // Either count being 0 means nothing is visible.
        AxisPiece xs[3], ys[3];
        const int nx = splitAxis(dst.x, dst.w, src.x, src.w, (flip & SDL_FLIP_HORIZONTAL) != 0, cx0, cx1,
                                 outputWidthNow(), xs);
        const int ny = splitAxis(dst.y, dst.h, src.y, src.h, (flip & SDL_FLIP_VERTICAL) != 0, cy0, cy1,
                                 outputHeightNow(), ys);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const SDL_Rect s = {xs[i].srcAt, ys[j].srcAt, xs[i].srcSize, ys[j].srcSize};
                const SDL_FRect d = {xs[i].at, ys[j].at, xs[i].size, ys[j].size};
                if (flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(renderer_, sdl, &s, &d);
                else
                    SDL_RenderCopyExF(renderer_, sdl, &s, &d, 0.0, nullptr, SDL_RendererFlip(flip));
            }
        return;
    }
    {
        // A turned quad wholly outside the clip draws nothing.
        int cx0, cy0, cx1, cy1;
        clipInForce(cx0, cy0, cx1, cy1);
        const float bx0 = std::min({px[0], px[1], px[2], px[3]}), bx1 = std::max({px[0], px[1], px[2], px[3]});
        const float by0 = std::min({py[0], py[1], py[2], py[3]}), by1 = std::max({py[0], py[1], py[2], py[3]});
        if (bx0 >= float(cx1) || bx1 <= float(cx0) || by0 >= float(cy1) || by1 <= float(cy0)) return;
    }
    bool opaque = false;
    SDL_Texture* sdl = textureFor(*tex, cmd.effect, cmd.effectParam, false, SDL_FLIP_NONE, opaque);
    SDL_SetTextureBlendMode(sdl, toSdl(cmd.blend));
    {
        // A turned (maybe mirrored) rectangle: the rotated copy is much faster
        // than textured triangles on the software renderer.
        const float ux = px[2] - px[3], uy = py[2] - py[3];
        const float vx = px[0] - px[3], vy = py[0] - py[3];
        const float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
        // The copy route needs perpendicular sides. The test allows a cosine below 0.001, about
        // 0.06 degrees off square, and zero-length sides fail it.
        if (lu > 0 && lv > 0 && std::fabs(ux * vx + uy * vy) < 1e-3f * lu * lv) {
            // In screen coordinates an unmirrored quad has u to the right and v down, a positive
            // cross product; a negative one means a mirror image.
            const bool mirrored = ux * vy - uy * vx < 0;
            // Flip first, then turn clockwise about the centre (screen y down).
            const double angle = mirrored ? std::atan2(-vx, vy) : std::atan2(uy, ux);
            const float cx = (px[0] + px[2]) * 0.5f, cy = (py[0] + py[2]) * 0.5f;
            // This is the rectangle before turning, centred on the middle of the diagonal. SDL
            // turns about the centre of dst when given a null point.
            const SDL_FRect dst = {cx - lu * 0.5f, cy - lv * 0.5f, lu, lv};
            SDL_SetTextureColorMod(sdl, cmd.color.r, cmd.color.g, cmd.color.b);
            SDL_SetTextureAlphaMod(sdl, cmd.color.a);
            SDL_RenderCopyExF(renderer_, sdl, &src, &dst, angle * (180.0 / M_PI), nullptr,
                              mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            return;
        }
    }
    // Tint and alpha travel in the vertices on this route, so modulation left by an earlier draw
    // is set back to neutral.
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    const float iw = 1.0f / float(tex->width), ih = 1.0f / float(tex->height);
    // Texture coordinates run from 0 to 1: a source x of 64 in a texture 256 wide gives 0.25. The
    // bottom corners 0 and 1 take v1, as texture rows count downwards.
    const float u0 = cmd.source.x * iw, u1 = (cmd.source.x + cmd.source.w) * iw;
    const float v0 = cmd.source.y * ih, v1 = (cmd.source.y + cmd.source.h) * ih;
    const SDL_Color c = {cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
    const SDL_Vertex v[4] = {
        {{px[0], py[0]}, c, {u0, v1}},
        {{px[1], py[1]}, c, {u1, v1}},
        {{px[2], py[2]}, c, {u1, v0}},
        {{px[3], py[3]}, c, {u0, v0}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, sdl, v, 4, kIndices, 6);
}

// Fills an upright rectangle directly; any other shape, quarter turns included, goes through two
// triangles. Taking the smaller and larger coordinate keeps the size positive when corners are
// mirrored.
void SdlRenderDevice::drawFill(const FillCmd& cmd) {
    float px[4], py[4];
    toPixels(cmd.corners, px, py);
    SDL_SetRenderDrawBlendMode(renderer_, toSdl(cmd.blend));
    const bool axisAligned = near(py[3], py[2]) && near(py[0], py[1]) && near(px[3], px[0]) && near(px[2], px[1]);
    if (axisAligned) {
        SDL_SetRenderDrawColor(renderer_, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
        const float x0 = std::min(px[0], px[1]), x1 = std::max(px[0], px[1]);
        const float y0 = std::min(py[0], py[3]), y1 = std::max(py[0], py[3]);
        const SDL_FRect r = {x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    const SDL_Color c = {cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
    const SDL_Vertex v[4] = {
        {{px[0], py[0]}, c, {0, 0}},
        {{px[1], py[1]}, c, {0, 0}},
        {{px[2], py[2]}, c, {0, 0}},
        {{px[3], py[3]}, c, {0, 0}},
    };
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Untextured geometry takes the draw blend mode.
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

void SdlRenderDevice::drawLine(const LineCmd& cmd) {
    // toPixels takes four corners, so the two ends are repeated; only the first two results are
    // used.
    const Vec2 ends[4] = {cmd.from, cmd.to, cmd.to, cmd.from};
    float px[4], py[4];
    toPixels(ends, px, py);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
    const float width = cmd.width * mapping_.scale;
    // The limit applies to the scaled width: width 1 at scale 1.4 stays a thin line, width 2 at
    // scale 1 becomes a quad.
    if (width <= 1.5f) {
        SDL_RenderDrawLineF(renderer_, px[0], py[0], px[1], py[1]);
        return;
    }
    // A wide line is a quad around the segment.
    const float dx = px[1] - px[0], dy = py[1] - py[0];
    const float len = std::sqrt(dx * dx + dy * dy);
    // A segment without length has no direction, and the division below would be by zero.
    if (len <= 0) return;
    // Half the width along the segment's normal: for dx 10, dy 0 and width 4 this is (0, 2), so
    // the quad reaches 2 pixels to either side.
    const float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
    const SDL_Color c = {cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
    const SDL_Vertex v[4] = {
        {{px[0] + nx, py[0] + ny}, c, {0, 0}},
        {{px[1] + nx, py[1] + ny}, c, {0, 0}},
        {{px[1] - nx, py[1] - ny}, c, {0, 0}},
        {{px[0] - nx, py[0] - ny}, c, {0, 0}},
    };
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

// Converts the rectangle to output pixels, cuts it to the clip in force and makes it the new one.
// An entry is pushed even when nothing is left of it, so each push still pairs with one popClip.
void SdlRenderDevice::pushClip(const Rect& designRect) {
    const Mapping& m = mapping_;
    const float left = m.offsetX + designRect.x * m.scale;
    const float right = m.offsetX + (designRect.x + designRect.w) * m.scale;
    float top, bottom;
    if (m.flipY) {
        // With y turned over, the rectangle's upper end y + h gives the top row: y 100, h 50,
        // designHeight 600 and scale 2 give rows 900 to 1000.
        top = m.offsetY + (m.designHeight - (designRect.y + designRect.h)) * m.scale;
        bottom = m.offsetY + (m.designHeight - designRect.y) * m.scale;
    } else {
        top = m.offsetY + designRect.y * m.scale;
        bottom = m.offsetY + (designRect.y + designRect.h) * m.scale;
    }
    // Ordering the edges first lets a rectangle with negative width or height work as well.
    int x0 = int(std::lround(std::min(left, right))), x1 = int(std::lround(std::max(left, right)));
    int y0 = int(std::lround(std::min(top, bottom))), y1 = int(std::lround(std::max(top, bottom)));
    // Nest: intersect with the rectangle in force.
    int cx0, cy0, cx1, cy1;
    if (clips_.size() <= clipFloor()) {
        cx0 = m.baseX, cy0 = m.baseY, cx1 = m.baseX + m.baseW, cy1 = m.baseY + m.baseH;
    } else {
        const ClipRect& c = clips_.back();
        cx0 = c.x, cy0 = c.y, cx1 = c.x + c.w, cy1 = c.y + c.h;
    }
    x0 = std::max(x0, cx0);
    y0 = std::max(y0, cy0);
    x1 = std::min(x1, cx1);
    y1 = std::min(y1, cy1);
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyClip();
}

// Stops at the floor, so code drawing into a target cannot remove a clip that belongs to the
// surface outside.
void SdlRenderDevice::popClip() {
    if (clips_.size() <= clipFloor()) {
        log("render: popClip without a matching pushClip");
        return;
    }
    clips_.pop_back();
    applyClip();
}

// Redirects drawing into a target texture until popTarget. The frame is saved before the mapping
// is replaced, so that the pop can restore both mapping and clip depth.
void SdlRenderDevice::pushTarget(TextureId target, bool clear, Color4B clearColor) {
    Texture* tex = find(target);
    if (!tex || !tex->target) {
        log("render: texture %u is not a render target", target);
        // Keep push and pop paired: draw into nothing visible until the pop.
        targets_.push_back({0, mapping_, clips_.size()});
        // A base of zero size makes applyClip choose its off-surface pixel, and clips pushed from
        // here come out empty too. The SDL render target itself is not changed.
        mapping_.baseW = mapping_.baseH = 0;
        applyClip();
        return;
    }
    targets_.push_back({target, mapping_, clips_.size()});
    SDL_SetRenderTarget(renderer_, tex->sdl);
    // Marks cached effect pictures of this texture as out of date; textureFor compares the number
    // at their next use.
    ++tex->generation;
    // Render textures keep the upward rows of the original drawing surface:
    // engine y = 0 is texture row 0.
    mapping_.scale = 1;
    // Inside a target one engine unit is one texel, with no offset, and the base clip is the whole
    // texture.
    mapping_.offsetX = 0;
    mapping_.offsetY = 0;
    mapping_.designHeight = float(tex->height);
    mapping_.flipY = false;
    mapping_.baseX = 0;
    mapping_.baseY = 0;
    mapping_.baseW = tex->width;
    mapping_.baseH = tex->height;
    if (clear) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(renderer_);
    }
    // Clips pushed outside belong to the outer surface: the target starts unclipped.
    applyClip();
}

// Returns to the surface outside, restoring its mapping and dropping clips still open in the
// target. The clip stack cannot be below clipDepth here, because popClip stops at that floor, so
// resize only shrinks it.
void SdlRenderDevice::popTarget() {
    if (targets_.empty()) {
        log("render: popTarget without a matching pushTarget");
        return;
    }
    const TargetFrame frame = targets_.back();
    targets_.pop_back();
    mapping_ = frame.mapping;
    clips_.resize(frame.clipDepth);
    // A null outer means the output itself, also when the enclosing frame holds id 0.
    SDL_Texture* outer = nullptr;
    if (!targets_.empty()) {
        if (Texture* t = find(targets_.back().texture)) outer = t->sdl;
    }
    SDL_SetRenderTarget(renderer_, outer);
    applyClip();
}

void SdlRenderDevice::endFrame() {
    while (!targets_.empty()) popTarget();
    // A headless device has nothing to present; its picture stays in the surface for readPixels.
    if (!window_) return;
    // The copy has to be taken before presenting, as the back buffer's contents are undefined
    // afterwards. A failed read empties lastFrame_, so readPixels answers false and does not hand
    // out an older frame.
    if (keepLastFrame_) {
        const int w = outputWidth(), h = outputHeight();
        lastFrame_.width = w;
        lastFrame_.height = h;
        lastFrame_.rgba.resize(size_t(w) * size_t(h) * 4);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.rgba.data(), w * 4) != 0) {
            lastFrame_ = Bitmap{};
        }
    }
    SDL_RenderPresent(renderer_);
}

// A window device can only answer from the copy endFrame kept, so keepLastFrame_ must be on before
// that frame ends. A headless device reads its surface directly at any moment.
bool SdlRenderDevice::readPixels(Bitmap& out) {
    if (window_ && keepLastFrame_) {
        if (lastFrame_.rgba.empty()) return false;
        out = lastFrame_;
        return true;
    }
    if (window_) return false;  // the presented frame cannot be read back
    const int w = surface_->w, h = surface_->h;
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // The read takes from the current target, so an open render texture is set aside and put back
    // afterwards, with its clip.
    if (previous) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
    if (previous) SDL_SetRenderTarget(renderer_, previous);
    applyClip();
    return ok;
}

}  // namespace eng
