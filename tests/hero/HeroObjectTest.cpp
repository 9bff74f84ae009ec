// The hero's reset, red dots, look, script checks, words and whirlwind step.
#include "HeroFixture.h"

#include "gtw/Vector.h"
#include "world/Games.h"

namespace {

class HeroObject : public HeroTest {};

TEST_F(HeroObject, ANewHeroSlotsItsFirstFourSkills) {
    for (int hero1 : {0, 1}) {
        game->nHeroIndex = hero1;
        // Each hero owns 17 skill rows, and every third one is slotted: 0, 3, 6 and 9 for hero 0,
        // and 17, 20, 23 and 26 for hero 1.
        const int base = 17 * hero1;
        // Element 2 is the cooldown. It is set before the reset because reset copies it into the
        // quick slot, once as the cooldown and once as the charge.
        for (int i = 0; i < 4; ++i) hero->skills[base + 3 * i][2] = static_cast<int16_t>(4 + i);
        hero->reset();
        EXPECT_EQ(hero->nExp[0], 0);
        EXPECT_EQ(hero->nExp[1], 100);
        EXPECT_EQ(hero->state[13], 1);
        for (int s = 0; s < 4; ++s) {
            const int row = base + 3 * s;
            EXPECT_EQ(hero->quickSlots[s][0], row) << hero1 << "/" << s;
            EXPECT_EQ(hero->quickSlots[s][2], 4 + s);
            EXPECT_EQ(hero->quickSlots[s][4], 4 + s) << "ready: charge = cooldown";
            EXPECT_EQ(hero->quickSlots[s][3], tableInt(canvas->vecCard, row, 3));
            EXPECT_EQ(hero->quickSlots[s][5], tableInt(canvas->vecSkill, row, 30));
            EXPECT_EQ(hero->skills[row][1], 1);
            EXPECT_EQ(hero->skills[row][6], 1);
        }
        // The row between two slotted skills stays unlearned, so reset does not hand out level 1
        // to all rows.
        EXPECT_EQ(hero->skills[base + 1][1], 0);
    }
}

TEST_F(HeroObject, RedDotsOfPetsAndTheMenu) {
    // Blank records keep pets of the new game from lighting the dot by themselves.
    for (PetRecord& p : canvas->petRecords) p = PetRecord();
    for (int p = 0; p < 31; ++p) {
        // Column 10 is the souls needed to own a pet, column 11 the souls needed to raise an owned
        // one. The gap between 10 and 20 lets the counts below tell which price was used.
        cell(canvas->vecPet, p, 10, 10);
        cell(canvas->vecPet, p, 11, 20);
    }
    PetRecord& owned = canvas->petRecords[3];
    owned.isOwned = 1;
    owned.nLevel = 37;
    owned.nSouls = 50;
    hero->judgeRedPoint(3);
    EXPECT_EQ(hero->hasRedPet, 0) << "level 37 is the top";
    EXPECT_EQ(hero->hasRedMenu, 0);
    owned.nLevel = 36;
    hero->judgeRedPoint(3);
    EXPECT_EQ(hero->hasRedPet, 1);
    EXPECT_EQ(hero->hasRedMenu, 1);
    // One short of the 20 needed for a raise, though above the 10 for owning, so pet 3 no longer
    // lights the dot and pet 30 must.
    owned.nSouls = 19;
    canvas->petRecords[30].nSouls = 10;   // not owned, enough souls to own it
    hero->judgeRedPoint(3);
    EXPECT_EQ(hero->hasRedPet, 1);
    canvas->petRecords[30].nSouls = 0;
    canvas->petRecords[31].nSouls = 99;   // past the pets looked at
    hero->judgeRedPoint(3);
    EXPECT_EQ(hero->hasRedPet, 0);
    EXPECT_EQ(hero->hasRedMenu, 1) << "only type 5 clears the menu dot";

    // The pet dot is already off here, so no dot that feeds the menu is left when type 5 works it
    // out afresh.
    hero->hasRedStatus = hero->hasRedBag = hero->hasRedSkill = hero->hasRedForge = 0;
    hero->hasRedStore = hero->hasRedGamble = 1;
    hero->judgeRedPoint(5);
    EXPECT_EQ(hero->hasRedMenu, 0) << "the store and gacha dots are not the menu's";
    hero->hasRedBag = 1;
    hero->judgeRedPoint(5);
    EXPECT_EQ(hero->hasRedMenu, 1);
    hero->judgeRedPoint(0);
    EXPECT_EQ(hero->hasRedStatus, 1);
    // An unknown type only has to return; nothing is checked after it.
    hero->judgeRedPoint(99);
}

TEST_F(HeroObject, SkillAndBagDots) {
    for (int i = 0; i < 17; ++i) {
        hero->skills[i][1] = 1;
        cell(canvas->vecSkill, i, 2, 5);
    }
    // Skill 8 is the single one not learned. Column 2 asks for hero level 5, so the dot must stay
    // off at level 4 and light at 5.
    hero->skills[8][1] = 0;
    hero->attrs[27] = 4;
    hero->judgeRedPoint(6);
    EXPECT_EQ(hero->hasRedSkill, 0);
    hero->attrs[27] = 5;
    hero->judgeRedPoint(6);
    EXPECT_EQ(hero->hasRedSkill, 1);
    // Element 9 marks a piece as new; the elements after the ten listed are zero.
    hero->vecBag->addElement(new int16_t[21]{3, 0, 1, 0, 0, 0, 0, 0, 0, 1});
    hero->judgeRedPoint(2);
    EXPECT_EQ(hero->hasRedBag, 1);
}

TEST_F(HeroObject, ScriptChecksReadTheRightStocks) {
    canvas->nGold = 500;
    // Gold is asked for in hundreds: 5 means 500, which the hero has, and 6 means 600.
    EXPECT_EQ(hero->CheckObj(0, 0, 5), 1);
    EXPECT_EQ(hero->CheckObj(0, 0, 6), 0);
    const int g = 2;
    // The plain index is emptied on purpose: a check that forgot the offset would read 0 here and
    // fail.
    hero->goodsSlots[g][2] = 0;
    hero->goodsSlots[g + hero->nSpecialItemCount][2] = 1;
    EXPECT_EQ(hero->CheckObj(3, g, 1), 1) << "goods slot g + the special-item count";
    EXPECT_EQ(hero->CheckObj(3, 5000, 1), 0);
    EXPECT_EQ(hero->TakeMP(9), tableInt(canvas->vecSkill, 9, 3));
    // A negative cost counts as 0, so a cast cannot give anything back.
    cell(canvas->vecSkill, 9, 3, -4);
    EXPECT_EQ(hero->TakeMP(9), 0);
}

TEST_F(HeroObject, WordsRepeatUnlessTheLastIsTheStopLine) {
    // The stop line is text 39, so the list must have at least 40 entries before a word is added.
    game->strTextLines.resize(40);
    game->strTextLines[39] = "...";
    std::string word = "A bird sings";
    hero->addWord(word);
    hero->addWord(word);
    EXPECT_EQ(words().size(), 2u);
    std::string stop = "...";
    hero->addWord(stop);
    // With the stop line last, the next word is dropped and the hold is lifted; the count stays at
    // the three words already waiting.
    game->isWordHold = 1;
    hero->addWord(word);
    EXPECT_EQ(words().size(), 3u);
    EXPECT_EQ(game->isWordHold, 0);
}

TEST_F(HeroObject, AWhirlwindStepWithoutAJoystickDirectionStays) {
    // The position starts away from 0, so both a step and a reset to the origin would show.
    hero->attrs[0] = 300;
    hero->attrs[1] = 400;
    hero->state[24] = 6;
    hero->nMoveDir = -1;
    EXPECT_EQ(hero->WhirlwindMove(1, 11), 0);
    EXPECT_EQ(hero->attrs[0], 300);
    EXPECT_EQ(hero->attrs[1], 400);
}

TEST_F(HeroObject, TheLookFollowsTheWornPieces) {
    // A worn slot stores the table row plus 1, which leaves 0 free to mean empty: 7 is row 6, and
    // the 2 set further down is row 1. Slot 0 decides nLookIdB and slot 1 decides nLookIdA.
    hero->equipSlots[0][0] = 7;   // row 6
    hero->equipSlots[1][0] = 0;
    game->nHeroIndex = 1;
    hero->replaceEquipment();
    EXPECT_EQ(hero->nLookIdB, tableInt(canvas->vecEquip, 6, 23));
    EXPECT_EQ(hero->nLookIdA, 7) << "the second hero's own look with slot 1 empty";
    game->nHeroIndex = 0;
    hero->equipSlots[1][0] = 2;
    hero->replaceEquipment();
    EXPECT_EQ(hero->nLookIdA, tableInt(canvas->vecEquip, 1, 23));
    EXPECT_EQ(XPlayer::checkSkill(15), 1);
    EXPECT_EQ(XPlayer::checkSkill(9), 0);
}

}  // namespace
