// Corners and bounds of a rectangle under a transform: the order quads take
// and the box clips and bounding boxes use, with turned and mirrored frames.
#include <gtest/gtest.h>

#include "engine/RectCorners.h"

namespace {

TEST(RectCorners, CornersRunBottomLeftRoundToTopLeftUnderTheTransform) {
    eng::Affine shift;  // identity moved by (5, 7)
    shift.tx = 5;
    shift.ty = 7;
    eng::Vec2 c[4];
    eng::transformRectCorners(shift, {1, 2, 10, 4}, c);
    const eng::Vec2 want[4] = {{6, 9}, {16, 9}, {16, 13}, {6, 13}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(c[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(c[i].y, want[i].y) << i;
    }
}

TEST(RectCorners, BoundsHoldTurnedAndMirroredRectangles) {
    struct Case {
        const char* name;
        eng::Affine t;
        eng::Rect bounds;
    } const cases[] = {
        // A quarter turn: (x, y) -> (-y, x).
        {"quarter turn", {0, 1, -1, 0, 0, 0}, {-4, 0, 4, 10}},
        // Mirrored in x and scaled by 2 in y: the first corner is no longer the minimum.
        {"mirror", {-1, 0, 0, 2, 100, 0}, {90, 0, 10, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Vec2 p[4];
        eng::transformRectCorners(c.t, {0, 0, 10, 4}, p);
        const eng::Rect r = eng::boundsOfCorners(p);
        EXPECT_FLOAT_EQ(r.x, c.bounds.x);
        EXPECT_FLOAT_EQ(r.y, c.bounds.y);
        EXPECT_FLOAT_EQ(r.w, c.bounds.w);
        EXPECT_FLOAT_EQ(r.h, c.bounds.h);
    }
}

}  // namespace
