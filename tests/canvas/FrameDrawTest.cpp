// Frames, pieces and their drawing, read back from the sprites they add.
#include <cmath>

#include "canvas/FramePack.h"
#include "engine/Texture.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "screens/UI_SelectStage.h"

// Draws pieces and frames of the small FramePack and reads the result back from the sprites added
// to the layer, instead of comparing pictures. SetUp writes the picture files, builds the canvas
// and loads sets 5, 2 and 6, so the tests can go straight to drawing. Some tests call drawImgs for
// one piece, others go through drawFrame or drawUI, and the box tests use only the returned
// rectangles. Sprites pile up within a test, so a test that draws several cases either clears them
// between cases or counts them all together.
class FrameDraw : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        writePicture("1.png", 64, 64);
        writePicture("231.png", 8, 8);
        writePicture("498.png", 16, 16);
        c = build(FramePack::make());
        // Set 5 lists pictures 1, 231 and 498 and is loaded with the apply flag, so these files
        // are in memory before a test draws. Picture 9 gets no file, which the kUnloaded piece
        // depends on.
        ASSERT_EQ(c->resLoadUI(5, c->vecUI5, true), 1);
        ASSERT_EQ(c->resLoadUI(2, c->vecUI2, true), 1);
        ASSERT_EQ(c->resLoadUI(6, c->vecUI6, true), 1);
    }
    // Draws one piece without a frame around it. Only the point, the clip and the mirror flag
    // vary, so a difference between two sprites comes from these or from the piece's own record.
    void piece(int p, int x, int y, short* clip = nullptr, bool mirror = false) {
        c->drawImgs(GTW::g, p, x, y, clip, 0, 10000, 10000, false, 0, false, mirror, 255, 0);
    }
    static eng::Rect rect(const eng::Sprite* s) { return s->getTextureRect(); }
    // Top-left corner of an unrotated sprite in the game's y-down pixels.
    static eng::Vec2 corner(const eng::Sprite* s) { return {s->getPositionX(), kDesignH - s->getPositionY()}; }
    short seq(int frame) { return static_cast<short>(frame); }
    Catdisp* c = nullptr;
};

TEST_F(FrameDraw, KeyFrameWordAndPairs) {
    // Frame 0 has five values, two pairs and one more, and that extra value is the key word. Frame
    // 1 has four values and so no key word, which reads as -1, the same answer as for an empty
    // frame or a number outside the table.
    EXPECT_EQ(c->getKeyFrameData(FramePack::kKeyFrame), FramePack::kKeyWord);
    EXPECT_EQ(c->getKeyFrameData(FramePack::kTwoPairs), -1);
    EXPECT_EQ(c->getKeyFrameData(FramePack::kEmpty), -1);
    EXPECT_EQ(c->getKeyFrameData(-1), -1);
    EXPECT_EQ(c->getKeyFrameData(5000), -1);
    short* s = new short[1]{FramePack::kKeyFrame};
    EXPECT_EQ(c->drawFrame(GTW::g, s, 100, 100, 0, -1, nullptr, 255, false, 1, 0, 0), 2);
    EXPECT_EQ(sprites().size(), 2u);  // the key word is not drawn
    delete[] s;
}

TEST_F(FrameDraw, UnclippedPieceIsCentredOnThePoint) {
    piece(FramePack::kPlain, 100, 100);
    ASSERT_EQ(sprites().size(), 1u);
    eng::Sprite* s = sprites()[0];
    // Half the piece's size is taken off the point: 100 - 32 / 2 = 84 across and 100 - 16 / 2 = 92
    // down.
    EXPECT_EQ(corner(s).x, 84);
    EXPECT_EQ(corner(s).y, 92);
    EXPECT_EQ(rect(s).x, 0);
    EXPECT_EQ(rect(s).w, 32);
    EXPECT_EQ(rect(s).h, 16);
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
}

