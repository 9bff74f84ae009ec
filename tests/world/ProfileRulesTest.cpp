// The player profile rules of the canvas.
#include <cstdlib>

#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "shell/JavaBridge.h"
#include "screens/UI_SelectStage.h"
#include "world/CanvasWorldFixture.h"
#include "world/TableCells.h"

namespace {

using ProfileRules = CanvasWorld;

// reduceDiamond gives back the balance before the spend: 7, not the 3 taken. The reduceMoney
// cases, 300 and 500, fit that reading too, so a caller must not take the result for the amount
// left.
TEST_F(ProfileRules, SpendingNeverGoesBelowZero) {
    canvas->nGold = 300;
    EXPECT_EQ(canvas->reduceMoney(500), 300);
    EXPECT_EQ(canvas->nGold, 0);
    canvas->nGold = 500;
    EXPECT_EQ(canvas->reduceMoney(500), 500);
    EXPECT_EQ(canvas->nGold, 0);
    canvas->nDiamond = 7;
    EXPECT_EQ(canvas->reduceDiamond(3), 7);
    EXPECT_EQ(canvas->nDiamond, 4);
}

TEST_F(ProfileRules, GoldIsCappedAtNinetyNineMillion) {
    canvas->nGold = 99999999;
    canvas->addGold(1);
    EXPECT_EQ(canvas->nGold, 99999999);
    canvas->nGold = 99999000;
    // 99999000 + 0x7FFFFFFF does not fit in a 32-bit int, so the cap has to be applied without
    // forming that sum in an int.
    canvas->addGold(0x7FFFFFFF);   // no overflow on the way
    EXPECT_EQ(canvas->nGold, 99999999);
}

// The new level modulo 4 picks the stat that grows: 0 the skill level, 1 the defence level, and 2
// and 3 the other two. Level 37 is the last.
TEST_F(ProfileRules, PetLevelUpsRaiseOneStatByTheNewLevel) {
    PetRecord& p = canvas->petRecords[2];
    p.nLevel = 36;
    p.nSkillLv = p.nDefLv = p.nAttackLv = p.nCritLv = 9;
    canvas->setPetLevelUpgrade(2);
    EXPECT_EQ(p.nLevel, 37);
    EXPECT_EQ(p.nDefLv, 10);   // 37 mod 4 = 1
    EXPECT_EQ(p.nSkillLv, 9);
    canvas->setPetLevelUpgrade(2);   // at the maximum nothing changes
    EXPECT_EQ(p.nLevel, 37);
    EXPECT_EQ(p.nDefLv, 10);
    p.nLevel = 3;
    canvas->setPetLevelUpgrade(2);
    EXPECT_EQ(p.nSkillLv, 10);   // 4 mod 4 = 0

    // From level 1 the 36 level-ups raise every stat level nine times.
    PetRecord& q = canvas->petRecords[5];
    q.nLevel = 1;
    q.nSkillLv = q.nDefLv = q.nAttackLv = q.nCritLv = 1;
    // Levels 2 to 37 are 36 steps, nine for each remainder of 4, which takes every stat from 1 to
    // 10. The last four of the 40 calls must change nothing.
    for (int i = 0; i < 40; ++i) canvas->setPetLevelUpgrade(5);
    EXPECT_EQ(q.nLevel, 37);
    EXPECT_EQ(q.nSkillLv, 10);
    EXPECT_EQ(q.nDefLv, 10);
    EXPECT_EQ(q.nAttackLv, 10);
    EXPECT_EQ(q.nCritLv, 10);
}

TEST_F(ProfileRules, PetValuesAndTheirNextLevel) {
    PetRecord& p = canvas->petRecords[1];
    p.nEvolve = 1;
    p.nAttackLv = 9;
    p.nCritLv = 3;
    p.nCritBase = 2;
    p.nSkillLv = 10;
    p.nDefLv = 1;
    // The factor is read from the pet table, so the expected attack values follow the table's
    // data.
    const int f14 = tableInt(canvas->vecPet, 1, 14);
    EXPECT_EQ(canvas->getPetAttack(1), (10 + 9) * f14);
    EXPECT_EQ(canvas->getPetNextAttack(1), (9 + 10 + 1) * f14);   // level 9 still grows
    EXPECT_EQ(canvas->getPetNextSkillDmg(1), -1);                 // 10 is the last
    // The forecast is taken at critical level 3, then the level is raised to 4 by hand: the
    // current value must equal the forecast, (10 + 4) * 2 * 50 = 1400.
    const int nextCrit = canvas->getPetNextCri(1);
    p.nCritLv = 4;
    EXPECT_EQ(canvas->getPetCrital(1), nextCrit);   // uses the critical level
    EXPECT_EQ(nextCrit, (10 + 4) * 2 * 50);
    canvas->setPetMaxLevelData(1);
    EXPECT_EQ(p.nAttackLv, 10);
    EXPECT_EQ(p.nAttack, (10 + 10) * f14);
}

// Slot 0 is left out, so its pet 4 does not appear. The other three, -1, 7 and 9, are packed to
// the front with the empty one moved to the end.
TEST_F(ProfileRules, PassivePetsPackTheLastThreeSlots) {
    const int slots[4] = {4, -1, 7, 9};
    for (int i = 0; i < 4; ++i) canvas->nBattlePet[i] = slots[i];
    canvas->petPassiveSkill();
    EXPECT_EQ(canvas->nPassivePets[0], 7);
    EXPECT_EQ(canvas->nPassivePets[1], 9);
    EXPECT_EQ(canvas->nPassivePets[2], -1);
}

TEST_F(ProfileRules, QualityRollBands) {
    // The roll is getRand(100): replay the generator to know each r.
    unsigned short seed[3] = {1, 2, 3};
    for (int i = 0; i < 300; ++i) {
        // Seeding twice with the same value makes the first draw inside handleEqpQuaility the one
        // just computed here. This holds as long as the roll is that function's first use of the
        // generator.
        seed48(seed);
        const int r = static_cast<int>(lrand48() % 100);
        seed48(seed);
        const int q = canvas->handleEqpQuaility();
        // The bands are 10, 20, 20, 20 and 30 rolls wide, from quality 4 down to 0: a roll of 9
        // gives 4, 10 gives 3 and 70 gives 0.
        const int expected = r < 10 ? 4 : r < 30 ? 3 : r < 50 ? 2 : r < 70 ? 1 : 0;
        ASSERT_EQ(q, expected) << "r " << r;
        seed[0] = static_cast<unsigned short>(seed[0] + 7);
    }
}

TEST_F(ProfileRules, TheDayCheckResetsOncePerNewDay) {
    ASSERT_EQ(game->newGame(), 1);
    canvas->nLastRewardDay = 0;
    canvas->nNewDayCount = 0;
    struct Case {
        int day;
        bool reset;
    };
    // 11111 and 0 differ from the last day yet cause no reset. Day 5 after day 6 does, so the
    // check asks for a different day, not a later one. Days 6, 5 and 7 make three resets.
    const Case days[] = {{11111, false}, {0, false}, {6, true}, {6, false}, {5, true}, {7, true}};
    int resets = 0;
    int hostDay = 0;
    JavaBridge::registerIntMethod("getGameTime", [&hostDay] { return hostDay; });
    for (const Case& c : days) {
        hostDay = c.day;
        // Both values are spoiled before each call, so the 3 and the 0 expected below can only
        // come from the reset.
        canvas->nFreeGoldGambles = 0;
        canvas->nDailyTaskCount[2] = 4;
        const bool answered = canvas->isMeetDailyRewards();
        EXPECT_EQ(canvas->nCurrentDay, c.day);
        if (answered) ++resets;
        EXPECT_EQ(answered, c.reset) << "day " << c.day;
        if (c.reset) {
            EXPECT_EQ(canvas->nFreeGoldGambles, 3);
            EXPECT_EQ(canvas->nDailyTaskCount[2], 0);
            EXPECT_EQ(canvas->isSignInReady, 1);
            EXPECT_EQ(canvas->nChallengeTries3, 2);
        }
    }
    EXPECT_EQ(canvas->nNewDayCount, resets);
    EXPECT_EQ(canvas->isFreeBigGamble, 1);   // set on the second new day
    // The registered lambda refers to hostDay on this test's stack, so it must be replaced before
    // the test returns.
    JavaBridge::registerIntMethod("getGameTime", nullptr);
}

TEST_F(ProfileRules, StageShortcut) {
    UI_SelectStage* stages = UI_SelectStage::getInstance(game.get());
    canvas->nStageMode = 0;
    for (int s : {0, 3, 6, 11, 27, 31, 33, 71, 79}) {
        stages->nSelectedStage = s;
        EXPECT_FALSE(canvas->canDirectToNextStage()) << s;
    }
    for (int s : {7, 8, 10, 12, 78}) {
        stages->nSelectedStage = s;
        EXPECT_TRUE(canvas->canDirectToNextStage()) << s;
    }
    canvas->nStageMode = 1;   // elite: whether the next stage is open
    stages->nSelectedStage = 3;
    // Elite mode looks at the entry after the selected stage. Stage 3 is refused in mode 0 above,
    // but here it passes once entry 4 is open.
    canvas->stageProgress[4].isEliteOpen = 0;
    EXPECT_FALSE(canvas->canDirectToNextStage());
    canvas->stageProgress[4].isEliteOpen = 1;
    EXPECT_TRUE(canvas->canDirectToNextStage());
    // The screen comes from getInstance and is not built by this test, so its selection is put
    // back.
    stages->nSelectedStage = 0;
}

// A tier spans 120 levels. The cases fit (level - 1) / 120 for the class and (level - 1) % 120 + 1
// for the level shown: 240 gives 239 / 120 = 1 and 119 + 1 = 120.
TEST_F(ProfileRules, LevelTiers) {
    const int cases[][3] = {{1, 0, 1}, {120, 0, 120}, {121, 1, 1}, {240, 1, 120}, {241, 2, 1}, {360, 2, 120}};
    for (const auto& c : cases) {
        EXPECT_EQ(Catdisp::getUserClass(c[0]), c[1]) << c[0];
        EXPECT_EQ(Catdisp::getUserFakeLevel(c[0]), c[2]) << c[0];
    }
}

TEST_F(ProfileRules, FeatureSwitchesAndEnchantSteps) {
    UI_SelectStage* stages = UI_SelectStage::getInstance(game.get());
    canvas->isDazhaoBought = 0;
    stages->nSelectedStage = 4;
    // Stage 4 opens the feature without a purchase; stage 5 needs isDazhaoBought.
    EXPECT_TRUE(canvas->isDazhaoOpen());
    stages->nSelectedStage = 5;
    EXPECT_FALSE(canvas->isDazhaoOpen());
    canvas->isDazhaoBought = 1;
    EXPECT_TRUE(canvas->isDazhaoOpen());
    stages->nSelectedStage = 0;

    int first = 0, second = 0;
    canvas->enchantGroups[1] = {0, 5};
    canvas->getNextFmLevelGoldDiamond(1, first, second);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 600000);
    canvas->enchantGroups[1] = {1, 6};
    canvas->getNextFmLevelGoldDiamond(1, first, second);
    EXPECT_EQ(first, 200);
    EXPECT_EQ(second, 2000);
    // Group {2, 6} has no next step. The outputs still hold 200 and 2000 from the call before, so
    // the zeros show that they are written in this case too.
    canvas->enchantGroups[1] = {2, 6};
    canvas->getNextFmLevelGoldDiamond(1, first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

// While the no-save flag is set only the settings file is written.
TEST_F(ProfileRules, AutoSaveWritesTheGameOnlyOnceSavingIsOn) {
    ASSERT_EQ(game->newGame(), 1);
    game->nSaveSlot = 1;
    canvas->isNoSave = 1;
    canvas->AutoSave();
    EXPECT_GT(saveFileBytesOnDisk("gameSet"), 0);
    EXPECT_EQ(saveFileBytesOnDisk("gameSave2"), 0);
}

// Samples one field in each of three entries. The texts mean "not ranked" and "no points", and the
// profile is a filler of 120 letters.
TEST_F(ProfileRules, LeaderboardEntriesReset) {
    canvas->resetUserData();
    EXPECT_EQ(canvas->rankEntries[3].strRank, "未排名");
    EXPECT_EQ(canvas->rankEntries[0].strScore, "无积分");
    EXPECT_EQ(canvas->rankEntries[2].strProfile, std::string(120, 'a'));
}

}  // namespace
