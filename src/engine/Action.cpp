/*
 * Turns frame time into update calls: starting sets the target and clears progress, and done_
 * blocks further steps until the next start.
 */
#include "engine/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    elapsed_ += dt;
    // With duration 2, elapsed 0.5 gives t = 0.25. Elapsed 2.3 is clamped to t = 1, but elapsed_
    // keeps the extra 0.3, which Loop reads.
    const float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    update(t);
    if (t >= 1.0f) done_ = true;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    if (done_) return;
    // Set before update so that a call-back that steps this action again cannot fire it twice.
    done_ = true;
    update(1);
}

}  // namespace eng
