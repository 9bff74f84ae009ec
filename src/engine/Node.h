#pragma once
// The scene-graph node: tree, geometry, appearance, actions and timers.
//
// Coordinates are design units, y up. A node's local transform is
//   translate(position) * rotate(-rotation) * scale(sx, sy) * translate(-anchorInPoints)
// (rotation in degrees clockwise on screen; negative scales mirror). Nodes
// that ignore the anchor for their position (layers, scenes) skip the last
// translation.
//
// Children draw in (z, arrival) order: lower z first, equal z in the order
// they were added (reorderChild stamps a new arrival). Visit: children with
// z < 0, then draw(), then the live children with z >= 0 (read after draw(),
// so what draw() adds shows in the same frame).
//
// Lifetime: a parent retains its children. Removing a child releases it;
// during a draw pass the release is deferred to the pool drain, so a node
// removed while the tree is being walked stays valid until the frame ends.
// Clean-up (the default for removals) stops the node's actions and timers,
// recursively.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DrawContext.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Action;
using SchedulerFunc = std::function<void(float)>;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // New autoreleased plain node.
    static Node* create();

    Node();
    ~Node() override;
    // Nodes alive in the process (pooled ones included); soak runs watch it for leaks.
    static int liveCount();
    // Called by create(); subclasses extend it. Answers false on failure.
    virtual bool init() { return true; }

    // ---- tree ----
    // A child that already has a parent is refused (logged).
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    Node* getChildByTag(int tag) const;  // first child with the tag, or null
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // With clean-up the node's actions and timers stop as well.
    void removeFromParent(bool cleanup = true);
    // Keeps the children vector's capacity (per-frame layers refill it).
    virtual void removeAllChildren(bool cleanup = true);
    // New z for a child; it also moves to the end of its z group.
    void reorderChild(Node* child, int z);

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    // Reorders in the parent like reorderChild.
    void setZOrder(int z);
    uint32_t getArrivalOrder() const { return arrival_; }

    // ---- geometry ----
    const Vec2& getPosition() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    // Fraction of the content size, from the bottom-left corner.
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    const Size& getContentSize() const { return size_; }
    virtual void setContentSize(Size s);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    // setScale(s) sets both axes; getScale answers the x scale.
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Turn about the vertical axis, seen without perspective: the x axis is
    // multiplied by cos(degrees) (180 mirrors horizontally).
    void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // ---- appearance ----
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    // Off by default: a node's opacity/colour then does not affect children.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity/colour as drawn: own value combined with what ancestors cascade.
    uint8_t getDisplayedOpacity(const DrawContext& ctx) const;
    Color3B getDisplayedColor(const DrawContext& ctx) const;

    // ---- transforms ----
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;  // up to the root of its tree
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Content rectangle in the parent's coordinates (axis-aligned bounds).
    Rect getBoundingBox() const;

    // ---- drawing ----
    // Walks this node and its subtree under ctx's transform.
    virtual void visit(DrawContext& ctx);
    // Visits inside the draw pass in progress (DrawContext::current());
    // does nothing outside a pass.
    void visit();
    // Own drawing, in node space (ctx.transform() is the world transform).
    virtual void draw(DrawContext& ctx) {}

    // ---- actions (run by the director's action manager) ----
    // Starts the action on this node (retained while it runs). Answers it.
    // Actions run whether or not the node is in the running scene.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- timers (the director's scheduler) ----
    // Calls fn with the elapsed time about every interval seconds (at most
    // once a frame). key tells timers of this node apart; scheduling the same
    // key again replaces the timer's callback and interval.
    void schedule(SchedulerFunc fn, float interval, int key = 0);
    void unschedule(int key = 0);
    bool isScheduled(int key = 0) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void unscheduleAllCallbacks();

    // ---- life cycle ----
    // onEnter/onExit run when the node joins/leaves a tree under the running
    // scene. Overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();

    void* getUserData() const { return userData_; }
    void setUserData(void* p) { userData_ = p; }

    // ---- pooling (see NodePool.h) ----
    using Recycler = void (*)(Node*);
    void setRecycler(Recycler r) { recycler_ = r; }
    bool isPooled() const { return recycler_ != nullptr; }
    // Puts the base fields back to a new node's values (children vector
    // capacity kept). Pooled classes extend it.
    virtual void resetForReuse();

    // Internal: book-keeping by ActionManager/Scheduler.
    int runningActionCount_ = 0;
    int timerCount_ = 0;

protected:
    void onLastReference() override;
    void sortChildrenIfNeeded();
    void markTransformDirty() { transformDirty_ = true; }

    std::vector<Node*> children_;
    Node* parent_ = nullptr;

private:
    void detachChild(size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, rotationY_ = 0;
    int tag_ = kInvalidTag;
    int z_ = 0;
    uint32_t arrival_ = 0;
    Color3B color_;
    uint8_t opacity_ = 255;
    BlendMode blend_ = BlendMode::Normal;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool running_ = false;
    bool childrenDirty_ = false;
    uint32_t childrenChanges_ = 0;  // bumped by every add/remove: visit() notices draw() edits
    mutable bool transformDirty_ = true;
    mutable Affine local_;
    void* userData_ = nullptr;
    Recycler recycler_ = nullptr;
};

// Makes an autoreleased T (default-constructed, then init()); null when init fails.
template <class T>
T* createNode() {
    T* n = new T();
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

}  // namespace eng
