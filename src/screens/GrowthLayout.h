// Placement helpers of the growth screens (crafting, enchanting, pets,
// skills, talents, tasks): the shared screen layout addressed by UI-set id,
// plus the red dot and sized texts these screens draw everywhere.
#pragma once

#include <string>

#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "screens/ScreenLayout.h"

namespace growth {

using Point = ScreenPoint;

inline GTW::Vector* setOf(Catdisp* c, int set) { return c ? c->uiSetById(set) : nullptr; }

// Anchor k of frame f of UI set `set` (60, the main set, by default) at the screen centre.
inline Point anchor(Catdisp* c, int frame, int k, int set = 60) { return layout::anchor(frame, k, setOf(c, set)); }

// A touch rectangle of w x h centred on a point; a missing anchor lays none.
inline void rect(Catdisp*, int slot, const Point& p, int w, int h, int code) { layout::rectAt(slot, p, w, h, code); }

// The whole frame (piece -1) or one piece of UI set `set` at the screen centre.
inline void piece(Catdisp* c, GTW::Graphics* g, int frame, int pieceIndex, int set = 60, int alpha = 255) {
    if (c && g) layout::piece(g, frame, pieceIndex, alpha, setOf(c, set));
}

// One piece (or the whole frame) of a UI set drawn at (x, y), optionally turned.
inline void pieceAt(Catdisp* c, GTW::Graphics* g, int x, int y, int frame, int pieceIndex, int set, int alpha = 255,
                    int rotation = 0) {
    if (c && g) c->drawUI(g, setOf(c, set), x, y, frame, pieceIndex, nullptr, alpha, rotation);
}

// A number in the digit font (UI set 2), style frame 14, 10 pixels apart by default.
inline void digits(Catdisp* c, GTW::Graphics* g, int x, int y, int value, int style = 14, int step = 10) {
    if (c && g) layout::number(g, x, y, value, style, step);
}

// The red dot: piece (counter / 2) mod 7 of frame 7 of UI set 48.
inline void redDot(Catdisp* c, GTW::Graphics* g, int x, int y, int counter) {
    pieceAt(c, g, x, y, 7, (counter / 2) % 7, 48);
}

// A text at (x, y) in size `size`, colour and anchor; the size is reset after.
inline void text(Catdisp* c, GTW::Graphics* g, const std::string& s, int x, int y, int size, int colour,
                 int anchorBits) {
    if (!c || !g || s.empty()) return;
    g->setGsize(size);
    c->draw5DString(s, x, y, g, colour, 0, anchorBits);
    g->resetGsize();
}

// The held / needed count of a material: the held count digit by digit in
// frame 17 of UI set 2 when enough is held, frame 18 otherwise; the slash 12
// pixels after the last digit and the need 12 pixels further.
struct HeldCount {
    int frame = 18;
    int digitCount = 1;
    int digit[2] = {0, 0};
    int digitDx[2] = {20, 0};
    int slashDx = 32;
    int needDx = 44;
};

inline HeldCount heldCount(int held, int need) {
    HeldCount h;
    h.frame = held >= need ? 17 : 18;
    if (held >= 10) {
        h.digitCount = 2;
        h.digit[0] = (held / 10) % 10;
        h.digit[1] = held % 10;
        h.digitDx[1] = 32;
    } else {
        h.digit[0] = held > 0 ? held : 0;
    }
    h.slashDx = h.digitDx[h.digitCount - 1] + 12;
    h.needDx = h.slashDx + 12;
    return h;
}

inline void drawHeldCount(Catdisp* c, GTW::Graphics* g, int x, int y, int held, int need) {
    const HeldCount h = heldCount(held, need);
    for (int i = 0; i < h.digitCount; ++i) pieceAt(c, g, x + h.digitDx[i], y - 7, h.frame, h.digit[i], 2);
    pieceAt(c, g, x + h.slashDx, y - 8, 14, 11, 2);
    digits(c, g, x + h.needDx, y - 8, need);
}

}  // namespace growth
