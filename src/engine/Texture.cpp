/*
 * Holds a picture's pixels and puts them on the render device only when deviceId() is first asked
 * for. Each texture remembers the device generation its id came from, so an id from an earlier
 * device is neither reused nor destroyed. Both factories raise the shared live count and the
 * destructor lowers it.
 */
#include "engine/Texture.h"

#include "engine/Display.h"

namespace eng {

namespace {
PixelFormat g_defaultFormat = PixelFormat::RGBA8888;
int g_live = 0;
}  // namespace

Texture* Texture::createWithBitmap(Bitmap pixels, PixelFormat format) {
    auto* t = new Texture();
    ++g_live;
    t->width_ = pixels.width;
    t->height_ = pixels.height;
    t->format_ = format;
    t->pixels_ = std::move(pixels);
    t->autorelease();
    return t;
}

Texture* Texture::createRenderTarget(int width, int height) {
    auto* t = new Texture();
    ++g_live;
    t->width_ = width;
    t->height_ = height;
    t->target_ = true;
    t->autorelease();
    return t;
}

Texture::~Texture() {
    --g_live;
    // Only the device in use is known to be alive.
    const Display* d = Display::getInstance();
    if (id_ && device_ && generation_ == d->getDeviceGeneration()) device_->destroyTexture(id_);
}

// With no device this returns 0 and leaves the state alone, so a later call can still create the
// texture. A render target is recreated from its size only, so what was drawn into it does not
// carry over to a new device.
TextureId Texture::deviceId() {
    const Display* d = Display::getInstance();
    RenderDevice* dev = d->getRenderDevice();
    if (!dev) return 0;
    if (id_ && generation_ == d->getDeviceGeneration()) return id_;
    // First use, or a new device: (re)create from the kept pixels.
    id_ = target_ ? dev->createTargetTexture(width_, height_) : dev->createTexture(pixels_, format_);
    device_ = dev;
    generation_ = d->getDeviceGeneration();
    return id_;
}

void Texture::setDefaultPixelFormat(PixelFormat format) { g_defaultFormat = format; }

PixelFormat Texture::getDefaultPixelFormat() { return g_defaultFormat; }

int Texture::liveCount() { return g_live; }

}  // namespace eng
