#pragma once
// Decoded SDL pictures turned into the engine's tightly packed RGBA bitmaps.
#include <SDL.h>

#include "engine/RenderDevice.h"

namespace eng {

// Converts 'decoded' to RGBA (top row first) into 'out' and frees it, whatever
// the outcome. False when there is no surface or the conversion fails.
bool takeSurfaceAsBitmap(SDL_Surface* decoded, Bitmap& out);

}  // namespace eng
