/*
 * Turns immediate drawing calls into engine nodes. Image, text and fill calls build a pooled
 * sprite, label or colour layer, convert y from down to up, and add the node to drawTarget, which
 * outside code must set first; while it is null they do nothing. Outlines and lines go straight to
 * DrawContext and ignore drawTarget. The single instance is itself a label, and its own font
 * serves to measure text, while gsize sets the size of drawn text.
 */
#include "gtw/Graphics.h"

#include <cstdlib>

#include "engine/Display.h"
#include "engine/DrawContext.h"
#include "engine/ColorLayer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "gtw/Image.h"
#include "gtw/Placement.h"
#include "gtw/Text16.h"
#include "shell/SceneLayer.h"

namespace GTW {

// Null until getInstanceGraphics first runs, and null again after destroyInstance.
Graphics* g = nullptr;

namespace {
const char* const kMeasureFont = "Helvetica";
const char* const kTextFont = "Arial";
constexpr float kMeasureSize = 26.0f;
}  // namespace

Graphics* Graphics::getInstanceGraphics() {
    if (g) return g;
    Graphics* graphics = new Graphics();
    const eng::Size win = eng::Display::getInstance()->designResolution();
    // The casts drop any fraction, and both values stay as they are if the design resolution
    // changes later.
    graphics->screenWidth = static_cast<int16_t>(win.width);
    graphics->screenHeight = static_cast<int16_t>(win.height);
    graphics->gsize = kDefaultTextSize;
    graphics->drawTarget = nullptr;
    // Set before initWithString, so a nested getInstanceGraphics call would get this object
    // instead of building a second one.
    g = graphics;
    graphics->initWithString("", kMeasureFont, kMeasureSize);
    return g;
}

void Graphics::destroyInstance() {
    if (!g) return;
    Graphics* graphics = g;
    // Cleared before the release, so g no longer points at the object while it is being torn down.
    g = nullptr;
    graphics->release();
}

float Graphics::logicalHeight() { return eng::Display::getInstance()->designResolution().height; }

eng::Vec2 Graphics::getMyAnchorPoint(int anchor) { return textAnchorPoint(anchor); }

void Graphics::drawImage(Image* image, int x, int y, int anchor, float opacity) {
    if (!image || !image->texture || !drawTarget) return;
    eng::Sprite* sprite = eng::Sprite::createPooled();
    const int w = image->getw();
    const int h = image->geth();
    sprite->setTexture(image->texture);
    sprite->setTextureRect({0, 0, static_cast<float>(w), static_cast<float>(h)});
    // Engine anchors count from the bottom left, so (0, 1) is the sprite's top-left corner, the
    // point imageTopLeft answers. The anchor code is thus already resolved in the position and
    // must not be applied to the sprite again.
    sprite->setAnchorPoint({0.0f, 1.0f});
    sprite->setPosition(imageTopLeft(x, y, logicalHeight(), w, h, TRANS_NONE, anchor, 1.0f, 1.0f));
    sprite->setOpacity(opacityByte(opacity));
    drawTarget->addChild(sprite);
}

void Graphics::drawImageEx1(Image* image, int x, int y, int sx, int sy, int w, int h, int anchor,
                            uint8_t opacity) {
    if (!image || !image->texture || !drawTarget) return;
    eng::Sprite* sprite = eng::Sprite::createPooled();
    sprite->setTexture(image->texture);
    sprite->setTextureRect(
        {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(w), static_cast<float>(h)});
    sprite->setAnchorPoint({0.0f, 1.0f});
    sprite->setPosition(imageTopLeft(x, y, logicalHeight(), w, h, TRANS_NONE, anchor, 1.0f, 1.0f));
    sprite->setOpacity(opacity);
    drawTarget->addChild(sprite);
}

// Rotation decides both the cut size and the placement, and the two branches must keep those
// paired. The transform's mirroring and the additive blend apply in either case; this is the only
// draw call here that heeds image->additive.
void Graphics::drawRegion(Image* image, int x, int y, int sx, int sy, int sw, int sh, int w, int h, int transform,
                          int anchor, float scaleX, float scaleY, float rotation, int opacity) {
    if (!image || !image->texture || !drawTarget) return;
    eng::Sprite* sprite = eng::Sprite::createPooled();
    sprite->setTexture(image->texture);
    const float H = logicalHeight();
    if (rotation != 0.0f) {
        // A turned piece is placed by its centre; the anchor code plays no part.
        sprite->setTextureRect(
            {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sw), static_cast<float>(sh)});
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setRotation(rotation);
        sprite->setOpacity(opacityByte(opacity));
        sprite->setScale(scaleX, scaleY);
        // x and y name the centre of the piece. The flipped y is cut to a whole number: with H =
        // 640.5 and y = 100, 540.5 becomes 540.
        sprite->setPosition(static_cast<float>(x), static_cast<float>(static_cast<int>(H - static_cast<float>(y))));
    } else {
        // The canvas passes the clipped piece size in (w, h) when nothing turns.
        sprite->setTextureRect(
            {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(w), static_cast<float>(h)});
        sprite->setAnchorPoint({0.0f, 1.0f});
        sprite->setOpacity(opacityByte(opacity));
        sprite->setScale(scaleX, scaleY);
        sprite->setPosition(imageTopLeft(x, y, H, w, h, transform, anchor, scaleX, scaleY));
    }
    sprite->setFlipX(transformMirrorsX(transform));
    sprite->setFlipY(transformMirrorsY(transform));
    if (image->additive) sprite->setBlendMode(eng::BlendMode::Additive);
    drawTarget->addChild(sprite);
}

