/*
 * Draws a subtree inside a clip rectangle pushed on the render device, or unclipped when clipping
 * is off or there is no device.
 */
#include "engine/ClipNode.h"

#include "engine/RectCorners.h"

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
    // ctx still holds the parent's transform here, so the node's own is added.
    const Affine world = ctx.transform() * getNodeToParentTransform();
    Vec2 p[4];
    transformRectCorners(world, clip_, p);
    RenderDevice* dev = ctx.device();
    dev->pushClip(boundsOfCorners(p));
    Node::visit(ctx);
    // Must match the push, or the clip would reach later siblings.
    dev->popClip();
}

}  // namespace eng
