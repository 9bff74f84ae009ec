// Number texts, colour and anchor helpers, and the game's dice.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>

#include "gtw/Numbers.h"
#include "gtw/Random.h"
#include "gtw/Tools.h"

namespace {

// A check that the writer returns its own buffer argument, and that a null buffer is answered with
// null. INT_MIN is the hard case: its positive counterpart 2147483648 does not fit an int, so the
// digits cannot come from a plain negation.
TEST(Numbers, ItocWritesEveryDigitAndTheSign) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {123456789, "123456789"},
        {1234567890, "1234567890"},  // all ten digits kept
        {INT_MAX, "2147483647"},
        {-5, "-5"},
        {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        char buffer[GTW::kItocBufferSize];
        // The fill leaves no zero in the buffer, so a missing terminator shows up as trailing x
        // characters in the text comparison.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(GTW::my_itoc(buffer, c.value), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value;
    }
    EXPECT_EQ(GTW::my_itoc(nullptr, 5), nullptr);
}

TEST(Numbers, CtoiReadsDigitsWithoutSignOrCheck) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"", 0},
        {"123", 123},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"1:", 20},  // ':' is '0' + 10
    };
    for (const Case& c : cases) EXPECT_EQ(GTW::my_ctoi(c.text), c.value) << c.text;
    // No value is expected here. The call matters for returning at all, and for what a sanitizer
    // build would report.
    GTW::my_ctoi("99999999999999999999");  // wraps, no undefined overflow
}

TEST(Tools, ColourSwapsRedAndBlue) {
    EXPECT_EQ(GTW::Tools::getColorFromeInt(0x112233), 0x332211);
    EXPECT_EQ(GTW::Tools::getColorFromeInt(0xFF0000), 0x0000FF);
    EXPECT_EQ(GTW::Tools::getColorFromeInt(0x00FF00), 0x00FF00);
}

TEST(Tools, AnchorPointsOfTheCodes) {
    struct Case {
        int code;
        float x, y;
    };
    const Case cases[] = {
        {0x11, 0, 1},     {0x110, 0, 0},    {0x1001, 1, 1},     {0x10001, 0.5f, 1}, {0x10100, 0.5f, 0},
        {0x100010, 0, 0.5f}, {0x101000, 1, 0.5f}, {0x110000, 0.5f, 0.5f}, {0x1100, 1, 0},     {0x5, 1, 0},
    };
    // The expected coordinates are 0, 0.5 and 1, which a float holds exactly, so plain equality is
    // enough.
    for (const Case& c : cases) {
        const eng::Vec2 p = GTW::Tools::getMyAnchorPoint(c.code);
        EXPECT_EQ(p.x, c.x) << std::hex << c.code;
        EXPECT_EQ(p.y, c.y) << std::hex << c.code;
    }
}

// Puts the generator into a known state and answers the next raw values.
class Dice : public ::testing::Test {
protected:
    void SetUp() override { reseed(); }
    // seed48 replaces the whole 48-bit state shared by the process, so the draws after it repeat
    // from run to run.
    static void reseed() {
        unsigned short state[3] = {0x1234, 0xABCD, 0x0042};
        seed48(state);
    }
    // Reseeds before drawing and again afterwards, so the caller's first draw is v[0] and not the
    // value after the last one read here.
    static std::vector<long> rawSequence(int n) {
        reseed();
        std::vector<long> v;
        for (int i = 0; i < n; ++i) v.push_back(lrand48());
        reseed();
        return v;
    }
};

TEST_F(Dice, Rand1IsTheGeneratorsOwnSequence) {
    const std::vector<long> raw = rawSequence(5);
    for (long r : raw) EXPECT_EQ(GTW::getRand1(), r);
}

TEST_F(Dice, Rand3OfZeroAnswersZeroWithoutDrawing) {
    const std::vector<long> raw = rawSequence(2);
    EXPECT_EQ(GTW::getRand3(0), 0);
    EXPECT_EQ(GTW::getRand3(6), raw[0] % 6);  // the first value was not used up
    EXPECT_EQ(GTW::getRand3(1000), raw[1] % 1000);
}

TEST_F(Dice, Rand2OfEqualBoundsAnswersTheBoundAndStillDraws) {
    const std::vector<long> raw = rawSequence(2);
    EXPECT_EQ(GTW::getRand2(7, 7), 7);
    EXPECT_EQ(GTW::getRand3(1000), raw[1] % 1000);  // one draw was used by getRand2
}

TEST_F(Dice, Rand2StaysInTheHalfOpenRangeWhicheverBoundComesFirst) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // The bounds are given high first; the result must still be 2, 3 or 4. The fixed seed
        // makes these 300 draws the same in every run.
        const int r = GTW::getRand2(5, 2);
        ASSERT_GE(r, 2);
        ASSERT_LT(r, 5);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 3u);  // 2, 3 and 4 all come up
    const std::vector<long> raw = rawSequence(1);
    // The span is 20, so the remainder is 0 to 19 and the result runs from -10 to 9.
    EXPECT_EQ(GTW::getRand2(-10, 10), -10 + static_cast<int>(raw[0] % 20));
    for (int i = 0; i < 50; ++i) {  // the full int range: no overflow
        // The distance between these bounds is 4294967295, too large for an int, so the span needs
        // a wider or unsigned type.
        const int r = GTW::getRand2(INT_MAX, INT_MIN);
        ASSERT_LT(r, INT_MAX);
    }
}

}  // namespace
