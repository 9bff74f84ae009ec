#pragma once
// A new game on the demo pack with the growth screens pointed at it, and
// helpers to stock the hero's materials.
#include "objects/XPlayer.h"
#include "world/CanvasWorldFixture.h"
#include "world/TableCells.h"

class GrowthScreens : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        ASSERT_EQ(game->newGame(), 1);
        hero = game->player;
        canvas->isNoSave = 0;
    }
    // Goods row `row` held `count` times.
    void holdGoods(int row, int count) {
        const int slot = row + hero->nSpecialItemCount;
        ASSERT_LT(slot, hero->nGoodsSlotCount);
        hero->goodsSlots[slot][2] = static_cast<int16_t>(count);
    }
    int goodsHeld(int row) const { return hero->goodsSlots[row + hero->nSpecialItemCount][2]; }
    void setCell(GTW::Vector* table, int row, int column, int value) {
        canvas->vecGetSetData(table, row, column, value, nullptr, true);
    }
    XPlayer* hero = nullptr;
};
