/*
 * Draws a rectangle of a texture as one quad on the render device. The create functions obtain a
 * texture, directly or through the texture cache, and initialise the sprite with a source
 * rectangle, which also sets its content size. At draw time the content size gives the quad its
 * shape, the context's transform places it, and the flips decide which corner each part of the
 * picture lands on. The sprite holds one reference to its texture.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/NodePool.h"
#include "engine/RectCorners.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createNode<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) return nullptr;
    return createWithTexture(t);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) return nullptr;
    return createWithTexture(t, rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) {
        log("engine: sprite of a null texture");
        return nullptr;
    }
    Sprite* s = create();
    s->initWithTexture(texture);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) {
        log("engine: sprite of a null texture");
        return nullptr;
    }
    Sprite* s = create();
    if (!s->initWithTexture(texture, rect)) return nullptr;
    return s;
}

Sprite* Sprite::createPooled() { return NodePool<Sprite>::instance().acquire(); }

Sprite::Sprite() = default;

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    Size s = texture->getContentSize();
    return initWithTexture(texture, Rect{0, 0, s.width, s.height});
}

// False when the picture cannot be loaded, in which case the sprite keeps its current texture and
// rectangle.
bool Sprite::initWithFile(const std::string& file) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    return t && initWithTexture(t);
}

void Sprite::setTexture(Texture* texture) {
    // The same texture again changes no reference counts.
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize({rect.w, rect.h});
}

void Sprite::draw(DrawContext& ctx) {
    if (!texture_ || !ctx.device()) return;
    // The quad takes its size from the node and its pixels from rect_, so a content size set after
    // the rectangle stretches the picture.
    const Size& s = getContentSize();
    const Affine& t = ctx.transform();
    Vec2 box[4];
    transformRectCorners(t, {0, 0, s.width, s.height}, box);
    const Vec2 bl = box[0], br = box[1], tr = box[2], tl = box[3];
    // The source's bottom-left lands on corners[0]; flips swap corners.
    const bool fx = flipX_;
    const bool fy = flipY_;
    QuadCmd q;
    if (!fx && !fy) {
        q.corners[0] = bl, q.corners[1] = br, q.corners[2] = tr, q.corners[3] = tl;
    } else if (fx && !fy) {
        // Mirroring only reorders the corners, so the outline stays put: for an untransformed
        // sprite 100 wide, the picture's bottom-left goes to (100, 0) instead of (0, 0).
        q.corners[0] = br, q.corners[1] = bl, q.corners[2] = tl, q.corners[3] = tr;
    } else if (!fx && fy) {
        q.corners[0] = tl, q.corners[1] = tr, q.corners[2] = br, q.corners[3] = bl;
    } else {
        q.corners[0] = tr, q.corners[1] = tl, q.corners[2] = bl, q.corners[3] = br;
    }
    q.texture = texture_->deviceId();
    q.source = rect_;
    const Color3B c = getDisplayedColor(ctx);
    q.color = {c.r, c.g, c.b, getDisplayedOpacity(ctx)};
    q.blend = getBlendMode();
    q.effect = effect_;
    q.effectParam = effectParam_;
    ctx.device()->drawQuad(q);
}

// A reused sprite must look like a new one, so each field of this class goes back to its starting
// value and the texture reference is dropped. The base class resets first, so the centred anchor
// set here is the one that stays.
void Sprite::resetForReuse() {
    Node::resetForReuse();
    setTexture(nullptr);
    rect_ = {};
    flipX_ = flipY_ = false;
    effect_ = Effect::None;
    effectParam_ = 0;
    setAnchorPoint({0.5f, 0.5f});
}

}  // namespace eng
