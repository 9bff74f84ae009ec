// Enchanting: opening levels, six upgrades then an evolution, the top that
// no payment passes, group 3's HP, refusals and the level bar.
#include "screens/GrowthFixture.h"
#include "screens/UI_Enchant.h"

namespace {

// Checks the enchanting screen by giving the hero a level, currency and materials, sending keys,
// and comparing the group's stage and level and the balances with vecEnchant. A group is shown
// through initEnhanctData, which loads its prices, so SetUp calls it last and tests repeat it
// after changing a group directly. Key 310 either upgrades or evolves the chosen group, depending
// on its level.
class Enchanting : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        ui = UI_Enchant::getInstance(game.get());
        hero->attrs[27] = 30;
        canvas->nGold = 1000000;
        canvas->nDiamond = 1000;
        for (int g = 0; g < 5; ++g) holdGoods(g, 100);
        ui->initEnhanctData(0);
    }
    int cell(int row, int column) { return tableInt(canvas->vecEnchant, row, column); }
    UI_Enchant* ui = nullptr;
};

TEST_F(Enchanting, GroupsOpenWithTheHeroLevel) {
    // Groups open in pairs, at 20 + 5 * (group / 2) with integer division: groups 2 and 3 need
    // level 25, groups 4 and 5 level 30. Group numbers outside 0 to 5 stay closed at any tested
    // level.
    struct Case {
        int level, group;
        bool open;
    } cases[] = {{19, 0, false}, {20, 1, true}, {24, 2, false}, {25, 2, true}, {25, 3, true},
                 {29, 4, false}, {30, 4, true}, {30, 5, true}, {30, 6, false}, {30, -1, false}};
    for (const Case& c : cases) {
        hero->attrs[27] = c.level;
        EXPECT_EQ(ui->isCurrentFmOpen(c.group), c.open ? 1 : 0) << "level " << c.level << " group " << c.group;
    }
    hero->attrs[27] = 24;
    // Key 300 + group chooses the group, and 24 is one level below what group 2 needs.
    ui->doKey(302, GS_UI_ENCHANT, 0);
    ui->doKey(310, GS_UI_ENCHANT, 0);
    EXPECT_EQ(canvas->enchantGroups[2].nLevel, 0) << "a closed group does not upgrade";
}

TEST_F(Enchanting, SixUpgradesThenAnEvolution) {
    const int gold = canvas->nGold, diamonds = canvas->nDiamond;
    for (int i = 0; i < 6; ++i) ui->doKey(310, GS_UI_ENCHANT, 0);
    EXPECT_EQ(canvas->enchantGroups[0].nLevel, 6);
    EXPECT_EQ(canvas->enchantGroups[0].nStage, 0);
    // The price does not rise with the level within a stage, so six upgrades cost six times the
    // same cells.
    EXPECT_EQ(canvas->nGold, gold - 6 * cell(0, 3));
    EXPECT_EQ(canvas->nDiamond, diamonds - 6 * cell(0, 2));
    EXPECT_EQ(ui->actionOf(), 1);
    EXPECT_EQ(ui->nFmDiamond, cell(0, 10));
    EXPECT_EQ(ui->nFmGold, cell(0, 11));
    EXPECT_EQ(ui->fmMaterialId[0], cell(0, 12));
    EXPECT_EQ(ui->fmMaterialNeed[0], cell(0, 13));
    // The stock is read after the six upgrades, so the difference below is the evolution's cost
    // alone.
    const int held = goodsHeld(cell(0, 12));
    ui->doKey(310, GS_UI_ENCHANT, 0);
    EXPECT_EQ(canvas->enchantGroups[0].nStage, 1);
    EXPECT_EQ(canvas->enchantGroups[0].nLevel, 0);
    EXPECT_EQ(goodsHeld(cell(0, 12)), held - cell(0, 13));
    EXPECT_EQ(ui->nFmGold, cell(1, 3)) << "stage 1 prices from row 3g + 1";
}

