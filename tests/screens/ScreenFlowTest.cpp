// The screens as a player meets them: the game launched headless on the demo
// pack, real ticks and frames, taps where the frames' anchors place each
// control, state checked after each step and goldens of each screen.
#include <gtest/gtest.h>

#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "gtw/Vector.h"
#include "objects/GameFixture.h"
#include "screens/ScreenPlayFixture.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Pause.h"
#include "screens/UI_Status.h"
#include "screens/UI_System.h"
#include "screens/UI_WareHouse.h"
#include "support/Golden.h"

namespace {

// Rows of the demo pack's bag content.
constexpr int kOakSword = 16, kDragonHelm = 17, kSlimeJelly = 6;

class ScreenFlow : public ScreenPlayFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        hero = g->player;
        ASSERT_NE(hero, nullptr);
        g->setStatus(GS_PLAY);   // past the map's opening script
        if (Dialog::strInfo) Dialog::getInstance(g)->resetDialog();
        engine.step(2);
        for (int id : {2, 30, 32, 48, 49, 60}) disp->resLoadUI(id, disp->uiSetById(id), false);
        hero->attrs[27] = 10;
    }


    // The bag opened as the HUD's bag button opens it.
    UI_Goods* openBag() {
        UI_Goods* bag = screen<UI_Goods>();
        GameUI::openingCover(g, GS_UI_GOODS);
        GameUI::nDrawClass = 1;
        GameUI::nUIStatus = 0;
        GameUI::nUILayer = 0;
        bag->nBagPage = 0;
        bag->initGoods();
        bag->openingFade(150);
        engine.step(30);
        return bag;
    }

    void give(int row, int kind, int category, int count) {
        int16_t r[21] = {};
        r[0] = static_cast<int16_t>(row);
        r[1] = static_cast<int16_t>(category);
        r[2] = static_cast<int16_t>(count);
        r[3] = static_cast<int16_t>(kind);
        r[10] = static_cast<int16_t>(row % 16);
        ASSERT_EQ(screen<UI_Goods>()->addGoods(r, 1), 1);
    }

};

