/*
 * Keeps a texture and the content size in step with font, size and text, and draws the texture as
 * one tinted quad. The setters end in refresh, which asks the TextCache; draw only uses what
 * refresh left behind. The label owns one reference on its current texture and gives it up on a
 * change, on reuse or on destruction.
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/NodePool.h"
#include "engine/RectCorners.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"

namespace eng {

Label* Label::create(const std::string& text, const std::string& font, float size) {
    auto* l = new Label();
    l->init();
    l->initWithString(text, font, size);
    l->autorelease();
    return l;
}

Label* Label::createPooled() { return NodePool<Label>::instance().acquire(); }

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() {
    if (texture_) texture_->release();
}

bool Label::initWithString(const std::string& text, const std::string& font, float size) {
    set(font.c_str(), size, text.c_str());
    return true;
}

void Label::setString(const std::string& text) { setString(text.c_str()); }

void Label::setString(const char* text) {
    if (!text) text = "";
    // Unchanged text costs no cache look-up, so setting the same string each frame is cheap.
    if (text_ == text) return;
    text_.assign(text);
    refresh();
}

void Label::setFontName(const std::string& font) {
    if (font_ == font) return;
    font_ = font;
    refresh();
}

void Label::setFontSize(float size) {
    if (size_ == size) return;
    size_ = size;
    refresh();
}

void Label::set(const char* font, float size, const char* text) {
    if (!font) font = "";
    if (!text) text = "";
    font_.assign(font);
    size_ = size;
    text_.assign(text);
    refresh();
}

void Label::refresh() {
    // The look-up uses the size rounded to a whole number: 25.5 asks for 26, while getFontSize
    // still answers 25.5.
    const TextCache::Entry* e = TextCache::getInstance()->get(font_.c_str(), int(std::lround(size_)), text_.c_str());
    Texture* t = e->texture;
    if (t != texture_) {
        // The new texture is retained before the old one is let go; an unchanged texture leaves
        // the counts alone.
        if (t) t->retain();
        if (texture_) texture_->release();
        texture_ = t;
    }
    setContentSize(e->contentSize);
}

void Label::draw(DrawContext& ctx) {
    if (!texture_ || !ctx.device()) return;
    const Size& s = getContentSize();
    const Affine& t = ctx.transform();
    QuadCmd q;
    q.texture = texture_->deviceId();
    q.source = {0, 0, float(texture_->getPixelsWide()), float(texture_->getPixelsHigh())};
    transformRectCorners(t, {0, 0, s.width, s.height}, q.corners);
    const Color3B c = getDisplayedColor(ctx);
    q.color = {c.r, c.g, c.b, getDisplayedOpacity(ctx)};
    q.blend = getBlendMode();
    ctx.device()->drawQuad(q);
}

void Label::resetForReuse() {
    Node::resetForReuse();
    if (texture_) texture_->release();
    // Cleared so that neither draw nor the destructor uses the reference just given up.
    texture_ = nullptr;
    text_.clear();  // capacity kept
    font_.assign("Arial");
    size_ = 26;
    // The Node reset zeroed the anchor; labels are centred on their position.
    setAnchorPoint({0.5f, 0.5f});
}

}  // namespace eng
