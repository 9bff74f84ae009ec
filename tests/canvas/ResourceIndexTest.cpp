// "res.bin" and "resFiles.bin" read field by field.
#include "canvas/Catdisp.h"
#include "canvas/CanvasFixture.h"
#include "content/ByteWriter.h"
#include "gtw/Memory.h"

namespace {

// Builds an index with a distinct value in nearly each field, so that a reader which slips by one
// field shows up. It includes the awkward shapes as well: an empty text, a class without
// sequences, rows of different length and an empty blob. The stored screen size of 999 x 111
// differs from the window, so the test can tell which of the two wins.
content::ContentPack indexPack() {
    content::ContentPack pack;
    pack.pictureCount = 12;
    pack.mapCount = 3;
    auto& idx = pack.index;
    idx.testText = "a font test text longer than nineteen bytes";
    idx.texts = {"zero", "one", ""};
    idx.globalScript = {0x10000001, 2};
    idx.areas = {7, -8, 9};
    idx.shorts = {5, 6};
    pack.addPiece({3, 10, 20, 30, 40, 1, -45, 200, 50, -100});
    pack.addFrame({{0, 0, 0}});
    idx.classes.push_back({0x12, {{0, 0}, {0}}});
    idx.classes.push_back({0x30, {}});
    idx.screen.mode = 2;
    idx.screen.width = 999;
    idx.screen.height = 111;
    idx.screen.keyRemap = {53, -5, 50, -1};
    idx.replaceRows = {{20, 21, 22}, {30}};
    pack.blobs = {{1, 2, 3}, {}};
    return pack;
}

}  // namespace

// Adds no set-up of its own, because each test shapes its pack, its files or the window size
// before the canvas is constructed.
class ResourceIndex : public CanvasFixture {};

TEST_F(ResourceIndex, FieldsAreReadInOrder) {
    Catdisp* c = build(indexPack());
    EXPECT_EQ(c->nResOffsetTables, 7);
    EXPECT_EQ(c->pictureCount(), 12);
    EXPECT_EQ(c->resOffsetCount(5), 3);  // one entry per map
    EXPECT_EQ(hanziTest, "a font test text longer than nineteen bytes");
    ASSERT_EQ(GTW::arrayCount(c->strTexts), 3);
    EXPECT_STREQ(c->resText(1), "one");
    EXPECT_STREQ(c->resText(2), "");
    // Three texts are stored, so 3 and -1 are out of range and give the same empty string as the
    // stored empty text.
    EXPECT_STREQ(c->resText(3), "");
    EXPECT_STREQ(c->resText(-1), "");
    ASSERT_EQ(GTW::arrayCount(c->nGlobalScript), 2);
    EXPECT_EQ(c->nGlobalScript[0], 0x10000001);
    EXPECT_EQ(c->getArea(1), -8);
    EXPECT_EQ(c->getArea(3), 0);
    EXPECT_EQ(c->getArea(-1), 0);
    EXPECT_EQ(GTW::arrayCount(c->nResShorts), 2);

    ASSERT_EQ(c->pieceCount(), 1);
    const int* w = c->pieceAt(0);
    // The first word holds the picture in its top 10 bits and x in the next 11, stored with 1024
    // added: 10 + 1024 = 1034. The casts to unsigned keep the sign bit from spreading in the
    // shift, and the int16_t casts below bring back the sign of the rotation and of the second
    // scale.
    EXPECT_EQ(static_cast<uint32_t>(w[0]) >> 22, 3u);
    EXPECT_EQ(((static_cast<uint32_t>(w[0]) >> 11) & 0x7FF), 1034u);  // (x + 1024) mod 2048
    EXPECT_EQ(static_cast<int16_t>(static_cast<uint32_t>(w[2]) >> 16), -45);
    EXPECT_EQ(static_cast<int16_t>(w[3] & 0xFFFF), -100);

    ASSERT_EQ(c->nClassCount, 2);
    EXPECT_EQ(c->nClassIds[0], 0x12);
    EXPECT_EQ(GTW::arrayCount(c->nClassFrames[0]), 2);
    EXPECT_EQ(GTW::arrayCount(c->nClassFrames[0][0]), 2);
    // A class with no sequences has a null frame table, not an array of length 0, so code walking
    // the classes must test for it.
    EXPECT_EQ(c->nClassFrames[1], nullptr);

    EXPECT_EQ(c->nScreenMode, 2);
    EXPECT_EQ(c->nScreenWidth, kDesignW);  // the window's size replaces the stored one
    EXPECT_EQ(c->nScreenHeight, kDesignH);
    EXPECT_EQ(c->nWindowWidth, kDesignW);
    EXPECT_EQ(c->nPanelOffsetX, 0);
    ASSERT_EQ(Catdisp::dataCount(c->nKeyRemap, ARRAY_BYTE), 4);
    EXPECT_EQ(c->nKeyRemap[1], -5);

    ASSERT_EQ(c->nReplaceRowCount, 2);
    EXPECT_EQ(GTW::arrayCount(c->nReplaceRows[0]), 3);
    EXPECT_EQ(c->nReplaceRows[1][0], 30);
    EXPECT_EQ(c->nReplaceChoice[0], 0);

    // The caller owns the returned bytes and must delete them. An empty blob and a number outside
    // the index both come back as null.
    int8_t* blob = c->resLoadRes(0);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(Catdisp::dataCount(blob, ARRAY_BYTE), 3);
    EXPECT_EQ(blob[2], 3);
    delete[] blob;
    EXPECT_EQ(c->resLoadRes(1), nullptr);  // size 0
    EXPECT_EQ(c->resLoadRes(2), nullptr);  // not in the index
}

