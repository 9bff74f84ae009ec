/*
 * Implements the scene tree: ownership of children, transforms, drawing order, and the lifetime of
 * actions and timers. A parent holds one reference on each child, while the child's pointer back
 * is not counted. Setters only mark the local transform dirty, and the next query rebuilds it.
 * visit walks the tree with one DrawContext, setting the inherited state before each call and
 * restoring its own on return. Enter, exit and cleanup pass down the tree, and losing the last
 * reference either deletes a node or resets it for its recycler.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/RectCorners.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {
// Stamps each insertion and reorder. Among children of equal z the later stamp is drawn later, so
// on top.
uint32_t g_arrival = 0;
// Key reserved for the scheduleUpdate timer; a node's other timers must not use it, since
// unscheduleUpdate cancels by this key.
constexpr int kUpdateKey = std::numeric_limits<int>::min();
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Release now, or at the pool drain while the tree is being walked.
void releaseChild(Node* child) {
    if (Display::getInstance()->isInDrawPass())
        child->autorelease();
    else
        child->release();
}
}  // namespace

Node* Node::create() { return createNode<Node>(); }

namespace {
int g_liveNodes = 0;
}  // namespace

Node::Node() { ++g_liveNodes; }

int Node::liveCount() { return g_liveNodes; }

Node::~Node() {
    --g_liveNodes;
    if (runningActionCount_ > 0) stopAllActions();
    // Timer callbacks can hold a raw pointer to this node, as the one from scheduleUpdate does, so
    // they must go before it does.
    if (timerCount_ > 0) unscheduleAllCallbacks();
    for (Node* c : children_) {
        // A child that someone else still retains must not point to a destroyed parent.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        log("engine: addChild of null");
        return;
    }
    // A child keeps its old parent when refused; remove it there first to move it.
    if (child->parent_ || child == this) {
        log("engine: addChild of a node that already has a parent");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    // Appending breaks the order only when the last child has a higher z. After children at 0 and
    // 5, adding 3 asks for a sort, but adding another 5 does not, as its stamp is newer.
    if (!children_.empty() && children_.back()->z_ > z) childrenDirty_ = true;
    if (children_.capacity() == 0) children_.reserve(4);
    children_.push_back(child);
    ++childrenChanges_;
    // Under a parent that is not running, the child enters later, together with the parent.
    if (running_) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* c = children_[index];
    // The child leaves the list before its callbacks run, so they no longer find it there,
    // although its parent pointer still holds. The release comes last because it may delete the
    // child.
    children_.erase(children_.begin() + long(index));
    ++childrenChanges_;
    if (c->running_) c->onExit();
    if (cleanup) c->cleanup();
    c->parent_ = nullptr;
    releaseChild(c);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* c = getChildByTag(tag);
    if (c) removeChild(c, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // This may drop the last reference, so the caller must not use the node afterwards unless it
    // holds one of its own.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // From the back: callbacks run by onExit may touch this list.
    while (!children_.empty()) {
        Node* c = children_.back();
        children_.pop_back();
        ++childrenChanges_;
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
        releaseChild(c);
    }
    childrenDirty_ = false;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // The new stamp moves the child above siblings of equal z, even when its own z has not
    // changed.
    child->arrival_ = ++g_arrival;
    childrenDirty_ = true;
    ++childrenChanges_;
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // std::sort does not keep the order of equal elements, so the stamp has to decide between
        // equal z values.
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformDirty_ = true;
}

void Node::setContentSize(Size s) {
    size_ = s;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setRotationY(float degrees) {
    rotationY_ = degrees;
    transformDirty_ = true;
}

uint8_t Node::getDisplayedOpacity(const DrawContext& ctx) const {
    // Multiplies two 0-255 values with rounding: 128 under a parent of 128 gives (16384 + 127) /
    // 255 = 64, and a parent of 255 leaves the value as it is.
    return uint8_t((unsigned(opacity_) * ctx.parentOpacity() + 127) / 255);
}

Color3B Node::getDisplayedColor(const DrawContext& ctx) const {
    Color3B p = ctx.parentColor();
    return {uint8_t((unsigned(color_.r) * p.r + 127) / 255), uint8_t((unsigned(color_.g) * p.g + 127) / 255),
            uint8_t((unsigned(color_.b) * p.b + 127) / 255)};
}

Affine Node::getNodeToParentTransform() const {
    // The cached matrix is valid until a setter marks it dirty; code that writes the fields
    // directly must set the flag itself.
    if (!transformDirty_) return local_;
    float sx = scaleX_, sy = scaleY_;
    // A turn about the y axis is flattened to a narrower x scale: 60 degrees halves the width, 180
    // degrees mirrors it.
    if (rotationY_ != 0) sx *= std::cos(rotationY_ * kDegToRad);
    float c = 1, s = 0;
    if (rotation_ != 0) {
        c = std::cos(rotation_ * kDegToRad);
        s = std::sin(rotation_ * kDegToRad);
    }
    Affine t;
    t.a = c * sx;
    // With y up, this sign makes positive degrees turn clockwise: at 90 degrees and scale 1, the
    // point (1, 0) maps to (0, -1).
    t.b = -s * sx;
    t.c = s * sy;
    t.d = c * sy;
    float ax = 0, ay = 0;
    if (!ignoreAnchor_) {
        ax = anchor_.x * size_.width;
        ay = anchor_.y * size_.height;
    }
    // Puts the anchor point on the position. A 100x40 node with anchor (0.5, 0.5) at (200, 100),
    // unscaled and unrotated, gets the offset (150, 80). With the anchor ignored, the node's
    // origin lands on the position.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    local_ = t;
    transformDirty_ = false;
    return local_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

static Affine invert(const Affine& m) {
    float det = m.a * m.d - m.b * m.c;
    // A node scaled to zero on an axis has no inverse; a default Affine is answered instead of
    // dividing by zero.
    if (det == 0) return Affine{};
    float inv = 1.0f / det;
    Affine r;
    r.a = m.d * inv;
    r.b = -m.b * inv;
    r.c = -m.c * inv;
    r.d = m.a * inv;
    r.tx = -(r.a * m.tx + r.c * m.ty);
    r.ty = -(r.b * m.tx + r.d * m.ty);
    return r;
}

Affine Node::getWorldToNodeTransform() const { return invert(getNodeToWorldTransform()); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    Vec2 p[4];
    // All four corners are mapped because rotation can make any of them the extreme one. The
    // result is in the parent's space.
    transformRectCorners(getNodeToParentTransform(), {0, 0, size_.width, size_.height}, p);
    return boundsOfCorners(p);
}

void Node::visit(DrawContext& ctx) {
    // Hides the whole subtree, and also skips its pending sort.
    if (!visible_) return;
    const Affine parentTransform = ctx.transform();
    const uint8_t parentOpacity = ctx.parentOpacity();
    const Color3B parentColor = ctx.parentColor();
    const Affine world = parentTransform * getNodeToParentTransform();

    // What children inherit.
    const uint8_t childOpacity = cascadeOpacity_ ? getDisplayedOpacity(ctx) : 255;
    const Color3B childColor = cascadeColor_ ? getDisplayedColor(ctx) : Color3B{};

    sortChildrenIfNeeded();
    size_t i = 0;
    for (; i < children_.size(); ++i) {
        Node* c = children_[i];
        // Children with negative z are drawn behind the node itself. The list is sorted, so the
        // first z of 0 or more ends this pass, and i carries on after draw().
        if (c->z_ >= 0) break;
        ctx.setTransform(world);
        ctx.setParentOpacity(childOpacity);
        ctx.setParentColor(childColor);
        c->visit(ctx);
    }

    // The node's own draw needs the parent's values, because getDisplayedOpacity and
    // getDisplayedColor multiply in its own. With the children's values, a cascading node would
    // count its opacity twice.
    ctx.setTransform(world);
    ctx.setParentOpacity(parentOpacity);
    ctx.setParentColor(parentColor);
    const uint32_t changes = childrenChanges_;
    draw(ctx);

    // draw() may have changed the children: continue on the live list.
    if (childrenDirty_ || childrenChanges_ != changes) {
        sortChildrenIfNeeded();
        // Restarts at the first child with z of 0 or more, since the old index may no longer fit.
        // A child with negative z added by draw() is therefore not drawn in this visit.
        i = size_t(std::partition_point(children_.begin(), children_.end(), [](const Node* n) { return n->z_ < 0; }) -
                   children_.begin());
    }
    for (; i < children_.size(); ++i) {
        ctx.setTransform(world);
        ctx.setParentOpacity(childOpacity);
        ctx.setParentColor(childColor);
        children_[i]->visit(ctx);
    }

    // The caller gets its context back unchanged, whatever draw() and the children set.
    ctx.setTransform(parentTransform);
    ctx.setParentOpacity(parentOpacity);
    ctx.setParentColor(parentColor);
}

void Node::visit() {
    DrawContext* ctx = DrawContext::current();
    if (ctx) visit(*ctx);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Display::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (runningActionCount_ > 0) Display::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that belongs to another node is left running.
    if (action && action->getOriginalTarget() == this) Display::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (runningActionCount_ > 0) Display::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    if (runningActionCount_ == 0) return nullptr;
    return Display::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const { return size_t(runningActionCount_); }

void Node::schedule(SchedulerFunc fn, float interval, int key) {
    Scheduler* s = Display::getInstance()->getScheduler();
    // The count covers distinct keys, so scheduling a key again must not raise it. The test has to
    // come before schedule, after which the key would be found.
    if (!s->isScheduled(this, key)) ++timerCount_;
    s->schedule(this, key, std::move(fn), interval);
}

void Node::unschedule(int key) {
    Scheduler* s = Display::getInstance()->getScheduler();
    if (s->isScheduled(this, key)) {
        --timerCount_;
        s->unschedule(this, key);
    }
}

bool Node::isScheduled(int key) const { return Display::getInstance()->getScheduler()->isScheduled(this, key); }

void Node::scheduleUpdate() {
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::unscheduleAllCallbacks() {
    if (timerCount_ > 0) Display::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    timerCount_ = 0;
}

void Node::onEnter() {
    running_ = true;
    // Walks by index and rereads the size, as a child's onEnter may change the list and invalidate
    // iterators.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

// Brings a used node back to its defaults. The recycler is left in place, so the node can go back
// to it after its next use.
void Node::resetForReuse() {
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllChildren(true);
    parent_ = nullptr;
    position_ = {};
    anchor_ = {};
    size_ = {};
    scaleX_ = scaleY_ = 1;
    rotation_ = rotationY_ = 0;
    tag_ = kInvalidTag;
    z_ = 0;
    arrival_ = 0;
    color_ = {};
    opacity_ = 255;
    blend_ = BlendMode::Normal;
    visible_ = true;
    ignoreAnchor_ = false;
    cascadeOpacity_ = cascadeColor_ = false;
    running_ = false;
    childrenDirty_ = false;
    // The fields above were written without their setters, so the cached matrix has to be marked
    // stale here.
    transformDirty_ = true;
    userData_ = nullptr;
}

void Node::onLastReference() {
    if (recycler_) {
        // The virtual reset clears subclass state as well, and the reference count is renewed
        // before the hand-over; after it the node belongs to the recycler and must not be touched
        // here.
        resetForReuse();
        resetReferenceCount();
        recycler_(this);
    } else {
        delete this;
    }
}

}  // namespace eng
