// Experience, level tiers, crafting levels, renewal of rage into burst
// charges, death with the pets' free revival, and the class and passive bonuses.
#include "HeroFixture.h"

#include "world/Games.h"

namespace {

// Adds only a suite name: HeroTest starts a new game for each test and puts the hero at level 1.
class HeroGrowth : public HeroTest {};

TEST_F(HeroGrowth, ExperiencePassesSeveralLevelsInOneCall) {
    hero->addExp(1000, false);
    EXPECT_EQ(hero->heroLevel(), 4);
    EXPECT_EQ(hero->nExp[0], 394);   // 1000 - 100 - 201 - 305
    // nExp[1] is the need of the next level. It is renewed at each level passed, which is why the
    // three levels cost different amounts.
    EXPECT_EQ(hero->nExp[1], 414);
    EXPECT_EQ(hero->nLevelUps, 3);
}

TEST_F(HeroGrowth, TheMultiplierByteAndTheNoBonusFlag) {
    // The byte doubles the gain, so 50 becomes 100, exactly the need of level 1: reaching the need
    // is enough, and nothing is left over. It stays set for the second call, where the flag alone
    // keeps the gain at 50.
    canvas->bonusLevels[1] = 1;
    hero->addExp(50, false);
    EXPECT_EQ(hero->nExp[0], 100 - 100) << "50 doubled is a level";
    EXPECT_EQ(hero->heroLevel(), 2);
    hero->addExp(50, true);
    EXPECT_EQ(hero->nExp[0], 50);
}

TEST_F(HeroGrowth, TierEndsGainNothingAndTheTopLevelDropsTheRest) {
    // 120 and 240 are the last levels of the first two tiers; experience alone does not lead out
    // of them, and the gain is not stored either.
    for (int level : {120, 240}) {
        hero->attrs[27] = static_cast<int16_t>(level);
        hero->nExp[0] = 0;
        hero->addExp(1000000, true);
        EXPECT_EQ(hero->nExp[0], 0) << level;
        EXPECT_EQ(hero->heroLevel(), level);
    }
    hero->attrs[27] = 359;
    hero->nExp[0] = 0;
    // Writing the level straight into attrs leaves the need of the old level behind, so a small
    // one is set by hand. The million points then pay for level 360 many times over, and the rest
    // is dropped.
    hero->nExp[1] = 10;
    hero->addExp(1000000, true);
    EXPECT_EQ(hero->heroLevel(), 360);
    EXPECT_EQ(hero->nExp[0], 0);
}

TEST_F(HeroGrowth, TiersShownLevelNoticeAndClassBonus) {
    struct Case {
        int level, tier, shown, notice, classAtk;
    };
    // The shown level starts again at 1 in each tier. The class bonus is 5 per shown level in tier
    // 1 (5 x 120 = 600 at level 240) and 10 more per shown level in tier 2 (600 + 10 x 120 = 1800
    // at 360). Level 361 lies past the tiers, so it falls back to tier 0 and shows its real
    // number.
    const Case cases[] = {{1, 0, 1, 1, 0},       {120, 0, 120, 2, 0},   {121, 1, 1, 1, 5},
                          {240, 1, 120, 3, 600}, {241, 2, 1, 1, 610},   {360, 2, 120, 0, 1800},
                          {361, 0, 361, 0, 0}};
    for (const Case& c : cases) {
        hero->attrs[27] = static_cast<int16_t>(c.level);
        EXPECT_EQ(hero->getUserClass(), c.tier) << c.level;
        EXPECT_EQ(hero->getCurrentFakeLevel(), c.shown) << c.level;
        EXPECT_EQ(hero->showDirectType(), c.notice) << c.level;
        EXPECT_EQ(hero->getAddClassAtk(), c.classAtk) << c.level;
    }
}

TEST_F(HeroGrowth, CraftingGainsOneLevelPerCall) {
    game->nCombineLevel = 0;
    hero->addCombineExp(500);
    EXPECT_EQ(game->nCombineLevel, 1);
    EXPECT_EQ(hero->nCombineExp, 450);
    EXPECT_EQ(hero->nCombineExpNext, 150);
    // The 450 points left already cover the need of 150, so even a gain of 0 brings the next level
    // and leaves 300.
    hero->addCombineExp(0);
    EXPECT_EQ(game->nCombineLevel, 2);
    EXPECT_EQ(hero->nCombineExp, 300);
    game->nCombineLevel = 9;
    hero->nCombineExp = 0;
    hero->addCombineExp(10000);
    EXPECT_EQ(game->nCombineLevel, 10);
    EXPECT_EQ(hero->nCombineExp, hero->nCombineExpNext) << "the top level holds a full bar";
}

TEST_F(HeroGrowth, FullRageBecomesABurstChargeUpToThree) {
    canvas->isInTown = 0;
    game->nCurMap = 3;
    hero->attrs[4] = 100;
    hero->nBurstCharges = 2;
    hero->renewHp();
    EXPECT_EQ(hero->attrs[4], 0);
    EXPECT_EQ(hero->nBurstCharges, 3);
    // With three charges held, full rage is kept instead of being spent for nothing.
    hero->attrs[4] = 100;
    hero->renewHp();
    EXPECT_EQ(hero->attrs[4], 100);
    EXPECT_EQ(hero->nBurstCharges, 3);
}

TEST_F(HeroGrowth, RenewalHealsFromThePetAndTheEnchantButNotInTown) {
    battlePet(0, 10, 10, 2, 0, 3);   // regeneration (2 + 0) x 3 = 6
    canvas->enchantGroups[3] = {1, 0};   // effect 11: stage 1 gives level x a = 0; stage 2 level 2 below
    // Health starts well below its maximum, so the cap cannot hide a wrong amount.
    hero->stats[1] = 1000;
    hero->stats[0] = 500;
    hero->renewHp();
    EXPECT_EQ(hero->stats[0], 506);
    // At stage 2 the second number counts as the enchant's level. 10 percent is taken of the
    // maximum health, 1000, which gives 100 on top of the pet's 6.
    canvas->enchantGroups[3] = {2, 2};
    cell(canvas->vecEnchant, 11, 1, 5);   // 2 x 5 = 10 percent
    hero->renewHp();
    EXPECT_EQ(hero->stats[0], 506 + 6 + 100);
    game->getSetStatus(STATUS_MAP, 1, true);   // a town: nothing renews
    hero->renewHp();
    EXPECT_EQ(hero->stats[0], 612);
}

TEST_F(HeroGrowth, DeathSpendsThePetRevivalElseOpensTheDeathDialog) {
    hero->stats[1] = 300;
    hero->stats[0] = 0;
    hero->attrs[4] = 70;
    canvas->hasPetRevive = 1;
    // A known status is needed here: the first death must leave it alone, and the second must
    // store it as the one to return to.
    game->setStatus(GS_PLAY);
    hero->destory();
    EXPECT_EQ(canvas->hasPetRevive, 0);
    EXPECT_EQ(game->getStatus(), GS_PLAY) << "no death dialog";
    EXPECT_EQ(hero->stats[0], 300);
    EXPECT_EQ(hero->attrs[4], 0);
    EXPECT_EQ(hero->nInvincible, 200);

    hero->isPrisoned = 1;
    hero->nPrisonTick = 12;
    // The first death used up the revival, so this one takes the other path. The death dialog runs
    // under the status GS_UI_WAREHOUSE.
    hero->destory();
    EXPECT_EQ(game->getStatus(), GS_UI_WAREHOUSE);
    EXPECT_EQ(canvas->nGameReturnStatus, GS_PLAY);
    EXPECT_EQ(hero->isPrisoned, 0) << "the prison ends with the death";
    EXPECT_EQ(hero->nPrisonTick, 0);
}

TEST_F(HeroGrowth, VillagesAndTheWayHome) {
    hero->setVillage(167);
    EXPECT_EQ(hero->nVillage, 1);
    EXPECT_EQ(hero->villagePoints[1][3], 1);
    struct Case {
        int map, open12, home;
    };
    // Maps 22 and 145 lead to village 1, while their neighbours 21 and 146 lead to 2. Map 21
    // changes to 1 once stage 12 is open.
    for (const Case& c : {Case{21, 0, 2}, Case{21, 1, 1}, Case{22, 0, 1}, Case{145, 0, 1}, Case{146, 0, 2},
                          Case{3, 0, 2}}) {
        game->nCurMap = static_cast<int16_t>(c.map);
        // Written for every case, since an open flag left by the case before would change the
        // answer.
        canvas->stageProgress[12].isNormalOpen = static_cast<uint8_t>(c.open12);
        EXPECT_EQ(hero->getReturnHomeMapId(), c.home) << c.map;
    }
}

TEST_F(HeroGrowth, PassivesReadTheirOwnRowsAndHeroes) {
    // Skill index 11 is critical damage for hero 0 and dodge for hero 1.
    for (int row : {10, 11, 12, 15, 16, 27, 28, 33}) cell(canvas->vecSkill, row, 43, 100 + row);
    // Column 43 holds the gain per level, 100 + row, so each product tells which row was read.
    // Column 30 is the base of the burst passive: at level 1 it gives 7 + 1 x 115 = 122.
    cell(canvas->vecSkill, 15, 30, 7);
    hero->skills[11][1] = 5;
    // The second hero's rows start at 17, so his skill 11 is row 28 and his skill 16 is row 33.
    // Both heroes' levels are set together, and nHeroIndex alone decides which ones count.
    hero->skills[28][1] = 5;
    hero->skills[16][1] = 2;
    hero->skills[33][1] = 2;
    game->nHeroIndex = 0;
    EXPECT_EQ(hero->getPlayerAdditonalCriHurt(), 5 * 111);
    EXPECT_EQ(hero->getPlayerAdditonalMiss(), 0);
    EXPECT_EQ(hero->getPlayerAddDmg(), 2 * 116);
    EXPECT_EQ(hero->getPlayerAddCriDmg(), 0);
    EXPECT_EQ(hero->getPlayerAdditonalBaoQiTimer(), 0) << "a burst passive of level 0 gives 0, not its base";
    hero->skills[15][1] = 1;
    EXPECT_EQ(hero->getPlayerAdditonalBaoQiTimer(), 7 + 115);
    game->nHeroIndex = 1;
    EXPECT_EQ(hero->getPlayerAdditonalCriHurt(), 0);
    EXPECT_EQ(hero->getPlayerAdditonalMiss(), 5 * 128);
    EXPECT_EQ(hero->getPlayerAddDmg(), 0);
    EXPECT_EQ(hero->getPlayerAddCriDmg(), 2 * 133);
    hero->skills[27][1] = 3;   // hero 1's skill 10
    EXPECT_EQ(hero->getPlayerAdditonalCri(), 3 * 127);
}

}  // namespace
