// Big-endian streams: encodings, bounds, texts and the save files on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "gtw/SaveFiles.h"

namespace fs = std::filesystem;

namespace {

// Takes ints and keeps the low 8 bits of each, so values such as 0xFF and letters can stand in one
// list.
std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<uint8_t> v;
    for (int b : values) v.push_back(static_cast<uint8_t>(b));
    return v;
}

// An input stream over the bytes an output stream wrote so far.
void reopen(GTW::OutputStream& out, GTW::InputStream& in) {
    // Passes the write index as the length, so the input ends exactly where writing stopped. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_EQ(in.openFromBuffer(out.getData(), out.getIndex()), 1);
}

TEST(Streams, EveryWidthRoundTripsBigEndian) {
    GTW::OutputStream out;
    ASSERT_EQ(out.openoutputStream("roundtrip"), 1);
    out.writeUByte(0xFE);
    out.writeByte(-3);
    out.writeBoolean(true);
    out.writeBoolean(false);
    out.writeUShort(0xBEEF);
    out.writeShort(-2);
    out.writeUInt(0xDEADBEEFu);
    out.writeInt(-123456789);
    const uint8_t raw[3] = {1, 2, 3};
    out.writeArray(raw, 3);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // gap, the letter A would become part of the escape.
    out.writeUTF("\xE4\xB8\xAD" "A");  // a Chinese character and a letter

    // The layout on the wire, checked once.
    const std::vector<uint8_t> head = bytesOf({0xFE, 0xFD, 1, 0, 0xBE, 0xEF, 0xFF, 0xFE, 0xDE, 0xAD, 0xBE, 0xEF});
    // The head covers the first seven writes: 1 + 1 + 1 + 1 + 2 + 2 + 4 = 12 bytes. In two's
    // complement -3 is FD and -2 is FFFE.
    EXPECT_EQ(0, std::memcmp(out.getData(), head.data(), head.size()));

    GTW::InputStream in;
    reopen(out, in);
    // The bytes carry no type marks, so the reads must follow the order and widths of the writes.
    EXPECT_EQ(in.readUByte(), 0xFE);
    EXPECT_EQ(in.readByte(), -3);
    EXPECT_TRUE(in.readBoolean());
    EXPECT_FALSE(in.readBoolean());
    EXPECT_EQ(in.readUShort(), 0xBEEF);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readUInt(), 0xDEADBEEFu);
    EXPECT_EQ(in.readInt(), -123456789);
    uint8_t back[3] = {};
    in.readArray(back, 3);
    EXPECT_EQ(0, std::memcmp(back, raw, 3));
    char* text = in.readUTF();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "\xE4\xB8\xAD" "A");
    EXPECT_EQ(GTW::arrayCount(text), 5);  // four bytes and the terminator
    // The caller owns the text from readUTF and frees it with delete[]; the block from readUTFChar
    // goes to std::free instead.
    delete[] text;
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_FALSE(in.isFailed());
    in.closeinputStream();
    out.closeoutputStream();
}

TEST(Streams, FloatIsTheBigEndianBitsOfASingle) {
    GTW::InputStream in;
    // 3FC00000 has exponent 127 and fraction one half, so 1.5 x 1. C1200000 has the sign bit,
    // exponent 130 and fraction one quarter, so -(1.25 x 8) = -10.
    const std::vector<uint8_t> b = bytesOf({0x3F, 0xC0, 0x00, 0x00, 0xC1, 0x20, 0x00, 0x00});
    in.openFromBuffer(b.data(), static_cast<int>(b.size()));
    EXPECT_EQ(in.readFloat(), 1.5f);
    EXPECT_EQ(in.readFloat(), -10.0f);
    in.closeinputStream();
}

TEST(Streams, FFFEIsMinusTwoSignedAnd65534Unsigned) {
    const std::vector<uint8_t> b = bytesOf({0xFF, 0xFE, 0xFF, 0xFE});
    GTW::InputStream in;
    in.openFromBuffer(b.data(), 4);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readUShort(), 65534);
    in.closeinputStream();
}

