// The script assembler and disassembler: every opcode's fields at their
// extremes and random words survive a round trip; bad lines are refused.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/MapFileWriter.h"
#include "content/ScriptAssembler.h"
#include "world/ScriptWord.h"

namespace {

// Turns the word into its text line and assembles that text again. EXPECT_TRUE is used because
// ASSERT_ macros cannot return from a function with a value. On a refused line the caller still
// gets an integer to compare.
int32_t roundTrip(int32_t w) {
    int32_t back = 0;
    std::string error;
    EXPECT_TRUE(content::assembleWord(content::disassembleWord(w), back, &error)) << error;
    return back;
}

TEST(ScriptAssembler, EveryOpcodeAtItsFieldExtremesRoundTrips) {
    for (int op = 0; op < 16; ++op) {
        int n = 0;
        const script::Field* f = script::fieldsOf(op, n);
        // Fills the low 20 bits with all zeros or all ones, so bits that belong to no field of the
        // opcode must survive the text form too.
        for (uint32_t fill : {0u, 0xFFFFFu}) {
            for (int kind : {0, 15}) {
                // Kind and condition sit at opposite extremes: kind 15 goes with condition 0. With
                // opcode 4 and no fill the word is 0xF0400000. The casts come before the shifts
                // because 15 << 28 does not fit a signed int.
                const uint32_t w = (static_cast<uint32_t>(kind) << 28) | (static_cast<uint32_t>(15 - kind) << 24) |
                                   (static_cast<uint32_t>(op) << 20) | fill;
                EXPECT_EQ(roundTrip(static_cast<int32_t>(w)), static_cast<int32_t>(w)) << content::disassembleWord(w);
            }
        }
        // hi and lo are inclusive, so a field on bits 6 to 11 is 6 bits wide and its maximum is 63
        // << 6 = 0xFC0.
        for (int i = 0; i < n; ++i) {
            // One field at its maximum, the rest clear.
            const uint32_t w = (static_cast<uint32_t>(op) << 20) | (((1u << (f[i].hi - f[i].lo + 1)) - 1u) << f[i].lo);
            EXPECT_EQ(roundTrip(static_cast<int32_t>(w)), static_cast<int32_t>(w)) << content::disassembleWord(w);
        }
    }
}

TEST(ScriptAssembler, RandomWordsRoundTrip) {
    // The fixed seed gives the same words on each run, so a failing word can be reproduced.
    std::mt19937 rng(1234);
    for (int i = 0; i < 100000; ++i) {
        const int32_t w = static_cast<int32_t>(rng());
        ASSERT_EQ(roundTrip(w), w) << content::disassembleWord(w);
    }
}

TEST(ScriptAssembler, LinesReadAsTheMapWriterSpellsThem) {
    struct Case {
        const char* line;
        uint32_t word;
    } cases[] = {
        {"12 0 ACTOR sub=5 g=5 a=20 b=8", 0xC0900000u | (5u << 17) | (5u << 12) | (20u << 6) | 8u},
        {"7 3 CONTROL group=5 t=1 s=2 d=-15", 0x73400000u | (5u << 17) | (1u << 10) | (2u << 5) | 0u},
        {"7 0 CONTROL group=7 s=8 t=9 d=16", 0x70400000u | (7u << 17) | (9u << 10) | (8u << 5) | 31u},
        {"1 0 MAP_CHANGE mode=1 a=5 b=6 dir=2   # to map 1", 0x10100000u | (1u << 18) | (5u << 10) | (6u << 2) | 2u},
        {"0 0 OP15 raw=0xABCDE", 0x00FABCDEu},
        {"4 0 TEXT sound=3 text=1", 0x40000000u | (1u << 14) | 3u},
    };
    // Literal words catch what a round trip cannot: a wrong position or offset shared by both
    // directions. The field d is stored with 15 added, so -15 becomes 0 and 16 becomes 31.
    for (const Case& c : cases) {
        std::vector<int32_t> words;
        std::string error;
        ASSERT_TRUE(content::assembleScript(c.line, words, &error)) << c.line << ": " << error;
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(static_cast<uint32_t>(words[0]), c.word) << c.line;
    }
    // The other direction: d must be printed as -15 although its stored bits are 0.
    EXPECT_EQ(content::disassembleWord(static_cast<int32_t>(0x73400000u | (5u << 17) | (1u << 10) | (2u << 5))),
              "7 3 CONTROL group=5 t=1 s=2 d=-15");
}

TEST(ScriptAssembler, BadLinesAreRefusedWithTheirLineNumber) {
    const char* bad[] = {
        "16 0 TEXT",                    // kind
        "7 16 TEXT",                    // condition
        "7 0 JUMP",                     // opcode
        "7 0 TEXT text=64",             // field too wide
        "7 0 CONTROL d=17",             // signed field
        "7 0 TEXT colour=1",            // no such field
        "7 0 TEXT text",                // no value
        "7 0 TEXT raw=0x10",            // raw bits on a field
        "7 0",                          // too short
    };
    for (const char* line : bad) {
        std::vector<int32_t> words = {42};
        std::string error;
        EXPECT_FALSE(content::assembleScript(std::string("# first\n7 0 TEXT\n") + line, words, &error)) << line;
        // rfind with position 0 is a starts-with test. The comment line counts as a line, which
        // puts the bad one at 3.
        EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
        EXPECT_EQ(words.size(), 1u);
    }
}

// The dump of a demo map lists each script with its owner, texts and words.
TEST(ScriptAssembler, MapDumpsListTheirScripts) {
    std::ostringstream out;
    ASSERT_TRUE(content::dumpMapFilePath(std::string(ARPG_DEMO_PACK_DIR) + "/resmap3.bin", out));
    const std::string dump = out.str();
    EXPECT_NE(dump.find("script 1 (NPC 1):"), std::string::npos);
    EXPECT_NE(dump.find("text 1: \"@0088$88:"), std::string::npos);
    EXPECT_NE(dump.find(": 1 0 SPAWN_SETUP levelKind=0 level=0 dir=0"), std::string::npos);
    EXPECT_NE(dump.find(": 12 0 CONTROL group=2 t=18 s=0 d=-15"), std::string::npos);
}

}  // namespace
