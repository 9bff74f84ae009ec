/*
 * Maps a rectangle's corners through a transform and boxes four points.
 */
#include "engine/RectCorners.h"

#include <algorithm>

namespace eng {

void transformRectCorners(const Affine& t, const Rect& r, Vec2 out[4]) {
    out[0] = t.apply({r.x, r.y});
    out[1] = t.apply({r.x + r.w, r.y});
    out[2] = t.apply({r.x + r.w, r.y + r.h});
    out[3] = t.apply({r.x, r.y + r.h});
}

Rect boundsOfCorners(const Vec2 corners[4]) {
    // Starting from a real corner, not zero, keeps boxes away from the origin tight: (0,0), (0,1),
    // (-1,1), (-1,0) give {-1, 0, 1, 1}.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
