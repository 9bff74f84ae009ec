// The ranked values and the profile record written and read back.
#include <string>

#include "screens/ItemFixture.h"
#include "screens/Ranking.h"

namespace {

class Profile : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        ranking = Ranking::getInstance(game.get());
        ranking->games = game.get();
    }
    Ranking* ranking = nullptr;
};

TEST_F(Profile, RankedValuesByCategory) {
    canvas->nDiamond = 1;
    canvas->nGold = 5;
    hero->attrs[27] = 12;
    EXPECT_EQ(ranking->calc_user_data(2), 15);
    EXPECT_EQ(ranking->calc_user_data(0), hero->heroLevel());
    EXPECT_EQ(ranking->calc_user_data(1), game->CalculationFormula(14, hero));
    EXPECT_EQ(ranking->calc_user_data(3), game->CalculationFormula(13, hero));
    EXPECT_EQ(ranking->calc_user_data(4), -1);
    EXPECT_EQ(ranking->calc_user_data(-1), -1);
}

TEST_F(Profile, RecordOfAClassOneHeroAndItsRoundTrip) {
    game->nHeroIndex = 1;
    hero->attrs[27] = 12;
    hero->equipSlots[0][10] = 37;   // icon of the weapon
    hero->equipSlots[0][17] = 5;
    hero->equipSlots[0][19] = 2;
    hero->equipSlots[2][10] = 999;
    hero->stats[1] = 70000;
    ranking->setLocalUserData();
    const std::string& text = ranking->strProfile;
    ASSERT_EQ(text.size(), 120u);
    EXPECT_EQ(text.substr(0, 2), "1a");
    EXPECT_EQ(text.substr(2, 4), "37aa");
    EXPECT_EQ(text.substr(26, 2), "2a");
    EXPECT_EQ(text.substr(106, 4), std::to_string(hero->heroLevel()) + "aa");
    EXPECT_EQ(text.substr(110, 10), "70000aaaaa");
    EXPECT_EQ(text.find('\0'), std::string::npos);

    canvas->rankEntries[2].strProfile = text;
    ranking->decodeUserData(2);
    const ProfileInfo& p = ranking->decoded;
    EXPECT_EQ(p.nClass, 1);
    EXPECT_EQ(p.nIcons[0], 37);
    EXPECT_EQ(p.nIcons[2], 999);
    EXPECT_EQ(p.nAffixCounts[0], 2);
    EXPECT_EQ(p.nAffixCounts[1], 0);
    EXPECT_EQ(p.nAttack, game->CalculationFormula(0, hero));
    EXPECT_EQ(p.nDefence, game->CalculationFormula(1, hero));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(p.nFormulas[k], int16_t(game->CalculationFormula(k + 2, hero))) << k;
    EXPECT_EQ(p.nLevel, hero->heroLevel());
    EXPECT_EQ(p.nMaxHp, 4464);   // 70000 keeps its low 16 bits
}

TEST_F(Profile, ValuesKeepTheirLowestNineDigitsWithoutSign) {
    hero->stats[1] = 1234567890;
    ranking->setLocalUserData();
    EXPECT_EQ(ranking->strProfile.substr(110, 10), "234567890a");
    hero->stats[1] = -42;
    ranking->setLocalUserData();
    EXPECT_EQ(ranking->strProfile.substr(110, 10), "42aaaaaaaa");
}

TEST_F(Profile, ReaderStaysInsideEachFieldAndTheText) {
    // No filler anywhere: each field ends at its width, not at the next field.
    const std::string digits(120, '7');
    const ProfileInfo p = Ranking::decodeProfile(digits.data(), digits.size());
    EXPECT_EQ(p.nClass, 77);
    EXPECT_EQ(p.nIcons[5], 7777);
    EXPECT_EQ(p.nLevel, 7777);
    // A short text: the fields past its end read as empty.
    const ProfileInfo shortOne = Ranking::decodeProfile("3a12", 4);
    EXPECT_EQ(shortOne.nClass, 3);
    EXPECT_EQ(shortOne.nIcons[0], 12);
    EXPECT_EQ(shortOne.nIcons[1], 0);
    EXPECT_EQ(shortOne.nMaxHp, 0);
    // A received slot shorter than a record decodes without reading past it.
    canvas->rankEntries[0].strProfile = "5";
    ranking->decodeUserData(0);
    EXPECT_EQ(ranking->decoded.nClass, 5);
    ranking->decodeUserData(7);   // no such slot: nothing read
    EXPECT_EQ(ranking->decoded.nClass, 5);
}

}  // namespace
