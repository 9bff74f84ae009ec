// Counted arrays: reading, writing and refusing damaged records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "canvas/Catdisp.h"
#include "canvas/ArrayRecordWriter.h"
#include "content/ByteWriter.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

namespace {

GTW::InputStream* openBytes(GTW::InputStream& in, const std::vector<uint8_t>& bytes) {
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    return &in;
}

}  // namespace

// The count is a signed 16-bit value, and anything below 1 yields null after two bytes. The
// integer written behind it must then read back whole, which shows that no element bytes were
// taken.
TEST(ArrayRecord, CountOfZeroOrBelowIsNoArrayAndConsumesOnlyTheCount) {
    for (int count : {0, -1, -32768}) {
        content::ByteWriter w;
        w.writeShort(count);
        w.writeInt(0x11223344);
        GTW::InputStream in;
        // Walks the type constants as a range, so they have to stay consecutive from ARRAY_TEXT to
        // ARRAY_BYTE.
        for (int type = ARRAY_TEXT; type <= ARRAY_BYTE; type++) {
            openBytes(in, w.bytes());
            EXPECT_EQ(Catdisp::loadData(&in, 0, type), nullptr) << count;
            EXPECT_EQ(in.getIndex(), 2) << count;
            EXPECT_EQ(in.readInt(), 0x11223344);
            in.closeinputStream();
        }
        in.closeinputStream();
    }
}

// A count passed by the caller replaces the one in the stream, so the first two bytes are already
// data. The value -2 makes the difference visible: read as a count it would mean no array. Two
// shorts leave the index at 4.
TEST(ArrayRecord, GivenCountReadsNoCountBytes) {
    content::ByteWriter w;
    w.writeShort(-2);
    w.writeShort(7);
    GTW::InputStream in;
    openBytes(in, w.bytes());
    auto* v = static_cast<int16_t*>(Catdisp::loadData(&in, 2, ARRAY_SHORT));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(GTW::arrayCount(v), 2);
    EXPECT_EQ(v[0], -2);
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(in.getIndex(), 4);
    // The loaded array belongs to the caller, who has to release it.
    delete[] v;
    in.closeinputStream();
}

TEST(ArrayRecord, EveryTypeRoundTripsThroughTheRecordWriter) {
    content::ByteWriter w;
    w.writeTextRecord({"", "abc", "\xe4\xb8\xad"});
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // as a literal.
    w.writeIntRecord({-1, 0x7FFFFFFF, -2147483647 - 1});
    w.writeShortRecord({-32768, 32767, 0});
    w.writeByteRecord({-128, 0, 127});
    GTW::InputStream in;
    openBytes(in, w.bytes());
    auto* texts = static_cast<char**>(Catdisp::loadData(&in, 0, ARRAY_TEXT));
    auto* ints = static_cast<int32_t*>(Catdisp::loadData(&in, 0, ARRAY_INT));
    auto* shorts = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
    auto* bytes = static_cast<int8_t*>(Catdisp::loadData(&in, 0, ARRAY_BYTE));
    // Stops the test here if a record was refused, before the null pointer would be read below.
    ASSERT_TRUE(texts && ints && shorts && bytes);
    EXPECT_FALSE(in.isFailed());
    EXPECT_EQ(Catdisp::dataCount(texts, ARRAY_TEXT), 3);
    EXPECT_STREQ(texts[0], "");  // an empty text is stored, never null
    EXPECT_STREQ(texts[1], "abc");
    EXPECT_STREQ(texts[2], "\xe4\xb8\xad");
    EXPECT_EQ(Catdisp::dataCount(ints, ARRAY_INT), 3);
    EXPECT_EQ(ints[2], -2147483647 - 1);
    EXPECT_EQ(shorts[0], -32768);
    EXPECT_EQ(Catdisp::dataCount(bytes, ARRAY_BYTE), 3);
    EXPECT_EQ(bytes[0], -128);

    // Written back, the records are byte for byte the same.
    content::ByteWriter again;
    canvas::writeArrayRecord(again, texts, ARRAY_TEXT);
    canvas::writeArrayRecord(again, ints, ARRAY_INT);
    canvas::writeArrayRecord(again, shorts, ARRAY_SHORT);
    canvas::writeArrayRecord(again, bytes, ARRAY_BYTE);
    EXPECT_EQ(again.bytes(), w.bytes());
    Catdisp::freeData(texts, ARRAY_TEXT);
    Catdisp::freeData(ints, ARRAY_INT);
    Catdisp::freeData(shorts, ARRAY_SHORT);
    Catdisp::freeData(bytes, ARRAY_BYTE);
    in.closeinputStream();
}

// A null array is written as the two bytes of count 0, which loadData reads back as null. Type 4
// is not a known type: writing it leaves the size at 2, and loading it gives null even though the
// count is 1 and data follows.
TEST(ArrayRecord, NullWritesCountZeroAndUnknownTypeWritesNothing) {
    content::ByteWriter w;
    canvas::writeArrayRecord(w, nullptr, ARRAY_INT);
    EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{0, 0}));
    int16_t* v = new int16_t[2]{1, 2};
    canvas::writeArrayRecord(w, v, 4);
    EXPECT_EQ(w.size(), 2);
    delete[] v;

    GTW::InputStream in;
    content::ByteWriter r;
    r.writeShort(1);
    r.writeInt(5);
    openBytes(in, r.bytes());
    EXPECT_EQ(Catdisp::loadData(&in, 0, 4), nullptr);
    in.closeinputStream();
}

// A record that promises more than the stream holds must give null and mark the stream as failed;
// a shortened array is not an acceptable result.
TEST(ArrayRecord, RecordLongerThanTheStreamIsRefused) {
    struct Case {
        int type;
        int stored;      // count written
        int available;   // elements actually present
    };
    // Ten integers need 40 bytes where 12 are left. 32767 is the largest count a short can hold,
    // the byte case is short by a single element, and the text case ends before the third text's
    // length.
    const Case cases[] = {{ARRAY_INT, 10, 3}, {ARRAY_SHORT, 32767, 1}, {ARRAY_BYTE, 5, 4}, {ARRAY_TEXT, 3, 2}};
    for (const Case& c : cases) {
        content::ByteWriter w;
        w.writeShort(c.stored);
        for (int i = 0; i < c.available; i++) {
            if (c.type == ARRAY_INT) w.writeInt(i);
            if (c.type == ARRAY_SHORT) w.writeShort(i);
            if (c.type == ARRAY_BYTE) w.writeByte(i);
            if (c.type == ARRAY_TEXT) w.writeUTF("xy");
        }
        GTW::InputStream in;
        openBytes(in, w.bytes());
        EXPECT_EQ(Catdisp::loadData(&in, 0, c.type), nullptr) << "type " << c.type;
        EXPECT_TRUE(in.isFailed()) << "type " << c.type;
        in.closeinputStream();
    }
    // A text whose own byte count passes the end.
    content::ByteWriter w;
    w.writeShort(1);
    // The record count of 1 is plausible; it is the text's length of 50 that overruns, with only
    // three bytes behind it.
    w.writeShort(50);
    w.writeArray("abc", 3);
    GTW::InputStream in;
    openBytes(in, w.bytes());
    EXPECT_EQ(Catdisp::loadData(&in, 0, ARRAY_TEXT), nullptr);
    in.closeinputStream();
}
