#pragma once
// Opacity, visibility and colour actions.
#include <cstdint>

#include "engine/Action.h"
#include "engine/Types.h"

namespace eng {

// From the opacity at the start to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    float from_ = 255;
    float to_ = 255;
};

// To 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

// To 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

// Toggles visibility `times` times over the duration; restores the
// visibility at the start when it ends or is stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;

private:
    int times_ = 1;
    bool originalVisible_ = true;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B to_, from_;
};

}  // namespace eng
