// The projectile pool, launches without a free entry, loot rolls and bag slots.
#include <algorithm>

#include "combat/CombatFixture.h"

namespace {

class PoolAndLoot : public CombatFixture {
protected:
    Magic* live(int y) {
        Magic* m = new Magic(game.get());
        m->state[MS_ROW] = 0;
        m->state[MS_LAUNCHED] = 1;
        m->pos[MP_Y] = y;
        extra.push_back(m);
        return m;
    }
    void TearDown() override {
        std::vector<Magic*>& pool = game->gamesData->pool;
        for (Magic* m : extra) {
            pool.erase(std::remove(pool.begin(), pool.end(), m), pool.end());
            deleteXObj(m);
        }
        CombatFixture::TearDown();
    }
    // A dying monster whose slots all have this drop kind, chance and value.
    XObj* dropper(int kind, int chance, int value) {
        XObj* m = monster(96, 96, 10, 1);
        for (int s = 0; s < 10; ++s) {
            m->state[51 + s] = static_cast<int8_t>(kind);
            m->state[14 + s] = static_cast<int8_t>(chance);
            m->attrs[15 + s] = static_cast<int16_t>(value);
        }
        return m;
    }
    std::vector<Magic*> extra;
};

TEST_F(PoolAndLoot, SortedInsertPlacesTiesAfterTheFoundElement) {
    std::vector<Magic*>& pool = game->gamesData->pool;
    Magic* a = live(10);
    Magic* b = live(20);
    Magic* c = live(30);
    Magic* d = live(40);
    Magic* e = live(50);
    for (Magic* m : {a, b, c, d, e}) ASSERT_EQ(game->gamesData->Fin_MagicInsert(m, false), 1);
    Magic* tie = live(30);
    game->gamesData->Fin_MagicInsert(tie, false);
    EXPECT_EQ(pool[3], tie);   // right after c, found by the search
    Magic* front = live(10);
    game->gamesData->Fin_MagicInsert(front, false);
    EXPECT_EQ(pool[0], front);
    Magic* between = live(25);
    game->gamesData->Fin_MagicInsert(between, false);
    EXPECT_EQ(pool[3], between);
    // Not launched (without force) or free: not inserted.
    Magic* idle = live(5);
    idle->state[MS_LAUNCHED] = 0;
    EXPECT_EQ(game->gamesData->Fin_MagicInsert(idle, false), 0);
    idle->state[MS_ROW] = kNoRow;
    EXPECT_EQ(game->gamesData->Fin_MagicInsert(idle, true), 0);
}

TEST_F(PoolAndLoot, LaunchesWithoutAFreeEntryKeepTheirOwnSlots) {
    XPlayer* h = hero(100, 100);
    GamesData* data = game->gamesData;
    for (int i = 0; i < 150; ++i) ASSERT_EQ(data->Fin_CreatMagic(100, 100 + i, 1, 0, 33, h, nullptr, false), 1);
    ASSERT_EQ(data->pool.size(), 150u);
    std::vector<bool> seen(kHitSlots, false);
    for (Magic* m : data->pool) {
        ASSERT_GE(m->nSlot, 0);
        ASSERT_LT(m->nSlot, kHitSlots);
        EXPECT_FALSE(seen[static_cast<size_t>(m->nSlot)]);
        seen[static_cast<size_t>(m->nSlot)] = true;
    }
    for (int tick = 0; tick < 3; ++tick) game->runMagic();
    // A free entry is reused before a new one is made.
    data->pool[7]->setFree();
    Magic* reused = data->pool[7];
    data->Fin_CreatMagic(100, 5, 1, 0, 33, h, nullptr, false);
    EXPECT_EQ(data->pool.size(), 150u);
    EXPECT_FALSE(reused->isFree());
    // Past the last hit slot a launch is refused instead of overrunning the flags.
    for (size_t i = data->pool.size(); i < static_cast<size_t>(kMagicSlots); ++i)
        data->Fin_CreatMagic(100, 100, 1, 0, 33, h, nullptr, false);
    EXPECT_EQ(data->Fin_CreatMagic(100, 100, 1, 0, 33, h, nullptr, false), 0);
}

TEST_F(PoolAndLoot, DropKindsAndSlots) {
    hero(100, 100);
    GamesData* data = game->gamesData;
    data->ObjDownGoods(dropper(9, 100, 5));
    EXPECT_TRUE(data->droppedGoods.empty());
    data->ObjDownGoods(dropper(6, 0, 5));   // always: an equipment record of id 0
    ASSERT_EQ(data->droppedGoods.size(), 7u);
    for (const DroppedGoods& g : data->droppedGoods) {
        EXPECT_EQ(g.kind, 0);
        EXPECT_EQ(g.idOrAmount, 0);
        EXPECT_EQ(g.y, g.restY - 30);
    }
    data->droppedGoods.clear();
    canvas->nStageMode = 1;   // elite stages roll ten slots
    data->ObjDownGoods(dropper(7, 0, 5));
    EXPECT_EQ(data->droppedGoods.size(), 10u);
    canvas->nStageMode = 0;
    data->droppedGoods.clear();
    data->ObjDownGoods(dropper(0, 100, 0));   // no gold of value 0
    EXPECT_TRUE(data->droppedGoods.empty());
}

TEST_F(PoolAndLoot, GoldAmountsAndTheLuckCap) {
    XPlayer* h = hero(100, 100);
    GamesData* data = game->gamesData;
    XObj* m = dropper(0, 40, 100);
    // Roll 99 misses a chance of 40, unless luck lowers it: capped at 60.
    GTW::scriptDraws({99, 99, 99, 99, 99, 99, 99});
    data->ObjDownGoods(m);
    EXPECT_TRUE(data->droppedGoods.empty());
    h->bonuses[8] = 30000;   // luck 300 %, counted as 60
    GTW::scriptDraws({99, 30});
    data->ObjDownGoods(m);
    ASSERT_FALSE(data->droppedGoods.empty());
    EXPECT_EQ(data->droppedGoods[0].kind, 4);
    EXPECT_EQ(data->droppedGoods[0].idOrAmount, 115);   // 100 + (30 - 15) %
    // Large amounts stay positive.
    data->droppedGoods.clear();
    canvas->isDoubleGoldBought = 1;
    XObj* rich = dropper(0, 100, 30000);
    data->ObjDownGoods(rich);
    for (const DroppedGoods& g : data->droppedGoods) EXPECT_GT(g.idOrAmount, 40000);
}

TEST_F(PoolAndLoot, EquipmentQualityRolls) {
    hero(100, 100);
    GamesData* data = game->gamesData;
    XObj* m = dropper(1, 100, 20);
    // slot roll, step roll (> 9: 1 + getRand(4)), step, quality; per slot.
    GTW::scriptDraws({0, 50, 2, 85});
    data->ObjDownGoods(m);
    ASSERT_FALSE(data->droppedGoods.empty());
    EXPECT_EQ(data->droppedGoods[0].idOrAmount, 23);
    EXPECT_EQ(data->droppedGoods[0].quality, 3);
}

TEST_F(PoolAndLoot, BagSlots) {
    XPlayer* h = hero(100, 100);
    GamesData* data = game->gamesData;
    h->nBagCapacity = 2;
    h->nBagUsed = 1;
    EXPECT_EQ(data->GoodsCounter(0, 0, 1, false), 1);
    EXPECT_EQ(h->nBagUsed, 2);
    EXPECT_EQ(data->GoodsCounter(0, 0, 1, false), 0);   // full
    EXPECT_EQ(h->nBagUsed, 2);
    EXPECT_EQ(data->GoodsCounter(0, 0, 1, true), 1);    // forced
    EXPECT_EQ(h->nBagUsed, 3);
    EXPECT_EQ(data->GoodsCounter(0, 0, -1, false), 1);
    EXPECT_EQ(h->nBagUsed, 2);
    EXPECT_EQ(data->GoodsCounter(0, 9, 0, false), 1);   // no change
    EXPECT_EQ(h->nBagUsed, 2);
}

}  // namespace
