/*
 * Redirects drawing into an off-screen target by pairing a push on the device's target stack with
 * a swap of the current draw context. beginPass() does both and keeps the context it displaced;
 * end() puts that context back and pops the target, so what is drawn in between lands in the
 * texture. Both check open_, so passes on one object do not nest.
 */
#include "engine/RenderTexture.h"

#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    if (width < 1 || height < 1) {
        log("engine: render texture of %d x %d refused", width, height);
        return nullptr;
    }
    auto* r = new RenderTexture();
    r->init();
    r->initWithSize(width, height);
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() {
    // An open pass has ctx_ installed as the current context, so it must be closed before the
    // member and the texture go away.
    if (open_) end();
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

bool RenderTexture::initWithSize(int width, int height) {
    texture_ = Texture::createRenderTarget(width, height);
    texture_->retain();
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->retain();
    sprite_->setFlipY(true);  // undoes the target's upside-down reading
    sprite_->setPosition(float(width) / 2, float(height) / 2);
    addChild(sprite_);
    setContentSize({float(width), float(height)});
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void RenderTexture::beginPass(bool clear, Color4B color) {
    if (open_) {
        log("engine: render texture begin while open");
        return;
    }
    RenderDevice* dev = Display::getInstance()->getRenderDevice();
    // Leaves open_ false, so the matching end() does nothing.
    if (!dev) return;
    dev->pushTarget(texture_->deviceId(), clear, color);
    ctx_ = DrawContext(dev);
    previous_ = DrawContext::makeCurrent(&ctx_);
    Display::getInstance()->enterDrawPass();
    open_ = true;
}

void RenderTexture::begin() { beginPass(false, {0, 0, 0, 0}); }

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
static uint8_t toByte(float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginPass(true, {toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::end() {
    if (!open_) return;
    DrawContext::makeCurrent(previous_);
    Display::getInstance()->leaveDrawPass();
    ctx_.device()->popTarget();
    open_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

}  // namespace eng
