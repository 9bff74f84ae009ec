#pragma once
// Pixel work the back end does on the CPU: storage-format quantisation and the
// built-in effects (computed once per texture and cached by the device).
#include <cstddef>
#include <cstdint>

#include "engine/RenderDevice.h"

namespace eng {

// Gives RGBA pixels the look of the requested storage format:
// RGB888 makes every pixel opaque, RGBA4444 keeps 4 bits a channel.
void quantisePixels(uint8_t* rgba, size_t pixelCount, PixelFormat format);

// True when every pixel has full alpha.
bool allOpaque(const uint8_t* rgba, size_t pixelCount);

// Luminance only (alpha kept).
void greyPixels(uint8_t* rgba, size_t pixelCount);

// 5 x 5 box blur whose taps lie 'step' texels apart (edges clamp); a step
// below one texel leaves the picture as it is.
void blurPixels(Bitmap& bitmap, float step);

// Swaps rows and columns (the picture mirrored about its main diagonal).
void transposePixels(Bitmap& bitmap);

// Reverses the columns (horizontal) and/or the rows (vertical).
void mirrorPixels(Bitmap& bitmap, bool horizontal, bool vertical);

}  // namespace eng
