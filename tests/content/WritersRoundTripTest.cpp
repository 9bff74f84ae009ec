// Every writer of the content toolkit read back through the game's readers.
#include <sstream>

#include "canvas/CanvasFixture.h"
#include "content/ByteWriter.h"
#include "content/DataSetWriter.h"
#include "content/Dump.h"
#include "engine/Texture.h"
#include "gtw/Image.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"

using content::makeDescriptor;

// Integers and texts are numbered separately. Descriptor arguments are the integer flag, the
// index, the first bit and the width. Field a takes bits 0 to 7 of integer 0, and b follows at bit
// 8 although a text is declared between them. At the end d and e fill integer 3 exactly: 1 + 31 =
// 32.
TEST(TableLayout, FieldsArePackedByTheirDeclaredWidths) {
    content::DataTable t;
    t.fields = {{"a", false, 8},  {"name", true, 0}, {"b", false, 20}, {"c", false, 8},
                {"whole", false, 32}, {"d", false, 1}, {"note", true, 0}, {"e", false, 31}};
    content::TableLayout layout = content::layoutTable(t);
    EXPECT_EQ(layout.texts, 2);
    EXPECT_EQ(layout.ints, 4);
    const int32_t expected[] = {
        makeDescriptor(1, 0, 0, 8),  makeDescriptor(0, 0, 0, 0), makeDescriptor(1, 0, 8, 20),
        makeDescriptor(1, 1, 0, 8),  // 8 + 20 + 8 passes 32: a new integer
        makeDescriptor(1, 2, 0, 32), makeDescriptor(1, 3, 0, 1),  // after a whole integer, a new one
        makeDescriptor(0, 1, 0, 0),  makeDescriptor(1, 3, 1, 31),
    };
    // Descriptors keep the order of declaration, texts included. The size is asserted first
    // because the loop indexes up to 7.
    ASSERT_EQ(layout.descriptors.size(), 8u);
    for (int i = 0; i < 8; i++) EXPECT_EQ(layout.descriptors[i], expected[i]) << "field " << i;
}

class WritersRoundTrip : public CanvasFixture {};

TEST_F(WritersRoundTrip, TablesReadBackByFieldName) {
    content::ContentPack pack;
    content::DataTable t;
    t.fields = {{"name", true, 0}, {"level", false, 7}, {"flag", false, 1}, {"hp", false, 32}, {"rate", false, 24}};
    // The first row holds values that fit their widths, with level, flag and rate at their
    // maximum. The second overflows level, flag and rate on purpose and has a name of three
    // non-ASCII bytes.
    t.rows = {{"slime", 127, 1, -40, 0xFFFFFF}, {"\xe7\x8c\xab", 200, 2, 2000000000, 1 << 24}};
    for (int id = 0; id < content::ContentPack::kDataSets; id++) pack.tables[id] = t;
    // One set gets a third row, so a reader that confused the sets would report the wrong row
    // count.
    pack.tables[DS_PET].rows.push_back({"extra", 1, 0, 0, 0});
    Catdisp* c = build(pack);
    c->Fin_LoadData();
    for (int id = 0; id < DS_COUNT; id++) {
        GTW::Vector* set = c->dataSetById(id);
        // Some ids may have no set in the catalogue, and these are skipped.
        if (!set) continue;
        SCOPED_TRACE("table " + std::to_string(id));
        ASSERT_EQ(Catdisp::dataSetRows(set), id == DS_PET ? 3 : 2);
        std::string name;
        c->vecGetSetData(set, 1, t.field("name"), 0, &name, false);
        EXPECT_EQ(name, "\xe7\x8c\xab");
        EXPECT_EQ(c->vecGetSetData(set, 0, t.field("level"), 0, nullptr, false), 127);
        EXPECT_EQ(c->vecGetSetData(set, 1, t.field("level"), 0, nullptr, false), 200 & 127);  // cut to its width
        // Two faults would show here. The value 2 must be cut to one bit, giving 0. Level and flag
        // are also packed side by side, so bit 7 of an uncut 200 would spill into the flag and
        // make it 1.
        EXPECT_EQ(c->vecGetSetData(set, 1, t.field("flag"), 0, nullptr, false), 0);
        EXPECT_EQ(c->vecGetSetData(set, 0, t.field("hp"), 0, nullptr, false), -40);
        EXPECT_EQ(c->vecGetSetData(set, 1, t.field("hp"), 0, nullptr, false), 2000000000);
        EXPECT_EQ(c->vecGetSetData(set, 0, t.field("rate"), 0, nullptr, false), 0xFFFFFF);
        // 1 << 24 has its only set bit just above the 24 bits of the field, so nothing of it
        // remains.
        EXPECT_EQ(c->vecGetSetData(set, 1, t.field("rate"), 0, nullptr, false), 0);
    }
}

