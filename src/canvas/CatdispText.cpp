// Text services of the canvas: table look-up, placeholders, splitting,
// word wrapping, outlined labels and sprite-font number strings.
#include <cstdlib>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Graphics.h"
#include "gtw/Text16.h"

namespace {

using GTW::wchar16;

// Prepares text for the canvas: picks entries and lines out of the text table, fills placeholders,
// breaks text into parts or screen lines, and draws labels and sprite-font numbers. Wrapping works
// on 16-bit characters and turns each finished line back into UTF-8 here; the converted bytes are
// freed after copying, and a failed conversion gives an empty string. Widths come from the current
// Graphics and its font size, so wrap with the size that will be used for drawing. The array forms
// of splitString call the vector forms and drop what does not fit.
std::string toUtf8(const std::vector<wchar16>& line) {
    // line holds its characters and a terminator
    char* bytes = GTW::UCS2toUTF8Code(line.data());
    if (!bytes) return std::string();
    std::string out(bytes);
    std::free(bytes);
    return out;
}

float fontSize() { return GTW::g ? GTW::g->getFontSize() : float(GTW::Graphics::kDefaultTextSize); }

// Without a Graphics the width is 0, so wrapping in whole-line mode has no measured width to break
// on.
int measure(const wchar16* text) { return GTW::g ? GTW::g->getStringWith(text) : 0; }

}  // namespace

std::string Catdisp::getString(int index, int line) {
    if (index < 0 || !strTexts) return std::string();
    const std::string entry = resText(index);
    // A negative line asks for the whole entry, while 0 and above pick one line of it.
    return line >= 0 ? getSubString(entry, line) : entry;
}

std::string Catdisp::getSubString(const std::string& text, int n) {
    if (n < 0) return std::string();
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const size_t nl = text.find('\n', start);
        if (nl == std::string::npos) return std::string();
        start = nl + 1;
    }
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Replaces %0 to %9 by the values. A placeholder without a value vanishes, and "%%" gives one
// percent sign. One digit is read, so "%12" means value 1 followed by the character 2.
std::string Catdisp::format(const std::string& text, const std::string* values, int count) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 >= text.size()) {  // a trailing '%' has nothing to name: keep it
            out += c;
            break;
        }
        const char next = text[++i];
        if (next >= '0' && next <= '9') {
            const int d = next - '0';
            if (values && d < count) out += values[d];
        } else {
            out += next;
        }
    }
    return out;
}

// The number of parts is one more than the number of separators. Empty parts are kept: "a,,b"
// gives three, and an empty text gives one empty part.
int Catdisp::splitString(const std::string& text, char separator, std::vector<std::string>& parts) {
    parts.clear();
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return int(parts.size());
}

int Catdisp::splitString(const std::string& text, char separator, std::string* parts, int maxParts) {
    std::vector<std::string> all;
    const int n = splitString(text, separator, all);
    // Returns the number of parts stored, not the number found. Entries of the array beyond that
    // count keep their old content.
    const int kept = n < maxParts ? n : maxParts;
    if (kept < n) eng::log("splitString: %d parts, room for %d; the rest is dropped", n, maxParts);
    for (int i = 0; i < kept; ++i) parts[i] = std::move(all[size_t(i)]);
    return kept < 0 ? 0 : kept;
}

