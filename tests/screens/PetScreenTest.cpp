// Pets: level and evolution costs by stage, a free top level at star 0, the
// page dots, the empty slots, summons, evolutions and the max-level question.
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "screens/GrowthFixture.h"
#include "screens/UI_Pet.h"

namespace {

// Drives the pet screen through key codes and checks the pet records, soul counts and screen flags
// that follow. Expected costs are computed from the pet table with `col`, column 10 for summoning
// and evolving and column 11 for levelling, so they follow the data. The tests set only the record
// fields they depend on, and the screen acts on `nSelectedPet`, which must be chosen before any
// action.
class PetScreen : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        ui = UI_Pet::getInstance(game.get());
        ui->initPet();
    }
    PetRecord& pet(int i) { return canvas->petRecords[i]; }
    int col(int row, int c) { return tableInt(canvas->vecPet, row, c); }
    // A code handed as a key, passing the pressed look of the buttons that have one.
    void press(int code) {
        ui->doKey(code, GS_UI_PET, 0);
        // Such a button only stores its code on the first call. Ending its timer and sending the
        // code again runs the action.
        if (ui->nPressedCode == code) {
            ui->nPressTimer = 0;
            ui->doKey(code, GS_UI_PET, 0);
        }
        // Cleared so that the next press is not held back by this one.
        ui->nActionCooldown = 0;
    }
    UI_Pet* ui = nullptr;
};

TEST_F(PetScreen, CostsByStage) {
    // Stage, then the factors for the level and evolution costs. Past stage 2 the level factor is
    // 0, while the evolution factor stays at 6.
    struct Case {
        int stage, level, evolve;
    } cases[] = {{0, 1, 2}, {1, 2, 6}, {2, 6, 6}, {3, 0, 6}};
    for (const Case& c : cases) {
        pet(4).nEvolve = static_cast<int16_t>(c.stage);
        EXPECT_EQ(ui->getNextLevelUsedSoul(4), col(4, 11) * c.level) << "stage " << c.stage;
        EXPECT_EQ(ui->evolveSoulCost(4), col(4, 10) * c.evolve) << "stage " << c.stage;
    }
    EXPECT_EQ(ui->getNextLevelUsedSoul(34), 0) << "no such pet";
    EXPECT_EQ(UI_Pet::getPetStarColor(0), 0x5F321D);
    EXPECT_EQ(UI_Pet::getPetStarColor(5), 0xFF0000);
    EXPECT_EQ(UI_Pet::getPetStarColor(6), 0xFFFFFF);
}

TEST_F(PetScreen, SummonLevelAndEvolve) {
    // Exactly enough for both steps: the summon takes column 10, and the level-up then brings the
    // rest to 0.
    pet(1).nSouls = col(1, 10) + col(1, 11);
    press(302);   // select pet 1
    EXPECT_EQ(ui->nSelectedPet, 1);
    press(310);
    EXPECT_EQ(pet(1).isOwned, 1);
    EXPECT_EQ(pet(1).nSouls, col(1, 11));
    EXPECT_EQ(ui->isSummonShow, 1);
    press(58);
    press(334);
    EXPECT_EQ(ui->isPetDetail, 1);
    const int level = pet(1).nLevel;
    press(321);
    EXPECT_EQ(pet(1).nLevel, level + 1);
    EXPECT_EQ(pet(1).nSouls, 0);
    EXPECT_EQ(canvas->nDailyTaskCount[5], 1);

    pet(1).nLevel = UI_Pet::PET_MAX_LEVEL;
    pet(1).nSouls = ui->evolveSoulCost(1);
    press(336);
    EXPECT_EQ(pet(1).nEvolve, 1);
    EXPECT_EQ(pet(1).nLevel, 1);
    EXPECT_EQ(pet(1).nAttackLv, 1);
    EXPECT_EQ(pet(1).nCritLv, 1);
    // The shown costs are refreshed by the evolution and already use the factors of stage 1.
    EXPECT_EQ(ui->nLevelSoulCost, col(1, 11) * 2);
    EXPECT_EQ(ui->nEvolveSoulCost, col(1, 10) * 6);
    // Level-ups and evolutions share this counter; the summon did not raise it.
    EXPECT_EQ(canvas->nDailyTaskCount[5], 2);

    // At stage 2 and the top level nothing more is offered.
    pet(1).nEvolve = 2;
    pet(1).nLevel = UI_Pet::PET_MAX_LEVEL;
    pet(1).nSouls = 10000;
    press(336);
    EXPECT_EQ(pet(1).nEvolve, 2);
    EXPECT_EQ(pet(1).nSouls, 10000);
}

