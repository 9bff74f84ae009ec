// 16-bit texts: UTF-8 conversion both ways and the removal of colour marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gtw/Text16.h"

using GTW::wchar16;

namespace {

// Keeps the terminators in the result, so the callers can check them too.
std::vector<wchar16> decode(const char* utf8) {
    std::vector<wchar16> out;
    GTW::UTF8toUCS2Code(utf8, out);
    return out;
}

// A zero-terminated 16-bit text from a list of characters.
std::vector<wchar16> w(std::initializer_list<wchar16> chars) {
    std::vector<wchar16> v(chars);
    v.push_back(0);
    return v;
}

std::vector<wchar16> w(const char* ascii) {
    std::vector<wchar16> v;
    // The cast to unsigned char keeps bytes from 0x80 up from turning into values such as 0xFF80
    // where char is signed.
    for (; *ascii; ++ascii) v.push_back(static_cast<unsigned char>(*ascii));
    v.push_back(0);
    return v;
}

// Copies the text before freeing the block, which belongs to the caller. A null result would be
// undefined for std::string, so the null input is tested directly elsewhere.
std::string encode(const std::vector<wchar16>& text) {
    char* block = GTW::UCS2toUTF8Code(text.data());
    std::string s = block;
    std::free(block);
    return s;
}

TEST(Text16, DecodesOneTwoAndThreeByteSequences) {
    struct Case {
        const char* what;
        const char* utf8;
        std::vector<wchar16> chars;  // without terminators
    };
    // E4 B8 AD carries the bits 4, 38 and 2D: 0x4000 + 0xE00 + 0x2D = 0x4E2D. Bytes that form no
    // complete sequence of up to three bytes become one character each, with their own value.
    const Case cases[] = {
        {"Chinese", "\xE4\xB8\xAD", {0x4E2D}},
        {"accent", "\xC3\xA9", {0x00E9}},
        {"four-byte sequence, one character per byte", "\xF0\x9F\x98\x80", {0xF0, 0x9F, 0x98, 0x80}},
        {"stray continuation byte", "a\x80" "b", {'a', 0x80, 'b'}},
        {"lead byte cut short", "\xE4\xB8", {0xE4, 0xB8}},
        {"colour marks pass through", "&3\xE9\x87\x91|", {'&', '3', 0x91D1, '|'}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<wchar16> expected = c.chars;
        expected.push_back(0);
        expected.push_back(0);  // the decoder writes two terminators
        EXPECT_EQ(decode(c.utf8), expected);
        // The two lengths differ by a terminator: the first counts one, the second both. For the
        // empty text they are 1 and 2, while a null text has length 0.
        EXPECT_EQ(GTW::GetUTF8toUCS2Len(c.utf8), static_cast<int>(c.chars.size()) + 1);
        EXPECT_EQ(GTW::GetUTF8toUCS2BufferLen(c.utf8), static_cast<int>(c.chars.size()) + 2);
    }
    EXPECT_EQ(GTW::GetUTF8toUCS2Len(nullptr), 0);
}

TEST(Text16, BufferDecodeNeverPassesItsCapacity) {
    const char* text = "\xE4\xB8\xAD\xE6\x96\x87" "ab";  // four characters
    // Four characters and two terminators make six cells. The fill shows any cell the decoder
    // skipped.
    std::vector<wchar16> exact(static_cast<size_t>(GTW::GetUTF8toUCS2BufferLen(text)), 0xEEEE);
    EXPECT_EQ(GTW::UTF8toUCS2Code(text, exact.data(), exact.size()), exact.data());
    EXPECT_EQ(exact, (std::vector<wchar16>{0x4E2D, 0x6587, 'a', 'b', 0, 0}));

    // Too small a buffer: cut, terminated, and ASan checks nothing is written beyond.
    std::vector<wchar16> small(3, 0xEEEE);
    // With three cells there is room for two characters and a single terminator, so the second
    // terminator is given up before the text loses its end.
    GTW::UTF8toUCS2Code(text, small.data(), small.size());
    EXPECT_EQ(small, (std::vector<wchar16>{0x4E2D, 0x6587, 0}));
    EXPECT_EQ(GTW::UTF8toUCS2Code(nullptr, small.data(), small.size()), nullptr);
}

TEST(Text16, EncodesAndRoundTrips) {
    EXPECT_EQ(encode(w({0x4E2D})), "\xE4\xB8\xAD");
    EXPECT_EQ(encode(w({0x7F})), "\x7F");
    EXPECT_EQ(encode(w({0x80})), "\xC2\x80");
    // The limits between the lengths: 0x7F is the last one-byte character, 0x7FF the last of two
    // bytes, and 0x800 the first of three.
    EXPECT_EQ(encode(w({0x7FF, 0x800})), "\xDF\xBF\xE0\xA0\x80");
    EXPECT_EQ(GTW::GetUCS2toUTF8Len(w("").data()), 1);
    // The length includes the terminator: 3 + 1 + 1 = 5.
    EXPECT_EQ(GTW::GetUCS2toUTF8Len(w({0x4E2D, 'a'}).data()), 5);
    EXPECT_EQ(GTW::UCS2toUTF8Code(nullptr), nullptr);

    const char* mixed = "&2Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87|!";
    std::vector<wchar16> text = decode(mixed);
    EXPECT_EQ(encode(text), mixed);
}

TEST(Text16, ColourMarksAreRemoved) {
    struct Case {
        const char* source;
        const char* plain;
    };
    // A removed mark is followed by one character copied unseen. In a||b the first bar goes and
    // the second is copied; in &1&2ab the second & is copied this way, so its digit is then
    // ordinary text.
    const Case cases[] = {
        {"&3Gold|", "Gold"},
        {"A&x", "A&x"},       // '&' without a digit stays
        {"end&", "end&"},     // a closing '&' stays
        {"a||b", "a|b"},      // the character after a mark is not examined
        {"&1|x", "|x"},       // nor is the '|' right after '&' and its digit
        {"&1&2ab", "&2ab"},   // nor a second colour start
        {"&9", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::vector<wchar16> out;
        GTW::fitterString(w(c.source).data(), out);
        EXPECT_EQ(out, w(c.plain)) << c.source;
    }
    // Buffer form: bounded and terminated.
    wchar16 small[4];
    // The capacity counts the terminator: four cells hold three letters and the zero.
    GTW::fitterString(w("&3Golden|").data(), small, 4);
    EXPECT_EQ(std::vector<wchar16>(small, small + 4), w("Gol"));
}

TEST(Text16, SmallStringHelpers) {
    wchar16 buffer[16];
    // The copy must come first: the buffer starts uninitialised, and appending needs a terminated
    // text. Neither call takes a capacity, so the caller provides the room.
    GTW::my_wstrcpy(buffer, w("ab").data());
    GTW::my_wstrcat(buffer, w("cd").data());
    EXPECT_EQ(std::vector<wchar16>(buffer, buffer + 5), w("abcd"));
    EXPECT_EQ(GTW::my_wstrlen(buffer), 4);
    EXPECT_EQ(GTW::my_wstrlen(nullptr), 0);
    EXPECT_EQ(GTW::my_wstrindexof(buffer, 1, 'c'), 2);
    // The search starts at the given index, so the c at 2 is no longer found from 3.
    EXPECT_EQ(GTW::my_wstrindexof(buffer, 3, 'c'), -1);
    wchar16 part[8];
    // The end index is exclusive: 1 to 3 takes characters 1 and 2 and adds a terminator.
    GTW::my_wstrsub(buffer, 1, 3, part);
    EXPECT_EQ(std::vector<wchar16>(part, part + 3), w("bc"));
    EXPECT_EQ(GTW::my_wtoi(w("305").data()), 305);
    EXPECT_EQ(GTW::my_wstrcmp(w("ab").data(), w("abc").data()), -1);
    EXPECT_EQ(GTW::my_wstrcmp(w("abc").data(), w("abc").data()), 0);
    EXPECT_NE(GTW::my_wstrcmp(w("abd").data(), w("abc").data()), 0);
}

TEST(Text16, ByteSwappedDigitsAndFormat) {
    wchar16 digits[12];
    GTW::my_itow(digits, 305);
    // The digit 3 is 0x0033, stored here with its two bytes exchanged as 0x3300. my_wtoiEx reads
    // this form, my_wtoi the plain one.
    EXPECT_EQ(std::vector<wchar16>(digits, digits + 4), w({0x3300, 0x3000, 0x3500}));
    EXPECT_EQ(GTW::my_wtoiEx(digits), 305);

    wchar16 out[32];
    const std::vector<wchar16> format = w("%d%s%c%x");
    const std::vector<wchar16> name = w("ab");
    GTW::my_wprintf(out, 32, format.data(), 42, name.data(), 'Z');
    // Only the number comes out byte-swapped; the text and the character stay plain, and the
    // closing %x adds nothing.
    EXPECT_EQ(std::vector<wchar16>(out, out + 6), w({0x3400, 0x3200, 'a', 'b', 'Z'}));
    GTW::my_wprintf(out, 3, format.data(), 12345, name.data(), 'Z');
    // Three cells cut 12345 after two digits to leave room for the terminator.
    EXPECT_EQ(std::vector<wchar16>(out, out + 3), w({0x3100, 0x3200}));
}

TEST(Text16, SplitAtSeparator) {
    wchar16 pieces[4][250];
    // The empty piece between the two slashes counts, which makes four.
    EXPECT_EQ(GTW::splitStringEx(w("a/bc//d").data(), '/', pieces, 4), 4);
    EXPECT_EQ(GTW::my_wstrlen(pieces[1]), 2);
    EXPECT_EQ(GTW::my_wstrlen(pieces[2]), 0);
    EXPECT_EQ(GTW::splitStringEx(w("a/b/c").data(), '/', pieces, 2), 2);
    std::vector<wchar16> longText(300, 'x');
    longText.push_back(0);
    // A piece holds 249 characters and a terminator. The rest of the long text is dropped and does
    // not run over into the next piece.
    EXPECT_EQ(GTW::splitStringEx(longText.data(), '/', pieces, 4), 1);
    EXPECT_EQ(GTW::my_wstrlen(pieces[0]), 249);
}

TEST(Text16, WordWrapByWidth) {
    wchar16 lines[4][50];
    // 26 pixels a character: four fit in 110 pixels.
    EXPECT_EQ(GTW::splitString(w("abcdefg\nhi").data(), '/', 110, lines, 4), 3);
    // Four characters take 104 pixels and a fifth would need 130. The newline then ends the second
    // line early.
    EXPECT_EQ(std::vector<wchar16>(lines[0], lines[0] + 5), w("abcd"));
    EXPECT_EQ(std::vector<wchar16>(lines[1], lines[1] + 4), w("efg"));
    EXPECT_EQ(std::vector<wchar16>(lines[2], lines[2] + 3), w("hi"));
    // A colour span broken across lines is closed and reopened.
    EXPECT_EQ(GTW::splitString(w("$1abcdef$").data(), 0, 80, lines, 4), 2);
    // At 80 pixels three characters fit, 78 wide, so the marks themselves take no width. The added
    // $ and the repeated $1 keep each line complete by itself.
    EXPECT_EQ(std::vector<wchar16>(lines[0], lines[0] + 7), w("$1abc$"));
    EXPECT_EQ(std::vector<wchar16>(lines[1], lines[1] + 7), w("$1def$"));
}

}  // namespace
