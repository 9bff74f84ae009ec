/*
 * Renders and measures text with the SDL rasterizer and checks what holds whichever font it found:
 * glyphs leave ink, measure() agrees with render(), and the same input gives the same pixels.
 * Exact glyph shapes are not compared, so the tests don't tie themselves to one font.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlFontRasterizer.h"

using namespace eng;

namespace {

// Columns [x0, x1) holding any covered pixel.
bool hasInk(const Bitmap& b, int x0, int x1) {
    // Looks at the alpha byte, since colour says nothing about coverage. x1 may lie beyond the
    // bitmap; the loop stops at its width.
    for (int y = 0; y < b.height; ++y)
        for (int x = x0; x < x1 && x < b.width; ++x)
            if (b.rgba[(size_t(y) * size_t(b.width) + size_t(x)) * 4 + 3] != 0) return true;
    return false;
}

}  // namespace

TEST(SdlFontRasterizer, FindsAFontWithChineseGlyphs) {
    SdlFontRasterizer fonts;
    ASSERT_FALSE(fonts.fontPath().empty());
    Bitmap chinese;
    ASSERT_TRUE(fonts.render("黑体", 32, "平台", chinese));
    EXPECT_GT(chinese.width, 40);
    // Each half should hold one of the two characters, so a font that drew only one would fail.
    EXPECT_TRUE(hasInk(chinese, 0, chinese.width / 2));
    EXPECT_TRUE(hasInk(chinese, chinese.width / 2, chinese.width));
}

TEST(SdlFontRasterizer, WhiteGlyphsSizedAsMeasuredAndTheSameEveryTime) {
    SdlFontRasterizer fonts;
    const std::string text = "平台 Platform";
    Bitmap a, b;
    ASSERT_TRUE(fonts.render("Arial", 26, text, a));
    ASSERT_TRUE(fonts.render("Arial", 26, text, b));
    EXPECT_EQ(a.rgba, b.rgba);
    const Size measured = fonts.measure("Arial", 26, text);
    EXPECT_EQ(int(measured.width), a.width);
    EXPECT_EQ(int(measured.height), a.height);
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        // Colour is checked only where something shows; a clear pixel may hold any.
        if (a.rgba[i + 3] == 0) continue;
        ASSERT_EQ(a.rgba[i], 255);
        ASSERT_EQ(a.rgba[i + 1], 255);
        ASSERT_EQ(a.rgba[i + 2], 255);
    }
    // Every name maps to the same font.
    Bitmap other;
    ASSERT_TRUE(fonts.render("Marker Felt", 26, text, other));
    EXPECT_EQ(other.rgba, a.rgba);
}

TEST(SdlFontRasterizer, LinesEmptyTextAndSizes) {
    SdlFontRasterizer fonts;
    const Size one = fonts.measure("Helvetica", 20, "Ag");
    const Size two = fonts.measure("Helvetica", 20, "Ag\nAg");
    // The width is that of the widest line, and both lines are the same here.
    EXPECT_EQ(two.width, one.width);
    EXPECT_GT(two.height, one.height * 1.5f);
    EXPECT_GT(fonts.measure("Helvetica", 40, "Ag").width, one.width * 1.5f);

    Bitmap empty;
    ASSERT_TRUE(fonts.render("Helvetica", 20, "", empty));
    // Empty text succeeds with no columns but still one line of height, so a layout keeps its
    // line.
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, int(one.height));

    Bitmap huge;
    EXPECT_TRUE(fonts.render("Helvetica", 100000, "A", huge));  // clamped, not a failure
}
