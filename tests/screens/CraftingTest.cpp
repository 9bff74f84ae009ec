// Crafting: recipe rows, bag room, the held/needed digits, a paid craft, the
// direct craft through the dialog, worn requirements and source stages.
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "gtw/Vector.h"
#include "screens/GrowthLayout.h"
#include "screens/GrowthFixture.h"
#include "screens/UI_Combining.h"

namespace {

// Drives the combining screen by sending key codes to doKey, then reads the gold, diamonds, bag,
// souls and dialog that the keys changed. The base SetUp must build the game before the screen is
// fetched and initCombine runs. Tests then stock the hero, choose a suit and piece, and press 804
// to craft. Prices and products are read from vecCombine by recipe row, so the expectations follow
// the table, while the CraftingRules tests call plain functions without a game.
class Crafting : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        ui = UI_Combining::getInstance(game.get());
        ui->initCombine();
    }
    // Every requirement of recipe r held exactly.
    void stockRecipe(int r) {
        // m[0] is the kind: 2 is goods with id m[1] and amount m[2], 4 is souls. Amounts are added
        // to what is held, so two requirements for the same goods add up. An equipment
        // requirement, kind 1, is skipped, and a test has to supply that piece itself.
        for (const auto& m : GameUI::NeedItemAmount(r)) {
            if (m[0] == 2) holdGoods(m[1], goodsHeld(m[1]) + m[2]);
            if (m[0] == 4) hero->nSouls += m[2];
        }
    }
    // A product is appended, so the last record is the one just made and its cell 0 is the table
    // row. The bag must not be empty, or the index becomes -1.
    int lastBagId() const {
        const auto* rec = static_cast<const int16_t*>(hero->vecBag->elementAt(hero->vecBag->size() - 1));
        return rec[0];
    }
    UI_Combining* ui = nullptr;
};

TEST(CraftingRules, RecipeRowsBySuitPieceAndHero) {
    // The row is 12 * suit + 6 * hero + piece: suit 2, piece 3, hero 1 gives 24 + 6 + 3 = 33.
    struct Case {
        int suit, piece, hero, row;
    } cases[] = {{2, 3, 1, 33}, {0, 0, 0, 0}, {0, 5, 1, 11}, {5, 5, 0, 65}, {5, 5, 1, 71}};
    for (const Case& c : cases) EXPECT_EQ(UI_Combining::recipeRow(c.suit, c.piece, c.hero), c.row);
}

TEST(CraftingRules, ACraftNeedsTwoFreeBagSlots) {
    // Used slots plus two must not exceed the capacity: 14 + 2 fits 16, but 15 + 2 does not,
    // though one slot is still free.
    EXPECT_TRUE(UI_Combining::hasBagRoom(14, 16));
    EXPECT_FALSE(UI_Combining::hasBagRoom(15, 16));
    EXPECT_FALSE(UI_Combining::hasBagRoom(63, 64));
    EXPECT_TRUE(UI_Combining::hasBagRoom(62, 64));
}

TEST(CraftingRules, HeldAgainstNeededDigits) {
    // Digits start at 20 and advance by 12, and the slash and needed number follow the last digit:
    // 44 and 56 for a held 12. Frame 17 means enough is held, equality included, and 18 too
    // little.
    const growth::HeldCount twelve = growth::heldCount(12, 5);
    EXPECT_EQ(twelve.frame, 17);
    ASSERT_EQ(twelve.digitCount, 2);
    EXPECT_EQ(twelve.digit[0], 1);
    EXPECT_EQ(twelve.digit[1], 2);
    EXPECT_EQ(twelve.digitDx[0], 20);
    EXPECT_EQ(twelve.digitDx[1], 32);
    EXPECT_EQ(twelve.slashDx, 44);
    EXPECT_EQ(twelve.needDx, 56);
    const growth::HeldCount three = growth::heldCount(3, 5);
    EXPECT_EQ(three.frame, 18);
    ASSERT_EQ(three.digitCount, 1);
    EXPECT_EQ(three.digit[0], 3);
    EXPECT_EQ(three.slashDx, 32);
    EXPECT_EQ(growth::heldCount(0, 1).digit[0], 0);
    EXPECT_EQ(growth::heldCount(5, 5).frame, 17);
}