TEST_F(FrameDraw, PositionWordOf512And512IsTheOrigin) {
    short* s = new short[1]{FramePack::kTwoPairs};
    short out[2] = {0, 0};
    EXPECT_EQ(c->Fin_getFrame(s, nullptr, 300, 200, 0, 0, out), 1);
    EXPECT_EQ(out[0], 300);
    EXPECT_EQ(out[1], 200);
    EXPECT_EQ(c->Fin_getFrame(s, nullptr, 300, 200, 0, 1, out), 1);  // the picture-207 pair still counts
    // The second pair is stored at (-10, 4), so the point (300, 200) becomes (290, 204).
    EXPECT_EQ(out[0], 290);
    EXPECT_EQ(out[1], 204);
    // The frame has pairs 0 and 1 only, so asking for pair 2 returns 0, as does a null sequence
    // below.
    EXPECT_EQ(c->Fin_getFrame(s, nullptr, 300, 200, 0, 2, out), 0);
    EXPECT_EQ(c->Fin_getFrame(nullptr, nullptr, 300, 200, 0, 0, out), 0);
    c->drawFrame(GTW::g, s, 300, 200, 0, -1, nullptr, 255, false, 1, 0, 0);
    EXPECT_EQ(sprites().size(), 1u);  // picture 207 is never drawn
    delete[] s;
}

