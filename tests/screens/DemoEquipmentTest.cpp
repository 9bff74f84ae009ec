// The demo equipment rows in a new game started from the menu, read the way
// the bag, the hero and the worn-slot rules read them.
#include <gtest/gtest.h>

#include <string>

#include "gtw/Vector.h"
#include "objects/GameFixture.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Goods.h"
#include "world/TableCells.h"

namespace {

class DemoEquipment : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        hero = g->player;
        ASSERT_NE(hero, nullptr);
    }
    int equipRow(const std::string& name) const {
        for (int r = 0; r < Catdisp::dataSetRows(disp->vecEquip); ++r) {
            const std::string text = tableText(disp->vecEquip, r, 0);
            if (text.substr(0, text.find('/')) == name) return r;
        }
        return -1;
    }
    Games* g = nullptr;
    XPlayer* hero = nullptr;
};

// Column 1 of an equipment row is its kind, 1-8, worn in slot kind - 1; 36
// holds class bits and 37 the level to wear it.
TEST_F(DemoEquipment, EveryEquipmentRowHasAKindClassesAndALevel) {
    const int rows = Catdisp::dataSetRows(disp->vecEquip);
    ASSERT_GT(rows, 16);
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(tableText(disp->vecEquip, r, 0));
        const int kind = tableInt(disp->vecEquip, r, 1);
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 8);
        const int classes = tableInt(disp->vecEquip, r, 36);
        EXPECT_GE(classes, 1);
        EXPECT_LE(classes, 3);
        EXPECT_GE(tableInt(disp->vecEquip, r, 37), 1);
    }
}

// A helm taken into the bag shows under the helm tab (filter = kind - 1) and
// is worn in the helm slot, whatever slot number the table's builder thought of.
TEST_F(DemoEquipment, AHelmIsListedAndWornAsAHelm) {
    const int helm = equipRow("Iron Helm");
    ASSERT_GE(helm, 0);
    hero->vecBag->removeAllElements();
    hero->nBagUsed = 0;
    ASSERT_EQ(hero->addObj(helm, 0, 1, false, 0), 1);
    UI_Goods* ui = UI_Goods::getInstance(g);
    ui->games = g;
    ui->catdisp = disp;
    ui->getSetTempGoods(2, 2);
    ASSERT_EQ(GameUI::listSize(ui->tempGoods), 1);
    EXPECT_EQ(ui->tempGoods[0][0], helm);
    ui->getSetTempGoods(2, 1);
    EXPECT_EQ(GameUI::listSize(ui->tempGoods), 0) << "not under the body tab";

    for (int s = 0; s < 6; ++s) hero->equipSlots[s][0] = 0;
    ui->getSetTempGoods(2, 2);
    ui->nSelectIndex = 0;
    ui->doSelect(0, 1);
    EXPECT_EQ(hero->equipSlots[2][0], helm + 1) << "worn in the helm slot";
    for (int s : {0, 1, 3, 4, 5}) EXPECT_EQ(hero->equipSlots[s][0], 0) << "slot " << s;
}

}  // namespace
