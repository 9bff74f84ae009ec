/*
 * Draws UTF-8 text into white RGBA bitmaps with SDL_ttf. One font file, found through fontconfig,
 * serves all text; font() opens it once per pixel size and keeps the result. render() takes its
 * bitmap size from measure(), so the two must agree on how lines are split and spaced. Without
 * SDL_ttf or a font file, measuring gives 0 x 0 and rendering returns false.
 */
#include "engine/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace eng {

namespace {

constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr int kMaxPixelSize = 512;

// Runs one fontconfig query; 'family' and 'lang' may be null. With
// 'exactFamily' the match must really be of that family.
std::string matchFont(const char* family, const char* lang, bool exactFamily, int* index) {
    // An empty result means no acceptable font, and *index is then left as it was. 'family' must
    // not be null when 'exactFamily' is set, as it goes to strcmp.
    FcPattern* pattern = FcPatternCreate();
    if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (lang) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        // The pattern holds its own copy of the language set, so this one can go.
        FcLangSetDestroy(langs);
    }
    // Asks for scalable fonts, because font() opens the same file at many pixel sizes.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions before a match; they apply the configured rules and
    // fill in defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        // FcFontMatch returns the closest font it has, not necessarily the one asked for, so the
        // family and language are checked afterwards. The family comparison is exact, including
        // case.
        if (ok && exactFamily) {
            ok = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                 std::strcmp(reinterpret_cast<const char*>(matchedFamily), family) == 0;
        }
        if (ok && lang) {
            FcLangSet* have = nullptr;
            // The same language for another territory is accepted; only a different language is
            // refused.
            ok = FcPatternGetLangSet(match, FC_LANG, 0, &have) == FcResultMatch &&
                 FcLangSetHasLang(have, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
        }
        if (ok) {
            // Copied into a std::string now, because 'file' points into 'match', which is
            // destroyed below.
            path = reinterpret_cast<const char*>(file);
            int i = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &i) == FcResultMatch) *index = i;
        }
        FcPatternDestroy(match);
    }
    return path;
}

// Splits at '\n' without allocating more than the pieces.
template <class F>
void forEachLine(const std::string& text, F&& f) {
    // Calls f at least once, even for empty text. "a\n" gives "a" and an empty line, so a trailing
    // newline counts as a line of its own.
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        f(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace

std::string SdlFontRasterizer::findFontFile(int* faceIndex) {
    // Looked up once: fontconfig's configuration is loaded, asked and freed again.
    static int index = 0;
    static const std::string path = [] {
        if (!FcInit()) return std::string();
        // Tries the preferred family, then a font covering Chinese, then any sans font. The first
        // hit also sets the face index. An empty outcome is kept for the life of the process as
        // well.
        std::string found = matchFont(kPreferredFamily, nullptr, true, &index);
        if (found.empty()) found = matchFont(nullptr, "zh-cn", false, &index);
        if (found.empty()) found = matchFont("sans", nullptr, false, &index);
        FcFini();
        return found;
    }();
    if (faceIndex) *faceIndex = index;
    return path;
}

SdlFontRasterizer::SdlFontRasterizer() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log("font: SDL_ttf did not start: %s", TTF_GetError());
        // ttfReady_ stays false, so font() returns null from now on and no text is drawn.
        return;
    }
    ttfReady_ = true;
    path_ = findFontFile(&faceIndex_);
    if (path_.empty())
        log("font: fontconfig offers no font; text will not show");
    else
        log("font: using %s", path_.c_str());
}

SdlFontRasterizer::~SdlFontRasterizer() {
    for (auto& entry : fonts_) {
        // Null entries stand for sizes that failed to open. The fonts must be closed before
        // TTF_Quit.
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlFontRasterizer::font(int pixelSize) {
    if (!ttfReady_ || path_.empty()) return nullptr;
    // Clamping before the lookup lets out-of-range sizes share an entry: 600 uses the 512 font, 0
    // the 1 pixel font. The returned font belongs to fonts_, so callers must not close it.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path_.c_str(), pixelSize, faceIndex_);
    if (!f) log("font: cannot open %s at %d: %s", path_.c_str(), pixelSize, TTF_GetError());
    fonts_[pixelSize] = f;  // a failure is remembered too: no retry every frame
    return f;
}

Size SdlFontRasterizer::measure(const std::string& fontName, int pixelSize, const std::string& utf8) {
    TTF_Font* f = font(pixelSize);
    if (!f) return {};
    int width = 0, lines = 0;
    forEachLine(utf8, [&](const std::string& line) {
        int w = 0, h = 0;
        // Empty lines and lines that cannot be measured add no width but still count towards the
        // height.
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) width = std::max(width, w);
        ++lines;
    });
    // The last line needs only the font height, the earlier ones a full line skip. With height 20
    // and skip 22, three lines take 20 + 2 * 22 = 64.
    const int height = lines == 1 ? TTF_FontHeight(f) : TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
    return {float(width), float(height)};
}

bool SdlFontRasterizer::render(const std::string& fontName, int pixelSize, const std::string& utf8, Bitmap& out) {
    TTF_Font* f = font(pixelSize);
    if (!f) return false;
    const Size size = measure(fontName, pixelSize, utf8);
    out.width = int(size.width);
    out.height = int(size.height);
    out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    // Text without any width, such as an empty string, succeeds with an empty pixel buffer but
    // keeps its line height.
    if (out.width == 0) return true;

    const SDL_Color white = {255, 255, 255, 255};
    int top = 0;
    bool ok = true;
    forEachLine(utf8, [&](const std::string& line) {
        if (!line.empty()) {
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, line.c_str(), white);
            // SDL_PIXELFORMAT_RGBA32 means bytes in r, g, b, a order on any machine, which is the
            // layout of Bitmap. The conversion makes a new surface, so the glyph surface is freed
            // either way.
            SDL_Surface* rgba = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (glyphs) SDL_FreeSurface(glyphs);
            if (!rgba) {
                log("font: cannot render \"%s\": %s", line.c_str(), TTF_GetError());
                // The remaining lines are still drawn, so 'out' may hold part of the text when
                // false is returned.
                ok = false;
            } else {
                // A rendered line can differ in size from its measurement, so the copy is cut to
                // the bitmap to keep memcpy inside it.
                const int rows = std::min(rgba->h, out.height - top);
                const int cols = std::min(rgba->w, out.width);
                for (int y = 0; y < rows; ++y) {
                    // Surface rows may be padded, so the source advances by pitch while the
                    // bitmap's rows are packed tightly.
                    const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
                    uint8_t* dst = out.rgba.data() + (size_t(top + y) * size_t(out.width)) * 4;
                    std::memcpy(dst, src, size_t(cols) * 4);
                }
                SDL_FreeSurface(rgba);
            }
        }
        // Runs for empty and failed lines too, so the lines below keep the positions measure()
        // allowed for.
        top += TTF_FontLineSkip(f);
    });
    return ok;
}

}  // namespace eng
