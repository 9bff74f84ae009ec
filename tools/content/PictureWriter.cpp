/*
 * Keeps a picture as one row-major array of colour words and saves it through SDL_image.
 * frameRect, gradient and digit draw by calling fillRect, so its clipping applies to them too.
 * Saving copies the pixels into a temporary SDL surface, which is released whether or not the
 * write succeeds.
 */
#include "content/PictureWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace content {

// A zero or negative size becomes 1, so there is at least one pixel. The pixel array is sized from
// the members, which are declared, and so set, before it.
Picture::Picture(int width, int height, uint32_t rgba)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_, rgba) {}

void Picture::fill(uint32_t rgba) { std::fill(pixels_.begin(), pixels_.end(), rgba); }

void Picture::fillRect(int x, int y, int w, int h, uint32_t rgba) {
    // The limits are cut to the picture: x = -2 with w = 5 fills columns 0 to 2. A width or height
    // of 0 or less draws nothing.
    for (int j = std::max(0, y); j < std::min(height_, y + h); j++)
        for (int i = std::max(0, x); i < std::min(width_, x + w); i++) pixels_[static_cast<size_t>(j) * width_ + i] = rgba;
}

void Picture::frameRect(int x, int y, int w, int h, uint32_t rgba) {
    fillRect(x, y, w, 1, rgba);
    fillRect(x, y + h - 1, w, 1, rgba);
    fillRect(x, y, 1, h, rgba);
    fillRect(x + w - 1, y, 1, h, rgba);
}

void Picture::gradient(uint32_t top, uint32_t bottom) {
    for (int j = 0; j < height_; j++) {
        uint32_t c = 0;
        for (int s = 0; s < 32; s += 8) {
            int a = (top >> s) & 0xFF, b = (bottom >> s) & 0xFF;
            // Each channel is blended on its own; from 0 to 100 over 5 rows, row 1 gets 25. The
            // max avoids a division by zero in a picture one row high.
            int v = a + (b - a) * j / std::max(1, height_ - 1);
            c |= static_cast<uint32_t>(v & 0xFF) << s;
        }
        fillRect(0, j, width_, 1, c);
    }
}

void Picture::digit(int x, int y, int d, int cell, uint32_t rgba) {
    static const char* kGlyphs[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                      "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                      "111101111101111", "111101111001111"};
    if (d < 0 || d > 9) return;
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++)
            if (kGlyphs[d][r * 3 + c] == '1') fillRect(x + c * cell, y + r * cell, cell, cell, rgba);
}

namespace {

SDL_Surface* toSurface(const std::vector<uint32_t>& pixels, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return nullptr;
    // Rows are copied one at a time because the surface's pitch may be larger than the row's own
    // bytes.
    for (int y = 0; y < h; y++)
        std::copy(pixels.begin() + static_cast<long>(y) * w, pixels.begin() + static_cast<long>(y + 1) * w,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
    return s;
}

}  // namespace

bool Picture::savePng(const std::string& path) const {
    SDL_Surface* s = toSurface(pixels_, width_, height_);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
    // SDL_FreeSurface accepts null, so a surface that could not be created needs no separate path.
    SDL_FreeSurface(s);
    return ok;
}

bool Picture::saveJpg(const std::string& path, int quality) const {
    static const bool jpegReady = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
    (void)jpegReady;
    SDL_Surface* s = toSurface(pixels_, width_, height_);
    bool ok = s && IMG_SaveJPG(s, path.c_str(), quality) == 0;
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace content
