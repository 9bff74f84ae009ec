#pragma once
// Instant actions: call-backs, removal of the target, showing and hiding.
#include <functional>

#include "engine/Action.h"
#include "engine/Types.h"

namespace eng {

class Callback : public ActionInstant {
public:
    static Callback* create(std::function<void()> fn);
    void update(float t) override;
    Callback* clone() const override;

private:
    std::function<void()> fn_;
};

// Call-back that receives the target node.
class NodeCallback : public ActionInstant {
public:
    static NodeCallback* create(std::function<void(Node*)> fn);
    void update(float t) override;
    NodeCallback* clone() const override;

private:
    std::function<void(Node*)> fn_;
};

// Removes the target from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup_ = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 position_;
};

}  // namespace eng
