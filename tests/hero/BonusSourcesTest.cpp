// The battle pets' bonuses, the active set effects and the enchant effects.
#include "HeroFixture.h"

#include <cstdlib>

#include "canvas/GameText.h"
#include "objects/EnchantHandler.h"
#include "objects/EquipSuit.h"
#include "world/Games.h"

namespace {

// Starts each test without battle pets and without a running enchant status, then lets the tests
// set table cells, worn equipment and enchant groups by hand.
class BonusSources : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // A slot of -1 holds no pet; 0 would name the first pet record.
        for (int& slot : canvas->nBattlePet) slot = -1;
        suit = EquipSuit::getInstance(game.get());
        suit->games = game.get();
        enchant = EnchantHandler::getInstance(game.get());
        enchant->games = game.get();
        enchant->nFmStatus = enchant->nFmCooldown = enchant->nFmTime = 0;
    }
    // Equipment row r with set s, set effect e and full-set effect f, worn in slot `slot`.
    void wear(int slot, int r, int s, int e, int f) {
        cell(canvas->vecEquip, r, 25, s);
        cell(canvas->vecEquip, r, 39, e);
        cell(canvas->vecEquip, r, 40, f);
        // The slot stores the row plus one, so row 0 is worn as 1.
        hero->equipSlots[slot][0] = static_cast<int16_t>(r + 1);
    }
    // Rows 0-5 worn in slots 0-5 with these sets and set effects (no full-set effect).
    void wearSix(const int (&sets)[6], const int (&effects)[6]) {
        for (int s = 0; s < 6; ++s) wear(s, s, sets[s], effects[s], 0);
    }
    EquipSuit* suit = nullptr;
    EnchantHandler* enchant = nullptr;
};

TEST_F(BonusSources, PetQueriesSumTheBattlePetsOfTheirKind) {
    EXPECT_EQ(game->pet->addPlayerAttack(), 0);
    // The old content must be gone afterwards: the summary replaces the string and does not append
    // to it.
    std::string info = "stale";
    game->pet->setPetStatesInfo(info);
    EXPECT_EQ(info, "") << "no pet in battle";

    battlePet(0, 3, 0, 4, 1, 2);   // (4 + 10) x 2 = 28
    battlePet(2, 5, 0, 1, 0, 3);   // (1 + 0) x 3 = 3
    battlePet(3, 6, 7, 2, 0, 5);   // defence, not attack
    EXPECT_EQ(game->pet->addPlayerAttack(), 31);
    // From the third pet alone: (2 + 0) x 5 = 10.
    EXPECT_EQ(game->pet->addPlayerDef(), 10);
    EXPECT_EQ(hero->games->pet->addPlayerRevival(), 0);
}

TEST_F(BonusSources, PetSummaryTextsAndTheCoolDownKind) {
    battlePet(0, 2, 9, 3, 1, 4);    // cool-down: L + 10 E = 13, shown (13) x 4 = 52 seconds
    battlePet(1, 4, 13, 1, 0, 2);   // revival: only its label
    battlePet(2, 7, 1, 2, 0, 5);    // skill damage percent: 10
    EXPECT_EQ(game->pet->addPlayerRedCd(), 13);
    // Revival is answered as 1, although the sum used for the other kinds would give (1 + 0) x 2 =
    // 2.
    EXPECT_EQ(game->pet->addPlayerRevival(), 1);
    std::string info;
    game->pet->setPetStatesInfo(info);
    // The parts follow the number of the effect, not the battle slot, with a semicolon between
    // them and none at the end.
    EXPECT_EQ(info, GameText::strTalentName[1] + "10%;" + GameText::strTalentName[9] + "52秒;" +
                        GameText::strTalentName[13]);
}

TEST_F(BonusSources, ABattleSlotOutsideThePetRecordsAddsNothing) {
    canvas->nBattlePet[0] = 5000;
    EXPECT_EQ(game->pet->addPlayerAttack(), 0);
    std::string info;
    game->pet->setPetStatesInfo(info);
    EXPECT_EQ(info, "");
}

