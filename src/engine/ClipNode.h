#pragma once
// Clips its subtree (own draw and children) to a rectangle given in the
// node's own coordinates (its world bounds when the node is rotated).
#include "engine/Node.h"

namespace eng {

class ClipNode : public Node {
public:
    static ClipNode* create(const Rect& clip);
    void setClipRect(const Rect& clip) { clip_ = clip; }
    const Rect& getClipRect() const { return clip_; }
    void setClippingEnabled(bool on) { enabled_ = on; }
    void visit(DrawContext& ctx) override;

private:
    Rect clip_;
    bool enabled_ = true;
};

}  // namespace eng