void Graphics::drawString(const char* text, int x, int y, int colour, int anchor, int opacity) {
    if (!drawTarget) return;
    eng::Label* label = eng::Label::createPooled();
    // A null text becomes an empty label, so the call still adds a node.
    label->set(kTextFont, static_cast<float>(gsize), text ? text : "");
    label->setColor(colourFromInt(colour));
    label->setAnchorPoint(textAnchorPoint(anchor));
    label->setPosition(static_cast<float>(x), logicalHeight() - static_cast<float>(y));
    label->setOpacity(opacityByte(opacity));
    drawTarget->addChild(label);
}

void Graphics::drawString(const std::string& text, int x, int y, int colour, int anchor, int opacity) {
    drawString(text.c_str(), x, y, colour, anchor, opacity);
}

// The point is truncated to whole pixels, so (10.9, 20.9) draws at (10, 20).
void Graphics::drawString(const std::string& text, eng::Vec2 point, int colour, int anchor, int opacity) {
    drawString(text.c_str(), static_cast<int>(point.x), static_cast<int>(point.y), colour, anchor, opacity);
}

void Graphics::drawString(const char* text, eng::Vec2 point, int colour, int anchor, int opacity) {
    drawString(text, static_cast<int>(point.x), static_cast<int>(point.y), colour, anchor, opacity);
}

// Moves an existing label instead of making one, so colour, anchor and position are overwritten on
// every call while its text, font and opacity stay as the owner left them. Unlike the point forms
// of drawString, it keeps fractions of the position.
void Graphics::drawEnemyName(eng::Label* label, eng::Vec2 point, int colour, int anchor) {
    if (!label || !drawTarget) return;
    label->setColor(colourFromInt(colour));
    label->setAnchorPoint(textAnchorPoint(anchor));
    label->setPosition(point.x, logicalHeight() - point.y);
    // The owner keeps the label between frames; a node may have one parent only.
    if (label->getParent()) {
        // The parent may hold the last reference, so this extra one keeps the label alive between
        // removal and re-adding. Passing false to removeFromParent skips the node's cleanup, since
        // it goes straight back into a tree.
        label->retain();
        label->removeFromParent(false);
        drawTarget->addChild(label);
        label->release();
    } else {
        drawTarget->addChild(label);
    }
}

