/*
 * Places frames of a UI set at the screen centre and turns their anchors into points shared by
 * drawing and touch rectangles. A null set falls back to vecUI60. Without disp, anchors come back
 * not ok, drawing does nothing and the frame counter reads 0.
 */
#include "screens/ScreenLayout.h"

#include <cstdio>

#include "world/Games.h"

namespace layout {

namespace {
GTW::Vector* mainSet(GTW::Vector* set) { return set ? set : (disp ? disp->vecUI60 : nullptr); }
}  // namespace

ScreenPoint anchor(int frame, int k, GTW::Vector* set) {
    ScreenPoint p;
    if (!disp) return p;
    short out[2] = {0, 0};
    p.ok = disp->Fin_getFrame(nullptr, mainSet(set), disp->nScreenWidth / 2, disp->nScreenHeight / 2, frame, k,
                              out) != 0;
    // The coordinates are copied even when the look-up fails, so callers have to test ok before
    // drawing at them.
    p.x = out[0];
    p.y = out[1];
    return p;
}

void rectAt(int slot, const ScreenPoint& p, int w, int h, int code) {
    // Halving gives the top left corner: 130 x 50 at (400, 240) starts at (335, 215).
    if (disp && p.ok) disp->setPointerRect(slot, p.x - w / 2, p.y - h / 2, w, h, code);
}

void piece(GTW::Graphics* g, int frame, int p, int alpha, GTW::Vector* set) {
    if (disp) disp->drawUI(g, mainSet(set), disp->nScreenWidth / 2, disp->nScreenHeight / 2, frame, p, nullptr, alpha, 0);
}

void pieceAt(GTW::Graphics* g, GTW::Vector* set, int x, int y, int frame, int p, int alpha) {
    if (disp) disp->drawUI(g, mainSet(set), x, y, frame, p, nullptr, alpha, 0);
}

void digits(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step) {
    if (disp) disp->drawString(g, x, y, text, false, nullptr, style, step, 255);
}

void number(GTW::Graphics* g, int x, int y, int value, int style, int step) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    digits(g, x, y, text, style, step);
}

int frameCounter() { return disp && disp->games ? disp->games->statusRecord.words[0] : 0; }

}  // namespace layout