// Wraps text to a pixel width, with '$' and newline as forced breaks that are not kept. startX is
// the room already taken on the first line. With wholeLine the line so far is measured anew after
// each character; otherwise the widths of single characters are added up.
int Catdisp::splitString(const std::string& text, int width, bool skipMarks, int startX, bool wholeLine,
                         std::vector<std::string>& lines) {
    lines.clear();
    std::vector<wchar16> chars;
    GTW::UTF8toUCS2Code(text.c_str(), chars);
    const float size = fontSize();

    std::vector<wchar16> line{0};  // current line, always terminated
    auto closeLine = [&] {
        lines.push_back(toUtf8(line));
        line.assign(1, 0);
    };
    // Inserts before the terminator, so line.data() can be measured at any time.
    auto append = [&](wchar16 c) { line.insert(line.end() - 1, c); };

    int lineWidth = 0;
    int credit = 0;
    wchar16 previous = 0;
    for (size_t i = 0; i < chars.size() && chars[i] != 0; ++i) {
        const wchar16 c = chars[i];
        if (c == '$' || c == '\n') {
            closeLine();
            lineWidth = 0;
        } else {
            // The marks '|' and '&', and the character after '&', take up no room on the screen.
            // Each earns a credit of one font size, which is taken off the width before it is
            // compared: at size 20, "&1" earns 40.
            if (skipMarks && (c == '|' || c == '&' || previous == '&')) credit = int(float(credit) + size);
            if (wholeLine) {
                append(c);
                const int measured = measure(line.data());
                if (measured - credit + startX >= width) {
                    // The last element is the terminator, so the character just added is the one
                    // before it.
                    line.erase(line.end() - 2);  // c goes to the next line
                    closeLine();
                    append(c);
                    startX = 0;
                    credit = 0;
                }
            } else {
                int charWidth;
                // Codes 1 to 125 are measured singly and get 2 extra pixels; other characters
                // count as a full font size.
                if (c >= 1 && c <= 125) {
                    const wchar16 one[2] = {c, 0};
                    charWidth = measure(one) + 2;
                } else {
                    charWidth = int(size);
                }
                lineWidth += charWidth;
                // A line must stay narrower than width. With full-size characters of 25 and a
                // width of 100, three fit at 75; the fourth would make 100 and opens a new line.
                if (lineWidth - credit + startX < width) {
                    append(c);
                } else {
                    closeLine();
                    append(c);
                    // The character that did not fit is already on the new line, so its width is
                    // the starting value and not 0.
                    lineWidth = charWidth;
                    startX = 0;
                    credit = 0;
                }
            }
        }
        previous = c;
    }
    // The last line is closed without a width test, so an empty text gives one empty line, and a
    // text that ends in a newline gets an empty line at the end.
    closeLine();
    return int(lines.size());
}

int Catdisp::splitString(const std::string& text, int width, bool skipMarks, int startX, bool wholeLine,
                         std::string* lines, int maxLines) {
    std::vector<std::string> all;
    const int n = splitString(text, width, skipMarks, startX, wholeLine, all);
    const int kept = n < maxLines ? n : maxLines;
    if (kept < n) eng::log("splitString: %d lines, room for %d; the rest is dropped", n, maxLines);
    for (int i = 0; i < kept; ++i) lines[i] = std::move(all[size_t(i)]);
    return kept < 0 ? 0 : kept;
}

// Returns the widest text and, when widths is given, stores each single width there. A null list
// or a missing Graphics gives 0.
int Catdisp::getMaxWidth(const std::string* texts, int count, int* widths) {
    if (!texts) return 0;
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const int w = GTW::g ? GTW::g->getStringWith(texts[i]) : 0;
        if (widths) widths[i] = w;
        if (w > best) best = w;
    }
    return best;
}

int Catdisp::getMaxWidth(const std::string& text) {
    if (text.empty()) return 0;
    std::vector<wchar16> chars;
    GTW::UTF8toUCS2Code(text.c_str(), chars);
    const float size = fontSize();
    float total = 0;
    wchar16 previous = 0;
    for (size_t i = 0; i < chars.size() && chars[i] != 0; ++i) {
        const wchar16 c = chars[i];
        // An estimate that counts a full font size per character and leaves out the marks known to
        // splitString: "ab&1c" at size 20 gives 60.
        if (c != '|' && c != '&' && previous != '&') total += size;
        previous = c;
    }
    return int(total);
}

// ---- outlined and shadowed labels ----

void Catdisp::draw5DString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int, int anchor) {
    // The second colour is ignored, so this label has neither shadow nor outline.
    g->drawString(text, x, y, colour, anchor, 255);
}

void Catdisp::drawDString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int shadow,
                          int anchor) {
    // The shadow is the same text one pixel higher. It has to come first, or it would cover the
    // label.
    g->drawString(text, x, y - 1, shadow, anchor, 255);
    g->drawString(text, x, y, colour, anchor, 255);
}

