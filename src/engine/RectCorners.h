#pragma once
// A rectangle carried through a transform: its four corners, and the
// axis-aligned box that holds them.
#include "engine/Types.h"

namespace eng {

// Corners of r under t in the order quads take them: bottom-left,
// bottom-right, top-right, top-left.
void transformRectCorners(const Affine& t, const Rect& r, Vec2 out[4]);

// The smallest axis-aligned rectangle holding the four points.
Rect boundsOfCorners(const Vec2 corners[4]);

}  // namespace eng
