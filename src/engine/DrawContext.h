#pragma once
// State handed down the tree while it is drawn: the device, the world
// transform of the node being drawn and the inherited opacity and colour.
// During a draw pass (Display::frame, or a RenderTexture begin/end) the
// context in force is reachable through DrawContext::current(), so custom
// draw code can draw lines and outlines at once. Outside a pass the static
// helpers do nothing.
#include <cstdint>

#include "engine/RenderDevice.h"
#include "engine/Types.h"

namespace eng {

class DrawContext {
public:
    explicit DrawContext(RenderDevice* device) : device_(device) {}

    RenderDevice* device() const { return device_; }
    // World transform (node space -> design space, y up) of the node whose
    // draw() runs now.
    const Affine& transform() const { return transform_; }
    void setTransform(const Affine& t) { transform_ = t; }
    // Opacity (0-255) and colour passed on by ancestors that cascade them.
    uint8_t parentOpacity() const { return parentOpacity_; }
    void setParentOpacity(uint8_t o) { parentOpacity_ = o; }
    Color3B parentColor() const { return parentColor_; }
    void setParentColor(Color3B c) { parentColor_ = c; }

    // The context of the draw pass in progress, or null.
    static DrawContext* current();
    // Makes a context current for the pass; answers the one it replaces.
    static DrawContext* makeCurrent(DrawContext* ctx);

    // Immediate drawing in the coordinates of the node being drawn (its
    // world transform applies). No-ops outside a draw pass.
    static void drawLine(Vec2 from, Vec2 to, Color4B color, float width = 1);
    // Outline of the axis-aligned rectangle with corners origin and dest:
    // four lines, top, right, bottom, left.
    static void drawRect(Vec2 origin, Vec2 dest, Color4B color, float width = 1);
    static void drawSolidRect(Vec2 origin, Vec2 dest, Color4B color);
    // Filled circle sector as a fan: from startDeg (counter-clockwise, 0 on
    // +x) over sweepDeg, each segment 360/segments degrees, the last one
    // stopping at the end of the sweep; scaleX/scaleY stretch the radius.
    static void drawSector(Vec2 centre, float radius, float startDeg, float sweepDeg, int segments,
                           Color4B color, float scaleX = 1, float scaleY = 1);

private:
    RenderDevice* device_;
    Affine transform_;
    uint8_t parentOpacity_ = 255;
    Color3B parentColor_;
};

}  // namespace eng
