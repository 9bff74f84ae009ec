/*
 * Converts a surface to RGBA32 and copies it into the bitmap's buffer.
 */
#include "engine/sdl/SurfaceBitmap.h"

#include <cstring>

namespace eng {

bool takeSurfaceAsBitmap(SDL_Surface* decoded, Bitmap& out) {
    if (!decoded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because pitch may exceed w * 4 through padding, while the
    // bitmap has no gaps between rows.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.rgba.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace eng
