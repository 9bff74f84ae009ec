/*
 * Fills the node's content rectangle with its displayed colour and opacity. The alpha of the given
 * colour becomes the node's opacity, so changing the opacity later replaces that alpha.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/NodePool.h"
#include "engine/RectCorners.h"

namespace eng {

LayerColor* LayerColor::create(Color4B color) {
    Size s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* l = new LayerColor();
    l->initWithColor(color, width, height);
    l->autorelease();
    return l;
}

LayerColor* LayerColor::createPooled() { return NodePool<LayerColor>::instance().acquire(); }

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    // Sets the design size, which the given width and height then replace.
    Layer::init();
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(DrawContext& ctx) {
    if (!ctx.device()) return;
    const Size& s = getContentSize();
    const Affine& t = ctx.transform();
    FillCmd f;
    // Each corner is transformed, so a rotated layer is still one four-cornered fill.
    transformRectCorners(t, {0, 0, s.width, s.height}, f.corners);
    const Color3B c = getDisplayedColor(ctx);
    f.color = {c.r, c.g, c.b, getDisplayedOpacity(ctx)};
    f.blend = getBlendMode();
    ctx.device()->drawFill(f);
}

void LayerColor::resetForReuse() {
    // Leaves the size at zero and the anchor in force; the lines below restore the layer's anchor
    // settings, but the size must be set again.
    Node::resetForReuse();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

}  // namespace eng
