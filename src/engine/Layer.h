#pragma once
// A full-window node that can receive touches (as sets) and the back key.
// Enabling input registers the layer with the touch dispatcher while it is
// in the running scene (on enter; unregistered on exit).
#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    ~Layer() override;
    bool init() override;  // content size = design size, ignores its anchor

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Back key (and the menu key, which the host never sends).
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Each event hands over every touch that changed in it. A cancelled
    // touch arrives as ended.
    virtual void onTouchesBegan(const TouchSet& touches) {}
    virtual void onTouchesMoved(const TouchSet& touches) {}
    virtual void onTouchesEnded(const TouchSet& touches) {}
    virtual void onKeyBackClicked() {}
    virtual void onKeyMenuClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void updateRegistration();
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool registeredTouch_ = false;
    bool registeredKeypad_ = false;
};

}  // namespace eng
