// The map reader: every field of generated files, the odd counts, and
// damaged or cut files refused without reading past their end.
#include <gtest/gtest.h>

#include <vector>

#include "content/MapFileWriter.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "world/MapFile.h"

namespace {

// Map files are built in memory by content::writeMapFile and read back by readMapFile through a
// stream opened on those bytes. One rich file checks the fields in a full round trip, and small
// ones check unusual counts and empty arrays. The refusal tests cut the bytes, or override a count
// or header value, and expect false. After a refused cut the output must hold no cells and no
// scripts. The last test covers file names and readMapScriptCount, which gets the script count
// without a full read.
bool readBytes(const std::vector<uint8_t>& bytes, MapFileData& out) {
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    const bool ok = readMapFile(in, out);
    in.closeinputStream();
    return ok;
}

// Combines negative ids, an empty text, a non-ASCII text and a script with neither texts nor
// words, so that one round trip meets all of these cases.
content::MapFile richMap() {
    content::MapFile m;
    m.name = "Harbour";
    m.pictureIds = {5, -7, 300};
    m.pictureIds2 = {9};
    m.script0.texts = {"hello", "", "世界"};
    m.script0.words = {0x10000001, -2};
    m.header[0] = 3;
    m.shapeWords = {0x1234, 15, -1, 4};
    m.buildingClasses = {2, 7};
    m.npcClasses = {0, 1, 3};
    m.scripts.push_back({{"a"}, {7, 8, 9}});
    m.scripts.push_back({{}, {}});
    m.fill(3, 2, 0);
    // Each cell is a different multiple of 0x01020304, so a swapped row or column shows. Cells are
    // stored row by row: index 5 in a grid 3 wide is row 1, column 2, which must read as the
    // multiple by 6.
    for (int i = 0; i < 6; ++i) m.cells[static_cast<size_t>(i)] = 0x01020304 * (i + 1);
    return m;
}

TEST(MapFile, ReadsEveryFieldInFileOrder) {
    const content::MapFile m = richMap();
    MapFileData d;
    ASSERT_TRUE(readBytes(content::writeMapFile(m), d));
    EXPECT_EQ(d.name, "Harbour");
    ASSERT_EQ(GTW::arrayCount(d.pictureIds), 3);
    EXPECT_EQ(d.pictureIds[1], -7);
    EXPECT_EQ(d.pictureIds[2], 300);
    ASSERT_EQ(GTW::arrayCount(d.pictureIds2), 1);
    // script0 plus the two scripts pushed in richMap.
    ASSERT_EQ(d.nScriptCount, 3);
    ASSERT_EQ(d.scriptTextCounts[0], 3);
    EXPECT_STREQ(d.scriptTexts[0][1], "");   // an empty text stays a real text
    EXPECT_STREQ(d.scriptTexts[0][2], "世界");
    ASSERT_EQ(d.scriptWordCounts[0], 2);
    EXPECT_EQ(d.scriptWords[0][1], -2);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(d.header[i], m.header[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.layerMasks[i], m.layerMasks[i]) << i;
    ASSERT_EQ(d.nShapeWords, 4);
    EXPECT_EQ(d.collisionShapes[0], 0x1234);
    EXPECT_EQ(d.collisionShapes[2], -1);
    ASSERT_EQ(d.nClassCount[0], 2);
    EXPECT_EQ(d.classTables[0][1], 7);
    ASSERT_EQ(d.nClassCount[1], 3);
    EXPECT_EQ(d.scriptWords[1][2], 9);
    EXPECT_STREQ(d.scriptTexts[1][0], "a");
    // The last script was written with no texts and no words, so both of its arrays are null.
    EXPECT_EQ(d.scriptTexts[2], nullptr);
    EXPECT_EQ(d.scriptWords[2], nullptr);
    ASSERT_EQ(d.cols, 3);
    ASSERT_EQ(d.rows, 2);
    EXPECT_EQ(d.cells[0][0], 0x01020304);
    EXPECT_EQ(d.cells[1][2], 0x01020304 * 6);
}

// Counts of 0 and below mean "no array"; columns and rows are unsigned bytes.
TEST(MapFile, OddCounts) {
    struct Case {
        const char* what;
        int shapeCount;
        int scriptCount;
        int cols;
        int expectShapeWords;
        int expectScripts;
    };
    // Stored script counts of 0 and -1 both leave just script0, hence 1 script in each row. 200
    // columns would turn into -56 if the byte were read as signed.
    const Case cases[] = {
        {"no shapes", 0, 0, 4, 0, 1},
        {"shape count -1", -1, 0, 4, 0, 1},
        {"script count -1", 0, -1, 4, 0, 1},
        {"200 columns", 0, 0, 200, 0, 1},
    };
    for (const Case& c : cases) {
        content::MapFile m;
        m.shapeCountOverride = c.shapeCount;
        m.scriptCountOverride = c.scriptCount;
        m.fill(c.cols, 3, 0x55);
        MapFileData d;
        ASSERT_TRUE(readBytes(content::writeMapFile(m), d)) << c.what;
        EXPECT_EQ(d.nShapeWords, c.expectShapeWords) << c.what;
        EXPECT_EQ(d.collisionShapes, nullptr) << c.what;
        EXPECT_EQ(d.nScriptCount, c.expectScripts) << c.what;
        EXPECT_EQ(d.cols, c.cols) << c.what;
        // The last cell of the last row shows that the whole width was read, not only that cols
        // has the right value.
        EXPECT_EQ(d.cells[2][c.cols - 1], 0x55) << c.what;
    }
}

TEST(MapFile, EmptyArraysReadAsNone) {
    content::MapFile m;
    m.fill(1, 1, 0);
    MapFileData d;
    ASSERT_TRUE(readBytes(content::writeMapFile(m), d));
    // Absent arrays come back as null and not as arrays of length zero.
    EXPECT_EQ(d.pictureIds, nullptr);
    EXPECT_EQ(d.scriptTexts[0], nullptr);
    EXPECT_EQ(d.scriptWords[0], nullptr);
    EXPECT_EQ(d.classTables[0], nullptr);
}

// Every cut of a file is refused, whatever field it ends in.
TEST(MapFile, TruncatedCopiesFailCleanly) {
    const std::vector<uint8_t> whole = content::writeMapFile(richMap());
    // The capture has to exist before the reads, so that their messages are there for the check
    // after the loop.
    eng::LogCapture log;
    for (size_t cut : {size_t{0}, size_t{1}, size_t{9}, size_t{20}, size_t{40}, size_t{60}, size_t{80},
                       whole.size() / 2, whole.size() - 4, whole.size() - 1}) {
        // Guards the fixed offsets: if richMap ever shrank to 80 bytes or fewer, the largest of
        // them would no longer cut anything, and the iterator below could run past the end.
        ASSERT_LT(cut, whole.size());
        std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
        MapFileData d;
        EXPECT_FALSE(readBytes(part, d)) << "cut at " << cut;
        // A refusal must not leave a half-read map behind, even when the cut falls in the last
        // cell word.
        EXPECT_EQ(d.cells, nullptr) << "cut at " << cut;
        EXPECT_EQ(d.nScriptCount, 0) << "cut at " << cut;
    }
    EXPECT_TRUE(log.contains("map file"));
}

// Counts that promise more than the file holds are refused before allocating.
TEST(MapFile, CountsBeyondTheFileAreRefused) {
    content::MapFile m;
    // The override changes the count that is written, not the data behind it, so the file promises
    // 30000 shape words and ends long before that.
    m.shapeCountOverride = 30000;
    m.fill(2, 2, 0);
    MapFileData d;
    EXPECT_FALSE(readBytes(content::writeMapFile(m), d));

    content::MapFile s;
    s.scriptCountOverride = 32000;
    s.fill(2, 2, 0);
    EXPECT_FALSE(readBytes(content::writeMapFile(s), d));
}

// Headers whose projection, step or collision cell would divide by zero.
TEST(MapFile, HeadersThatDivideByZeroAreRefused) {
    struct Case {
        // index is the position in the map header and value is what is put there; the other header
        // entries keep the writer's defaults.
        const char* what;
        int index;
        int value;
    };
    const Case cases[] = {
        {"tile height 0", 11, 0},
        {"tile width 0", 10, 0},
        {"negative tile width", 10, -48},
    };
    for (const Case& c : cases) {
        content::MapFile m;
        m.header[c.index] = static_cast<int8_t>(c.value);
        m.fill(2, 2, 0);
        MapFileData d;
        EXPECT_FALSE(readBytes(content::writeMapFile(m), d)) << c.what;
    }
    content::MapFile flat;   // p6 p8 + p7 p9 = 0
    // Zeroing these two removes the product p6 p8, and the default p7 p9 adds nothing, so the
    // divisor of the inverse projection becomes 0.
    flat.header[6] = flat.header[8] = 0;
    flat.fill(2, 2, 0);
    MapFileData d;
    EXPECT_FALSE(readBytes(content::writeMapFile(flat), d));

    content::MapFile narrow;   // layout 4 with a 1-pixel tile: cell 1 x 24 / 33 = 0
    narrow.header[0] = 4;
    narrow.header[10] = 1;
    narrow.fill(2, 2, 0);
    EXPECT_FALSE(readBytes(content::writeMapFile(narrow), d));
}

TEST(MapFile, NamesAndScriptCount) {
    EXPECT_EQ(mapFileName(0), "resmap0.bin");
    EXPECT_EQ(mapFileName(12), "resmap12.bin");
    GTW::InputStream in;
    const std::vector<uint8_t> bytes = content::writeMapFile(richMap());
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    // This is the count as stored, without script0, so it is one less than the nScriptCount of 3
    // that the full read reports.
    EXPECT_EQ(readMapScriptCount(in), 2);
    in.closeinputStream();
    // The first 30 bytes end before the script count can be read, which gives -1 and not 0, since
    // 0 is a valid count.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 30);
    in.openFromBuffer(cut.data(), static_cast<int>(cut.size()));
    EXPECT_EQ(readMapScriptCount(in), -1);
    in.closeinputStream();
}

}  // namespace