TEST_F(ResourceIndex, WithoutScreenBlockRowsFollowTheClassesAndSizesStayZero) {
    content::ContentPack pack = indexPack();
    // Without the block the window's size is not filled in either, so the sizes stay 0. The
    // replaceable rows must then be read directly after the classes.
    pack.index.withScreenBlock = false;
    Catdisp* c = build(pack);
    EXPECT_EQ(c->nScreenWidth, 0);
    EXPECT_EQ(c->nWindowHeight, 0);
    EXPECT_EQ(c->nKeyRemap, nullptr);
    ASSERT_EQ(c->nReplaceRowCount, 2);
    EXPECT_EQ(c->nReplaceRows[0][2], 22);
}

TEST_F(ResourceIndex, PanelOffsetsOnlyOnAn854By640Window) {
    eng::Display::getInstance()->setDesignResolution(854, 640);
    Catdisp* c = build(indexPack());
    EXPECT_EQ(c->nPanelOffsetX, 20);
    EXPECT_EQ(c->nPanelOffsetY, 50);
    eng::Display::getInstance()->setDesignResolution(854, 480);
    // The same files are read again with only the window height changed. 854 wide is not enough;
    // the height must be 640 too.
    c = construct();
    EXPECT_EQ(c->nPanelOffsetX, 0);
    EXPECT_EQ(c->nPanelOffsetY, 0);
}

TEST_F(ResourceIndex, ClassCountsOfZeroAndBelow) {
    struct Case {
        int16_t stored;
        int expected;
    };
    // A stored count of zero or below has 256 added to it, and a result still negative means no
    // classes: -1 gives 255, while -300 gives -44 and so 0.
    for (Case k : {Case{0, 256}, Case{-1, 255}, Case{-300, 0}}) {
        content::ContentPack pack = indexPack();
        pack.index.classes.clear();
        pack.index.hasClassCount = true;
        pack.index.classCount = k.stored;
        // Stored classes after the count: each a word and k = 0 sequences.
        for (int i = 0; i < k.expected; i++) pack.index.classes.push_back({i, {}});
        pack.index.hasClassCount = true;
        Catdisp* c = build(pack);
        EXPECT_EQ(c->nClassCount, k.expected) << k.stored;
        if (k.expected > 0) {
            // The id of the last class shows that reading stayed in step through the whole list.
            EXPECT_EQ(c->nClassIds[k.expected - 1], k.expected - 1);
        }
        EXPECT_EQ(c->nReplaceRowCount, 2) << k.stored;  // the rest of the index still follows
    }
}

TEST_F(ResourceIndex, NoReplaceableRowsMakesReplacementANoOp) {
    content::ContentPack pack = indexPack();
    pack.index.replaceRows.clear();
    Catdisp* c = build(pack);
    EXPECT_EQ(c->nReplaceRowCount, 0);
    // Nothing is compared after these two calls; the test passes if both return with no rows to
    // work on.
    c->replaceUI(0, 1);
    c->replaceAllUI();
}

TEST_F(ResourceIndex, NegativeTableCountAndMissingFilesLeaveEmptyTables) {
    // Top byte 0x80: a negative number of offset tables.
    content::ByteWriter w;
    // As a signed byte 0x80 is -128, and the canvas must end up with 0 tables instead of using
    // that as a size.
    w.writeInt(static_cast<int>(0x80000000u));
    ASSERT_TRUE(content::writeWholeFile(dir + "/res.bin", w.bytes()));
    Catdisp* c = construct();
    EXPECT_EQ(c->nResOffsetTables, 0);
    EXPECT_EQ(c->pictureCount(), 0);
    EXPECT_EQ(c->nFrameTableCount, 0);

    std::filesystem::remove(dir + "/res.bin");
    c = construct();
    // With no index the text table is null, and the loaders report null or 0. Drawing a set that
    // failed to load must add no sprites.
    EXPECT_EQ(c->strTexts, nullptr);
    EXPECT_EQ(c->resLoadRes(0), nullptr);
    EXPECT_EQ(c->resLoadData(DS_SKILL, c->vecSkill), 0);
    EXPECT_EQ(c->resLoadUI(2, c->vecUI2, true), 0);
    c->drawUI(GTW::g, c->vecUI2, 0, 0, 0, -1, nullptr, 255, 0);
    EXPECT_TRUE(sprites().empty());
}
