#include "engine/ClipNode.h"

#include <algorithm>

namespace eng {

ClipNode* ClipNode::create(const Rect& clip) {
    ClipNode* n = createNode<ClipNode>();
    n->setClipRect(clip);
    return n;
}

void ClipNode::visit(DrawContext& ctx) {
    if (!isVisible()) return;
    if (!enabled_ || !ctx.device()) {
        Node::visit(ctx);
        return;
    }
    const Affine world = ctx.transform() * getNodeToParentTransform();
    const Vec2 p[4] = {world.apply({clip_.x, clip_.y}), world.apply({clip_.x + clip_.w, clip_.y}),
                       world.apply({clip_.x + clip_.w, clip_.y + clip_.h}), world.apply({clip_.x, clip_.y + clip_.h})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    RenderDevice* dev = ctx.device();
    dev->pushClip({minX, minY, maxX - minX, maxY - minY});
    Node::visit(ctx);
    dev->popClip();
}

}  // namespace eng
