// Stat formulas, the hit and critical rolls and the table helpers.
#include "combat/CombatFixture.h"

namespace {

class Formulas : public CombatFixture {};

TEST_F(Formulas, DamageReductionByDefence) {
    XPlayer* h = hero(100, 100);
    XObj* m = monster(200, 100, 100, 10);
    const struct {
        int defence;
        int hero, monster;
    } cases[] = {
        {0, 0, 0}, {1000, 45, 99}, {40, 3, 40}, {-900, 0, 0}, {30000, 81, 99},
    };
    for (const auto& c : cases) {
        h->attrs[12] = static_cast<int16_t>(c.defence);
        m->attrs[12] = static_cast<int16_t>(c.defence);
        EXPECT_EQ(game->CalculationFormula(11, h), c.hero) << "hero defence " << c.defence;
        EXPECT_EQ(game->CalculationFormula(11, m), c.monster) << "monster defence " << c.defence;
    }
    EXPECT_EQ(game->CalculationFormula(18, h), 0);
    EXPECT_EQ(game->CalculationFormula(-1, h), 0);
}

TEST_F(Formulas, CombatPowerAndSkillScore) {
    XPlayer* h = hero(100, 100);
    h->attrs[7] = 100;   // attack 100, nothing else
    h->attrs[12] = 50;   // defence 50
    h->stats[1] = 1000;
    h->attrs[27] = 3;    // level
    h->bonuses[1] = 2000;   // dodge
    // 100 x 1 x (0 / 10 + 1) x 1 + 2000 / 1000 + 50 / 5 + 1000 + 3 x 10 + skill score + pet score
    EXPECT_EQ(game->CalculationFormula(13, h), 100 + 2 + 10 + 1000 + 30);

    const int k = game->nSkillsPerHero;
    h->nSkillCount = 2 * k;
    h->skills = new int16_t*[static_cast<size_t>(h->nSkillCount)];
    for (int i = 0; i < h->nSkillCount; ++i) h->skills[i] = new int16_t[7]();
    game->nHeroIndex = 1;
    auto rec = [&](int i, int level, int scoreClass) {
        h->skills[k + i][1] = static_cast<int16_t>(level);
        h->skills[k + i][5] = static_cast<int16_t>(scoreClass);
    };
    rec(0, 2, 3);        // x10
    rec(1, 1, 25);       // x50
    rec(2, 3, 42);       // x100
    rec(3, 1, 45);       // x200
    rec(4, 5, 7);        // no factor
    rec(k - 1, 9, 45);   // the last skill of the class is not counted
    h->skills[0][1] = 9; // the other class's skills are not counted
    h->skills[0][5] = 45;
    EXPECT_EQ(game->CalculationFormula(17, h), 20 + 50 + 300 + 200);
}

TEST_F(Formulas, HeroDamageRollStaysInItsRange) {
    XPlayer* h = hero(100, 100);
    h->stats[3] = 100;
    // The spread draw is 1 + r mod 19: the lowest and the highest roll.
    GTW::scriptDraws({0, 99});
    EXPECT_EQ(game->CalculationFormula(10, h), 91);
    EXPECT_EQ(h->stats[4], 90);
    EXPECT_EQ(h->stats[5], 110);
    GTW::scriptDraws({18, 99});
    EXPECT_EQ(game->CalculationFormula(10, h), 109);
    for (int i = 0; i < 200; ++i) {
        const int a = game->CalculationFormula(10, h);
        ASSERT_GE(a, 91);
        ASSERT_LE(a, 109);
    }
    // A large attack keeps its range in 32 bits instead of wrapping negative.
    h->stats[3] = 40000;
    EXPECT_GE(game->CalculationFormula(10, h), 36000);
    EXPECT_EQ(h->stats[5], 44000);
    // The timed attack buff adds 15 %.
    h->stats[3] = 100;
    h->isAtkBoost = 1;
    GTW::scriptDraws({0, 99});
    EXPECT_EQ(game->CalculationFormula(10, h), 104);   // trunc(91 x 1.15)
}

TEST_F(Formulas, DodgeOfTheHeroIsCappedAtHalf) {
    XPlayer* h = hero(100, 100);
    XObj* m = monster(120, 100, 100, 10);
    h->bonuses[1] = 20000;   // a dodge chance of 100 % before the cap
    m->attrs[8] = 20000;
    GTW::scriptDraws({49, 50});
    EXPECT_FALSE(m->AttackHitObj(h));
    EXPECT_TRUE(m->AttackHitObj(h));
    GTW::scriptDraws({99});
    EXPECT_FALSE(h->AttackHitObj(m));   // a monster's dodge has no cap
}

TEST_F(Formulas, CriticalRollsClearTheFreezeTimer) {
    XPlayer* h = hero(100, 100);
    XObj* m = monster(120, 100, 100, 10);
    h->nCritRate = 100;   // 1 %
    m->bonuses[11] = 40;
    GTW::scriptDraws({0});
    EXPECT_EQ(h->AttackProbability(m, XObj::HIT_NORMAL), 150);
    EXPECT_EQ(m->bonuses[11], 0);
    m->bonuses[11] = 40;
    GTW::scriptDraws({1});
    EXPECT_EQ(h->AttackProbability(m, XObj::HIT_NORMAL), 100);
    EXPECT_EQ(m->bonuses[11], 0);
    // A projectile's critical roll uses its caster's rate.
    Magic bolt(game.get());
    GTW::scriptDraws({0, 0});
    EXPECT_EQ(bolt.AttackProbability(m, h, 0), 150);
    EXPECT_EQ(bolt.AttackProbability(m, nullptr, 0), 100);
}

TEST_F(Formulas, IndexAndValueTables) {
    const struct {
        int (*table)(int);
        int index, value;
    } cases[] = {
        {Games::getSkillCDIndex, 6, 26},       {Games::getSkillCDIndex, 20, 38},
        {Games::getSkillCDIndex, 5, 0},        {Games::getSkillCDIndex, 21, 0},
        {Games::getSkillTakeMPIndex, 7, 28},   {Games::getSkillTakeMPIndex, 15, 36},
        {Games::getSkillTakeMPIndex, 16, 0},   {Games::getPassiveSkillValue, 93, 8},
        {Games::getPassiveSkillValue, 108, 500}, {Games::getPassiveSkillValue, 151, 12},
        {Games::getPassiveSkillValue, 152, 0}, {Games::getPassiveSkillValue, 92, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table(c.index), c.value) << "index " << c.index;
    EXPECT_EQ(Games::getTalentValue(42, 4, 0), 0);
}

TEST_F(Formulas, AffixCountsAndSelection) {
    const struct {
        int quality, roll, count;
    } cases[] = {
        {1, 69, 0}, {1, 70, 1}, {2, 49, 0}, {2, 50, 1}, {2, 79, 1}, {2, 80, 2}, {3, 24, 1},
        {3, 49, 2}, {3, 74, 3}, {3, 75, 4}, {3, 99, 4}, {4, 0, 4}, {5, 0, 4}, {6, 0, 0}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        GTW::scriptDraws({c.roll});
        EXPECT_EQ(Games::getAffixNum(c.quality), c.count) << "quality " << c.quality << " roll " << c.roll;
    }
    short out[4] = {9, 9, 9, 9};
    int values[5] = {11, 12, 13, 14, 15};
    Games::randSelect(values, 5, 5, out);   // more than four: nothing picked
    EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 0);
    Games::randSelect(values, 3, 2, out);   // no more than there are: in order
    EXPECT_EQ(out[0], 11);
    EXPECT_EQ(out[1], 12);
    EXPECT_EQ(out[2], 0);
    GTW::scriptDraws({4, 0});   // picks 15, then 11 from what is left
    Games::randSelect(values, 2, 5, out);
    EXPECT_EQ(out[0], 15);
    EXPECT_EQ(out[1], 11);
    Games::getTempAffix(2, "0", out);
    EXPECT_EQ(out[0] + out[1], 0);
    GTW::scriptDraws({1, 0});
    Games::getTempAffix(2, "7/8/9", out);
    EXPECT_EQ(out[0], 8);
    EXPECT_EQ(out[1], 7);
}

TEST_F(Formulas, CardTableFollowsItsPattern) {
    int tiers[5] = {};
    for (int card = 0; card < 167; ++card) ++tiers[Games::cardTier(card)];
    EXPECT_EQ(tiers[0], 82);
    EXPECT_EQ(tiers[1], 8);
    EXPECT_EQ(tiers[2], 8);
    EXPECT_EQ(tiers[3], 8);
    EXPECT_EQ(tiers[4], 61);
    EXPECT_EQ(Games::cardTier(167), -1);
    EXPECT_EQ(Games::cardWeight(0, 0), 8750);
    EXPECT_EQ(Games::cardWeight(1, 1), 3500);
    EXPECT_EQ(Games::cardWeight(90, 1), 200);
    // The draw takes the first row whose running sum passes the roll.
    hero(100, 100);
    GTW::scriptDraws({8749});
    game->GettingCard(0, false, 0);
    EXPECT_EQ(game->cards[0], 0);
    GTW::scriptDraws({8750});
    game->GettingCard(0, false, 0);
    EXPECT_EQ(game->cards[0], 1);
    EXPECT_EQ(game->cardRecords[0][0], 1);
}

}  // namespace