TEST_F(Enchanting, NoPaymentPassesTheLastStageTop) {
    canvas->enchantGroups[0] = {2, 6};
    ui->initEnhanctData(0);
    // The key must work out the action again from stage 2, level 6, instead of relying on this
    // stale value.
    ui->nFmAction = 0;   // as if the last paint had shown an upgrade button
    const int gold = canvas->nGold;
    ui->doKey(310, GS_UI_ENCHANT, 0);
    EXPECT_EQ(canvas->enchantGroups[0].nStage, 2);
    EXPECT_EQ(canvas->enchantGroups[0].nLevel, 6);
    EXPECT_EQ(canvas->nGold, gold);
}

TEST_F(Enchanting, GroupThreeGivesHpOnlyAtStageOne) {
    struct Case {
        int stage, gain;
    } cases[] = {{0, 0}, {1, 150}, {2, 0}};
    for (const Case& c : cases) {
        canvas->enchantGroups[3] = {c.stage, 0};
        // HP is reset for each case. At stage 1 the maximum, stats[1], becomes 1150 and the
        // current value, stats[0], is filled to it; 10 + 150 would give only 160.
        hero->stats[1] = 1000;
        hero->stats[0] = 10;
        ui->initEnhanctData(3);
        ui->doKey(310, GS_UI_ENCHANT, 0);
        EXPECT_EQ(canvas->enchantGroups[3].nLevel, 1);
        EXPECT_EQ(hero->stats[1], 1000 + c.gain) << "stage " << c.stage;
        EXPECT_EQ(hero->stats[0], c.gain ? 1150 : 10) << "stage " << c.stage;
    }
}

TEST_F(Enchanting, RefusalsLeaveTheGroup) {
    // Each case lacks exactly one of diamonds, gold and material, so each shortage must be enough
    // to refuse by itself.
    struct Case {
        int gold, diamonds, material;
    } cases[] = {{1000000, 0, 100}, {0, 1000, 100}, {1000000, 1000, 0}};
    canvas->enchantGroups[0] = {1, 0};   // stage 1: every price above 0
    for (const Case& c : cases) {
        canvas->nGold = c.gold;
        canvas->nDiamond = c.diamonds;
        holdGoods(0, c.material);
        ui->initEnhanctData(0);
        ui->doKey(310, GS_UI_ENCHANT, 0);
        EXPECT_EQ(canvas->enchantGroups[0].nLevel, 0);
        EXPECT_EQ(canvas->nGold, c.gold);
        EXPECT_EQ(canvas->nDiamond, c.diamonds);
    }
}

TEST(EnchantRules, LevelBar) {
    EXPECT_EQ(UI_Enchant::levelBarLength(0), 0);
    // The bar is 200 * level / 6 rounded down, so one level gives 33 and the full six reach 200.
    EXPECT_EQ(UI_Enchant::levelBarLength(1), 33);
    EXPECT_EQ(UI_Enchant::levelBarLength(6), 200);
}

TEST_F(Enchanting, EffectLinesAndSourceStages) {
    ui->setShowInfo(0);
    EXPECT_NE(ui->strFmEffect[0].find("(Not active)"), std::string::npos);
    EXPECT_EQ(ui->nFmEffectColour[0], 0);
    ui->doKey(312, GS_UI_ENCHANT, 0);
    EXPECT_EQ(ui->nFmOverlay, 2);
    ui->fmSourceStage[0] = 999;
    const int status = game->getStatus();
    // Keys 331 and 332 follow source entries 0 and 1; this screen's stage opens through
    // isEliteOpen.
    ui->doKey(331, GS_UI_ENCHANT, 0);
    EXPECT_EQ(game->getStatus(), status) << "out of range: not open";
    ui->fmSourceStage[1] = 3;
    canvas->stageProgress[3].isEliteOpen = 1;
    ui->doKey(332, GS_UI_ENCHANT, 0);
    EXPECT_EQ(game->getStatus(), GS_UI_SELECT_STAGE);
}

}  // namespace
