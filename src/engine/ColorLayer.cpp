/*
 * Draws a plain rectangle by sending one fill command with its four transformed corners. Colour,
 * opacity and size are kept in the node's ordinary properties, so changing those on a live layer
 * shows at the next draw.
 */
#include "engine/ColorLayer.h"

#include "engine/Display.h"
#include "engine/NodePool.h"
#include "engine/RectCorners.h"

namespace eng {

ColorLayer* ColorLayer::create(Color4B color) {
    Size s = Display::getInstance()->designResolution();
    return create(color, s.width, s.height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    auto* l = new ColorLayer();
    l->initWithColor(color, width, height);
    l->autorelease();
    return l;
}

ColorLayer* ColorLayer::createPooled() { return NodePool<ColorLayer>::instance().acquire(); }

bool ColorLayer::initWithColor(Color4B color, float width, float height) {
    Layer::init();
    setColor({color.r, color.g, color.b});
    // Alpha is stored apart from the colour; draw() joins them again.
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(DrawContext& ctx) {
    if (!ctx.device()) return;
    const Size& s = getContentSize();
    const Affine& t = ctx.transform();
    FillCmd f;
    // The corners are transformed one by one, so a rotated layer stays a rotated quad.
    transformRectCorners(t, {0, 0, s.width, s.height}, f.corners);
    const Color3B c = getDisplayedColor(ctx);
    f.color = {c.r, c.g, c.b, getDisplayedOpacity(ctx)};
    f.blend = getBlendMode();
    ctx.device()->drawFill(f);
}

void ColorLayer::resetForReuse() {
    // Runs first, so that the layer's own anchor settings below are the ones that stand.
    Node::resetForReuse();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

}  // namespace eng
