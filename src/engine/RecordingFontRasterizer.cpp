/*
 * Gives text predictable sizes without any font, from the code point count alone.
 */
#include "engine/RecordingFontRasterizer.h"

namespace eng {

int RecordingFontRasterizer::codePoints(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Size RecordingFontRasterizer::measure(const std::string& fontName, int pixelSize, const std::string& utf8) {
    ++measures;
    lastFont = fontName;
    // The halving is integer division: two code points at size 15 measure 14 by 15.
    return {float(codePoints(utf8) * (pixelSize / 2)), utf8.empty() ? 0.0f : float(pixelSize)};
}

bool RecordingFontRasterizer::render(const std::string& fontName, int pixelSize, const std::string& utf8, Bitmap& out) {
    ++renders;
    lastFont = fontName;
    const int w = codePoints(utf8) * (pixelSize / 2), h = pixelSize;
    // Empty text or a size below 2 fails and leaves out untouched.
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * size_t(h) * 4, 255);
    return true;
}

}  // namespace eng
