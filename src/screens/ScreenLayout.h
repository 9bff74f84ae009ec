// Layout helpers of the screens: anchor points of frames of a screen set
// placed at the screen centre, touch rectangles centred on them, and the
// numbers and pieces drawn there.
#pragma once

#include <string>

#include "canvas/Catdisp.h"

namespace GTW {
class Graphics;
class Vector;
}

struct ScreenPoint {
    int x = 0, y = 0;
    bool ok = false;
};

namespace layout {

constexpr int kBrown = 0x5F321D;   // the screens' text colour
constexpr int kGreen = 0x6EC941;   // active set texts and bonuses

// Anchor k of frame f of the set (the main set by default) placed at the screen centre.
ScreenPoint anchor(int frame, int k, GTW::Vector* set = nullptr);
// A w x h touch rectangle centred on the anchor; nothing when the anchor is missing.
void rectAt(int slot, const ScreenPoint& p, int w, int h, int code);
// One piece (or all, -1) of frame f of the set at the screen centre, or at a point.
void piece(GTW::Graphics* g, int frame, int p, int alpha = 255, GTW::Vector* set = nullptr);
void pieceAt(GTW::Graphics* g, GTW::Vector* set, int x, int y, int frame, int p, int alpha = 255);
// Digits of the digit-font set: frame `style`, `step` pixels apart.
void digits(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step);
void number(GTW::Graphics* g, int x, int y, int value, int style, int step);
// The game's frame counter.
int frameCounter();

}  // namespace layout
