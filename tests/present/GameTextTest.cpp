/*
 * Pins the game's built-in texts to exact bytes, since a trimmed space, a changed character or a
 * shifted list entry would still compile. The tests read the static members of GameText directly
 * and need no engine or fixture. They cover spacing, UTF-8 encoding, entries that must stay empty,
 * the picture lists and texts that exist twice.
 */
#include "canvas/GameText.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Texts whose leading, trailing or doubled spaces and line feeds must survive byte for byte.
TEST(GameText, WhitespaceAndLineFeedsAreKept) {
    struct Case {
        // Refers to the static member itself, so the row compares the real text without copying
        // it.
        const std::string& text;
        const char* expected;
    };
    const Case cases[] = {
        {GameText::txtSelectSavedGame, " Select saved game to start"},
        {GameText::txtIronsmithLevel, "Ironsmith Level "},
        {GameText::txtStoryLevelLocked, "Locked,  please finish the story mode  level first"},
        {GameText::txtSoldSuccess, "Sold success, get "},
        {GameText::txtSpaceLevel, " Level"},
        {GameText::strSetBonus[1][2], "       cost 200% rage"},
        {GameText::strSetBonus[2][2], "       cost 200% rage "},
        {GameText::strSetBonus[0][2], " "},
        {GameText::strDailyTaskTitle[1], "Daily Task 2: "},
        {GameText::strGuideStatus2[2], "Click enhance\nneed gold or diamond. Diamond  increase more status"},
        {GameText::txtGuideBurst, "Consuming 1 burst ball\nBurst\nIncrease 20% attack "},
        {GameText::txtEnchantsLine, "\n Enchants\xEF\xBC\x9A"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(GameText, ChineseAndFullWidthTextsAreExactUtf8) {
    // "西罗" and the full-width percent sign in "增加10％伤害".
    EXPECT_EQ(GameText::strRoleName[0], "\xE8\xA5\xBF\xE7\xBD\x97");
    // The literal is split before "10" because a hex escape takes in every hex digit that follows:
    // joined, \xA0 and 10 would be read as one escape.
    EXPECT_EQ(GameText::strEquipBaseInfo[0], "\xE5\xA2\x9E\xE5\x8A\xA0" "10\xEF\xBC\x85\xE4\xBC\xA4\xE5\xAE\xB3");
    EXPECT_EQ(GameText::strEnchantName[3], "Jones\xE2\x80\x99Heart:+MF");
    EXPECT_EQ(GameText::strAchieveGoal[13][2], "1000\xE4\xB8\xAA");
    // Written as plain characters, so this line also depends on the compiler treating the source
    // as UTF-8.
    EXPECT_EQ(GameText::strRoleDesc[2][4], "全被动的境地");
}

TEST(GameText, LastTutorialStepsAndUnusedSetLinesAreEmpty) {
    EXPECT_EQ(GameText::strGuideEquip[6], "");
    EXPECT_EQ(GameText::strGuideStatus[6], "");
    EXPECT_EQ(GameText::strGuideSkill[6], "");
    EXPECT_EQ(GameText::strGuideEnhance[5], "");
    EXPECT_EQ(GameText::strGuideForge[5], "");
    // Shows that the empty entry at 5 comes right after the last real step.
    EXPECT_NE(GameText::strGuideForge[4], "");
    // Set 0 does not belong here: its third line is a single space, which the whitespace test
    // pins.
    for (int set : {3, 4, 5, 7, 9}) EXPECT_EQ(GameText::strSetBonus[set][2], "") << set;
}

// Each picture list holds its named files first and empty entries after them.
TEST(GameText, PictureListsHoldNamedEntriesThenEmpty) {
    struct Case {
        const std::string* list;
        // Number of filled entries at the front: with 78, index 77 holds the last name and 78 to
        // 99 are empty.
        size_t named;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {GameText::strBlendPic, 78, "123.png", "495.png"},
        {GameText::strPic8888, 73, "0.png", "501.png"},
        {GameText::strPic888, 15, "14.png", "477.png"},
    };
    // A row keeps just a pointer and loses the array's length, so the limit of 100 used in the
    // loops is checked here at compile time.
    static_assert(std::size(GameText::strBlendPic) == 100 && std::size(GameText::strPic8888) == 100 &&
                  std::size(GameText::strPic888) == 100);
    for (const Case& c : cases) {
        EXPECT_EQ(c.list[0], c.first);
        EXPECT_EQ(c.list[c.named - 1], c.last);
        for (size_t i = 0; i < c.named; ++i) EXPECT_FALSE(c.list[i].empty()) << c.first << " " << i;
        for (size_t i = c.named; i < 100; ++i) EXPECT_TRUE(c.list[i].empty()) << c.first << " " << i;
    }
    EXPECT_EQ(GameText::strPic8888[21], "0.png");  // listed twice on purpose
    EXPECT_EQ(GameText::strPic8888[26], "mw-logo.jpg");
}

// Equal texts must keep separate addresses, so turning one into an alias of the other fails here.
TEST(GameText, DuplicateTextsAreSeparateMembers) {
    EXPECT_EQ(GameText::txtGold, GameText::txtGold2);
    EXPECT_NE(&GameText::txtGold, &GameText::txtGold2);
    EXPECT_EQ(GameText::strEnchantClass[0], GameText::strEnchantClass[3]);
}

}  // namespace