TEST_F(BonusSources, PairsOfThreeSetsActivateAndAFourthIsIgnored) {
    // Two worn pieces of a set bring its set effect, so these three pairs fill the three active
    // entries in slot order.
    wearSix({1, 1, 2, 2, 3, 3}, {7, 7, 10, 10, 17, 17});
    suit->getCurrentSuitState();
    EXPECT_EQ(suit->activeEffects[0], 7);
    EXPECT_EQ(suit->activeEffects[1], 10);
    EXPECT_EQ(suit->activeEffects[2], 17);
    EXPECT_EQ(suit->nActiveCount, 3);
    EXPECT_EQ(suit->effectNames[1], tableText(canvas->vecSuit, 10, 0));
    // Rows 6 and 7 are new, so the earlier rows stay as they are. Wearing something does not
    // update the active effects by itself; getCurrentSuitState has to run again.
    wear(5, 6, 4, 18, 0);   // set 3 gives way to set 4
    wear(4, 7, 4, 18, 0);
    suit->getCurrentSuitState();
    EXPECT_EQ(suit->activeEffects[2], 18) << "set 4 pairs now, set 3 no longer";
}

TEST_F(BonusSources, AFullSetActivatesExactlyTwoEntries) {
    for (int s = 0; s < 6; ++s) wear(s, s, 1, 13, 30);
    suit->getCurrentSuitState();
    // Six pieces are three pairs of the same set, yet its effect is entered once. The full-set
    // effect takes the second entry and the unused third is -1.
    EXPECT_EQ(suit->activeEffects[0], 13);
    EXPECT_EQ(suit->activeEffects[1], 30);
    EXPECT_EQ(suit->activeEffects[2], -1);
    EXPECT_EQ(suit->nActiveCount, 2);
    cell(canvas->vecSuit, 30, 2, 55);
    EXPECT_EQ(suit->addCriDmg(), 20) << "effect 30 answers 20 whatever its value";
}

TEST_F(BonusSources, AnEffectTwiceCountsTwiceInSumsOnceInValues) {
    wearSix({1, 1, 2, 2, 3, 3}, {0, 0, 0, 0, 2, 2});
    cell(canvas->vecSuit, 0, 2, 25);
    cell(canvas->vecSuit, 2, 2, 40);
    suit->getCurrentSuitState();
    // Sets 1 and 2 both bring effect 0, so its value 25 is added twice. Effect 2 comes from set 3
    // alone and gives its 40.
    EXPECT_EQ(suit->addCriRate(), 50);
    EXPECT_EQ(suit->addHpDrain(), 40);
    EXPECT_EQ(suit->addStunRate(), 0);
}

TEST_F(BonusSources, ReflectionIsAFifthOfTheAttackTruncatedPerEntry) {
    // Sets 5 and 6 have one piece each, so their effect 1 stays inactive and the attack bonus
    // below is 0.
    wearSix({1, 1, 2, 2, 5, 6}, {12, 12, 12, 12, 1, 1});
    hero->stats[3] = 7;
    suit->getCurrentSuitState();
    EXPECT_EQ(suit->reflectDmg(), 2) << "1.4 truncated to 1, then 2.4 to 2";
    EXPECT_EQ(suit->addAttack(), 0);
}

TEST_F(BonusSources, EnchantValuesByStageAndLevel) {
    for (int e = 0; e < 18; ++e) cell(canvas->vecEnchant, e, 1, 10 + e);
    // A group holds a stage and a level and covers three effects: effect number / 3 gives the
    // group. At stage 1 the first two effects here are the table value times 6 and times 3, and
    // the third is 0; the level 3 plays no part.
    canvas->enchantGroups[1] = {1, 3};   // effects 3, 4, 5
    EXPECT_EQ(enchant->calcFmValue(3), 6 * 13);
    EXPECT_EQ(enchant->calcFmValue(4), 3 * 14);
    EXPECT_EQ(enchant->calcFmValue(5), 0);
    canvas->enchantGroups[4] = {2, 4};   // effect 14: the level, no factor
    EXPECT_EQ(enchant->calcFmValue(14), 4);
    canvas->enchantGroups[3] = {1, 5};   // effect 10: the level at stage 1
    EXPECT_EQ(enchant->calcFmValue(10), 5);
    // Effects run from 0 to 17; a number outside them gives 0 and must not reach the tables.
    EXPECT_EQ(enchant->calcFmValue(18), 0);
    EXPECT_EQ(enchant->calcFmValue(-1), 0);
}

