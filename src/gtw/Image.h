#pragma once
// A picture handle: a texture of the engine's texture cache plus the flag that
// makes it blend additively when drawn as a frame piece. The handle holds a
// reference on its texture, so removing the texture from the cache by name
// never leaves a handle pointing at freed memory.
namespace eng {
class Texture;
}

namespace GTW {

class Image {
public:
    Image(eng::Texture* texture, bool additive);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // A picture by path; null when it cannot be loaded.
    static Image* createImage(const char* path);
    // A picture by stem: stem + ".png", else stem + ".jpg"; null when neither loads.
    static Image* createImagePngJpg(const char* stem);
    // Drop the file's texture from the cache (handles keep their own reference).
    static void freeImage(const char* name);
    static void freeImageJpg(const char* name);

    int getw() const;
    int geth() const;

    eng::Texture* texture = nullptr;
    bool additive = false;
};

}  // namespace GTW
