// Skill cards: the record, levels and stars, the attribute advantage, and the
// cast parameters copied from the skill table.
#include "HeroFixture.h"

#include <memory>

#include "gtw/Vector.h"

namespace {

class Cards : public HeroTest {
protected:
    // Points into the live list, not at a copy, so a later change to the card shows through a
    // pointer taken earlier.
    short* card(int i) { return static_cast<short*>(hero->vecCards->elementAt(i)); }
};

TEST_F(Cards, ANewCardAndItsExperience) {
    cell(canvas->vecCard, 2, 3, 40);   // casts skill row 40
    cell(canvas->vecCard, 2, 4, 2);    // the cast row grows by 2 a level
    cell(canvas->vecCard, 2, 5, 25);
    cell(canvas->vecCard, 2, 6, 100);  // first need; grows by 50
    EXPECT_EQ(hero->addCard(2, 3, false), 1);
    const int last = hero->vecCards->size() - 1;
    short* c = card(last);
    EXPECT_EQ(c[0], 2);
    EXPECT_EQ(c[2], 40);
    EXPECT_EQ(c[3], 1);
    EXPECT_EQ(c[4], 0);
    EXPECT_EQ(c[5], 1);
    EXPECT_EQ(c[6], 25);
    EXPECT_EQ(c[7], 3);
    EXPECT_EQ(c[10], 100);

    short copy[11];
    std::copy(c, c + 11, copy);
    // Element 9 carries the card's index in vecCards. addCardsExp is handed this copy but raises
    // the listed card, which it can only find through that index.
    copy[9] = static_cast<short>(last);
    // 100 + 150 + 200 pass three levels, 20 stays.
    std::unique_ptr<short[]> sim(hero->addSimulationCardsExp(copy, 470));
    EXPECT_EQ(sim[3], 4);
    EXPECT_EQ(sim[4], 20);
    EXPECT_EQ(sim[10], 250);
    // Three levels at 2 rows each: 40 + 3 x 2 = 46.
    EXPECT_EQ(sim[2], 46);
    EXPECT_EQ(c[3], 1) << "a simulation changes nothing";

    // Card element 7 is 3, counted from 1, so the slot is index 2. Clearing the row first means
    // the 46 below can only come from addCardsExp.
    hero->quickSlots[2][3] = 0;
    hero->addCardsExp(copy, 470, 100);
    EXPECT_EQ(c[3], 4);
    EXPECT_EQ(c[5], 2) << "a sure star roll";
    EXPECT_EQ(hero->quickSlots[2][3], 46) << "the card in quick slot 3 casts its new row";
}

TEST_F(Cards, LevelTenKeepsNoExperienceAndANeedOfZeroStops) {
    // Level 9 with a need of 10: of 1000 points, 10 buy level 10 and 990 are dropped. Element 8 is
    // the growth flag, so row 5 moves by 2 x 1.5 = 3 to row 8.
    short c[11] = {0, 0, 5, 9, 0, 1, 1, 0, 1, 0, 10};
    cell(canvas->vecCard, 0, 4, 2);
    std::unique_ptr<short[]> top(hero->addSimulationCardsExp(c, 1000));
    EXPECT_EQ(top[3], 10);
    EXPECT_EQ(top[4], 0);
    EXPECT_EQ(top[2], 8) << "the growth flag grows by one and a half steps";
    c[10] = 0;
    std::unique_ptr<short[]> stuck(hero->addSimulationCardsExp(c, 5));   // would loop for ever
    EXPECT_EQ(stuck[3], 9);
    EXPECT_EQ(stuck[4], 5);
}

TEST_F(Cards, UpdateExchangeAndDelete) {
    hero->vecCards->removeAllElements();
    hero->addCard(0, 0, false);
    hero->addCard(1, 0, false);
    short copy[11] = {};
    copy[9] = 0;
    // The third value goes to element 3 and the sixth to element 7; the last argument is the index
    // of the card to swap with.
    hero->updataCard(copy, -1, -1, 7, -1, -1, 2, -1, -1, 1);
    EXPECT_EQ(card(1)[3], 7) << "set, then exchanged with card 1";
    EXPECT_EQ(card(1)[7], 2);
    EXPECT_EQ(card(0)[0], 1);
    copy[9] = 9;
    hero->updataCard(copy, 1, 1, 1, 1, 1, 1, 1, 1, -1);   // no such card: nothing
    // Kept to show that deleting card 0 moves this same record down instead of building a new one.
    short* second = card(1);
    hero->deleteCard(0);
    ASSERT_EQ(hero->vecCards->size(), 1);
    EXPECT_EQ(card(0), second);
    hero->deleteCard(5);
    EXPECT_EQ(hero->vecCards->size(), 1);
}

TEST_F(Cards, AttributeAdvantage) {
    struct Case {
        int a, b, answer;
    };
    // The order of the pair counts: 25 against 15 gives 30, but 5 against 15 gives 0.
    for (const Case& c : {Case{5, 25, 30}, Case{5, 15, 0}, Case{25, 15, 30}, Case{13, 35, 0},
                          Case{18, 31, 170}, Case{31, 9, 0}, Case{32, 1, 50}, Case{0, 5, 0}, Case{41, 5, 0}})
        EXPECT_EQ(XPlayer::getAttributeValueDifferences(c.a, c.b), c.answer) << c.a << " vs " << c.b;
}

TEST_F(Cards, BurstCastsReadTheHerosBurstRow) {
    // The cast below names row 20, so finding 21, 9 and 93 in the state proves that row 47 was
    // read instead.
    cell(canvas->vecSkill, 47, 14, 21);
    cell(canvas->vecSkill, 47, 15, 9);
    cell(canvas->vecSkill, 47, 42, 93);
    cell(canvas->vecSkill, 47, 49, 1);
    cell(canvas->vecSkill, 20, 15, 0);
    game->nHeroIndex = 1;
    EXPECT_EQ(hero->initCardSkill(20, true), 1);
    EXPECT_EQ(hero->state[61], 21);
    EXPECT_EQ(hero->state[65], 1);
    EXPECT_EQ(hero->state[68], 1);
    EXPECT_EQ(hero->state[70], 9);
    EXPECT_EQ(hero->state[93], 93);
    EXPECT_EQ(hero->state[100], 2);
    EXPECT_EQ(hero->state[101], 1);
    game->nHeroIndex = 0;
    // The burst cast left element 68 at 1, so this also checks that a new cast clears it.
    hero->initCardSkill(20, false);
    EXPECT_EQ(hero->state[68], 0) << "row 20 has no column 15";
    EXPECT_EQ(hero->initCardSkill(5000, false), 0) << "no such row";
}

}  // namespace
