/*
 * Draws lines, rectangles and sectors given in a node's own coordinates. The static helpers read
 * one file-wide current context, map points through its transform and hand the commands to its
 * device at once. makeCurrent returns the context it replaces, so a nested pass can put that one
 * back when it ends.
 */
#include "engine/DrawContext.h"

#include <cmath>

namespace eng {

namespace {
DrawContext* g_current = nullptr;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

DrawContext* DrawContext::current() { return g_current; }

DrawContext* DrawContext::makeCurrent(DrawContext* ctx) {
    DrawContext* prev = g_current;
    g_current = ctx;
    return prev;
}

void DrawContext::drawLine(Vec2 from, Vec2 to, Color4B color, float width) {
    DrawContext* c = g_current;
    if (!c || !c->device_) return;
    LineCmd cmd;
    cmd.from = c->transform_.apply(from);
    cmd.to = c->transform_.apply(to);
    // Only the end points go through the transform; the width is handed on unscaled.
    cmd.color = color;
    cmd.width = width;
    c->device_->drawLine(cmd);
}

void DrawContext::drawRect(Vec2 origin, Vec2 dest, Color4B color, float width) {
    drawLine({origin.x, origin.y}, {dest.x, origin.y}, color, width);
    drawLine({dest.x, origin.y}, {dest.x, dest.y}, color, width);
    drawLine({dest.x, dest.y}, {origin.x, dest.y}, color, width);
    drawLine({origin.x, dest.y}, {origin.x, origin.y}, color, width);
}

void DrawContext::drawSolidRect(Vec2 origin, Vec2 dest, Color4B color) {
    DrawContext* c = g_current;
    if (!c || !c->device_) return;
    FillCmd cmd;
    const Affine& t = c->transform_;
    cmd.corners[0] = t.apply({origin.x, origin.y});
    cmd.corners[1] = t.apply({dest.x, origin.y});
    cmd.corners[2] = t.apply({dest.x, dest.y});
    cmd.corners[3] = t.apply({origin.x, dest.y});
    cmd.color = color;
    c->device_->drawFill(cmd);
}

void DrawContext::drawSector(Vec2 centre, float radius, float startDeg, float sweepDeg, int segments, Color4B color,
                             float scaleX, float scaleY) {
    DrawContext* c = g_current;
    if (!c || !c->device_ || segments <= 0 || sweepDeg == 0) return;
    // The step takes the sign of the sweep: 36 segments and a sweep of -90 give steps of -10
    // degrees and nine triangles.
    const float step = 360.0f / float(segments) * (sweepDeg < 0 ? -1.0f : 1.0f);
    const float end = startDeg + sweepDeg;
    const Affine& t = c->transform_;
    // The stretch is applied before the transform, so it follows the node's own axes even when the
    // node is rotated.
    auto point = [&](float deg) {
        const float r = deg * kDegToRad;
        return t.apply({centre.x + radius * scaleX * std::cos(r), centre.y + radius * scaleY * std::sin(r)});
    };
    const Vec2 mid = t.apply(centre);
    float a = startDeg;
    // A fan of triangles (FillCmd quads with the last two corners equal).
    for (int i = 0; i < 100000; ++i) {
        float b = a + step;
        // Clamping assigns end itself, so the equality test below is met exactly. With steps of 10
        // and a sweep of 25 from 0, the triangles end at 10, 20 and 25.
        if ((step > 0 && b > end) || (step < 0 && b < end)) b = end;
        FillCmd cmd;
        cmd.corners[0] = mid;
        cmd.corners[1] = point(a);
        cmd.corners[2] = point(b);
        cmd.corners[3] = cmd.corners[2];
        cmd.color = color;
        c->device_->drawFill(cmd);
        a = b;
        if (a == end) break;
    }
}

}  // namespace eng