TEST_F(PetScreen, AStarZeroPetReachesTheTopForNothing) {
    pet(0).isOwned = 1;
    pet(0).nLevel = 3;
    // This field is the star that sets the price. 0 x 80 is 0, so having no diamonds is enough.
    pet(0).nCritBase = 0;
    canvas->nDiamond = 0;
    ui->nSelectedPet = 0;
    EXPECT_TRUE(ui->buyMaxLevel());
    EXPECT_EQ(pet(0).nLevel, UI_Pet::PET_MAX_LEVEL);

    // Through the question: too few souls asks, yes pays star x 80.
    pet(6).isOwned = 1;
    pet(6).nLevel = 2;
    pet(6).nSouls = 0;
    pet(6).nCritBase = 3;
    canvas->nDiamond = 300;
    ui->nSelectedPet = 6;
    ui->isPetDetail = 1;
    press(321);
    ASSERT_TRUE(Dialog::strInfo);
    EXPECT_EQ(Dialog::getInstance(game.get())->nAction, 40);
    EXPECT_EQ(ui->nMaxLevelCost, 240);
    // Confirming runs action 40, which takes 3 x 80 = 240 of the 300 diamonds and leaves 60.
    Dialog::getInstance(game.get())->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(pet(6).nLevel, UI_Pet::PET_MAX_LEVEL);
    EXPECT_EQ(canvas->nDiamond, 60);
}

TEST_F(PetScreen, PageDotsCountColumnElevenWhateverTheStage) {
    ui->judgePetIndxRed();
    EXPECT_EQ(ui->isPageRed[1], 0);
    pet(12).isOwned = 1;
    pet(12).nEvolve = 2;
    pet(12).nLevel = 5;
    pet(12).nSouls = col(12, 11);   // the next level costs six times this
    ui->judgePetIndxRed();
    // A page holds nine pets, so pet 12 lights page 1 (12 / 9) and pet 30 further down lights page
    // 3.
    EXPECT_EQ(ui->isPageRed[1], 1);
    // At the top level the same souls no longer light the dot.
    pet(12).nLevel = UI_Pet::PET_MAX_LEVEL;
    ui->judgePetIndxRed();
    EXPECT_EQ(ui->isPageRed[1], 0);
    // A pet not yet owned is measured against column 10, the price of summoning it.
    pet(30).nSouls = col(30, 10);   // not owned, enough to summon
    ui->judgePetIndxRed();
    EXPECT_EQ(ui->isPageRed[3], 1);
}

TEST_F(PetScreen, TheLastTwoSlotsAreEmpty) {
    press(333);
    EXPECT_EQ(ui->nPetPage, 3);
    // Codes from 301 pick a cell of the current page: on page 3, 307 is 27 + 6 = 33, the last pet.
    // The two codes after it leave the selection alone.
    press(308);   // pet 34
    press(309);   // pet 35
    EXPECT_EQ(ui->nSelectedPet, 0);
    press(307);
    EXPECT_EQ(ui->nSelectedPet, 33);
}

TEST_F(PetScreen, ComingBackFromTheGachaUsesTheScreenScale) {
    canvas->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_PET);
    game->setScaleScreen(1140, 640);
    // The return status is used once and cleared, and the width goes from the window's 1140 to the
    // screens' 854.
    ui->returnFromGacha();
    EXPECT_EQ(game->getStatus(), GS_UI_PET);
    EXPECT_EQ(canvas->nShortcutReturnStatus, 0);
    EXPECT_EQ(canvas->nScreenWidth, 854);
}

}  // namespace
