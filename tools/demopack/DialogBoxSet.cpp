// Screen set 31, drawn and hit-tested by the dialog (and the exit question of
// the front end). Frames:
//   0-3  the story's continue mark, placed at the bottom centre (bobbing);
//        pair 0 of frame 0 is the centre of the story's "next" touch area
//   4    the skip button, placed at the top right
//   5    the box, placed at the screen centre: pair 0 the box, pair 1 the text
//        anchor (lines start 120 left of and 50 above it), pairs 2 and 3 the
//        yes and no buttons
// The dialog's button areas are 120 x 50 centred 25 above pairs 2 and 3, the
// exit question's centred on them: the buttons cover both.
#include "demopack/DialogBoxSet.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "demopack/DemoPack.h"

using content::FramePair;
using content::Picture;
using content::UiSet;

namespace {

constexpr int kSetId = 31;
constexpr int kAtlas = 445;
constexpr int kMarker = 207;  // a piece of this picture is never drawn

// Atlas regions (the atlas loads as RGBA4444: colours keep to 4-bit steps).
constexpr int kBoxW = 784, kBoxH = 300;
constexpr int kButtonW = 150, kButtonH = 104, kButtonFace = 78;  // face: the top rows
constexpr int kButtonY = kBoxH;
constexpr int kMarkW = 48, kMarkH = 32, kMarkX = 2 * kButtonW;
constexpr int kSkipW = 110, kSkipH = 56, kSkipX = kMarkX + kMarkW;
constexpr int kAtlasW = kBoxW, kAtlasH = kBoxH + kButtonH;

// Places relative to the point each frame is drawn at.
constexpr int kTextAnchorX = -180, kTextAnchorY = -55;  // lines start at (-300, -105): 45 below the box top
constexpr int kButtonDx = 160, kButtonDy = 108;
constexpr int kMarkDy = -24;
constexpr int kSkipDx = -75, kSkipDy = 45;

constexpr uint32_t kParchment = 0xEEDDBBFF, kParchmentEdge = 0xDDCC99FF;
constexpr uint32_t kBrown = 0x552211FF, kGold = 0xCC9944FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// A square pen dragged along a line.
void line(Picture& p, int x0, int y0, int x1, int y1, int pen, uint32_t c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / std::max(1, steps);
        const int y = y0 + (y1 - y0) * i / std::max(1, steps);
        p.fillRect(x - pen / 2, y - pen / 2, pen, pen, c);
    }
}

// A triangle pointing down (the continue mark) with its top edge at y.
void downTriangle(Picture& p, int x, int y, int w, int h, uint32_t c) {
    for (int row = 0; row < h; ++row) {
        const int half = (w / 2) * (h - row) / h;
        p.fillRect(x + w / 2 - half, y + row, 2 * half, 1, c);
    }
}

// A triangle pointing right, its left edge at x.
void rightTriangle(Picture& p, int x, int cy, int w, int h, uint32_t c) {
    for (int col = 0; col < w; ++col) {
        const int half = (h / 2) * (w - col) / w;
        p.fillRect(x + col, cy - half, 1, 2 * half, c);
    }
}

void drawBox(Picture& p) {
    p.fillRect(0, 0, kBoxW, kBoxH, kBrown);
    p.fillRect(6, 6, kBoxW - 12, kBoxH - 12, kGold);
    p.fillRect(10, 10, kBoxW - 20, kBoxH - 20, kParchmentEdge);
    p.fillRect(16, 16, kBoxW - 32, kBoxH - 32, kParchment);
    for (int cx : {0, kBoxW - 28})
        for (int cy : {0, kBoxH - 28}) {
            p.fillRect(cx, cy, 28, 28, kGold);
            p.frameRect(cx, cy, 28, 28, kBrown);
            p.fillRect(cx + 10, cy + 10, 8, 8, kBrown);
        }
}

void drawButton(Picture& p, int x, uint32_t face, uint32_t light, uint32_t edge, bool yes) {
    const int y = kButtonY;
    p.fillRect(x, y, kButtonW, kButtonFace, edge);
    p.fillRect(x + 4, y + 4, kButtonW - 8, kButtonFace - 8, face);
    p.fillRect(x + 4, y + 4, kButtonW - 8, 8, light);
    const int cx = x + kButtonW / 2, cy = y + kButtonFace / 2;
    if (yes) {
        line(p, cx - 22, cy, cx - 6, cy + 16, 9, kWhite);
        line(p, cx - 6, cy + 16, cx + 24, cy - 18, 9, kWhite);
    } else {
        line(p, cx - 18, cy - 18, cx + 18, cy + 18, 9, kWhite);
        line(p, cx - 18, cy + 18, cx + 18, cy - 18, 9, kWhite);
    }
}

Picture atlas() {
    Picture p(kAtlasW, kAtlasH, 0x00000000);
    drawBox(p);
    drawButton(p, 0, 0x33AA44FF, 0x66CC77FF, 0x115522FF, true);
    drawButton(p, kButtonW, 0xCC3333FF, 0xEE7766FF, 0x661111FF, false);
    downTriangle(p, kMarkX + 2, kButtonY + 2, kMarkW - 4, kMarkH - 4, kBrown);
    downTriangle(p, kMarkX + 8, kButtonY + 5, kMarkW - 16, kMarkH - 14, kGold);
    p.fillRect(kSkipX, kButtonY, kSkipW, kSkipH, 0x000000AA);
    p.frameRect(kSkipX, kButtonY, kSkipW, kSkipH, kWhite);
    rightTriangle(p, kSkipX + 28, kButtonY + kSkipH / 2, 24, 30, kWhite);
    rightTriangle(p, kSkipX + 56, kButtonY + kSkipH / 2, 24, 30, kWhite);
    return p;
}

}  // namespace

void addDialogBoxSet(DemoPack& demo) {
    demo.savePng(atlas(), std::to_string(kAtlas) + ".png");
    content::ContentPack& pack = demo.pack;
    const int box = pack.addPiece({kAtlas, 0, 0, kBoxW, kBoxH});
    const int yes = pack.addPiece({kAtlas, 0, kButtonY, kButtonW, kButtonH});
    const int no = pack.addPiece({kAtlas, kButtonW, kButtonY, kButtonW, kButtonH});
    const int mark = pack.addPiece({kAtlas, kMarkX, kButtonY, kMarkW, kMarkH});
    const int skip = pack.addPiece({kAtlas, kSkipX, kButtonY, kSkipW, kSkipH});
    const int anchor = pack.addPiece({kMarker, 0, 0, 8, 8});

    UiSet set;
    set.pictures = {kAtlas};
    for (int bob : {0, 2, 4, 2}) set.sequence.push_back(static_cast<int16_t>(pack.addFrame({{0, kMarkDy + bob, mark}})));
    set.sequence.push_back(static_cast<int16_t>(pack.addFrame({{kSkipDx, kSkipDy, skip}})));
    set.sequence.push_back(static_cast<int16_t>(pack.addFrame({{0, 0, box},
                                                                {kTextAnchorX, kTextAnchorY, anchor},
                                                                {-kButtonDx, kButtonDy, yes},
                                                                {kButtonDx, kButtonDy, no}})));
    pack.uiSets[kSetId] = set;
}
