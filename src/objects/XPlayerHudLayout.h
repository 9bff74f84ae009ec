// Touch rectangles and anchor points of the HUD, laid out from the anchors
// of UI animation frames placed at fixed points of the screen.
#pragma once

class Catdisp;
namespace GTW {
class Vector;
}

class HudLayout {
public:
    explicit HudLayout(Catdisp* canvas) : canvas_(canvas) {}

    // Anchor k of frame f of a set placed at (px, py); false when the frame has none.
    bool anchor(GTW::Vector* set, int frame, int px, int py, int k, short out[2]) const;
    // A w x h rectangle centred on the anchor, with a command code.
    void centred(int slot, GTW::Vector* set, int frame, int px, int py, int k, int w, int h, int code) const;
    // A w x h rectangle whose corner lies at the anchor moved by (dx, dy).
    void cornered(int slot, GTW::Vector* set, int frame, int px, int py, int k, int w, int h, int dx, int dy,
                  int code) const;

private:
    Catdisp* canvas_;
};
