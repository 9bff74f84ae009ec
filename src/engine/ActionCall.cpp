/*
 * One-shot actions that run a stored function or change their target. Their update methods ignore
 * t and act on each call, so firing once per run depends on the driver: ActionInstant::step guards
 * with done_, and the composites finish a child after its update(1). The factories return
 * autoreleased objects, which live on only if something such as the action manager or a composite
 * retains them.
 */
#include "engine/ActionCall.h"

#include "engine/Node.h"

namespace eng {

Callback* Callback::create(std::function<void()> fn) {
    auto* a = new Callback();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void Callback::update(float t) {
    if (fn_) fn_();
}

// The copy gets its own function object, but pointers captured in it still refer to the same
// things.
Callback* Callback::clone() const { return create(fn_); }

NodeCallback* NodeCallback::create(std::function<void(Node*)> fn) {
    auto* a = new NodeCallback();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void NodeCallback::update(float t) {
    // The node is the one this copy was started on, so clones on several nodes each report their
    // own.
    if (fn_) fn_(target_);
}

NodeCallback* NodeCallback::clone() const { return create(fn_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    a->autorelease();
    return a;
}

void RemoveSelf::update(float t) {
    // The manager holds a reference to the target during a step, so the node outlives this call
    // even if its parent held the last other one.
    if (target_) target_->removeFromParent(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

Show* Show::create() {
    auto* a = new Show();
    a->autorelease();
    return a;
}

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

Hide* Hide::create() {
    auto* a = new Hide();
    a->autorelease();
    return a;
}

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

Place* Place::create(Vec2 position) {
    auto* a = new Place();
    a->position_ = position;
    a->autorelease();
    return a;
}

void Place::update(float t) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

}  // namespace eng
