/*
 * Turns key presses into touches on the session. The four direction keys together steer one
 * joystick finger, and each button key has a finger of its own. The last position of each finger
 * is kept, so it can be lifted even when the game no longer supplies a point.
 */
#include "host/KeyboardFingers.h"

#include <cmath>

#include "host/Session.h"

namespace host {

void KeyboardFingers::steer() {
    // Opposite keys cancel out, so holding left and right alone lifts the finger.
    const float dx = (held_[3] ? 1.0f : 0.0f) - (held_[2] ? 1.0f : 0.0f);
    const float dy = (held_[1] ? 1.0f : 0.0f) - (held_[0] ? 1.0f : 0.0f);
    eng::Vec2 centre;
    if (dx == 0.0f && dy == 0.0f) {
        if (joystickDown_) session_.release(kJoystickFinger, joystickAt_.x, joystickAt_.y);
        joystickDown_ = false;
        return;
    }
    if (!joystickCentre(centre)) return;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Dividing by the length keeps the push at 90 in every direction: right and down together give
    // about 63.6 on each axis.
    const eng::Vec2 at = session_.designToOutput({centre.x + kPush * dx / len, centre.y + kPush * dy / len});
    if (!joystickDown_) {
        // The finger lands on the centre and is pushed, as a thumb would.
        const eng::Vec2 c = session_.designToOutput(centre);
        session_.press(kJoystickFinger, c.x, c.y);
        joystickDown_ = true;
    }
    session_.drag(kJoystickFinger, at.x, at.y);
    joystickAt_ = at;
}

void KeyboardFingers::keyDown(FingerKey key) {
    const int k = static_cast<int>(key);
    if (k < 4) {
        held_[k] = true;
        steer();
        return;
    }
    const int b = k - 4;
    // Ignores repeated key-down events while the finger is already on the button.
    if (buttonDown_[b]) return;
    eng::Vec2 design;
    if (!hudButtonPoint(static_cast<HudButton>(b), design)) return;
    buttonAt_[b] = session_.designToOutput(design);
    session_.press(kButtonFingerFirst + b, buttonAt_[b].x, buttonAt_[b].y);
    buttonDown_[b] = true;
}

void KeyboardFingers::keyUp(FingerKey key) {
    const int k = static_cast<int>(key);
    if (k < 4) {
        held_[k] = false;
        steer();
        return;
    }
    const int b = k - 4;
    if (!buttonDown_[b]) return;
    session_.release(kButtonFingerFirst + b, buttonAt_[b].x, buttonAt_[b].y);
    buttonDown_[b] = false;
}

void KeyboardFingers::releaseAll() {
    for (bool& h : held_) h = false;
    // All four flags are cleared first, so this one call lifts the joystick finger instead of
    // steering it through the remaining directions.
    steer();
    for (int b = 0; b < 7; ++b) keyUp(static_cast<FingerKey>(b + 4));
}

}  // namespace host
