/*
 * Moves a node by turning a progress value t into a position. create() stores the parameters and
 * hands out an autoreleased action, startWithTarget() works out the starting data, and update(t)
 * sets the position from it, so an action has to be started before it is stepped. The To variants
 * reuse the By update(): at the start they turn an absolute goal into an offset from where the
 * node stands. CircleMove is the exception, since it advances an angle per call and does not use
 * t.
 */
#include "engine/ActionMotion.h"

#include <cmath>

#include "engine/Display.h"
#include "engine/Node.h"
#include "engine/Random.h"

namespace eng {

namespace {
// The result is autoreleased, so a caller that keeps it beyond the next pool drain must retain it.
// A negative duration becomes 0.
template <class T>
T* finish(T* a, float duration) {
    a->setDuration(duration < 0 ? 0 : duration);
    a->autorelease();
    return a;
}
}  // namespace

// ---- MoveBy / MoveTo ----

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* a = new MoveBy();
    a->delta_ = delta;
    return finish(a, duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from start_ and not from the current position, so rounding does not build up, but a
    // position set by other code meanwhile is overwritten. With start x 10 and delta x 100, t =
    // 0.25 gives 35.
    if (target_) target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* a = new MoveTo();
    a->end_ = position;
    return finish(a, duration);
}

void MoveTo::startWithTarget(Node* target) {
    // The base call comes first because it fills start_, which the offset below needs.
    MoveBy::startWithTarget(target);
    delta_ = {end_.x - start_.x, end_.y - start_.y};
}

// Copies end_ and not delta_, which depends on where this action's node stood at its start.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

// ---- JumpBy / JumpTo ----

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->delta_ = delta;
    a->height_ = height;
    // With 0 jumps the hop term in update() would stay zero and the node would just slide.
    a->jumps_ = jumps < 1 ? 1 : jumps;
    return finish(a, duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // The fractional part is the progress within the current hop: 2 jumps at t = 0.75 give 1.5, so
    // frac is 0.5 and y equals height_, the top of the second hop.
    float frac = std::fmod(t * float(jumps_), 1.0f);
    // Forces the landing, so that a t above 1 cannot begin another hop.
    if (t >= 1.0f) frac = 0;
    const float y = height_ * 4.0f * frac * (1.0f - frac);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + y);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    auto* a = new JumpTo();
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = jumps < 1 ? 1 : jumps;
    return finish(a, duration);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = {end_.x - start_.x, end_.y - start_.y};
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// ---- Bezier ----

static float bezier(float a, float b, float c, float d, float t) {
    // The weights add up to 1: at t = 0 only a counts, at t = 1 only d, and at t = 0.5 they are
    // 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->config_ = config;
    return finish(a, duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    const float x = bezier(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t);
    const float y = bezier(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t);
    target_->setPosition(start_.x + x, start_.y + y);
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->absolute_ = config;
    return finish(a, duration);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // absolute_ stays untouched and config_ is rebuilt from it, so a restart from another position
    // or a clone still aims at the same points.
    auto rel = [this](Vec2 p) { return Vec2{p.x - start_.x, p.y - start_.y}; };
    config_.controlPoint1 = rel(absolute_.controlPoint1);
    config_.controlPoint2 = rel(absolute_.controlPoint2);
    config_.endPosition = rel(absolute_.endPosition);
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

// ---- CircleMove ----

CircleMove* CircleMove::create(float duration, Vec2 centre, float radius) {
    auto* a = new CircleMove();
    a->centre_ = centre;
    a->radius_ = radius;
    return finish(a, duration);
}

void CircleMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const float turn = 2.0f * 3.14159265358979323846f;
    // A zero duration would divide by zero below; one frame interval instead makes the step a
    // whole turn.
    const float d = duration_ > 0 ? duration_ : Display::getInstance()->getAnimationInterval();
    // At an interval of 1/60 and a duration of 2 this is 2*pi / 120, so 120 updates make one turn.
    const float step = turn * Display::getInstance()->getAnimationInterval() / d;
    angleStep_ = radius_ > 0 ? -step : step;
    angle_ = 0;
}

void CircleMove::update(float t) {
    if (!target_) return;
    // Progress counts calls, not time. With y up, a positive radius sets off from above the centre
    // and turns anticlockwise; a negative one sets off from below and turns clockwise.
    angle_ += angleStep_;
    target_->setPosition(centre_.x + radius_ * std::sin(angle_), centre_.y + radius_ * std::cos(angle_));
}

CircleMove* CircleMove::clone() const { return create(duration_, centre_, radius_); }

// ---- Shake ----

Shake* Shake::create(float duration, float range) { return create(duration, range, range); }

Shake* Shake::create(float duration, float rangeX, float rangeY) {
    auto* a = new Shake();
    a->rangeX_ = rangeX;
    a->rangeY_ = rangeY;
    return finish(a, duration);
}

void Shake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = target->getPosition();
}

void Shake::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(origin_);
        return;
    }
    Random& r = Random::engine();
    // Both offsets are taken from origin_, so the jitter cannot drift away over many frames.
    const float dx = r.nextSigned() * rangeX_;
    const float dy = r.nextSigned() * rangeY_;
    target_->setPosition(origin_.x + dx, origin_.y + dy);
}

void Shake::stop() {
    // Covers a shake cut short, where update() has not seen t reach 1 and the node is still
    // displaced.
    if (target_) target_->setPosition(origin_);
    ActionInterval::stop();
}

Shake* Shake::clone() const { return create(duration_, rangeX_, rangeY_); }

}  // namespace eng
