/*
 * Edits RGBA bitmaps, four bytes a pixel with alpha last, in plain loops on the CPU. Quantising
 * and greying work in place, while blur, transpose and mirror go through a second buffer because
 * they read pixels they would otherwise have overwritten.
 */
#include "engine/sdl/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

void quantisePixels(uint8_t* rgba, size_t pixelCount, PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return;
        case PixelFormat::RGB888:
            for (size_t i = 0; i < pixelCount; ++i) rgba[i * 4 + 3] = 255;
            return;
        // Alpha is reduced like the colours. 171 becomes 10 * 17 = 170, while 0 and 255 come back
        // unchanged.
        case PixelFormat::RGBA4444:
            // Top 4 bits kept, widened back as the hardware does (n * 17).
            for (size_t i = 0; i < pixelCount * 4; ++i) rgba[i] = uint8_t((rgba[i] >> 4) * 17);
            return;
    }
}

bool allOpaque(const uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

void greyPixels(uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        uint8_t* p = rgba + i * 4;
        // The weights add up to 256, so the shift by 8 divides by their sum, and 128 rounds to
        // nearest. White stays 255; pure red gives (77 * 255 + 128) >> 8 = 77.
        const unsigned y = (77u * p[0] + 150u * p[1] + 29u * p[2] + 128u) >> 8;
        p[0] = p[1] = p[2] = uint8_t(std::min(y, 255u));
    }
}

namespace {

// One pass of the separable blur along rows (dx = 4) or columns (dx = stride).
void blurPass(const uint8_t* src, uint8_t* dst, int width, int height, int step, bool horizontal) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int k = -2; k <= 2; ++k) {
                int sx = x, sy = y;
                if (horizontal)
                    sx = std::clamp(x + k * step, 0, width - 1);
                else
                    sy = std::clamp(y + k * step, 0, height - 1);
                const uint8_t* p = src + (size_t(sy) * size_t(width) + size_t(sx)) * 4;
                for (int c = 0; c < 4; ++c) sum[c] += p[c];
            }
            uint8_t* q = dst + (size_t(y) * size_t(width) + size_t(x)) * 4;
            // Adding 2 before dividing by 5 rounds to nearest: a sum of 53 gives 11, not 10.
            for (int c = 0; c < 4; ++c) q[c] = uint8_t((sum[c] + 2) / 5);
        }
    }
}

}  // namespace

void blurPixels(Bitmap& bitmap, float step) {
    // The step is rounded to whole texels: 0.4 becomes 0 and changes nothing, 1.5 becomes 2.
    const int s = int(std::lround(step));
    if (s < 1 || bitmap.width <= 0 || bitmap.height <= 0) return;
    std::vector<uint8_t> tmp(bitmap.rgba.size());
    // Rows into tmp, then columns back: together ten reads per pixel instead of 25 for the same
    // square.
    blurPass(bitmap.rgba.data(), tmp.data(), bitmap.width, bitmap.height, s, true);
    blurPass(tmp.data(), bitmap.rgba.data(), bitmap.width, bitmap.height, s, false);
}

void transposePixels(Bitmap& bitmap) {
    const int w = bitmap.width, h = bitmap.height;
    std::vector<uint8_t> out(bitmap.rgba.size());
    // Pixel (x, y) moves to column y of row x, and rows are now h long. In a 3 x 2 picture, pixel
    // (2, 0) goes from index 2 to 2 * 2 + 0 = 4.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&out[(size_t(x) * size_t(h) + size_t(y)) * 4], &bitmap.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4], 4);
    bitmap.rgba.swap(out);
    bitmap.width = h;
    bitmap.height = w;
}

void mirrorPixels(Bitmap& bitmap, bool horizontal, bool vertical) {
    const int w = bitmap.width, h = bitmap.height;
    std::vector<uint8_t> out(bitmap.rgba.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With width 4, column 0 reads column 3. With both flags off this is a plain copy.
            const int fromX = horizontal ? w - 1 - x : x, fromY = vertical ? h - 1 - y : y;
            std::memcpy(&out[(size_t(y) * size_t(w) + size_t(x)) * 4],
                        &bitmap.rgba[(size_t(fromY) * size_t(w) + size_t(fromX)) * 4], 4);
        }
    bitmap.rgba.swap(out);
}

}  // namespace eng
