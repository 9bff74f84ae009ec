#pragma once
// The immediate-mode drawing interface of the game. Every image, text or
// filled-rectangle call adds one new node to drawTarget, so within a layer the
// drawing order is the call order; the per-frame layers are emptied at the
// start of every paint pass. Lines and outlines are drawn at once and show
// only when called inside the paint pass.
//
// Coordinates are logical pixels, origin top left, y down. Images and texts
// turn y into the engine's upward y with the current logical height;
// rectangles and lines with screenHeight, the height recorded at creation.
#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "engine/Types.h"

namespace GTW {

class Image;

enum : int {
    ANCHOR_TOP = 0x1,
    ANCHOR_LEFT = 0x10,
    ANCHOR_BOTTOM = 0x100,
    ANCHOR_RIGHT = 0x1000,
    ANCHOR_HCENTER = 0x10000,
    ANCHOR_VCENTER = 0x100000,
};

enum : int {
    TRANS_NONE = 0,
    TRANS_ROT90 = 256,
    TRANS_ROT180 = 512,
    TRANS_ROT270 = 768,
    TRANS_MIRROR = 1024,
    TRANS_MIRROR_ROT90 = 1280,
    TRANS_FLIP_Y = 1536,
    TRANS_MIRROR_ROT270 = 1792,
};

// Itself a text label: its own font ("Helvetica" 26) is the measuring font.
class Graphics : public eng::Label {
public:
    static constexpr int kDefaultTextSize = 26;

    // The one instance, made on first use (after the design resolution is set).
    static Graphics* getInstanceGraphics();
    // Deletes the instance (the engine layer's destructor).
    static void destroyInstance();

    // A sprite of the whole picture, transform 0, scale 1.
    void drawImage(Image* image, int x, int y, int anchor, float opacity);
    // A sprite of the picture's rectangle (sx, sy, w, h).
    void drawImageEx1(Image* image, int x, int y, int sx, int sy, int w, int h, int anchor, uint8_t opacity);
    // A frame piece: cut (sx, sy, w, h) when rotation is 0, else (sx, sy, sw, sh);
    // turned by rotation degrees about its centre, mirrored by negative scales.
    void drawRegion(Image* image, int x, int y, int sx, int sy, int sw, int sh, int w, int h, int transform,
                    int anchor, float scaleX, float scaleY, float rotation, int opacity);

    // A text label in "Arial" at gsize. colour is 0xRRGGBB.
    void drawString(const std::string& text, int x, int y, int colour, int anchor, int opacity);
    void drawString(const char* text, int x, int y, int colour, int anchor, int opacity);
    void drawString(const std::string& text, eng::Vec2 point, int colour, int anchor, int opacity);
    void drawString(const char* text, eng::Vec2 point, int colour, int anchor, int opacity);
    // Re-adds a label its owner keeps (a world object's name) to drawTarget.
    void drawEnemyName(eng::Label* label, eng::Vec2 point, int colour, int anchor);

    // Filled rectangle, bottom-left corner at (x, screenHeight - y - height).
    void fillrect(int x, int y, int width, int height, int colour, float opacity);
    void fillrectUI(int x, int y, int width, int height, int colour, float opacity);
    // Drawn at once: outline (top, right, bottom, left) and one line.
    void drawrect(int x, int y, int width, int height, int colour, float opacity, float lineWidth);
    void drawline(int x1, int y1, int x2, int y2, int colour, float opacity, float lineWidth);

    // Width of a text in the measuring font ("Helvetica" 26, whatever gsize is).
    int getStringWith(const std::string& text);
    int getStringWith(const uint16_t* text);
    // getFontSize() of the label answers the measuring font's size, 26.

    void setGsize(int size);
    void resetGsize();
    void translate(float dx, float dy);

    // The shared black screen in LAYER_SCREEN_EFFECT (tag 1, hidden).
    static void createBlackLayer();

    // Engine anchor point (fraction of the size from the bottom-left corner)
    // of a text anchored by an anchor code.
    static eng::Vec2 getMyAnchorPoint(int anchor);

    int16_t screenWidth = 0;
    int16_t screenHeight = 0;
    int16_t gsize = kDefaultTextSize;
    eng::Node* drawTarget = nullptr;

private:
    Graphics() = default;
    // Engine y of a logical y for images and texts (current logical height).
    static float logicalHeight();
};

// The one drawing interface.
extern Graphics* g;

}  // namespace GTW
