#pragma once
// Font fake for tests: every UTF-8 code point is (pixelSize / 2) wide and
// pixelSize high; render gives a white box of that size. Counts calls.
#include <string>

#include "engine/RenderDevice.h"

namespace eng {

class RecordingFontRasterizer : public FontRasterizer {
public:
    bool render(const std::string& fontName, int pixelSize, const std::string& utf8, Bitmap& out) override;
    Size measure(const std::string& fontName, int pixelSize, const std::string& utf8) override;
    int renders = 0;
    int measures = 0;
    std::string lastFont;

    static int codePoints(const std::string& utf8);
};

}  // namespace eng
