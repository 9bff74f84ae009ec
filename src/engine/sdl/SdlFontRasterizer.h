#pragma once
// FontRasterizer over SDL2_ttf. Every font name the game asks for maps to one
// system font found through fontconfig, preferably one with Latin and Chinese
// glyphs; one TTF_Font is kept per pixel size.
#include <map>
#include <string>

#include "engine/RenderDevice.h"

struct _TTF_Font;

namespace eng {

class SdlFontRasterizer final : public FontRasterizer {
public:
    SdlFontRasterizer();
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    // Renders white glyphs, alpha = coverage. Lines split at '\n'. An empty
    // text answers true with a 0-wide bitmap one line high.
    bool render(const std::string& fontName, int pixelSize, const std::string& utf8, Bitmap& out) override;
    Size measure(const std::string& fontName, int pixelSize, const std::string& utf8) override;

    // The font file in use (empty when none was found).
    const std::string& fontPath() const { return path_; }

    // The file fontconfig offers: the preferred family, else any font for
    // Chinese, else any sans. Empty when fontconfig has nothing.
    static std::string findFontFile(int* faceIndex);

private:
    _TTF_Font* font(int pixelSize);

    std::string path_;
    int faceIndex_ = 0;
    bool ttfReady_ = false;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace eng
