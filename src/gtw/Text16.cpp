/*
 * Handles zero-terminated texts of 16-bit units: conversion from and to UTF-8, C-style string
 * work, number texts, removal of marks and splitting into pieces or lines. Decoding and encoding
 * use one to three bytes per unit, and the length functions count the same way so that buffers can
 * be sized first. Functions given a capacity cut the text to fit, while my_wstrcpy and its like
 * rely on a large enough destination. Numbers made by my_itow hold their digits in the high byte
 * and are read back with my_wtoiEx, not my_wtoi.
 */
#include "gtw/Text16.h"

#include <cstdarg>
#include <cstdlib>

namespace GTW {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one character at p; answers the bytes consumed (p[0] may be the terminator).
int decodeOne(const unsigned char* p, wchar16& c) {
    const unsigned char b0 = p[0];
    // Each following byte is read only once the one before it proved to be a continuation, so a
    // sequence cut short does not run past the terminator. E2 82 AC gives 0x20AC in the three-byte
    // case.
    if ((b0 & 0xE0) == 0xC0 && isContinuation(p[1])) {
        c = static_cast<wchar16>(((b0 & 0x1F) << 6) | (p[1] & 0x3F));
        return 2;
    }
    if ((b0 & 0xF0) == 0xE0 && isContinuation(p[1]) && isContinuation(p[2])) {
        c = static_cast<wchar16>(((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
        return 3;
    }
    // Everything else passes as a single unit, including stray bytes and four-byte sequences: F0
    // 9F 98 80 becomes four units.
    c = b0;
    return 1;
}

int encodedBytes(wchar16 c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

bool isDigit(wchar16 c) { return c >= '0' && c <= '9'; }

// Calls emit for every character fitterString keeps.
template <typename Emit>
void forEachUnmarked(const wchar16* source, Emit emit) {
    const int n = my_wstrlen(source);
    int i = 0;
    while (i < n) {
        // Drops '|', or '&' with its digit: "a|b&3c" gives "abc". Only one mark is dropped at a
        // time, so "||" yields '|', and '&' without a digit stays.
        if (source[i] == '|')
            ++i;
        else if (source[i] == '&' && i < n - 1 && isDigit(source[i + 1]))
            i += 2;
        // The character after a mark is taken as it is (it may be the terminator).
        const wchar16 c = source[i];
        if (c == 0) break;
        emit(c);
        ++i;
    }
}

}  // namespace

int my_wstrlen(const wchar16* text) {
    if (!text) return 0;
    int n = 0;
    while (text[n]) ++n;
    return n;
}

wchar16* my_wstrcpy(wchar16* destination, const wchar16* source) {
    int i = 0;
    if (source)
        for (; source[i]; ++i) destination[i] = source[i];
    destination[i] = 0;
    return destination;
}

wchar16* my_wstrcat(wchar16* destination, const wchar16* source) {
    my_wstrcpy(destination + my_wstrlen(destination), source);
    return destination;
}

int GetUTF8toUCS2Len(const char* utf8) {
    if (!utf8) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    int count = 0;
    wchar16 c;
    while (*p) {
        p += decodeOne(p, c);
        ++count;
    }
    return count + 1;
}

wchar16* UTF8toUCS2Code(const char* utf8, wchar16* out, size_t capacity) {
    if (!utf8) return nullptr;
    if (!out || capacity == 0) return out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    // A capacity of GetUTF8toUCS2Len holds the whole text with one terminator; the second one
    // needs one more unit.
    size_t k = 0;
    while (*p && k + 1 < capacity) p += decodeOne(p, out[k++]);
    out[k++] = 0;                 // the text's own terminator
    if (k < capacity) out[k] = 0;  // and the one written after it
    return out;
}

void UTF8toUCS2Code(const char* utf8, std::vector<wchar16>& out) {
    out.clear();
    // Null leaves out without any terminator, unlike an empty text, which gives two zeros.
    if (!utf8) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    wchar16 c;
    while (*p) {
        p += decodeOne(p, c);
        out.push_back(c);
    }
    out.push_back(0);
    out.push_back(0);
}

int GetUCS2toUTF8Len(const wchar16* text) {
    if (!text) return 0;
    int bytes = 1;
    for (; *text; ++text) bytes += encodedBytes(*text);
    return bytes;
}

char* UCS2toUTF8Code(const wchar16* text) {
    if (!text) return nullptr;
    // One byte more than the counted length, which already includes a terminator; the caller
    // releases the block with free.
    unsigned char* block = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(GetUCS2toUTF8Len(text)) + 1, 1));
    if (!block) return nullptr;
    unsigned char* out = block;
    for (; *text; ++text) {
        const wchar16 c = *text;
        if (c < 0x80) {
            *out++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            *out++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
    return reinterpret_cast<char*>(block);  // calloc left the terminator
}

wchar16* fitterString(const wchar16* source, wchar16* destination, size_t capacity) {
    if (!destination || capacity == 0) return destination;
    size_t k = 0;
    forEachUnmarked(source, [&](wchar16 c) {
        if (k + 1 < capacity) destination[k++] = c;
    });
    destination[k] = 0;
    return destination;
}

void fitterString(const wchar16* source, std::vector<wchar16>& out) {
    out.clear();
    forEachUnmarked(source, [&](wchar16 c) { out.push_back(c); });
    out.push_back(0);
}

// Copies from index from up to but not including to. Neither end is checked against the text, so
// the caller must keep both inside it; an empty or reversed range gives an empty text.
wchar16* my_wstrsub(const wchar16* source, int from, int to, wchar16* destination) {
    int k = 0;
    for (int i = from; i < to; ++i) destination[k++] = source[i];
    destination[k] = 0;
    return destination;
}

int my_wstrindexof(const wchar16* text, int start, wchar16 c) {
    const int n = my_wstrlen(text);
    for (int i = start < 0 ? 0 : start; i < n; ++i)
        if (text[i] == c) return i;
    return -1;
}

int my_wtoi(const wchar16* text) {
    unsigned value = 0;
    if (text)
        for (; *text; ++text) value = value * 10u + static_cast<unsigned>(*text - '0');
    return static_cast<int>(value);
}

int my_wstrcmp(const wchar16* a, const wchar16* b) {
    const int n = my_wstrlen(a);
    // Unequal lengths answer -1 whichever is longer, so the sign gives an order only between texts
    // of equal length. Null counts as empty.
    if (n != my_wstrlen(b)) return -1;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

wchar16* my_itow(wchar16* text, int n) {
    unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    wchar16 digits[10];
    int count = 0;
    do {
        // The digit sits in the high byte, so 7 becomes 0x3700.
        digits[count++] = static_cast<wchar16>(('0' + magnitude % 10u) << 8);
        magnitude /= 10u;
    } while (magnitude != 0);
    int k = 0;
    if (n < 0) text[k++] = static_cast<wchar16>('-' << 8);
    while (count > 0) text[k++] = digits[--count];
    text[k] = 0;
    return text;
}

int my_wtoiEx(const wchar16* text) {
    unsigned value = 0;
    if (text)
        for (; *text; ++text) value = value * 10u + static_cast<unsigned>((*text >> 8) - '0');
    return static_cast<int>(value);
}

wchar16* my_wprintf(wchar16* output, size_t capacity, const wchar16* format, ...) {
    if (!output || capacity == 0) return output;
    size_t k = 0;
    auto append = [&](const wchar16* s) {
        for (; s && *s && k + 1 < capacity; ++s) output[k++] = *s;
    };
    va_list args;
    va_start(args, format);
    const int n = my_wstrlen(format);
    // The format is read in pairs and only the second unit of each counts: "%d%s" prints both
    // arguments, but literal text is not copied, and a single literal shifts the pairs after it.
    for (int i = 1; i < n; i += 2) {
        switch (format[i]) {
            case 'd': {
                wchar16 digits[12];
                append(my_itow(digits, va_arg(args, int)));
                break;
            }
            case 's': append(va_arg(args, const wchar16*)); break;
            case 'c': {
                const wchar16 one[2] = {static_cast<wchar16>(va_arg(args, int) & 0xFFFF), 0};
                append(one);
                break;
            }
            default: break;
        }
    }
    va_end(args);
    output[k] = 0;
    return output;
}

int splitStringEx(const wchar16* text, wchar16 separator, wchar16 (*pieces)[250], int max) {
    if (!text || max <= 0) return 0;
    int count = 0, k = 0;
    for (const wchar16* p = text;; ++p) {
        // Empty pieces count: with ',' as separator "a,,b" gives "a", "" and "b", and an empty
        // text gives one empty piece. Once max pieces are filled the rest is dropped.
        if (*p == separator || *p == 0) {
            pieces[count++][k] = 0;
            k = 0;
            if (*p == 0 || count == max) break;
        } else if (k < 249) {
            // Units past the 249th of a piece are dropped, leaving room for the terminator.
            pieces[count][k++] = *p;
        }
    }
    return count;
}

int splitString(const wchar16* text, wchar16 separator, int width, wchar16 (*lines)[50], int max) {
    constexpr int kCharWidth = 26;  // the drawing interface's font size
    constexpr int kSlot = 50;
    if (!text || max <= 0) return 0;
    int count = 0, k = 0, lineWidth = 0;
    // A span opens with '$' and one more unit and closes at the next '$'. A break inside closes it
    // and repeats the opening on the next line: "$1abcd$" at width 78 gives "$1abc$" and "$1d$".
    bool inSpan = false;
    wchar16 spanPrefix[2] = {'$', 0};
    auto put = [&](wchar16 c) {
        // Excess units are dropped, keeping the slot's last unit for the terminator. Span marks
        // take up slots but add no width.
        if (k < kSlot - 1) lines[count][k++] = c;
    };
    auto endLine = [&](bool brokenInSpan) {
        if (brokenInSpan) put('$');
        lines[count++][k] = 0;
        k = 0;
        lineWidth = 0;
        if (brokenInSpan && count < max) {
            put(spanPrefix[0]);
            put(spanPrefix[1]);
        }
    };
    for (const wchar16* p = text; *p && count < max; ++p) {
        const wchar16 c = *p;
        if (c == '\n' || c == separator) {
            endLine(inSpan);
            continue;
        }
        if (c == '$') {
            // An opening needs a unit after the '$'; a lone '$' at the end of the text is kept as
            // it is.
            if (!inSpan && p[1]) {
                inSpan = true;
                spanPrefix[1] = p[1];
                put('$');
                put(*++p);
            } else {
                inSpan = false;
                put('$');
            }
            continue;
        }
        // Without k > 0 a width below one character would put an empty line first.
        if (lineWidth + kCharWidth > width && k > 0) {
            endLine(inSpan);
            if (count >= max) break;
        }
        put(c);
        lineWidth += kCharWidth;
    }
    // Keeps a last line that has no break after it; a trailing newline outside a span adds no
    // empty line.
    if (count < max && k > 0) lines[count++][k] = 0;
    return count;
}

}  // namespace GTW
