// Placement helpers of the growth screens (crafting, enchanting, pets,
// skills, talents, tasks): anchors of UI-set frames at the screen centre,
// touch rectangles centred on them and the digit-font numbers.
#pragma once

#include <string>

#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"

namespace growth {

struct Point {
    int x = 0, y = 0;
    bool ok = false;
};

// Anchor k of frame f of UI set `set` (60, the main set, by default) placed at
// the screen centre; ok is false when the set, frame or anchor is missing.
inline Point anchor(Catdisp* c, int frame, int k, int set = 60) {
    Point p;
    if (!c) return p;
    short out[2] = {0, 0};
    p.ok = c->Fin_getFrame(nullptr, c->uiSetById(set), c->nScreenWidth / 2, c->nScreenHeight / 2, frame, k, out) != 0;
    p.x = out[0];
    p.y = out[1];
    return p;
}

// A touch rectangle of w x h centred on a point; a missing anchor lays none.
inline void rect(Catdisp* c, int slot, const Point& p, int w, int h, int code) {
    if (c && p.ok) c->setPointerRect(slot, p.x - w / 2, p.y - h / 2, w, h, code);
}

// The whole frame (piece -1) or one piece of UI set `set` at the screen centre.
inline void piece(Catdisp* c, GTW::Graphics* g, int frame, int pieceIndex, int set = 60, int alpha = 255) {
    if (c && g) c->drawUI(g, c->uiSetById(set), c->nScreenWidth / 2, c->nScreenHeight / 2, frame, pieceIndex, nullptr,
                          alpha, 0);
}

// One piece (or the whole frame) of a UI set drawn at (x, y).
inline void pieceAt(Catdisp* c, GTW::Graphics* g, int x, int y, int frame, int pieceIndex, int set, int alpha = 255,
                    int rotation = 0) {
    if (c && g) c->drawUI(g, c->uiSetById(set), x, y, frame, pieceIndex, nullptr, alpha, rotation);
}

// A number in the digit font (UI set 2), style frame 14, 10 pixels apart.
inline void digits(Catdisp* c, GTW::Graphics* g, int x, int y, int value, int style = 14, int step = 10) {
    if (c && g) c->drawString(g, x, y, std::to_string(value), false, nullptr, style, step, 255);
}

// The red dot: piece (counter / 2) mod 7 of frame 7 of UI set 48.
inline void redDot(Catdisp* c, GTW::Graphics* g, int x, int y, int counter) {
    pieceAt(c, g, x, y, 7, (counter / 2) % 7, 48);
}

// A text at (x, y) in size `size`, colour and anchor; the size is reset after.
inline void text(Catdisp* c, GTW::Graphics* g, const std::string& s, int x, int y, int size, int colour, int anchorBits) {
    if (!c || !g || s.empty()) return;
    g->setGsize(size);
    c->draw5DString(s, x, y, g, colour, 0, anchorBits);
    g->resetGsize();
}

}  // namespace growth
