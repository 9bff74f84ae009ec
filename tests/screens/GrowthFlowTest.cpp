// The growth screens as a player meets them: the game launched headless on
// the demo pack, each screen opened as the HUD opens it, taps where the
// frames' anchors place each control, state checked after each step and
// goldens of each main view.
#include <gtest/gtest.h>

#include "dialog/Dialog.h"
#include "gtw/Vector.h"
#include "objects/GameFixture.h"
#include "screens/ScreenPlayFixture.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Combining.h"
#include "screens/UI_Enchant.h"
#include "screens/UI_Pet.h"
#include "screens/UI_Skill.h"
#include "screens/UI_Talent.h"
#include "screens/UI_Task.h"
#include "support/Golden.h"
#include "world/TableCells.h"

namespace {

class GrowthFlow : public ScreenPlayFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        tapSettle = 30;
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        hero = g->player;
        g->setStatus(GS_PLAY);
        if (Dialog::strInfo) Dialog::getInstance(g)->resetDialog();
        engine.step(2);
        for (int id : {2, 15, 31, 32, 34, 48, 49, 59, 60}) disp->resLoadUI(id, disp->uiSetById(id), false);
        hero->attrs[27] = 30;
        disp->nGold = 100000;
        disp->nDiamond = 500;
    }

    // The common opening of a screen: cover, the screen's own init, fade-in.
    template <typename T, typename Init>
    T* open(int status, int drawClass, Init init) {
        T* s = screen<T>();
        GameUI::openingCover(g, status);
        GameUI::nDrawClass = static_cast<uint8_t>(drawClass);
        init(s);
        s->openingFade(150);
        engine.step(30);
        return s;
    }
    void holdGoods(int row, int count) { hero->goodsSlots[row + hero->nSpecialItemCount][2] = static_cast<int16_t>(count); }

};

