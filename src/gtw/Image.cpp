#include "gtw/Image.h"

#include <string>

#include "canvas/Catdisp.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace GTW {

namespace {

// The canvas's picture-name lists; without a canvas no picture is on them.
bool onList8888(const std::string& name) { return disp && disp->isPicNeed8888(name); }
bool onList888(const std::string& name) { return disp && disp->isPicNeed888(name); }
bool onBlendList(const std::string& name) { return disp && disp->isNeedFuncL(name); }

// Cached, or a file to load: asking the cache for a missing file would log
// a second line for a PNG that is simply replaced by its JPEG.
bool available(const std::string& name) {
    return eng::TextureCache::getInstance()->getTextureForKey(name) || eng::FileUtils::getInstance()->isFileExist(name);
}

eng::Texture* loadTexture(const std::string& name, eng::PixelFormat format) {
    eng::Texture::setDefaultPixelFormat(format);
    return eng::TextureCache::getInstance()->addImage(name);
}

}  // namespace

Image::Image(eng::Texture* tex, bool isAdditive) : texture(tex), additive(isAdditive) {
    if (texture) texture->retain();
}

Image::~Image() {
    if (texture) texture->release();
}

int Image::getw() const { return texture ? texture->getPixelsWide() : 0; }

int Image::geth() const { return texture ? texture->getPixelsHigh() : 0; }

Image* Image::createImage(const char* path) {
    if (!path) return nullptr;
    const std::string name(path);
    eng::PixelFormat format = eng::PixelFormat::RGBA8888;
    if (!onList8888(name) && onList888(name)) format = eng::PixelFormat::RGB888;
    eng::Texture* texture = loadTexture(name, format);
    if (!texture) return nullptr;
    return new Image(texture, onBlendList(name));
}

Image* Image::createImagePngJpg(const char* stem) {
    if (!stem) return nullptr;
    const std::string png = std::string(stem) + ".png";
    eng::log("current temp is %s", png.c_str());
    eng::PixelFormat format = eng::PixelFormat::RGBA4444;
    if (onList8888(png)) {
        format = eng::PixelFormat::RGBA8888;
    } else if (onList888(png)) {
        format = eng::PixelFormat::RGB888;
    }
    // The JPEG stands in for a missing PNG with the PNG's format and blend flag.
    const bool additive = onBlendList(png);
    if (available(png)) {
        if (eng::Texture* texture = loadTexture(png, format)) return new Image(texture, additive);
    }
    const std::string jpg = std::string(stem) + ".jpg";
    eng::log("current temp is %s", jpg.c_str());
    if (!available(jpg)) return nullptr;
    eng::Texture* texture = loadTexture(jpg, format);
    if (!texture) return nullptr;
    return new Image(texture, additive);
}

void Image::freeImage(const char* name) {
    if (!name) {
        eng::log("Invalid filename for sprite");
        return;
    }
    eng::TextureCache::getInstance()->removeTextureForKey(name);
}

void Image::freeImageJpg(const char* name) { freeImage(name); }

}  // namespace GTW
