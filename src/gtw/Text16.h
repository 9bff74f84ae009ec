#pragma once
// 16-bit texts (UCS-2 code units, ended by a 0 character) and their
// conversion to and from UTF-8. The decoder knows 1-, 2- and 3-byte
// sequences (the whole Basic Multilingual Plane); any other byte becomes one
// character. Colour marks: '&' + digit starts a colour, '|' ends it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace GTW {

using wchar16 = uint16_t;

int my_wstrlen(const wchar16* text);                        // 0 for null
wchar16* my_wstrcpy(wchar16* destination, const wchar16* source);
wchar16* my_wstrcat(wchar16* destination, const wchar16* source);

// Characters the decoder produces, terminator included (count + 1); 0 for null.
int GetUTF8toUCS2Len(const char* utf8);
// Characters a decode buffer needs: the decoder writes count + 2 (two terminators).
inline int GetUTF8toUCS2BufferLen(const char* utf8) { return utf8 ? GetUTF8toUCS2Len(utf8) + 1 : 0; }
// Decodes into out, which holds capacity characters; stops early rather than
// pass capacity and always leaves a terminator (capacity > 0). Answers out;
// null for a null text (nothing written).
wchar16* UTF8toUCS2Code(const char* utf8, wchar16* out, size_t capacity);
// Decodes into a growable buffer: the characters, then two 0 characters.
void UTF8toUCS2Code(const char* utf8, std::vector<wchar16>& out);

// Bytes the encoder writes, terminator included (1 for an empty text); 0 for null.
int GetUCS2toUTF8Len(const wchar16* text);
// New malloc block with the UTF-8 form and its terminator (release with free); null for null.
char* UCS2toUTF8Code(const wchar16* text);

// Copies source without its colour marks. The character after a skipped mark
// is copied unexamined, so "||" keeps one '|' and "&1|" keeps the '|'.
// Buffer form: writes at most capacity - 1 characters and a terminator.
wchar16* fitterString(const wchar16* source, wchar16* destination, size_t capacity);
// Growable form: out holds the characters and a terminator.
void fitterString(const wchar16* source, std::vector<wchar16>& out);

// Characters from..to-1 of source, then a terminator.
wchar16* my_wstrsub(const wchar16* source, int from, int to, wchar16* destination);
// Index of the first c at or after start, -1 when none.
int my_wstrindexof(const wchar16* text, int start, wchar16 c);
// value = value * 10 + (c - '0') over every character; no sign, no check.
int my_wtoi(const wchar16* text);
// -1 when the lengths differ; otherwise <0, 0 or >0 as the characters compare.
int my_wstrcmp(const wchar16* a, const wchar16* b);

// Digits stored byte-swapped (digit character in the high byte: 0x3000 + 256 * digit).
wchar16* my_itow(wchar16* text, int n);
int my_wtoiEx(const wchar16* text);
// Looks at every second character of format from position 1: 'd' appends the
// next int as byte-swapped digits, 's' the next const wchar16* text, 'c' the
// next int's low 16 bits; others are skipped. Writes at most capacity - 1
// characters and a terminator into output.
wchar16* my_wprintf(wchar16* output, size_t capacity, const wchar16* format, ...);

// Splits text at each separator into at most max pieces of 250-character
// slots (each cut to 249); answers the piece count.
int splitStringEx(const wchar16* text, wchar16 separator, wchar16 (*pieces)[250], int max);
// Word-wraps text into 50-character slots, each character 26 pixels wide;
// lines end at '\n', at the separator or before the width would be passed;
// '$' spans are closed and reopened across breaks. Answers the line count.
int splitString(const wchar16* text, wchar16 separator, int width, wchar16 (*lines)[50], int max);

}  // namespace GTW
