/*
 * Maps picture names to textures, loading on a miss and holding one retained reference per entry.
 * A load reads the bytes, has the render device decode them and wraps the result in a Texture;
 * failures are not stored, so the next request tries again.
 */
#include "engine/TextureCache.h"

#include <vector>

#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache* c = new TextureCache();
    return c;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("engine: addImage of an empty name");
        return nullptr;
    }
    auto it = textures_.find(name);
    // Hits are answered before the device check, so cached names work even without a render
    // device.
    if (it != textures_.end()) return it->second;

    RenderDevice* dev = Display::getInstance()->getRenderDevice();
    if (!dev) {
        log("engine: no render device to decode %s", name.c_str());
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->getFileData(name, bytes)) return nullptr;  // logged there
    Bitmap bmp;
    // The buffer must cover width x height x 4 bytes: a 2 x 3 picture needs 24. Widening to size_t
    // first keeps large sizes from overflowing int.
    if (!dev->decodeImage(bytes, bmp) || bmp.width <= 0 || bmp.height <= 0 ||
        bmp.rgba.size() < size_t(bmp.width) * size_t(bmp.height) * 4) {
        log("engine: cannot decode picture %s", name.c_str());
        return nullptr;
    }
    Texture* t = Texture::createWithBitmap(std::move(bmp), Texture::getDefaultPixelFormat());
    // The new texture is only autoreleased; without this retain the map would be left with a
    // dangling pointer.
    t->retain();
    t->setKey(name);
    textures_.emplace(name, t);
    return t;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    Texture* t = it->second;
    textures_.erase(it);
    t->release();
}

void TextureCache::removeTextureForKey(const char* name) {
    if (!name) {
        log("Invalid filename for sprite");
        return;
    }
    removeTextureForKey(std::string(name));
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            // The erase invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& kv : textures_) kv.second->release();
    textures_.clear();
}

}  // namespace eng