TEST_F(ScreenFlow, BagEquipCompareSellRefineAndABagPage) {
    hero->nBagCapacity = 48;
    hero->nBagUsed = 0;
    hero->vecBag->removeAllElements();
    for (int s = 0; s < 6; ++s) hero->equipSlots[s][0] = 0;
    unsigned short seed[3] = {1, 2, 3};
    seed48(seed);
    give(kOakSword, 1, 0, 1);
    give(kDragonHelm, 3, 0, 1);
    give(hero->nSpecialItemCount + kSlimeJelly, 20, 2, 5);
    disp->nGold = 1000;
    disp->nDiamond = 30;
    UI_Goods* bag = openBag();
    EXPECT_EQ(g->getStatus(), GS_UI_GOODS);
    EXPECT_EQ(disp->nBagPages, 3);
    expectMatchesGolden(engine.screenshot(), "screens_bag_main");

    // Equip the sword: select its cell, then the equip button.
    tap(1, 7);
    EXPECT_EQ(bag->nCellSel, 0);
    tap(1, 24);
    EXPECT_EQ(hero->equipSlots[0][0], kOakSword + 1);
    EXPECT_EQ(hero->vecBag->size(), 1);

    // Compare the helm (now cell 0) with the empty helmet slot: its defence and
    // HP, and whatever its affixes add.
    tap(1, 8);
    tap(1, 7);
    EXPECT_EQ(bag->nCellSel, 0);
    EXPECT_EQ(GameUI::nUIStatus, 1);
    EXPECT_GE(bag->nDiffDef, 8);
    EXPECT_GE(bag->nDiffHp, 30);

    // Sell the stack of five jellies (cell 1): 5 x 33 / 10 per piece.
    tap(1, 8);
    tap(1, 26);
    EXPECT_EQ(disp->nGold, 1000 + 15);
    EXPECT_EQ(hero->goodsSlots[hero->nSpecialItemCount + kSlimeJelly][2], 0);

    // Refine the worn sword for gold.
    tap(16, 0);
    EXPECT_EQ(bag->nWornSel, 0);
    tap(1, 25);
    EXPECT_EQ(bag->nSubState, UI_Goods::kSubRefine);
    expectMatchesGolden(engine.screenshot(), "screens_bag_refine");
    const int attack = hero->stats[3];
    tap(21, 7);
    EXPECT_EQ(hero->equipSlots[0][8], 1);
    EXPECT_EQ(hero->stats[3], attack + 5);
    EXPECT_EQ(disp->nGold, 1015 - 100);
    tap(21, 16);
    EXPECT_EQ(bag->nSubState, UI_Goods::kSubMain);

    // The fourth page is locked: buy it for 20 diamonds.
    tap(1, 6);
    ASSERT_TRUE(Dialog::getInstance(g)->isOpen());
    answerYes();
    EXPECT_EQ(hero->nBagCapacity, 64);
    EXPECT_EQ(disp->nBagPages, 4);
    EXPECT_EQ(disp->nDiamond, 10);

    // Back closes the screen.
    tap(1, 2);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(ScreenFlow, TrainingAtTheStatusScreen) {
    UI_Status* status = screen<UI_Status>();
    disp->nGold = 500;
    disp->nTrainings = 0;
    GameUI::openingCover(g, GS_UI_STATUS);
    GameUI::nDrawClass = 0;
    status->initStatus();
    status->openingFade(150);
    engine.step(30);
    expectMatchesGolden(engine.screenshot(), "screens_status");
    const int16_t attack = hero->attrs[7];
    tap(13, 11);
    EXPECT_EQ(disp->nTrainings, 1);
    EXPECT_EQ(disp->nGold, 400);
    EXPECT_EQ(hero->attrs[7], attack + 20);
    tap(0, 2);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(ScreenFlow, OptionsScreen) {
    UI_System* options = screen<UI_System>();
    GameUI::openingCover(g, GS_UI_SYSTEM);
    options->initSystem();
    options->isLoading = 0;
    options->openingFade(255);
    engine.step(4);
    disp->isSoundOn = 1;
    tap(62, 10);
    EXPECT_EQ(disp->isSoundOn, 0);
    expectMatchesGolden(engine.screenshot(), "screens_options");
    tap(62, 1);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(ScreenFlow, PauseResumeAndGiveUp) {
    screen<UI_Pause>();
    disp->handleAndroidExit();   // the back key in a stage
    engine.step(4);
    ASSERT_EQ(g->getStatus(), GS_UI_PAUSE);
    GameUI::openingCover(g, GS_UI_PAUSE, true, true, false);   // the HUD's opener: black layer and scale
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "screens_pause");
    tap(0, 7, disp->vecUI30);
    EXPECT_EQ(g->getStatus(), GS_PLAY);

    disp->handleAndroidExit();
    engine.step(4);
    ASSERT_EQ(g->getStatus(), GS_UI_PAUSE);
    const int map = g->nCurMap;
    tap(0, 8, disp->vecUI30);
    EXPECT_TRUE(stepUntil([&] { return disp->nCanvasStatus == CANVAS_GAME && g->nCurMap != map; }, 1200));
    EXPECT_EQ(g->nCurMap, hero->getReturnHomeMapId());
}

TEST_F(ScreenFlow, DieReviveForDiamondsDieGiveUp) {
    UI_WareHouse* death = screen<UI_WareHouse>();
    auto die = [&] {
        hero->stats[0] = 0;
        g->setUIScale();
        g->getSetStatus(STATUS_GAME, GS_UI_WAREHOUSE, true);
        disp->nGameReturnStatus = GS_PLAY;
        engine.step(4);
    };
    disp->nDiamond = 25;
    disp->nGold = 1000;
    hero->nExp[0] = 35;
    hero->nExp[1] = 300;
    death->isVideoOffered = 0;
    die();
    expectMatchesGolden(engine.screenshot(), "screens_death");
    tap(50, 3);
    EXPECT_EQ(disp->nDiamond, 5);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
    EXPECT_GT(hero->nInvincible, 0);

    die();
    tap(50, 3);   // five diamonds are not enough
    EXPECT_EQ(g->getStatus(), GS_UI_WAREHOUSE);
    const int map = g->nCurMap;
    tap(50, 1);
    EXPECT_EQ(disp->nGold, 900);
    EXPECT_EQ(hero->nExp[0], 5);
    EXPECT_TRUE(stepUntil([&] { return disp->nCanvasStatus == CANVAS_GAME && g->nCurMap != map; }, 1200));
}

}  // namespace
