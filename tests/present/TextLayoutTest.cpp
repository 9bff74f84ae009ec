/*
 * Checks how text is filled in, split and wrapped before it is drawn. The formatting and splitting
 * tests call static functions on plain strings, while the wrapping tests need the fixture, because
 * line breaks depend on the measured width of the loaded font. Wrapping has two ways to measure,
 * per character or per whole line, and both break a line that reaches the width, not just one that
 * exceeds it.
 */
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "gtw/Text16.h"
#include "present/PresentFixture.h"

namespace {

TEST(TextFormat, PlaceholdersAndPercentSigns) {
    const std::string two[] = {"A", "B"};
    const std::string one[] = {"A"};
    struct Case {
        const char* text;
        const std::string* values;
        int count;
        const char* expected;
    };
    // A '%' followed by a digit picks a value by index from 0, "%%" gives one '%', and before
    // another character the '%' is dropped. For "%0%1%0" with A and B the result is "ABA".
    const Case cases[] = {
        {"x%1y", two, 2, "xBy"},
        {"x%1y", one, 1, "xy"},     // missing value dropped
        {"x%1y", nullptr, 0, "xy"},  // no array
        {"50%%", two, 2, "50%"},
        {"%a", two, 2, "a"},
        {"%0%1%0", two, 2, "ABA"},
        {"tail%", two, 2, "tail%"},  // a trailing '%' is kept, nothing read past the end
        {"", two, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Catdisp::format(c.text, c.values, c.count), c.expected) << c.text;
    EXPECT_EQ(Catdisp::format("%1-%0", two), "B-A");
}

TEST(TextLines, SubStringBySeparatorLines) {
    EXPECT_EQ(Catdisp::getSubString("a\nb", 0), "a");
    EXPECT_EQ(Catdisp::getSubString("a\nb", 1), "b");
    // Asking for a line past the last one gives an empty string, the same answer as for a line
    // that is there but empty.
    EXPECT_EQ(Catdisp::getSubString("a\nb", 2), "");
    EXPECT_EQ(Catdisp::getSubString("a\n", 1), "");
    EXPECT_EQ(Catdisp::getSubString("abc", 0), "abc");
}

TEST(TextSplit, SeparatorKeepsEmptyParts) {
    std::vector<std::string> parts;
    EXPECT_EQ(Catdisp::splitString("1//2", '/', parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"1", "", "2"}));
    // The vector still holds three parts from the call before. The result must be exactly one, so
    // a split replaces the contents and does not append.
    EXPECT_EQ(Catdisp::splitString("", '/', parts), 1);
    EXPECT_EQ(parts, (std::vector<std::string>{""}));
    // The count is the number of separators plus one: two '%' give "a", "b" and an empty tail.
    EXPECT_EQ(Catdisp::splitString("a%b%", '%', parts), 3);
    EXPECT_EQ(parts.back(), "");
}

TEST(TextSplit, BoundedFormNeverWritesPastItsRoom) {
    std::string room[3];
    // Five parts meet room for three: the answer is the number stored, not the number found, and
    // the rest is dropped.
    EXPECT_EQ(Catdisp::splitString("a$b$c$d$e", '$', room, 3), 3);
    EXPECT_EQ(room[2], "c");
}

class WordWrap : public PresentFixture {
protected:
    std::vector<std::string> wrap(const std::string& text, int width, bool skipMarks, bool wholeLine) {
        std::vector<std::string> lines;
        disp->splitString(text, width, skipMarks, 0, wholeLine, lines);
        return lines;
    }
    static int measure(const std::string& text) { return GTW::g->getStringWith(text); }
};

TEST_F(WordWrap, BreaksAtDollarAndNewline) {
    // At a width of 5000 nothing breaks for length, so the separators alone make the lines.
    EXPECT_EQ(wrap("ab$cd", 5000, false, true), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(wrap("ab$cd", 5000, false, false), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(wrap("ab\n", 5000, false, true), (std::vector<std::string>{"ab", ""}));
    EXPECT_EQ(wrap("", 5000, false, true), (std::vector<std::string>{""}));
}

TEST_F(WordWrap, ColourMarksAreLeftOutOfTheMeasureButKept) {
    const int abc = measure("abc");
    ASSERT_GT(abc, 0);
    // Without the credit the marks push the line over the width.
    EXPECT_EQ(wrap("&3abc|", abc + 1, true, true), (std::vector<std::string>{"&3abc|"}));
    EXPECT_GT(wrap("&3abc|", abc + 1, false, true).size(), 1u);
}

TEST_F(WordWrap, PerCharacterMeasureCountsCjkAsFontSizeAndLineAtTheLimitBreaks) {
    // The widths below are worked out from this size, so another font must stop the test here.
    ASSERT_EQ(int(GTW::g->getFontSize()), 26);
    EXPECT_EQ(wrap("中文字", 79, false, false), (std::vector<std::string>{"中文字"}));
    // 3 x 26 = 78 is not below a width of 78: the third character starts a new line.
    EXPECT_EQ(wrap("中文字", 78, false, false), (std::vector<std::string>{"中文", "字"}));
    // In this mode a Latin letter costs its measured width plus 2. Two of them take 2 * a, which
    // fits below 2 * a + 1 but not below 2 * a.
    const int a = measure("a") + 2;
    EXPECT_EQ(wrap("aa", 2 * a + 1, false, false), (std::vector<std::string>{"aa"}));
    EXPECT_EQ(wrap("aa", 2 * a, false, false), (std::vector<std::string>{"a", "a"}));
}

TEST_F(WordWrap, WholeLineMeasureFillsLinesUpToTheWidth) {
    const std::string text = "选择此存档进入游戏后，保存记录将覆盖原有存档";
    const int width = 200;
    const std::vector<std::string> lines = wrap(text, width, false, true);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LT(measure(l), width) << l;
        joined += l;
    }
    // Joining the lines gives back the text, so no character is lost or doubled at a break.
    EXPECT_EQ(joined, text);
}

TEST_F(WordWrap, LongDataTextsWrapWhole) {
    // Far past the old 2500-character scratch and 250-character lines.
    const std::string text(6000, 'x');
    const std::vector<std::string> lines = wrap(text, 1 << 30, false, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], text);
    std::string room[2];
    EXPECT_EQ(disp->splitString("a$b$c", 5000, false, 0, true, room, 2), 2);
}

TEST_F(WordWrap, MarkEstimateSkipsMarks) {
    // This estimate charges the font size for each visible character, Latin letters included:
    // three letters give 78, and the marks add nothing.
    EXPECT_EQ(disp->getMaxWidth(std::string("&3abc|")), 3 * 26);
    EXPECT_EQ(disp->getMaxWidth(std::string("")), 0);
}

}  // namespace
