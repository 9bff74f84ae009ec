/*
 * Registers touch rectangles at animation-frame anchors: both rectangle methods ask anchor for a
 * point and register nothing when it fails.
 */
#include "objects/XPlayerHudLayout.h"

#include "canvas/Catdisp.h"

bool HudLayout::anchor(GTW::Vector* set, int frame, int px, int py, int k, short out[2]) const {
    return canvas_ && set && canvas_->Fin_getFrame(nullptr, set, px, py, frame, k, out) != 0;
}

void HudLayout::centred(int slot, GTW::Vector* set, int frame, int px, int py, int k, int w, int h,
                        int code) const {
    short p[2] = {0, 0};
    // Half of w and h is taken off: anchor (100, 60) with an 80 x 40 rectangle starts at (60, 40).
    if (anchor(set, frame, px, py, k, p)) canvas_->setPointerRect(slot, p[0] - w / 2, p[1] - h / 2, w, h, code);
}

void HudLayout::cornered(int slot, GTW::Vector* set, int frame, int px, int py, int k, int w, int h, int dx, int dy,
                         int code) const {
    short p[2] = {0, 0};
    if (anchor(set, frame, px, py, k, p)) canvas_->setPointerRect(slot, p[0] + dx, p[1] + dy, w, h, code);
}
