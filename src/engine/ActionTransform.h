/*
 * Declares timed actions that change a node's scale or rotation, either to a fixed goal or
 * relative to the value found when the action starts.
 */
#pragma once
// Scale and rotation actions.
#include "engine/Action.h"

namespace eng {

// Moves both scale axes in a straight line from their values at the start to the goal.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    // Goal scale in ScaleTo, but the multiplying factors in ScaleBy.
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
    // Set at the start; ScaleBy fills these differently and so needs no update() of its own.
    float deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
};

// Turns the shorter way to the angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float end_ = 0, start_ = 0, delta_ = 0;
};

// Turns by the signed amount as given, without seeking the shorter way: 720 makes two full turns.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float delta_ = 0, start_ = 0;
};

}  // namespace eng
