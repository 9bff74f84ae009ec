/*
 * Keeps a layer's place in the touch dispatcher in step with two conditions: the input is enabled
 * and the node is running. Enabling, entering and leaving all end in updateRegistration, which
 * compares the wanted state with the registered flags and calls the dispatcher only where they
 * differ.
 */
#include "engine/Layer.h"

#include "engine/Display.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() { return createNode<Layer>(); }

Layer::Layer() = default;

Layer::~Layer() {
    // Covers a layer destroyed while still registered, which would leave the dispatcher with a
    // dangling pointer.
    TouchDispatcher* d = Display::getInstance()->getTouchDispatcher();
    if (registeredTouch_) d->removeTouchLayer(this);
    if (registeredKeypad_) d->removeKeypadLayer(this);
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Display::getInstance()->designResolution());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    updateRegistration();
}

void Layer::updateRegistration() {
    TouchDispatcher* d = Display::getInstance()->getTouchDispatcher();
    const bool wantTouch = touchEnabled_ && isRunning();
    const bool wantKeys = keypadEnabled_ && isRunning();
    if (wantTouch != registeredTouch_) {
        if (wantTouch)
            d->addTouchLayer(this);
        else
            d->removeTouchLayer(this);
        registeredTouch_ = wantTouch;
    }
    if (wantKeys != registeredKeypad_) {
        if (wantKeys)
            d->addKeypadLayer(this);
        else
            d->removeKeypadLayer(this);
        registeredKeypad_ = wantKeys;
    }
}

void Layer::onEnter() {
    // Must come first: it sets the running state that updateRegistration reads.
    Node::onEnter();
    updateRegistration();
}

void Layer::onExit() {
    // Clears the running state, so both inputs are unregistered below while their enabled flags
    // survive for the next enter.
    Node::onExit();
    updateRegistration();
}

}  // namespace eng
