#pragma once
// Small colour and anchor conversions.
#include "engine/Types.h"

namespace GTW {
namespace Tools {

// 0xRRGGBB -> 0xBBGGRR: the byte order in which the engine takes a 3-byte colour.
int getColorFromeInt(int colour);

// The engine anchor point (fractions from the bottom-left corner) of an anchor code.
eng::Vec2 getMyAnchorPoint(int anchor);

}  // namespace Tools
}  // namespace GTW
