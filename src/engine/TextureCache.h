#pragma once
// Pictures by file name, decoded once. The cache holds one reference to each
// texture; sprites retain the textures they show, so removing a name from
// the cache never pulls a texture from under a sprite.
#include <string>
#include <unordered_map>

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache* getInstance();

    // Texture of the picture (PNG or JPEG, bytes through FileUtils, decoded
    // by the render device) in Texture::getDefaultPixelFormat(); a name
    // already cached answers the cached texture unchanged (its first
    // format). Missing file, no device or undecodable data: null and a log
    // line. The answer is owned by the cache (retain it to keep it).
    Texture* addImage(const std::string& name);
    Texture* getTextureForKey(const std::string& name) const;
    // Drops the cache's reference (the texture lives on while retained).
    void removeTextureForKey(const std::string& name);
    // A null name logs "Invalid filename for sprite" and removes nothing.
    void removeTextureForKey(const char* name);
    void removeTexture(Texture* texture);
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, Texture*> textures_;
};

}  // namespace eng
