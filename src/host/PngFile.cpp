/*
 * Writes RGBA bitmaps to PNG files and reads pictures back into them, using SDL_image and an SDL
 * surface on the way.
 */
#include "host/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/sdl/SurfaceBitmap.h"

namespace host {

bool savePng(const eng::Bitmap& bitmap, const std::string& path) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() < size_t(bitmap.width) * size_t(bitmap.height) * 4) {
        eng::log("png: nothing to write to %s", path.c_str());
        return false;
    }
    // The surface borrows the bitmap's pixels and does not copy them, so the bitmap must outlive
    // it. The RGBA32 format names the byte order in memory, which holds on little and big endian
    // machines alike.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) eng::log("png: cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool loadPng(const std::string& path, eng::Bitmap& out) {
    return eng::takeSurfaceAsBitmap(IMG_Load(path.c_str()), out);
}

}  // namespace host