TEST_F(Crafting, APaidCraftTakesMaterialsAndPricesAndGrantsTwiceTheExperience) {
    const int r = UI_Combining::recipeRow(0, 1, game->nHeroIndex);
    stockRecipe(r);
    canvas->nGold = 1000;
    const int gold = tableInt(canvas->vecCombine, r, 13);
    const int exp = tableInt(canvas->vecCombine, r, 12);
    const auto needs = GameUI::NeedItemAmount(r);
    const int bagBefore = hero->vecBag->size();
    const int expBefore = hero->nCombineExp;
    ui->nPieceSel = 1;
    ui->initSuitInfo(0, 0);
    EXPECT_TRUE(ui->pieceInfo[1].isReady);
    ui->doKey(804, GS_UI_COMBINING, 0);
    EXPECT_EQ(canvas->nGold, 1000 - gold);
    // stockRecipe gave exactly the needed amounts, so full payment leaves none of each material.
    for (const auto& m : needs)
        if (m[0] == 2) EXPECT_EQ(goodsHeld(m[1]), 0) << "material " << m[1];
    EXPECT_EQ(canvas->nDailyTaskCount[4], 1);
    EXPECT_EQ(hero->nCombineExp, expBefore + 2 * exp);
    ASSERT_EQ(hero->vecBag->size(), bagBefore + 1);
    EXPECT_EQ(lastBagId(), tableInt(canvas->vecCombine, r, 1));
    EXPECT_EQ(ui->isResultShown, 1);
    EXPECT_EQ(ui->pieceInfo[1].isOwned, 1);
    ui->doKey(40, GS_UI_COMBINING, 0);
    EXPECT_EQ(ui->isResultShown, 0);
}

TEST_F(Crafting, RefusalsChangeNothing) {
    const int r = UI_Combining::recipeRow(3, 0, game->nHeroIndex);   // suit 3 also costs diamonds
    stockRecipe(r);
    ui->doKey(703, GS_UI_COMBINING, 0);
    canvas->nGold = 100000;
    // One diamond short with ample gold, then exact diamonds with gold one short, so each refusal
    // has a single cause.
    canvas->nDiamond = tableInt(canvas->vecCombine, r, 15) - 1;
    const int bag = hero->vecBag->size();
    ui->doKey(804, GS_UI_COMBINING, 0);
    EXPECT_EQ(hero->vecBag->size(), bag);
    EXPECT_EQ(canvas->nGold, 100000);
    canvas->nDiamond += 1;
    canvas->nGold = tableInt(canvas->vecCombine, r, 13) - 1;
    ui->doKey(804, GS_UI_COMBINING, 0);
    EXPECT_EQ(hero->vecBag->size(), bag);
    EXPECT_FALSE(Dialog::strInfo);

    // A full bag: the expansion question with 16 slots, only a toast with 64.
    hero->nBagCapacity = 16;
    // Room is judged by nBagUsed, so the counters are set without filling vecBag. Gold is topped
    // up again so that only room is lacking.
    hero->nBagUsed = 15;
    canvas->nGold = 100000;
    ui->doKey(804, GS_UI_COMBINING, 0);
    ASSERT_TRUE(Dialog::strInfo);
    EXPECT_EQ(Dialog::getInstance(game.get())->nAction, 36);
    Dialog::getInstance(game.get())->resetDialog();
    hero->nBagCapacity = 64;
    hero->nBagUsed = 63;
    ui->doKey(804, GS_UI_COMBINING, 0);
    EXPECT_FALSE(Dialog::strInfo);
    EXPECT_EQ(hero->vecBag->size(), bag);
}

TEST_F(Crafting, DirectCraftAtExactlyItsPriceMakesTheProductOfTheRecipeRow) {
    const int r = UI_Combining::recipeRow(2, 3, game->nHeroIndex);
    // Keys 700 + suit and 710 + piece choose the recipe. No materials are stocked, so 804 asks
    // about a direct craft instead of making the piece.
    ui->doKey(702, GS_UI_COMBINING, 0);
    ui->doKey(713, GS_UI_COMBINING, 0);
    const int price = tableInt(canvas->vecCombine, r, 17);
    canvas->nGold = 100000;
    canvas->nDiamond = price;
    ui->doKey(804, GS_UI_COMBINING, 0);
    ASSERT_TRUE(Dialog::strInfo);
    Dialog* dialog = Dialog::getInstance(game.get());
    EXPECT_EQ(dialog->nAction, 13);
    EXPECT_EQ(dialog->nActionInts[0], price);
    EXPECT_EQ(dialog->nActionInts[2], r);
    EXPECT_EQ(dialog->nActionInts[3], 2 * tableInt(canvas->vecCombine, r, 12));
    EXPECT_EQ(canvas->nDiamond, price) << "the question is free";
    EXPECT_EQ(canvas->nGold, 100000);
    const int bag = hero->vecBag->size();
    // A rebuilt product list does not change what the question makes.
    ui->getSetTempGoods(3, 0);
    dialog->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(canvas->nDiamond, 0);
    ASSERT_EQ(hero->vecBag->size(), bag + 1);
    EXPECT_EQ(lastBagId(), tableInt(canvas->vecCombine, r, 1));
    EXPECT_EQ(canvas->nDailyTaskCount[4], 1) << "a direct craft counts for the daily craft";
    EXPECT_EQ(ui->isResultShown, 1);

    // One diamond short: nothing.
    ui->doKey(40, GS_UI_COMBINING, 0);
    // The question still appears when diamonds are short; the confirm is what refuses, and it
    // takes nothing.
    canvas->nDiamond = price - 1;
    ui->doKey(804, GS_UI_COMBINING, 0);
    ASSERT_TRUE(Dialog::strInfo);
    dialog->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(canvas->nDiamond, price - 1);
    EXPECT_EQ(hero->vecBag->size(), bag + 1);
}

