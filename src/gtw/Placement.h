#pragma once
// Placement rules of the drawing interface, kept apart from the node work so
// that they read (and test) as the tables they are.
#include <cstdint>

#include "engine/Types.h"

namespace GTW {

// Engine position of the top-left corner of a sprite of w x h drawn at the
// game's (x, y), with the engine y of the top edge taken as Y = H - y.
// Only top-left anchoring uses the scale, so a scaled piece grows about its centre.
eng::Vec2 imageTopLeft(int x, int y, float logicalHeight, int w, int h, int transform, int anchor, float scaleX,
                       float scaleY);

// Anchor point of a text label for an anchor code (any other code: bottom right).
eng::Vec2 textAnchorPoint(int anchor);

// Horizontal and vertical mirroring of a transform code.
bool transformMirrorsX(int transform);
bool transformMirrorsY(int transform);
// Transforms that turn by 90 or 270 degrees and so exchange width and height.
bool transformSwapsSize(int transform);

// Only the low 8 bits of an opacity count: 256 is transparent.
uint8_t opacityByte(float opacity);
uint8_t opacityByte(int opacity);

// 0xRRGGBB to the engine's colour.
eng::Color3B colourFromInt(int colour);

}  // namespace GTW