TEST(Streams, EmptyTextsReadAsNullOrEmptyBlock) {
    // Zero length counts for the three text reads below. None of the reads may fail, so together
    // they take no more than these six bytes.
    const std::vector<uint8_t> b = bytesOf({0, 0, 0, 0, 0, 0});
    GTW::InputStream in;
    in.openFromBuffer(b.data(), 6);
    EXPECT_EQ(in.readUTF(), nullptr);
    char* empty = in.readUTFChar();
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    std::free(empty);
    EXPECT_EQ(in.readString(), nullptr);
    EXPECT_FALSE(in.isFailed());
    in.closeinputStream();
}

TEST(Streams, WriteUTFOfGameSet) {
    GTW::OutputStream out;
    out.openoutputStream("x");
    out.writeUTF("gameSet");
    const std::vector<uint8_t> expected = bytesOf({0, 7, 'g', 'a', 'm', 'e', 'S', 'e', 't'});
    // Two bytes of count and seven letters; no terminator is written.
    ASSERT_EQ(out.getIndex(), 9);
    EXPECT_EQ(0, std::memcmp(out.getData(), expected.data(), expected.size()));
    out.closeoutputStream();
}

// Reads that would pass the end of a short buffer: zeros, a sticky failure, no stray access.
TEST(Streams, ReadsPastTheEndGiveZerosAndFailForGood) {
    struct Case {
        const char* what;
        int available;  // one byte (or more) too few for the read
        int (*read)(GTW::InputStream&);
    };
    const Case cases[] = {
        {"byte", 0, [](GTW::InputStream& s) { return s.readUByte(); }},
        {"short", 1, [](GTW::InputStream& s) { return s.readShort(); }},
        {"int", 3, [](GTW::InputStream& s) { return s.readInt(); }},
        {"float", 3, [](GTW::InputStream& s) { return static_cast<int>(s.readFloat()); }},
        {"text of 3 bytes with 1 there", 3, [](GTW::InputStream& s) { return s.readUTF() == nullptr ? 0 : 1; }},
    };
    // For the text case the count is 3 but a single byte follows. For the int case a value pieced
    // together from the three bytes would be 0x341 = 833, so the expected 0 shows that a partial
    // value is not handed out.
    const uint8_t bytes[] = {0x00, 0x03, 0x41};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GTW::InputStream in;
        in.openFromBuffer(bytes, c.available);  // a heap copy of exactly that size: ASan sees any overrun
        EXPECT_EQ(c.read(in), 0);
        EXPECT_TRUE(in.isFailed());
        EXPECT_EQ(in.readUByte(), 0);
        EXPECT_TRUE(in.isFailed());
        in.closeinputStream();
    }
}

TEST(Streams, ShortArraysAndSkipsAreBounded) {
    const std::vector<uint8_t> b = bytesOf({9, 8, 7});
    GTW::InputStream in;
    in.openFromBuffer(b.data(), 3);
    in.skipinputStream(1);
    uint8_t out[5];
    // The fill tells zeros written by readArray from cells it left alone.
    std::memset(out, 0xAA, sizeof out);
    // After the skip two bytes remain for a request of five: 8 and 7 are copied, the rest of the
    // block is zeroed, and the stream is marked failed.
    in.readArray(out, 5);
    EXPECT_EQ(out[0], 8);
    EXPECT_EQ(out[1], 7);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[4], 0);
    EXPECT_TRUE(in.isFailed());
    in.closeinputStream();

    in.openFromBuffer(b.data(), 3);
    EXPECT_FALSE(in.isFailed());  // a new open clears the failure
    // A negative skip counts as a failure; it is not a way to step back.
    in.skipinputStream(-1);
    EXPECT_TRUE(in.isFailed());
    in.closeinputStream();

    // A text whose count runs past the end: readUTFChar still answers an empty text.
    const std::vector<uint8_t> t = bytesOf({0x7F, 0xFF, 'a'});
    in.openFromBuffer(t.data(), 3);
    char* text = in.readUTFChar();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    std::free(text);
    EXPECT_TRUE(in.isFailed());
    in.closeinputStream();
}