TEST_F(GrowthFlow, CraftAPieceAndOneThroughTheQuestion) {
    hero->nBagCapacity = 48;
    hero->nBagUsed = 0;
    for (int m = 0; m < 5; ++m) holdGoods(m, 9);
    UI_Combining* ui = open<UI_Combining>(GS_UI_COMBINING, 3, [](UI_Combining* s) { s->initCombine(); });
    EXPECT_EQ(g->getStatus(), GS_UI_COMBINING);
    expectMatchesGolden(engine.screenshot(), "growth_crafting");
    const int bag = hero->vecBag->size();
    tap(5, 15);   // piece 1
    EXPECT_EQ(ui->nPieceSel, 1);
    tap(5, 32);   // craft
    ASSERT_EQ(hero->vecBag->size(), bag + 1);
    EXPECT_EQ(ui->isResultShown, 1);
    expectMatchesGolden(engine.screenshot(), "growth_crafting_result");
    tap(51, 3);
    EXPECT_EQ(ui->isResultShown, 0);

    // Without the materials the craft asks; yes pays the direct price.
    for (int m = 0; m < 5; ++m) holdGoods(m, 0);
    const int r = UI_Combining::recipeRow(0, 1, g->nHeroIndex);
    const int diamonds = disp->nDiamond;
    tap(5, 32);
    ASSERT_TRUE(Dialog::strInfo);
    answerYes();
    EXPECT_EQ(disp->nDiamond, diamonds - tableInt(disp->vecCombine, r, 17));
    EXPECT_EQ(hero->vecBag->size(), bag + 2);
    EXPECT_EQ(disp->nDailyTaskCount[4], 2);
    tap(51, 3);
    tap(5, 3);   // a new game leaves the input layer at 1: the first back only drops it
    EXPECT_EQ(g->getStatus(), GS_UI_COMBINING);
    tap(5, 3);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(GrowthFlow, UpgradeAnEnchantGroup) {
    for (int m = 0; m < 5; ++m) holdGoods(m, 9);
    open<UI_Enchant>(GS_UI_ENCHANT, 255, [](UI_Enchant* s) { s->initEnhanctData(0); });
    EXPECT_EQ(g->getStatus(), GS_UI_ENCHANT);
    tap(64, 18);
    EXPECT_EQ(disp->enchantGroups[0].nLevel, 1);
    expectMatchesGolden(engine.screenshot(), "growth_enchant");
    tap(63, 2);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(GrowthFlow, SummonAndLevelAPet) {
    PetRecord& p = disp->petRecords[1];
    p.nSouls = tableInt(disp->vecPet, 1, 10) + tableInt(disp->vecPet, 1, 11);
    UI_Pet* ui = open<UI_Pet>(GS_UI_PET, 4, [](UI_Pet* s) { s->initPet(); });
    expectMatchesGolden(engine.screenshot(), "growth_pet_list");
    tap(4, 12);   // pet 1
    EXPECT_EQ(ui->nSelectedPet, 1);
    tap(38, 0);   // summon with souls (shown pressed, then acts)
    EXPECT_EQ(p.isOwned, 1);
    EXPECT_EQ(ui->isSummonShow, 1);
    tap(57, 1);
    EXPECT_EQ(ui->isSummonShow, 0);
    tap(38, 10);  // details
    EXPECT_EQ(ui->isPetDetail, 1);
    const int level = p.nLevel;
    tap(38, 15);  // level up
    EXPECT_EQ(p.nLevel, level + 1);
    expectMatchesGolden(engine.screenshot(), "growth_pet_detail");
    tap(4, 2);    // back to the list
    EXPECT_EQ(ui->isPetDetail, 0);
}

TEST_F(GrowthFlow, BuyASkillLevelAndSlotIt) {
    UI_Skill* ui = open<UI_Skill>(GS_UI_SKILL, 2, [](UI_Skill* s) { s->initSkill(); });
    expectMatchesGolden(engine.screenshot(), "growth_skills");
    const int row = 17 * g->nHeroIndex + 4;
    tap(2, 84);
    EXPECT_EQ(ui->isSkillDetail, 1);
    tap(30, 3);   // level up
    EXPECT_EQ(hero->skills[row][1], 1);
    tap(30, 5);   // into its quick slot
    EXPECT_EQ(hero->quickSlots[1][0], row);
    EXPECT_EQ(ui->isSkillDetail, 0);
    tap(2, 115);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(GrowthFlow, BuyATalentLevel) {
    UI_Talent* ui = screen<UI_Talent>();
    GameUI::openingCover(g, GS_UI_TALENT);
    ui->initTalent();
    engine.step(10);
    tap(34, 20, disp->vecUI2);
    EXPECT_EQ(disp->nTalentLevel[0], 1);
    tap(34, 20, disp->vecUI2);
    EXPECT_EQ(disp->nTalentLevel[0], 2);
    EXPECT_EQ(disp->nGold, 100000 - 10000);
    expectMatchesGolden(engine.screenshot(), "growth_talents");
}

TEST_F(GrowthFlow, ClaimADailyTaskFollowAGoButtonAndComeBack) {
    g->resetDailyTask();
    disp->nDailyTaskCount[0] = 1;
    UI_Task* ui = open<UI_Task>(GS_UI_TASK, 3, [](UI_Task* s) { s->initMain(); });
    tap(6, 2);    // the daily tab
    EXPECT_EQ(ui->nTaskTab, 1);
    const int gold = disp->nGold;
    tap(49, 0);   // claim daily task 1
    EXPECT_EQ(disp->nGold, gold + 1000);
    expectMatchesGolden(engine.screenshot(), "growth_tasks");
    tap(49, 0);   // its second step: the skill screen
    EXPECT_EQ(g->getStatus(), GS_UI_SKILL);
    engine.step(30);
    tap(2, 115);  // back comes to the task screen
    EXPECT_EQ(g->getStatus(), GS_UI_TASK);
    tap(3, 2);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

}  // namespace
