#pragma once
// Turns the host's pointer events (in OUTPUT PIXELS) into touches in design
// coordinates through the director's current show-all mapping, and delivers
// them as sets to the registered layers, in registration order. Also
// delivers the back key to keypad-enabled layers.
#include <cstddef>
#include <vector>

#include "engine/Touch.h"

namespace eng {

class Layer;

class TouchDispatcher {
public:
    static constexpr int kMaxTouches = 10;

    // count touches; ids[i] with point (xs[i], ys[i]) in output pixels,
    // origin top left. Unknown ids in moved/ended are ignored; a began with
    // an id already down is treated as a move.
    void handleTouchesBegin(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesMove(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesEnd(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesCancel(int count, const int* ids, const float* xs, const float* ys);
    // Convenience for one pointer.
    void touchBegan(int id, float x, float y) { handleTouchesBegin(1, &id, &x, &y); }
    void touchMoved(int id, float x, float y) { handleTouchesMove(1, &id, &x, &y); }
    void touchEnded(int id, float x, float y) { handleTouchesEnd(1, &id, &x, &y); }
    void dispatchBackKey();
    void dispatchMenuKey();

    size_t activeTouchCount() const;

    // Layer registration (Layer does this itself).
    void addTouchLayer(Layer* layer);
    void removeTouchLayer(Layer* layer);
    void addKeypadLayer(Layer* layer);
    void removeKeypadLayer(Layer* layer);
    // Forgets every touch and layer (director reset).
    void reset();

private:
    enum class Phase { Began, Moved, Ended };
    void handle(Phase phase, int count, const int* ids, const float* xs, const float* ys);
    void deliver(Phase phase);

    struct Slot {
        bool used = false;
        Touch touch;
    };
    Slot slots_[kMaxTouches];
    TouchSet changed_;
    TouchSet began_;
    std::vector<Layer*> touchLayers_;
    std::vector<Layer*> keypadLayers_;
    std::vector<Layer*> snapshot_;
};

}  // namespace eng