void Graphics::fillrect(int x, int y, int width, int height, int colour, float opacity) {
    if (!drawTarget) return;
    eng::ColorLayer* rect = eng::ColorLayer::createPooled();
    rect->setColor(colourFromInt(colour));
    rect->setOpacity(opacityByte(opacity));
    rect->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    // The layer is placed by its bottom edge, hence the subtraction of height as well. With
    // screenHeight 640, y = 100 and height = 50 it starts at 490 and reaches up to 540, which is
    // logical 100 to 150.
    rect->setPosition(static_cast<float>(x), static_cast<float>(screenHeight - y - height));
    drawTarget->addChild(rect);
}

void Graphics::fillrectUI(int x, int y, int width, int height, int colour, float opacity) {
    fillrect(x, y, width, height, colour, opacity);
}

void Graphics::drawrect(int x, int y, int width, int height, int colour, float opacity, float lineWidth) {
    const eng::Color3B c = colourFromInt(colour);
    const eng::Color4B c4{c.r, c.g, c.b, opacityByte(opacity)};
    const float H = static_cast<float>(screenHeight);
    // The two points are opposite corners, top left then bottom right. With H = 640, y = 100 and
    // height = 50 their engine y values are 540 and 490.
    eng::DrawContext::drawRect({static_cast<float>(x), H - static_cast<float>(y)},
                               {static_cast<float>(x + width), H - static_cast<float>(y + height)}, c4, lineWidth);
}

void Graphics::drawline(int x1, int y1, int x2, int y2, int colour, float opacity, float lineWidth) {
    const eng::Color3B c = colourFromInt(colour);
    const eng::Color4B c4{c.r, c.g, c.b, opacityByte(opacity)};
    const float H = static_cast<float>(screenHeight);
    eng::DrawContext::drawLine({static_cast<float>(x1), H - static_cast<float>(y1)},
                               {static_cast<float>(x2), H - static_cast<float>(y2)}, c4, lineWidth);
}

// Measures with this object's own label font, so setGsize has no effect on the result. The width
// is cut to whole pixels, 57.8 giving 57.
int Graphics::getStringWith(const std::string& text) {
    const eng::Size size = eng::TextCache::getInstance()->measure(
        getFontName().c_str(), static_cast<int>(Label::getFontSize()), text.c_str());
    return static_cast<int>(size.width);
}

int Graphics::getStringWith(const uint16_t* text) {
    if (!text) return 0;
    // The converted text belongs to this method and is released with std::free, not delete[], once
    // it has been measured. A null text or a failed conversion counts as width 0.
    char* utf8 = UCS2toUTF8Code(text);
    if (!utf8) return 0;
    const int width = getStringWith(std::string(utf8));
    std::free(utf8);
    return width;
}

// Stays in force for all later drawString calls until set again or reset. The value is narrowed to
// 16 bits.
void Graphics::setGsize(int size) { gsize = static_cast<int16_t>(size); }

void Graphics::resetGsize() { gsize = kDefaultTextSize; }

void Graphics::translate(float, float) {}

void Graphics::createBlackLayer() {
    eng::Node* effects = getSceneLayer(LAYER_SCREEN_EFFECT);
    if (!effects) {
        eng::log("createBlackLayer: no screen effect layer");
        return;
    }
    eng::ColorLayer* black = eng::ColorLayer::create({0, 0, 0, 255}, 100.0f, 60.0f);
    if (!black) return;
    // The 100 x 60 layer grows to 3000 x 1800 units.
    black->setScale(30.0f);
    // Replaces the alpha of 255 given at creation: 75 of 255 is about 29 percent, so the layer
    // dims what lies beneath it when shown rather than hiding it.
    black->setOpacity(75);
    black->setPosition(0.0f, 0.0f);
    effects->addChild(black, 1, TAG_BLACK_LAYER);
    black->setVisible(false);
}

}  // namespace GTW
