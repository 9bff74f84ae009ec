// Equipment texts, rarity colours and the comparison with the worn piece.
#include "screens/ItemFixture.h"

namespace {

using EquipTexts = ItemFixture;

// Checks the text builders and compareItem against small equipment tables and hand-filled records
// of 21 cells. The text functions write into a string passed by the caller, replacing its old
// content, while compareItem leaves its results in the screen's nDiff fields. Tests that need
// particular columns install a one-row table first, since the functions look the piece up by row.
// Newlines are part of the expected texts: getEquipMentBaseInfo ends a line with one, getEquipBase
// begins with one.
TEST_F(EquipTexts, BaseTexts) {
    std::string text = "old";
    GameUI::getEquipMentBaseInfo(EQ_SET_MAIL, text);
    EXPECT_EQ(text, "DEF + 40\n");
    GameUI::getEquipBase(EQ_SET_HELM, text);   // column 26 lies past the stat columns
    EXPECT_EQ(text, "");
    GameUI::getEquipBase(EQ_ROBE, text);
    EXPECT_EQ(text, "\nHP + 200");
}

TEST_F(EquipTexts, RateColumnsCarryAPercentSign) {
    installTable(canvas->vecEquip, fixtureTable(40, {0}, {{{0, "Ring"}, {1, 7}, {8, 12}, {10, 150}, {18, 3}}}));
    std::string text;
    GameUI::getEquipBase(0, text);
    EXPECT_EQ(text, "\nATK + 12\nCRI + 150%\nMF + 3%");
}

TEST_F(EquipTexts, AffixTexts) {
    // Affix ids start at cell 13 and each value lies four cells after its id, so 13 pairs with 17
    // and 15 with 19. The zero in cell 14 adds no name, line or count, and the old count of 9 is
    // overwritten.
    int16_t r[21] = {};
    r[13] = 1;
    r[17] = 7;
    r[15] = 4;
    r[19] = 2;
    std::string names, text;
    int count = 9;
    GameUI::getEquipMentAddInfo(r, names, count, text);
    EXPECT_EQ(names, "SharpThirsty");
    EXPECT_EQ(text, "ATK + 7\nLS + 2\n");
    EXPECT_EQ(count, 2);
    GameUI::getEquipAdd(r, text, count);
    EXPECT_EQ(text, "ATK + 7\nLS + 2\n");
    EXPECT_EQ(GameUI::getAffixName(2), "Keen");
    EXPECT_EQ(GameUI::getAffixName(40), " ");
    EXPECT_EQ(GameUI::getAffixType(2), 9);
}

TEST_F(EquipTexts, RollTextsByAffixTypeAndKind) {
    struct Case {
        int type, kind;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, "random 0~1 status"},  {2, 1, "random 0~2 status"}, {3, 1, "random 0~4status"},
        {4, 1, "random 3~4status"},   {5, 7, ""},                  {0, 1, ""},
        {5, 1, "CRI + ???\nDOT + ???\nPRE + ???\nL.STE + ???\n"},
        {5, 6, "STUN + ???\nFRE + ???\nCRI + ???\nSLOW + ???\n"},
    };
    for (const Case& c : cases) {
        // Column 21 selects the wording and column 1 the kind. Only type 5 depends on the kind
        // here: kind 6 gets its own list and kind 7 gets no text.
        installTable(canvas->vecEquip, fixtureTable(40, {0}, {{{1, c.kind}, {21, c.type}}}));
        std::string text = "x";
        GameUI::getEquipTempValue(0, text);
        EXPECT_EQ(text, c.text) << c.type << " " << c.kind;
    }
}

TEST_F(EquipTexts, ClassesAndRarityColours) {
    // The class cell is a set of bits, and 3, which is 1 and 2 together, reads as All.
    const std::pair<int, const char*> classes[] = {{1, "Warrior"}, {2, "Boxer"}, {4, "职业：神术狙击手"}, {3, "All"}};
    for (const auto& [bits, text] : classes) {
        installTable(canvas->vecEquip, fixtureTable(40, {0}, {{{36, bits}}}));
        std::string out;
        GameUI::getEquipClass(0, out);
        EXPECT_EQ(out, text);
    }
    // Rarities 0 to 4 have their own colours; values on either side fall back to white.
    const std::pair<int, int> colours[] = {{0, 0x5F321D}, {1, 0x077A22}, {2, 0x0057B0}, {3, 0xC100D8},
                                           {4, 0xEE3E00}, {5, 0xFFFFFF}, {-1, 0xFFFFFF}};
    for (const auto& [rarity, colour] : colours) EXPECT_EQ(GameUI::getItemColor(rarity), colour) << rarity;
}

TEST_F(EquipTexts, ComparisonAgainstAnEmptySlotCountsTheWholePiece) {
    int16_t r[21] = {};
    r[0] = EQ_SWORD;
    r[3] = 1;
    r[8] = 2;    // refine bonus 2 x 7 on the attack
    r[13] = 1;   // attack affix
    r[17] = 4;
    r[14] = 2;   // critical affix
    r[18] = 15;
    ui->compareItem(r);
    // With nothing worn there is nothing to subtract, so attack is base 100, refine 2 * 7 = 14 and
    // affix 4, or 118.
    EXPECT_EQ(ui->nDiffAtk, 100 + 14 + 4);
    EXPECT_EQ(ui->nDiffCri, 15);
    EXPECT_EQ(ui->nDiffDef, 0);
    EXPECT_EQ(ui->nDiffHp, 0);
}

TEST_F(EquipTexts, ComparisonWithTheWornPiece) {
    // A worn slot stores the row plus one, leaving 0 to mean empty.
    hero->equipSlots[0][0] = EQ_SWORD + 1;
    hero->equipSlots[0][3] = 1;
    hero->equipSlots[0][13] = 4;   // worn life steal 2
    hero->equipSlots[0][17] = 2;
    int16_t knife[21] = {};
    knife[0] = EQ_SWORD2;
    knife[3] = 1;
    ui->compareItem(knife);
    EXPECT_EQ(ui->nDiffAtk, 80 - 100);
    EXPECT_EQ(ui->nDiffSteal, -2);
    int16_t same[21] = {};
    std::copy(hero->equipSlots[0], hero->equipSlots[0] + 21, same);
    // The copied cell 0 is in worn form, so it is set back to the plain row that a bag record
    // uses. The zeros below also show that the -20 and -2 from the knife do not linger.
    same[0] = EQ_SWORD;
    ui->compareItem(same);
    for (int d : {ui->nDiffHp, ui->nDiffMp, ui->nDiffAtk, ui->nDiffDef, ui->nDiffCri, ui->nDiffDodge,
                  ui->nDiffPierce, ui->nDiffStun, ui->nDiffFreeze, ui->nDiffBleed, ui->nDiffSteal, ui->nDiffSlow,
                  ui->nDiffMf})
        EXPECT_EQ(d, 0);
}

TEST_F(EquipTexts, OutsideBagModeTheDifferencesAreCleared) {
    ui->nDiffAtk = 5;
    // The 5 stands for a leftover from an earlier comparison; drawing in another mode must wipe
    // it.
    GameUI::nUIStatus = 0;
    ui->drawCompareGoods(GTW::g);
    EXPECT_EQ(ui->nDiffAtk, 0);
}

}  // namespace
