#pragma once
// Plain value types shared by the engine and its back end.
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
};

struct Size {
    float width = 0, height = 0;
};

// Axis-aligned rectangle: origin (x, y) and extent (w, h).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// How a drawn colour combines with what is already there.
enum class BlendMode : uint8_t {
    Normal,    // source alpha, one minus source alpha
    Additive,  // one, one
    None,      // copy
    Multiply,  // modulate
};

// Storage format requested for a texture; the back end quantises accordingly.
enum class PixelFormat : uint8_t {
    RGBA8888,
    RGB888,
    RGBA4444,
};

// 2D affine transform in engine space (y up):
//   x' = a*x + c*y + tx,  y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * other: apply other first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

}  // namespace eng
