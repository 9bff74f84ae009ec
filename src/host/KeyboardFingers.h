// The keyboard lends the desktop player a second hand: the direction keys
// hold a finger on the joystick pushed their way, and a few keys hold a
// finger on a battle button. They are ordinary touches of their own ids,
// through the same path as the mouse and the touch screen.
#pragma once

#include "engine/Types.h"
#include "host/HudPoints.h"

namespace host {

class Session;

enum class FingerKey { Up, Down, Left, Right, Attack, SkillA, SkillB, SkillC, Ultimate, Burst, Potion };

class KeyboardFingers {
public:
    // Touch ids of the keyboard's fingers, clear of the mouse (0), the
    // touch screen (1-9) and the input scripts (0-9).
    static constexpr int kJoystickFinger = 20;
    static constexpr int kButtonFingerFirst = 21;
    // How far the joystick finger is pushed from the centre, design units.
    static constexpr float kPush = 90.0f;

    explicit KeyboardFingers(Session& session) : session_(session) {}

    void keyDown(FingerKey key);
    void keyUp(FingerKey key);
    // Lifts every finger (the window lost focus).
    void releaseAll();

private:
    void steer();
    Session& session_;
    bool held_[4] = {};                 // up, down, left, right
    bool joystickDown_ = false;
    eng::Vec2 joystickAt_{};
    bool buttonDown_[7] = {};
    eng::Vec2 buttonAt_[7] = {};
};

}  // namespace host
