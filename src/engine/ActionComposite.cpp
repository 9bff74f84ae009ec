/*
 * Combines actions by driving the children through startWithTarget, update and stop. Sequence,
 * Spawn and Repeat map their own t onto each child's local t, so nested composites need no clock
 * of their own, while Loop steps its inner action with real time. A child's call-back may stop the
 * composite in the middle of an update, which clears target_; the loops therefore test target_
 * again after running a child. Loop is not a FiniteTimeAction, so it cannot be a child of the
 * others.
 */
#include "engine/ActionComposite.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

namespace {
template <class C>
void takeChildren(std::vector<FiniteTimeAction*>& into, const C& from) {
    into.reserve(from.size());
    for (FiniteTimeAction* a : from) {
        if (!a) {
            log("engine: null action in a composite skipped");
            continue;
        }
        // Children arrive autoreleased from their factories; this reference keeps them until
        // releaseChildren in the composite's destructor.
        a->retain();
        into.push_back(a);
    }
}
void releaseChildren(std::vector<FiniteTimeAction*>& v) {
    for (FiniteTimeAction* a : v) a->release();
    v.clear();
}
}  // namespace

// ---- Sequence ----

Sequence* Sequence::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithVector(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    takeChildren(s->actions_, actions);
    float t = 0;
    for (FiniteTimeAction* a : s->actions_) {
        t += a->getDuration();
        // Running total, parallel to actions_: durations 1, 0 and 2 give ends 1, 1 and 3.
        s->ends_.push_back(t);
    }
    s->initWithDuration(t);
    s->autorelease();
    return s;
}

Sequence::~Sequence() { releaseChildren(actions_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Children before current_ were stopped when they finished, and later ones have not started,
    // so at most one needs stopping.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    // At the end the stored last end time is used instead of a product, so rounding cannot leave
    // the last child unfinished.
    const float e = t >= 1.0f ? (ends_.empty() ? 0 : ends_.back()) : t * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_];
        const float start = current_ == 0 ? 0 : ends_[current_ - 1];
        const float end = ends_[current_];
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        // With ends 1, 1 and 3 and e = 1.5, child 0 gets update(1) and stops, the instant child 1
        // starts and fires, and child 2 starts at (1.5 - 1) / 2 = 0.25, all in one call.
        if (e >= end) {
            a->update(1);
            a->stop();
            ++current_;
            currentStarted_ = false;
            if (!target_) return;  // a call-back stopped us
            continue;
        }
        a->update(end > start ? (e - start) / (end - start) : 1);
        break;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    // createWithVector takes its own references, so the local list has nothing to release.
    Sequence* s = createWithVector(copies);
    s->setTag(tag_);
    return s;
}

// ---- Spawn ----

Spawn* Spawn::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithVector(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    takeChildren(s->actions_, actions);
    float d = 0;
    for (FiniteTimeAction* a : s->actions_) d = std::max(d, a->getDuration());
    s->initWithDuration(d);
    s->finished_.assign(s->actions_.size(), false);
    s->autorelease();
    return s;
}

Spawn::~Spawn() { releaseChildren(actions_); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        finished_[i] = false;
    }
}

void Spawn::stop() {
    // Finished children were already stopped in update; stopping them again would run their stop
    // effects twice.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float e = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i] || !target_) continue;
        FiniteTimeAction* a = actions_[i];
        const float d = a->getDuration();
        // With children of 1 and 4 seconds, t = 0.5 gives e = 2: the first is capped at 1 and
        // finishes, the second is at 0.5. Zero-length children finish on the first update, and t =
        // 1 finishes all that remain whatever the rounding.
        const float local = (t >= 1.0f || d <= 0) ? 1.0f : std::min(1.0f, e / d);
        a->update(local);
        if (local >= 1.0f) {
            a->stop();
            finished_[i] = true;
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    Spawn* s = createWithVector(copies);
    s->setTag(tag_);
    return s;
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("engine: Repeat of a null action");
        return nullptr;
    }
    auto* r = new Repeat();
    action->retain();
    r->inner_ = action;
    // Zero is raised to one round, so the inner action runs at least once.
    r->times_ = times == 0 ? 1 : times;
    r->initWithDuration(action->getDuration() * float(r->times_));
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_) return;
    // e counts rounds, not seconds: 3 rounds at t = 0.5 give e = 1.5, so one round is completed
    // and the second is updated to 0.5. With an instant inner action the total duration is 0, t is
    // 1 at once, and all rounds fire in a single update.
    const float e = t >= 1.0f ? float(times_) : t * float(times_);
    while (completed_ < times_ && e >= float(completed_ + 1)) {
        inner_->update(1);
        inner_->stop();
        ++completed_;
        if (!target_) return;
        // Restarted only when another round follows, so after the last one the inner action stays
        // stopped, as stop() assumes.
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(e - float(completed_));
}

Repeat* Repeat::clone() const {
    Repeat* r = create(inner_->clone(), times_);
    r->setTag(tag_);
    return r;
}

// ---- Loop ----

Loop* Loop::create(ActionInterval* action) {
    if (!action) {
        log("engine: Loop of a null action");
        return nullptr;
    }
    auto* r = new Loop();
    action->retain();
    r->inner_ = action;
    r->autorelease();
    return r;
}

Loop::~Loop() {
    if (inner_) inner_->release();
}

void Loop::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Loop::stop() {
    inner_->stop();
    Action::stop();
}

void Loop::step(float dt) {
    if (!target_) return;
    inner_->step(dt);
    // The target is tested again because a call-back in the step may have stopped the loop.
    if (inner_->isDone() && target_) {
        // Must be read before the restart, which resets elapsed to 0. An inner duration of 1 with
        // 1.2 elapsed starts the next round 0.2 in.
        const float over = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        if (over > 0 && inner_->getDuration() > 0) inner_->step(over);
    }
}

Loop* Loop::clone() const {
    Loop* r = create(inner_->clone());
    r->setTag(tag_);
    return r;
}

// ---- DelayTime ----

DelayTime* DelayTime::create(float duration) {
    // Inherits the empty update, so only its duration matters, as a gap between the children of a
    // Sequence.
    auto* d = new DelayTime();
    d->initWithDuration(duration);
    d->autorelease();
    return d;
}

DelayTime* DelayTime::clone() const {
    DelayTime* d = create(duration_);
    d->setTag(tag_);
    return d;
}

}  // namespace eng