TEST(Streams, WritesThatWouldPassTheBufferFail) {
    GTW::OutputStream out;
    out.openoutputStream("big");
    std::vector<uint8_t> block(SAVE_FILE_SIZE - 1, 0x11);
    out.writeArray(block.data(), static_cast<int>(block.size()));
    EXPECT_FALSE(out.isFailed());
    // A short needs two bytes, so it is refused whole: the index stays where it was and no half
    // value is left behind.
    out.writeShort(1);  // one byte of room left
    EXPECT_TRUE(out.isFailed());
    EXPECT_EQ(out.getIndex(), SAVE_FILE_SIZE - 1);
    out.writeUByte(1);  // sticky: even what would fit is refused
    EXPECT_EQ(out.getIndex(), SAVE_FILE_SIZE - 1);

    GTW::OutputStream longText;
    longText.openoutputStream("long");
    // The count in front of a text has two bytes and ends at 65535. The index of 0 below shows
    // that neither the count nor part of the text was written.
    longText.writeUTF(std::string(70000, 'x'));
    EXPECT_TRUE(longText.isFailed());
    EXPECT_EQ(longText.getIndex(), 0);
}

// Gives the tests real files in a folder of their own. The writable path belongs to the shared
// FileUtils instance, so the old path is kept and put back for the tests that follow.
class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(ARPG_TEST_OUTPUT_DIR) / "gtw_streams" / info->name();
        // Clears what an interrupted earlier run may have left, since the tests check which files
        // exist and what they hold.
        fs::remove_all(dir);
        fs::create_directories(dir);
        previous = eng::FileUtils::getInstance()->getWritablePath();
        // The path ends in a slash so that a bare file name can be appended to it.
        eng::FileUtils::getInstance()->setWritablePath(dir.string() + "/");
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setWritablePath(previous);
        fs::remove_all(dir);
    }
    // A missing file gives an empty vector rather than an error, so callers notice it through the
    // size or the comparison.
    std::vector<uint8_t> fileBytes(const char* name) {
        std::ifstream f(dir / name, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    void writeRawFile(const char* name, const std::vector<uint8_t>& bytes) {
        // Binary mode keeps byte values such as 0x0A from being translated on platforms that do
        // so.
        std::ofstream f(dir / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path dir;
    std::string previous;
};

TEST_F(SaveFiles, ClosedSaveIsExactlyTheFixedSizeRecordThenZeros) {
    GTW::OutputStream out;
    ASSERT_EQ(out.openoutputStream("gameSave1"), 1);
    EXPECT_EQ(out.getFileName(), (dir / "gameSave1").string());
    out.writeInt(1002);
    out.writeUTF("hero");
    // The record reaches the disk at the close, so its result has to be checked before the file is
    // read.
    ASSERT_EQ(out.closeoutputStream(), 1);
    const std::vector<uint8_t> disk = fileBytes("gameSave1");
    ASSERT_EQ(disk.size(), static_cast<size_t>(SAVE_FILE_SIZE));
    // 1002 is 3 x 256 + 234, hence 03 EA; then come the text's count of 4 and its letters.
    const std::vector<uint8_t> head = bytesOf({0, 0, 3, 0xEA, 0, 4, 'h', 'e', 'r', 'o'});
    EXPECT_EQ(0, std::memcmp(disk.data(), head.data(), head.size()));
    for (size_t i = head.size(); i < disk.size(); ++i) ASSERT_EQ(disk[i], 0) << i;
    // The temporary name used while saving must be gone after a successful close.
    EXPECT_FALSE(fs::exists(dir / "gameSave1.tmp"));

    GTW::InputStream in;
    ASSERT_EQ(in.openinputStream("gameSave1"), 1);
    EXPECT_EQ(in.getLenght(), 0);  // save files keep the length 0
    EXPECT_EQ(in.readInt(), 1002);
    char* name = in.readUTF();
    EXPECT_STREQ(name, "hero");
    delete[] name;
    in.closeinputStream();
}

TEST_F(SaveFiles, AShortSaveFileOpensAndReadsZerosBeyondItsEnd) {
    std::vector<uint8_t> hundred(100, 0x5A);
    writeRawFile("gameSet", hundred);
    GTW::InputStream in;
    ASSERT_EQ(in.openinputStream("gameSet"), 1);
    uint8_t first[100];
    in.readArray(first, 100);
    EXPECT_EQ(first[99], 0x5A);
    // Bytes 100 to 103 lie beyond the file but inside the zero-filled buffer. The next two bytes
    // then read as a text count of 0, which gives null.
    EXPECT_EQ(in.readInt(), 0);
    EXPECT_EQ(in.readUTF(), nullptr);
    EXPECT_FALSE(in.isFailed());  // still inside the fixed-size buffer
    in.closeinputStream();
}

TEST_F(SaveFiles, AMissingSaveIsTriedTwiceAndReported) {
    // The capture is created before the open so that it is already listening when the messages are
    // logged.
    eng::LogCapture log;
    GTW::InputStream in;
    EXPECT_EQ(in.openinputStream("gameSave3"), 0);
    EXPECT_EQ(in.getData(), nullptr);
    EXPECT_TRUE(log.contains("load old game setting and game saving"));
}

TEST_F(SaveFiles, AMissingAssetIsLoggedNotRead) {
    eng::LogCapture log;
    GTW::InputStream in;
    EXPECT_EQ(in.openinputStream("no_such_asset.bin"), 0);
    EXPECT_EQ(in.getData(), nullptr);
    EXPECT_TRUE(log.contains("openinputStream Error ,no_such_asset.bin"));
}

TEST_F(SaveFiles, AFailedSaveLeavesTheOldFileWhole) {
    std::vector<uint8_t> old(SAVE_FILE_SIZE, 0x77);
    writeRawFile("gameSave2", old);

    // The write itself cannot happen: the temporary name is taken by a folder.
    fs::create_directory(dir / "gameSave2.tmp");
    GTW::OutputStream out;
    out.openoutputStream("gameSave2");
    out.writeInt(5);
    {
        eng::LogCapture log;
        EXPECT_EQ(out.closeoutputStream(), 0);
        EXPECT_TRUE(log.contains("closeoutputStream Error"));
    }
    // The old bytes survive because the new record goes to the temporary name first and never got
    // that far.
    EXPECT_EQ(fileBytes("gameSave2"), old);
    // The folder has to go, or the next close could fail because of it and the size check below
    // would prove nothing.
    fs::remove(dir / "gameSave2.tmp");

    // The record did not fit: nothing is written either.
    out.openoutputStream("gameSave2");
    // The block fills the buffer to its last byte and the extra byte overflows it. The failure is
    // remembered until the close, which then refuses to write.
    std::vector<uint8_t> block(SAVE_FILE_SIZE, 1);
    out.writeArray(block.data(), SAVE_FILE_SIZE);
    out.writeUByte(2);
    EXPECT_EQ(out.closeoutputStream(), 0);
    EXPECT_EQ(fileBytes("gameSave2"), old);
}

// The whole name has to match, with its case: a bare gameSave, a number 4 and a lower-case gameset
// are all refused.
TEST(SaveFileNames, OnlyTheFiveSaveNamesAreSaves) {
    for (const char* name : {"gameSet", "gameSave1", "gameSave2", "gameSave3", "gameWarehouse"})
        EXPECT_TRUE(GTW::isSaveFileName(name)) << name;
    for (const char* name : {"gameSave4", "gameSave", "res.bin", "", "gameset"})
        EXPECT_FALSE(GTW::isSaveFileName(name)) << name;
}

}  // namespace
