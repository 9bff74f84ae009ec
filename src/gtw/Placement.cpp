/*
 * Turns the game's drawing coordinates, transform codes and colour numbers into engine values by
 * pure calculation, with no shared state. imageTopLeft flips y, swaps the size for quarter turns,
 * shifts by transform and last by anchor; each step works on the values left by the one before.
 */
#include "gtw/Placement.h"

#include <cmath>

#include "gtw/Graphics.h"

namespace GTW {

bool transformSwapsSize(int transform) {
    return transform == TRANS_ROT90 || transform == TRANS_ROT270 || transform == TRANS_MIRROR_ROT90 ||
           transform == TRANS_MIRROR_ROT270;
}

bool transformMirrorsX(int transform) {
    return transform == TRANS_MIRROR || transform == TRANS_MIRROR_ROT90 || transform == TRANS_MIRROR_ROT270;
}

bool transformMirrorsY(int transform) { return transform == TRANS_FLIP_Y; }

eng::Vec2 imageTopLeft(int x, int y, float logicalHeight, int w, int h, int transform, int anchor, float scaleX,
                       float scaleY) {
    // With a height of 480, y = 100 gives Y = 380. From here on, adding to Y moves up.
    int Y = static_cast<int>(logicalHeight - static_cast<float>(y));
    // The swap has to come first, because the shifts and anchors below need the size as drawn: a
    // 40 x 20 image turned by 90 degrees counts as 20 x 40.
    if (transformSwapsSize(transform)) {
        int t = w;
        w = h;
        h = t;
    }
    // Shifts by the swapped size: for that image TRANS_ROT90 adds 20 to x, and TRANS_ROT270 takes
    // 40 from Y.
    switch (transform) {
        case TRANS_ROT90:
        case TRANS_MIRROR_ROT90:
            x += w;
            break;
        case TRANS_ROT180:
            x += w;
            Y -= h;
            break;
        case TRANS_ROT270:
        case TRANS_MIRROR_ROT270:
            Y -= h;
            break;
        default:
            break;
    }
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(Y);
    switch (anchor) {
        case ANCHOR_TOP | ANCHOR_LEFT:
            // At scale 1 both terms vanish. With w = 40 and scaleX = 1.5 the extra 20 is split
            // evenly, so x moves left by 10.
            return {fx - (scaleX - 1.0f) * static_cast<float>(w) / 2.0f,
                    fy + (scaleY - 1.0f) * static_cast<float>(h) / 2.0f};
        case ANCHOR_TOP | ANCHOR_HCENTER:
            // Halves are whole-number divisions, so a width of 25 shifts by 12.
            return {static_cast<float>(x - w / 2), fy};
        case ANCHOR_BOTTOM | ANCHOR_HCENTER:
            return {static_cast<float>(x - w / 2), static_cast<float>(Y + h)};
        case ANCHOR_BOTTOM | ANCHOR_LEFT:
            return {fx, static_cast<float>(Y + h)};
        case ANCHOR_TOP | ANCHOR_RIGHT:
            return {static_cast<float>(x - w), fy};
        case ANCHOR_BOTTOM | ANCHOR_RIGHT:
            return {static_cast<float>(x - w), static_cast<float>(Y + h)};
        case ANCHOR_RIGHT | ANCHOR_VCENTER:
            return {static_cast<float>(x - w), static_cast<float>(Y + h / 2)};
        case ANCHOR_HCENTER | ANCHOR_VCENTER:
            return {static_cast<float>(x - w / 2), static_cast<float>(Y + h / 2)};
        case ANCHOR_LEFT | ANCHOR_VCENTER:
            return {fx, static_cast<float>(Y + h / 2)};
        default:
            return {fx, fy};
    }
}

eng::Vec2 textAnchorPoint(int anchor) {
    switch (anchor) {
        case ANCHOR_TOP | ANCHOR_LEFT:
            return {0.0f, 1.0f};
        case ANCHOR_BOTTOM | ANCHOR_LEFT:
            return {0.0f, 0.0f};
        case ANCHOR_TOP | ANCHOR_RIGHT:
            return {1.0f, 1.0f};
        case ANCHOR_TOP | ANCHOR_HCENTER:
            return {0.5f, 1.0f};
        case ANCHOR_BOTTOM | ANCHOR_HCENTER:
            return {0.5f, 0.0f};
        case ANCHOR_LEFT | ANCHOR_VCENTER:
            return {0.0f, 0.5f};
        case ANCHOR_RIGHT | ANCHOR_VCENTER:
            return {1.0f, 0.5f};
        case ANCHOR_HCENTER | ANCHOR_VCENTER:
            return {0.5f, 0.5f};
        default:
            return {1.0f, 0.0f};
    }
}

uint8_t opacityByte(int opacity) { return static_cast<uint8_t>(static_cast<unsigned>(opacity) & 0xFFu); }

uint8_t opacityByte(float opacity) {
    if (!std::isfinite(opacity)) return 0;
    // Truncate like an int conversion; the wide type keeps huge values defined.
    double t = std::trunc(static_cast<double>(opacity));
    // fmod keeps the sign, so negatives need the added 256 to match the int version: 300.7 gives
    // 44 and -1.5 gives 255.
    t = std::fmod(t, 256.0);
    if (t < 0) t += 256.0;
    return static_cast<uint8_t>(static_cast<int>(t));
}

eng::Color3B colourFromInt(int colour) {
    // 0x336699 gives 51, 102, 153; bits above the low 24 are ignored.
    const unsigned c = static_cast<unsigned>(colour);
    return {static_cast<uint8_t>((c >> 16) & 0xFFu), static_cast<uint8_t>((c >> 8) & 0xFFu),
            static_cast<uint8_t>(c & 0xFFu)};
}

}  // namespace GTW