void Catdisp::draw4DString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int outline,
                           int anchor) {
    // Four copies, one pixel to each side, make the outline; the label in its own colour goes on
    // top at the end.
    g->drawString(text, x + 1, y, outline, anchor, 255);
    g->drawString(text, x - 1, y, outline, anchor, 255);
    g->drawString(text, x, y + 1, outline, anchor, 255);
    g->drawString(text, x, y - 1, outline, anchor, 255);
    g->drawString(text, x, y, colour, anchor, 255);
}

void Catdisp::drawDString5(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int outline,
                           int anchor) {
    // The outline copies sit on the four diagonals here, where draw4DString uses the four sides.
    g->drawString(text, x - 1, y - 1, outline, anchor, 255);
    g->drawString(text, x - 1, y + 1, outline, anchor, 255);
    g->drawString(text, x + 1, y - 1, outline, anchor, 255);
    g->drawString(text, x + 1, y + 1, outline, anchor, 255);
    g->drawString(text, x, y, colour, anchor, 255);
}

void Catdisp::drawDString(const std::string& text, int x, int y, GTW::Graphics* g, int, int) {
    const int anchor = GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT;
    // This form ignores the colours passed in: white text over a black copy one pixel to the right
    // and below.
    g->drawString(text, x + 1, y + 1, 0x000000, anchor, 255);
    g->drawString(text, x, y, 0xFFFFFF, anchor, 255);
}

// ---- sprite-font number strings ----

namespace {

// Piece of a character in the font of drawString; -1 draws nothing.
int digitPiece(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == '%' || c == '@') return 10;
    if (c == '-' || c == '/' || c == ':') return 11;
    if (c == '*' || c == '+') return 12;
    // These characters reach the pieces after the digits by their code: ';' gives 11, '?' gives 15
    // and 'A' gives 17. ':' has been handled above and gives 11.
    if ((c >= ';' && c <= '?') || c == 'A') return c - '0';
    return -1;
}

// Piece in the fonts of drawString1 and drawString2; -1 stops the string.
int digitPieceStrict(char c) {
    // Differs from digitPiece in '@', which is piece 11 here instead of 10.
    return c == '@' ? 11 : digitPiece(c);
}

int startX(int x, const std::string& text, bool centred, int step) {
    // Half the full width is taken off: four characters at a step of 20 start 40 pixels left of x.
    // Characters without a piece count too.
    return centred ? x - int(text.size()) * step / 2 : x;
}

}  // namespace

void Catdisp::drawString(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip,
                         int style, int step, int alpha) {
    const int x0 = startX(x, text, centred, step);
    for (size_t i = 0; i < text.size(); ++i) {
        // A character without a piece leaves a gap of one step, since the position comes from the
        // index, and the rest is still drawn.
        const int piece = digitPiece(text[i]);
        if (piece >= 0) drawUI(g, vecUI2, x0 + int(i) * step, y, style, piece, clip, alpha, 0);
    }
}

namespace {

template <typename PieceOf>
void drawStopping(Catdisp* c, GTW::Graphics* g, GTW::Vector* set, int x, int y, const std::string& text,
                  bool centred, short* clip, int style, int step, PieceOf pieceOf) {
    int px = startX(x, text, centred, step);
    for (char ch : text) {
        const int piece = pieceOf(ch);
        // The first character without a piece ends the drawing, unlike in drawString. Centring has
        // already counted the whole text, so a string cut short sits to the left.
        if (piece < 0) break;
        c->drawUI(g, set, px, y, style, piece, clip, 255, 0);
        px += step;
    }
}

}  // namespace

void Catdisp::drawString1(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip,
                          int style, int step) {
    drawStopping(this, g, vecUI2, x, y, text, centred, clip, style, step, digitPieceStrict);
}

void Catdisp::drawString2(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip,
                          int style, int step) {
    drawStopping(this, g, vecUI3, x, y, text, centred, clip, style, step, digitPieceStrict);
}

void Catdisp::drawString3(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip,
                          int style, int step) {
    // This font knows digits and '%' alone; a sign or a slash already stops the string.
    drawStopping(this, g, vecUI60, x, y, text, centred, clip, style, step, [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        return c == '%' ? 10 : -1;
    });
}

void Catdisp::drawFrameUI(GTW::Graphics*, int, int, int, int, int, int, int, int, int, int) {}

void Catdisp::drawDString1(const std::string&, int, int, GTW::Graphics*, int, int, int) {}