TEST_F(FrameDraw, MirroredFrameTurnsScalesAndRotations) {
    // kMirrorTest: rotated piece (30 degrees) at dx 30, transform-3 piece (20 degrees) at dx -20.
    c->drawUI(GTW::g, c->vecUI6, 400, 300, 1, -1, nullptr, 255, 0);
    // The unmirrored frame is checked first as the reference: entry 1 of set 6 is kMirrorTest, and
    // its first piece keeps its stored 30 degrees.
    ASSERT_EQ(sprites().size(), 2u);
    EXPECT_FLOAT_EQ(sprites()[0]->getRotation(), 30.0f);
    clearDrawn();
    short* s = new short[1]{FramePack::kMirrorTest};
    // The 0 after the false flag draws the frame mirrored; the other drawFrame calls in this file
    // pass 1 there.
    c->drawFrame(GTW::g, s, 400, 300, 0, -1, nullptr, 255, false, 0, 0, 0);
    ASSERT_EQ(sprites().size(), 2u);
    eng::Sprite* rotated = sprites()[0];
    EXPECT_FLOAT_EQ(rotated->getPositionX(), 370.0f);  // x - dx, placed by its centre
    EXPECT_FLOAT_EQ(rotated->getScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(rotated->getRotation(), -30.0f);
    eng::Sprite* turned = sprites()[1];
    // A dx of -20 is subtracted too, so this piece moves to the right: 400 + 20 = 420.
    EXPECT_FLOAT_EQ(turned->getPositionX(), 420.0f);
    EXPECT_FLOAT_EQ(turned->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(turned->getScaleY(), -1.0f);
    EXPECT_FLOAT_EQ(turned->getRotation(), 160.0f);  // 180 - r
    delete[] s;
}

TEST_F(FrameDraw, ScalesArePercentsAsFractions) {
    piece(FramePack::kHalf, 100, 100);
    ASSERT_EQ(sprites().size(), 1u);
    EXPECT_FLOAT_EQ(sprites()[0]->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sprites()[0]->getScaleY(), 0.5f);
}

TEST_F(FrameDraw, ClipRectangles) {
    // One clip and the sprite expected from it. The clip holds left, top, right and bottom, with
    // -1 for no limit; the position and source fields mean nothing when drawn is false.
    struct Case {
        const char* what;
        short clip[4];
        bool mirror;
        bool drawn;
        float x, y;          // top-left corner drawn (y down)
        float srcX, srcY, w, h;
    };
    // The piece's box is (84, 92) - (116, 108).
    const Case cases[] = {
        {"no limits", {-1, -1, -1, -1}, false, true, 84, 92, 0, 0, 32, 16},
        {"outside", {200, 200, 300, 300}, false, false, 0, 0, 0, 0, 0, 0},
        {"touching the right edge", {116, 0, 300, 300}, false, false, 0, 0, 0, 0, 0, 0},
        {"left", {94, -1, -1, -1}, false, true, 94, 92, 10, 0, 22, 16},
        {"top", {-1, 100, -1, -1}, false, true, 84, 100, 0, 8, 32, 8},
        {"right", {-1, -1, 100, -1}, false, true, 84, 92, 0, 0, 16, 16},
        {"bottom", {-1, -1, -1, 96}, false, true, 84, 92, 0, 0, 32, 4},
        {"left, mirrored", {94, -1, -1, -1}, true, true, 94, 92, 0, 0, 22, 16},
        {"right, mirrored", {-1, -1, 100, -1}, true, true, 84, 92, 16, 0, 16, 16},
    };
    for (const Case& k : cases) {
        clearDrawn();
        short clip[4] = {k.clip[0], k.clip[1], k.clip[2], k.clip[3]};
        // A left limit of 94 hides 94 - 84 = 10 columns, so the source starts at 10 and is 22
        // wide. Mirrored, the columns hidden on the left are the last ones of the picture, so the
        // source stays at 0 and only its width shrinks. With a right limit of 100, 16 columns go,
        // and the mirrored source starts at 16.
        piece(FramePack::kPlain, 100, 100, clip, k.mirror);
        ASSERT_EQ(sprites().size(), k.drawn ? 1u : 0u) << k.what;
        // A clipped-away piece adds no sprite, so the loop must leave before sprites()[0] is read.
        if (!k.drawn) continue;
        eng::Sprite* s = sprites()[0];
        EXPECT_EQ(rect(s).x, k.srcX) << k.what;
        EXPECT_EQ(rect(s).y, k.srcY) << k.what;
        EXPECT_EQ(rect(s).w, k.w) << k.what;
        EXPECT_EQ(rect(s).h, k.h) << k.what;
        // A mirrored sprite is placed by its right edge (negative scale about its left anchor).
        float left = k.mirror ? s->getPositionX() - k.w : s->getPositionX();
        EXPECT_EQ(left, k.x) << k.what;
        EXPECT_EQ(kDesignH - s->getPositionY(), k.y) << k.what;
    }
}

TEST_F(FrameDraw, PiecesAndPicturesOutsideTheirTablesDrawNothing) {
    // Each call fails at a different point: picture 207 is not drawn, picture 9 has no file,
    // picture 600 is beyond the 500 in the pack, and -1 and 500 are outside the nine pieces.
    piece(FramePack::kMarker, 100, 100);
    piece(FramePack::kUnloaded, 100, 100);
    piece(FramePack::kBeyond, 100, 100);
    piece(-1, 100, 100);
    piece(500, 100, 100);
    c->drawUI(GTW::g, c->vecUI6, 100, 100, 0, -1, nullptr, 255, 0);  // frame with piece 99
    // The sequence indices used below are valid, but the frame numbers stored there are not.
    short* s = new short[2]{5000, -3};
    c->drawFrame(GTW::g, s, 0, 0, 0, -1, nullptr, 255, false, 1, 0, 0);
    c->drawFrame(GTW::g, s, 0, 0, 1, -1, nullptr, 255, false, 1, 0, 0);
    delete[] s;
    c->drawUI(GTW::g, c->vecUI9, 100, 100, 0, -1, nullptr, 255, 0);  // unloaded set
    EXPECT_TRUE(sprites().empty());
}

TEST_F(FrameDraw, EliteModeShowsPicture498For231) {
    UI_SelectStage* stage = UI_SelectStage::getInstance(nullptr);
    piece(FramePack::kElite, 100, 100);
    stage->nViewMode = 1;
    piece(FramePack::kElite, 100, 100);
    // The stage comes from getInstance and may be shared, so its mode goes back to 0 before the
    // assertion, which would leave the test early on failure.
    stage->nViewMode = 0;
    ASSERT_EQ(sprites().size(), 2u);
    // The file for 231 is 8 pixels wide and the one for 498 is 16, so the width tells which
    // picture was used.
    EXPECT_EQ(sprites()[0]->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(sprites()[1]->getTexture()->getPixelsWide(), 16);
}

TEST_F(FrameDraw, OpacityFollowsAlphaOnlyForOpaquePiecesAndIsClamped) {
    // Entry 4 is kKeyFrame, and the 0 after it picks its first pair only, so each call adds one
    // sprite. The alpha is 300, then -5, then 128, which gives 255, 0 and 128.
    c->drawUI(GTW::g, c->vecUI5, 100, 100, 4, 0, nullptr, 300, 0);
    c->drawUI(GTW::g, c->vecUI5, 100, 100, 4, 0, nullptr, -5, 0);
    c->drawUI(GTW::g, c->vecUI5, 100, 100, 4, 0, nullptr, 128, 0);
    ASSERT_EQ(sprites().size(), 3u);
    EXPECT_EQ(sprites()[0]->getOpacity(), 255);
    EXPECT_EQ(sprites()[1]->getOpacity(), 0);
    EXPECT_EQ(sprites()[2]->getOpacity(), 128);
}

TEST_F(FrameDraw, BoxesAndUnions) {
    short box[4] = {9, 9, 9, 9};
    c->getItemRect(100, 100, FramePack::kPlain, box);
    EXPECT_EQ(box[0], 84);
    EXPECT_EQ(box[1], 92);
    EXPECT_EQ(box[2], 116);
    EXPECT_EQ(box[3], 108);
    c->getItemRect(100, 100, FramePack::kTall, box);  // no exchange for quarter-turned codes
    EXPECT_EQ(box[2] - box[0], 16);
    // Frame 0: plain piece at (0, 0), turned piece at (30, 10).
    c->getFrameRect(100, 100, FramePack::kKeyFrame, box, -1);
    // The plain piece covers (84, 92) to (116, 108). The turned one is centred on (130, 110) and
    // covers (122, 102) to (138, 118). With -1 the box spans both; with a pair number it is that
    // piece's box alone, hence the left edge of 122 below.
    EXPECT_EQ(box[0], 84);
    EXPECT_EQ(box[1], 92);
    EXPECT_EQ(box[2], 138);
    EXPECT_EQ(box[3], 118);
    c->getFrameRect(100, 100, FramePack::kKeyFrame, box, 1);
    EXPECT_EQ(box[0], 122);
    // A frame without pairs must leave the caller's box as it was, so the old values are kept for
    // comparison.
    short before[4] = {box[0], box[1], box[2], box[3]};
    c->getFrameRect(100, 100, FramePack::kEmpty, box, -1);
    EXPECT_TRUE(std::equal(box, box + 4, before));

    // The size is that of the united box, 138 - 84 = 54 by 118 - 92 = 26. The caller owns the
    // returned array and must delete it; a pair number out of range or an empty frame gives null
    // instead.
    short* wh = c->Fin_getFrameWH(nullptr, c->vecUI5, 0, 0, 4, -1);
    ASSERT_NE(wh, nullptr);
    EXPECT_EQ(GTW::arrayCount(wh), 2);
    EXPECT_EQ(wh[0], 54);
    EXPECT_EQ(wh[1], 26);
    delete[] wh;
    EXPECT_EQ(c->Fin_getFrameWH(nullptr, c->vecUI5, 0, 0, 4, 2), nullptr);
    EXPECT_EQ(c->Fin_getFrameWH(nullptr, c->vecUI5, 0, 0, 0, -1), nullptr);

    // Two rectangles, the expected answer, and what is left in the second one. The call overwrites
    // b with the common part, first in x and then in y, even when it returns false. Edges that
    // only touch do not overlap: in the last case x gives 2 to 8, but y gives 10 to 10.
    struct Union {
        short a[4], b[4];
        bool overlap;
        short result[4];
    };
    const Union cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, true, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {10, 0, 10, 10}},   // x fails first: y untouched
        {{0, 0, 10, 10}, {2, 10, 8, 20}, false, {2, 10, 8, 10}},
    };
    for (const Union& u : cases) {
        short a[4] = {u.a[0], u.a[1], u.a[2], u.a[3]};
        short b[4] = {u.b[0], u.b[1], u.b[2], u.b[3]};
        EXPECT_EQ(Catdisp::isUnionRect(a, b), u.overlap);
        EXPECT_TRUE(std::equal(b, b + 4, u.result));
    }
}

// Entry 4 is the only one of set 5 that holds pieces, so the presence of sprites shows which entry
// an index selected.
TEST_F(FrameDraw, DigitsOverAFrameAcceptANegativeIndex) {
    std::string digits = "00";
    c->Fin_GetXY(GTW::g, c->vecUI5, 100, 100, 0, digits, nullptr);  // entry 0 is empty
    EXPECT_TRUE(sprites().empty());
    c->Fin_GetXY(GTW::g, c->vecUI5, 100, 100, -1, digits, nullptr);  // -1 of 5 selects entry 4
    EXPECT_FALSE(sprites().empty());
}
