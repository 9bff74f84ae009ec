#pragma once
// Actions that move a node: MoveTo/By, JumpTo/By, cubic BezierTo/By,
// CircleMove and Shake.
#include "engine/Action.h"
#include "engine/Types.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

protected:
    Vec2 delta_, start_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;

private:
    Vec2 end_;
};

// Hops: y offset = height * 4 * f * (1 - f) per jump (f = the jump's own
// progress), on top of a straight move by delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;

protected:
    Vec2 delta_, start_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;

private:
    Vec2 end_;
};

struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

// Cubic Bezier from the start position: B(t) = (1-t)^3 P0 + 3(1-t)^2 t C1 +
// 3(1-t) t^2 C2 + t^3 E. BezierBy takes C1, C2 and E relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;

protected:
    BezierConfig config_;
    Vec2 start_;
};

// Absolute control points and end.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;

private:
    BezierConfig absolute_;
};

// Circles about a centre: every step puts the node at
//   centre + radius * (sin a, cos a),
// a starting at one angle step and growing by one step per frame; the step is
// 2*pi * (director animation interval) / duration, negative for a positive
// radius (a negative radius turns the other way). One turn therefore takes
// the duration at the nominal frame rate. Done after the duration.
class CircleMove : public ActionInterval {
public:
    static CircleMove* create(float duration, Vec2 centre, float radius);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    CircleMove* clone() const override;

private:
    Vec2 centre_;
    float radius_ = 0;
    float angle_ = 0;
    float angleStep_ = 0;
};

// Jitters the position by up to +-range on both axes each frame (the
// engine's own generator), back on the original position at the end.
class Shake : public ActionInterval {
public:
    static Shake* create(float duration, float range);
    static Shake* create(float duration, float rangeX, float rangeY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Shake* clone() const override;

private:
    float rangeX_ = 0, rangeY_ = 0;
    Vec2 origin_;
};

}  // namespace eng
