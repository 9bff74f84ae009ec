#pragma once
// Base classes of timed actions. An action runs on one node (its target);
// the action manager steps it every frame with dt x time scale.
//
// Interval actions: elapsed += dt on each step and update(t) is called with
// t = min(1, elapsed / duration) (duration 0 gives t = 1 on the first step);
// the action is done at t = 1. So after running for half its duration an
// action is at t = 0.5 exactly, and at the end it sits exactly on its end
// value. Composite actions (Sequence, Spawn, Repeat) drive their children
// through update(t) and carry left-over time over.
#include <functional>

#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // t in 0..1; what the action looks like at that point.
    virtual void update(float t) {}
    virtual bool isDone() const = 0;
    // A fresh copy that can run on another node.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// An action that spreads over its duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    void initWithDuration(float d) { duration_ = d < 0 ? 0 : d; }
    float elapsed_ = 0;
    bool done_ = false;
};

// An action that happens at once (duration 0): update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

}  // namespace eng
