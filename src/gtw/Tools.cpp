/*
 * Stateless conversions: a swap of a colour's outer bytes and a table from anchor codes to
 * fractions.
 */
#include "gtw/Tools.h"

namespace GTW {
namespace Tools {

int getColorFromeInt(int colour) {
    // Unsigned, so the shifts drag in no sign bits; 0x123456 becomes 0x563412 and bits above 24
    // are dropped.
    const unsigned c = static_cast<unsigned>(colour);
    return static_cast<int>(((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu));
}

eng::Vec2 getMyAnchorPoint(int anchor) {
    switch (anchor) {
        case 0x11: return {0.0f, 1.0f};
        case 0x110: return {0.0f, 0.0f};
        case 0x1001: return {1.0f, 1.0f};
        case 0x10001: return {0.5f, 1.0f};
        case 0x10100: return {0.5f, 0.0f};
        case 0x100010: return {0.0f, 0.5f};
        case 0x101000: return {1.0f, 0.5f};
        case 0x110000: return {0.5f, 0.5f};
        // Any unlisted code lands on the bottom-right corner.
        default: return {1.0f, 0.0f};
    }
}

}  // namespace Tools
}  // namespace GTW
