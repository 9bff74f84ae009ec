/*
 * Changes a node's opacity, visibility or colour over time. startWithTarget records the node's
 * current state, and update computes from that record and t rather than from the previous frame,
 * so uneven frames add up no error. An action must therefore be started before it is updated.
 * FadeIn and FadeOut only fix the end value and run on FadeTo's code.
 */
#include "engine/ActionFade.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->to_ = opacity;
    a->autorelease();
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // From 255 to 0 at t = 0.25 gives 191.25, stored as 191. The limits below keep the value
    // within what the cast to uint8_t can hold.
    float v = from_ + (to_ - from_) * t;
    if (v < 0) v = 0;
    if (v > 255) v = 255;
    target_->setOpacity(uint8_t(v));
}

FadeTo* FadeTo::clone() const { return create(duration_, uint8_t(to_)); }

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    a->to_ = 255;
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    a->to_ = 0;
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const { return create(duration_); }

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink();
    a->initWithDuration(duration);
    a->times_ = times < 1 ? 1 : times;
    a->autorelease();
    return a;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        // The slice formula would give a remainder near 0 here and leave the node hidden, so the
        // end is handled apart.
        target_->setVisible(originalVisible_);
        return;
    }
    // Each slice is hidden in its first half and visible in its second: with 2 times the slice is
    // 0.5, so t = 0.1 hides, 0.3 shows and 0.6 hides again.
    const float slice = 1.0f / float(times_);
    const float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Must come before the base stop, which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(duration_, times_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->to_ = {r, g, b};
    a->autorelease();
    return a;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // Each channel moves on its own, with the fraction cut off: 200 to 100 at t = 0.25 gives 175.
    auto lerp = [t](uint8_t a, uint8_t b) { return uint8_t(float(a) + (float(b) - float(a)) * t); };
    target_->setColor({lerp(from_.r, to_.r), lerp(from_.g, to_.g), lerp(from_.b, to_.b)});
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

}  // namespace eng