TEST_F(BonusSources, ThePetsFireCountsTwiceInTheFireStatus) {
    cell(canvas->vecEnchant, 0, 1, 10);
    canvas->enchantGroups[0] = {1, 0};
    battlePet(0, 3, 14, 2, 0, 2);   // fire bonus 4
    // Stage 1 gives 6 x 10 = 60, and the pet adds (2 + 0) x 2 = 4. The status attack below adds
    // the pet's 4 once more: 68.
    EXPECT_EQ(enchant->calcFmValue(0), 64);
    enchant->nFmStatus = 1;
    EXPECT_EQ(enchant->getFmStatusAtk(), 68);
}

TEST_F(BonusSources, ScriptedRollsGiveFireIceAndThunder) {
    for (int e = 0; e < 3; ++e) cell(canvas->vecEnchant, e, 1, 3);
    canvas->enchantGroups[0] = {2, 2};   // fire, ice and thunder all above 0
    int seen[4] = {};
    for (unsigned short seed = 1; seed < 60; ++seed) {
        unsigned short state[3] = {seed, 0x1234, 0x330E};
        seed48(state);
        // Looks ahead at the two rolls the status would use. Fire wins on a first roll of 0 to 29;
        // otherwise the second roll gives ice below 60 and thunder from 60 up.
        const long first = lrand48() % 100, second = lrand48() % 100;
        const int expected = first <= 29 ? 1 : (second < 60 ? 2 : 3);
        // The state is set again so that setFmStatus draws the very values just read.
        seed48(state);
        // Needed for every seed, since a running status or a cool-down would keep the next one
        // from starting.
        enchant->nFmStatus = enchant->nFmCooldown = enchant->nFmTime = 0;
        enchant->setFmStatus();
        ASSERT_EQ(enchant->nFmStatus, expected) << "seed " << seed;
        ASSERT_EQ(enchant->nFmTime, 300);
        ++seen[expected];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
    enchant->setFmStatus();
    EXPECT_EQ(enchant->nFmTime, 300) << "a running status is not restarted";
}

TEST_F(BonusSources, StatusNeedsFireAndACoolDownThatIsOver) {
    canvas->enchantGroups[0] = {0, 0};
    enchant->setFmStatus();
    EXPECT_EQ(enchant->nFmStatus, 0);
    cell(canvas->vecEnchant, 0, 1, 3);
    canvas->enchantGroups[0] = {0, 2};   // fire only
    // With fire present, the remaining cool-down is the one thing that prevents the status.
    enchant->nFmCooldown = 5;
    enchant->setFmStatus();
    EXPECT_EQ(enchant->nFmStatus, 0);
    enchant->nFmCooldown = 0;
    enchant->setFmStatus();
    EXPECT_EQ(enchant->nFmStatus, 1);
    // The limit of 20 is inclusive: 19 is too little, even with a status running.
    hero->attrs[27] = 19;
    EXPECT_FALSE(enchant->isBattleHandleFm());
    hero->attrs[27] = 20;
    EXPECT_TRUE(enchant->isBattleHandleFm());
}

TEST_F(BonusSources, LowHealthBonusIsSafeAtAnEffectOfTen) {
    hero->stats[1] = 200;
    hero->stats[0] = 200;
    canvas->enchantGroups[3] = {1, 0};
    // The bonus is the lost health in percent divided by 10 minus the effect. An effect of 12
    // would make that divisor negative, so the answer is 0.
    cell(canvas->vecEnchant, 9, 1, 2);   // effect 9 = 6 x 2 = 12: no bonus
    hero->stats[0] = 0;
    EXPECT_FLOAT_EQ(enchant->getDmgHurtAdd(), 0.0f);
    cell(canvas->vecEnchant, 9, 1, 1);   // 6: lost 100 / 4 = 25
    EXPECT_FLOAT_EQ(enchant->getDmgHurtAdd(), 0.25f);
    // At stage 0 effect 9 is the level itself, here 10. The divisor would be zero, and the answer
    // has to be 0 instead of a division.
    canvas->enchantGroups[3] = {0, 10};  // effect 9 exactly 10
    EXPECT_FLOAT_EQ(enchant->getDmgHurtAdd(), 0.0f);
    hero->stats[0] = 200;
    canvas->enchantGroups[3] = {0, 0};
    EXPECT_FLOAT_EQ(enchant->getDmgHurtAdd(), 0.0f) << "full health";
}

}  // namespace