TEST_F(Crafting, AWornPieceDoesNotMeetAnEquipmentRequirement) {
    const int r = UI_Combining::recipeRow(0, 0, game->nHeroIndex);
    // Columns 3 to 5 are the kind, id and amount of the first requirement, and must change before
    // stockRecipe reads them.
    setCell(canvas->vecCombine, r, 3, 1);   // requirement 0: equipment row 6
    setCell(canvas->vecCombine, r, 4, 6);
    setCell(canvas->vecCombine, r, 5, 1);
    stockRecipe(r);
    // A worn cell holds the equipment row plus one, so row 6 is stored as 7.
    hero->attrs[15] = 7;   // worn, no copy in the bag
    canvas->nGold = 1000;
    ui->initSuitInfo(0, 0);
    EXPECT_FALSE(ui->pieceInfo[0].isReady);
    const int bag = hero->vecBag->size();
    ui->doKey(804, GS_UI_COMBINING, 0);
    EXPECT_EQ(canvas->nGold, 1000) << "nothing paid";
    EXPECT_EQ(hero->vecBag->size(), bag);
    ASSERT_TRUE(Dialog::strInfo);
    EXPECT_EQ(Dialog::getInstance(game.get())->nAction, 13);
    Dialog::getInstance(game.get())->resetDialog();

    // A copy in the bag meets it and is used up.
    int16_t* copy = new int16_t[21]();
    // A bag record holds the row itself, without the added one, and its kind in cell 3.
    copy[0] = 6;
    copy[3] = static_cast<int16_t>(tableInt(canvas->vecEquip, 6, 1));
    hero->vecBag->addElement(copy);
    ui->doKey(804, GS_UI_COMBINING, 0);
    EXPECT_FALSE(Dialog::strInfo);
    EXPECT_EQ(canvas->nGold, 1000 - tableInt(canvas->vecCombine, r, 13));
    EXPECT_EQ(game->ItemAmount(6, true, false), 0);
    EXPECT_EQ(lastBagId(), tableInt(canvas->vecCombine, r, 1));
}

TEST_F(Crafting, RequirementsAreNamedAndCountedByTheirKind) {
    const int r = UI_Combining::recipeRow(0, 5, game->nHeroIndex);   // goods, goods, souls
    hero->nSouls = 7;
    ui->doKey(715, GS_UI_COMBINING, 0);
    EXPECT_EQ(ui->nMaterialHeld[2], 7);
    EXPECT_EQ(ui->strMaterialName[2], "Soul");
    const auto needs = GameUI::NeedItemAmount(r);
    EXPECT_EQ(ui->nMaterialIcon[0], needs[0][4]);
    EXPECT_EQ(ui->strMaterialName[0], "Copper Ore");
}

TEST_F(Crafting, SourceStagesOutsideTheStageRecordsAreNotOpen) {
    ui->doKey(801, GS_UI_COMBINING, 0);
    EXPECT_EQ(ui->isSourceShown, 1);
    // Keys 901 to 903 follow source entries 0 to 2. Neither 250 nor -3 names a stage record, so
    // the keys must leave the status alone.
    ui->sourceStage[0] = 250;
    ui->sourceStage[1] = -3;
    const int status = game->getStatus();
    ui->doKey(901, GS_UI_COMBINING, 0);
    ui->doKey(902, GS_UI_COMBINING, 0);
    EXPECT_EQ(game->getStatus(), status);
    ui->sourceStage[2] = 4;
    canvas->stageProgress[4].isNormalOpen = 1;
    ui->doKey(903, GS_UI_COMBINING, 0);
    EXPECT_EQ(game->getStatus(), GS_UI_SELECT_STAGE);
    EXPECT_EQ(canvas->nShortcutReturnStatus, GS_UI_COMBINING);
}

TEST_F(Crafting, BackReturnsToTheTaskScreenWhenOpenedFromIt) {
    GameUI::nUILayer = 1;
    ui->doKey(-7, GS_UI_COMBINING, 0);
    EXPECT_EQ(GameUI::nUILayer, 0) << "the first back only drops the layer";
    canvas->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_TASK);
    // With no layer left, back goes to the stored status and clears it, so it is used once.
    ui->doKey(-7, GS_UI_COMBINING, 0);
    EXPECT_EQ(game->getStatus(), GS_UI_TASK);
    EXPECT_EQ(canvas->nShortcutReturnStatus, 0);
}

}  // namespace
