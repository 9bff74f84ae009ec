#pragma once
// Actions made of actions: Sequence, Spawn, Repeat, Loop, and the
// DelayTime pause. Children are retained; a composite can be cloned.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"

namespace eng {

// One after the other. Instant children (call-backs) fire once the time of
// their slot has been reached, also when a frame jumps past several slots.
class Sequence : public ActionInterval {
public:
    template <class... A>
    static Sequence* create(A*... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    // Null entries are skipped (logged).
    static Sequence* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<float> ends_;  // end time of each child
    size_t current_ = 0;       // first child not finished
    bool currentStarted_ = false;
};

// All at once; lasts as long as the longest child.
class Spawn : public ActionInterval {
public:
    template <class... A>
    static Spawn* create(A*... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// The inner action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// The inner action again and again until stopped; left-over time of a
// finished round carries into the next.
class Loop : public Action {
public:
    static Loop* create(ActionInterval* action);
    ~Loop() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    Loop* clone() const override;

private:
    ActionInterval* inner_ = nullptr;
};

// Does nothing for a while.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
};

}  // namespace eng