TEST_F(WritersRoundTrip, FramesUiSetsAndBlobsReadBack) {
    content::ContentPack pack;
    pack.frames.skipBytes = 13;
    pack.addPiece({1, 0, 0, 4, 4});
    // -512 and 511 are the two ends of a signed 10-bit range, so the offsets must keep both their
    // sign and their full width. The last argument is the key value read back below.
    int a = pack.addFrame({{-512, 511, 0}, {3, -4, 0}}, true, -77);
    int b = pack.addFrameValues({});
    // The three lists are the pictures, a second list and the frame sequence. The sequence names
    // the frames by the numbers that addFrame and addFrameValues returned.
    pack.uiSets[7] = {{1, 2, 3}, {9}, {static_cast<int16_t>(a), static_cast<int16_t>(b)}};
    pack.blobs = {{9, 8, 7}, std::vector<uint8_t>(300, 1)};
    Catdisp* c = build(pack);
    EXPECT_EQ(c->nFrameTableCount, 2);
    EXPECT_EQ(c->getKeyFrameData(a), -77);
    short out[2] = {};
    // This call has to come before resLoadUI: it checks that an unloaded set answers 0, not a
    // frame.
    ASSERT_EQ(c->Fin_getFrame(nullptr, c->vecUI7, 0, 0, 0, 0, out), 0);  // set not loaded yet
    ASSERT_EQ(c->resLoadUI(7, c->vecUI7, false), 1);
    ASSERT_EQ(c->Fin_getFrame(nullptr, c->vecUI7, 0, 0, 0, 0, out), 1);
    EXPECT_EQ(out[0], -512);
    EXPECT_EQ(out[1], 511);
    EXPECT_EQ(c->Fin_getFrame(nullptr, c->vecUI7, 0, 0, 1, 0, out), 0);  // the empty frame
    // Kept in the order A, C, B.
    EXPECT_EQ(GTW::arrayCount(static_cast<int16_t*>(c->vecUI7->elementAt(0))), 3);
    // Element 1 is the sequence of two frames. The second list of the pack, holding only 9, has
    // moved to element 2.
    EXPECT_EQ(GTW::arrayCount(static_cast<int16_t*>(c->vecUI7->elementAt(1))), 2);
    EXPECT_EQ(static_cast<int16_t*>(c->vecUI7->elementAt(2))[0], 9);
    // Picture 2 is listed once in the set, so loading the set counts one reference to it.
    EXPECT_EQ(c->nPicRefs[2], 1);
    // Blob 1 is 300 bytes long, a count that does not fit in one byte. The caller owns the
    // returned array and frees it with delete[].
    int8_t* blob = c->resLoadRes(1);
    EXPECT_EQ(Catdisp::dataCount(blob, ARRAY_BYTE), 300);
    delete[] blob;
}

TEST_F(WritersRoundTrip, PicturesLoadAsPngAndJpeg) {
    content::Picture p(20, 10, 0xFF0000FF);
    p.fillRect(0, 0, 10, 10, 0x00FF00FF);
    // The files are named by picture number, and the loader below gets the number without an
    // extension. Only sizes are compared, since JPEG does not keep pixels exactly.
    ASSERT_TRUE(p.savePng(dir + "/7.png"));
    ASSERT_TRUE(p.saveJpg(dir + "/8.jpg"));
    GTW::Image* png = GTW::Image::createImagePngJpg("7");
    GTW::Image* jpg = GTW::Image::createImagePngJpg("8");  // no PNG: the JPEG
    ASSERT_NE(png, nullptr);
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(png->getw(), 20);
    EXPECT_EQ(png->geth(), 10);
    EXPECT_EQ(jpg->getw(), 20);
    delete png;
    delete jpg;
}

TEST_F(WritersRoundTrip, DumpShowsEveryFileReadably) {
    content::ContentPack pack;
    pack.index.texts = {"hello"};
    pack.addPiece({3, 1, 2, 30, 40, 0, 0, 200, 50, 100});
    pack.addFrame({{5, -6, 0}}, true, 0x1234);
    pack.tables[DS_SKILL].fields = {{"skill_name", true, 0}, {"power", false, 8}};
    pack.tables[DS_SKILL].rows = {{"fire", 42}};
    pack.uiSets[3] = {{11}, {}, {0}};
    pack.blobs = {{0xAB}};
    ASSERT_TRUE(pack.write(dir));
    // Dumps one file of the written pack and returns its text. A failed dump is reported with the
    // file name, and the test goes on.
    auto dump = [&](const char* name) {
        std::ostringstream out;
        EXPECT_TRUE(content::dumpFile(dir + "/" + name, out)) << name;
        return out.str();
    };
    std::string index = dump("res.bin");
    EXPECT_NE(index.find("\"hello\""), std::string::npos);
    EXPECT_NE(index.find("picture 3 src (1, 2) 30x40"), std::string::npos);
    EXPECT_NE(dump("resFrame.bin").find("(5, -6) piece 0; key word 0x1234"), std::string::npos);
    std::string tables = dump("resDataSets.bin");
    EXPECT_NE(tables.find("skill_name=\"fire\" power=42"), std::string::npos);
    // A list without entries still appears, as empty brackets.
    EXPECT_NE(dump("resUI.bin").find("set 3: pictures [11] second [] sequence [0]"), std::string::npos);
    EXPECT_NE(dump("resFiles.bin").find("blob 0 at 0: 1 bytes ab"), std::string::npos);

    // A cut file is reported, not crashed on.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(content::readWholeFile(dir + "/res.bin", bytes));
    // Half of the file is written back over res.bin, which is why the intact index had to be
    // dumped earlier. The dump must return false and say why in its output.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(content::writeWholeFile(dir + "/res.bin", bytes));
    std::ostringstream out;
    EXPECT_FALSE(content::dumpFile(dir + "/res.bin", out));
    EXPECT_NE(out.str().find("ends early"), std::string::npos);
}
