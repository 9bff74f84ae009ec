// Working lists of the bag, adding and removing items, prices, and wearing
// pieces with their base, set, affix and refine contributions.
#include "dialog/Dialog.h"
#include "gtw/Memory.h"
#include "screens/ItemFixture.h"

namespace {

using Items = ItemFixture;

// These tests fill the hero's bag by hand, call one bag service and compare the hero's counters,
// bag vector and stats with fixed numbers. A record has 21 columns: 0 is the id, 3 the kind, 8 the
// refine level, and 13 to 16 hold affix ids with their values in 17 to 20. For goods, column 1 is
// the category and column 2 the count. Goods are counted in their slots, while pieces are separate
// arrays in `vecBag`. `nBagUsed` is kept beside both, so a service that adds or removes has to
// update it too.
TEST_F(Items, BagViewByFilter) {
    addPiece(EQ_SWORD);
    addPiece(EQ_ROBE);
    addPiece(EQ_ROBE);
    goodsSlot(0)[0] = static_cast<int16_t>(hero->nSpecialItemCount);
    goodsSlot(0)[1] = 2;
    goodsSlot(0)[2] = 3;
    goodsSlot(0)[3] = 20;
    ASSERT_GT(hero->nPetPieceSlotCount, 1);
    hero->petPieceSlots[1][1] = 3;
    hero->petPieceSlots[1][2] = 2;
    struct Case {
        int filter;
        std::vector<int> kinds;      // of the view, in order
        std::vector<int> bagIndex;
    };
    // Filter 10 lists everything in a fixed order: pieces, then goods, then pet pieces, whose kind
    // column reads 0. `bagIndex` covers only the pieces and maps each one back to its place in
    // `vecBag`, so filter 5 gives {1, 2} for the two robes, and filter 8, which shows only goods,
    // leaves it empty.
    for (const Case& c : {Case{10, {1, 6, 6, 20, 0}, {0, 1, 2}}, Case{8, {20}, {}}, Case{5, {6, 6}, {1, 2}},
                          Case{0, {1}, {0}}}) {
        SCOPED_TRACE(c.filter);
        ui->getSetTempGoods(2, c.filter);
        std::vector<int> kinds;
        for (int i = 0; i < GameUI::listSize(ui->tempGoods); ++i) kinds.push_back(ui->tempGoods[i][3]);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(std::vector<int>(ui->bagIndex, ui->bagIndex + GTW::arrayCount(ui->bagIndex)), c.bagIndex);
    }
    ui->getSetTempGoods(2, 10);
    EXPECT_EQ(ui->tempGoods[3][0], hero->nSpecialItemCount);   // a goods entry holds its slot index
    EXPECT_EQ(ui->tempGoods[3][2], 3);
    EXPECT_EQ(ui->tempGoods[4][0], 1);                         // a pet piece its pet row
    EXPECT_EQ(GameUI::listSize(ui->tempItems), 1);
}

TEST_F(Items, EmptyBagGivesEmptyViewAndKeepsTheLastHeldGoods) {
    goodsSlot(0)[2] = 4;
    ui->getSetTempGoods(2, 10);
    ASSERT_EQ(GameUI::listSize(ui->tempItems), 1);
    goodsSlot(0)[2] = 0;
    // With nothing to show, the two view lists become null rather than zero-length, so callers
    // must test for null. `tempItems` is not rebuilt by this call and still has its one entry from
    // the fill before.
    ui->getSetTempGoods(2, 10);
    EXPECT_EQ(ui->tempGoods, nullptr);
    EXPECT_EQ(ui->tempBagGoods, nullptr);
    EXPECT_EQ(GameUI::listSize(ui->tempItems), 1);
}

TEST_F(Items, GridCells) {
    ui->gridSpec[0] = 4;
    ui->gridSpec[1] = 2;
    struct Case {
        int kind, length, cells;
    };
    // Kind 0 rounds up to whole pages of 4 x 2 cells and shows at least one page: 0 and 8 pieces
    // give 8 cells, 9 give 16, 17 give 24. The lengths go up and down between cases, so the bag is
    // both filled and trimmed below.
    for (const Case& c : {Case{0, 0, 8}, Case{0, 8, 8}, Case{0, 9, 16}, Case{1, 0, 7}, Case{1, 5, 8}, Case{2, 5, 0},
                          Case{0, 17, 24}}) {
        while (hero->vecBag->size() < c.length) addPiece(EQ_SWORD);
        while (hero->vecBag->size() > c.length) {
            // The array is freed before its pointer leaves the vector; after the removal, bagAt(0)
            // would be the next piece.
            delete[] bagAt(0);
            hero->vecBag->removeElementAt(0);
        }
        // The view is rebuilt after each change of the bag, so the cell count is taken from the
        // current pieces.
        ui->getSetTempGoods(2, 10);
        EXPECT_EQ(ui->getTotalGoods(c.kind, 0), c.cells) << c.kind << " " << c.length;
    }
}

TEST_F(Items, StackIsCutAt99WithTheAlert) {
    int16_t* slot = goodsSlot(0);
    slot[2] = 97;
    hero->nBagUsed = 1;
    GameUI::EquipmentRecord herb{};
    herb[0] = static_cast<int16_t>(hero->nSpecialItemCount);
    herb[1] = 2;
    herb[2] = 5;
    herb[3] = 20;
    herb[10] = 4;
    // 97 + 5 would be 102. The stack stops at 99, the other 3 are lost, and the call still reports
    // success with 1.
    EXPECT_EQ(ui->addGoods(herb.data(), 1), 1);
    EXPECT_EQ(slot[2], 99);
    EXPECT_EQ(hero->nBagUsed, 1);   // the stack already had its slot
    EXPECT_TRUE(Dialog::getInstance(game.get())->isOpen());
}

TEST_F(Items, FullBagRefusesAndAsksForMoreRoomUpTo48) {
    for (int capacity : {32, 64}) {
        SCOPED_TRACE(capacity);
        // The dialog and the last shown string outlive a pass of the loop; without clearing them,
        // the pass for 64 would see what the pass for 32 left.
        Dialog::getInstance(game.get())->resetDialog();
        CommonAnimation::lastString.clear();
        hero->nBagCapacity = static_cast<int16_t>(capacity);
        hero->nBagUsed = static_cast<int16_t>(capacity);
        const int before = hero->vecBag->size();
        GameUI::EquipmentRecord sword{};
        sword[0] = EQ_SWORD;
        sword[3] = 1;
        EXPECT_EQ(ui->addGoods(sword.data(), 1), 0);
        EXPECT_EQ(hero->vecBag->size(), before);
        EXPECT_EQ(hero->nBagUsed, capacity);
        EXPECT_EQ(CommonAnimation::lastString, "the bag is full");
        Dialog* d = Dialog::getInstance(game.get());
        // Both sizes refuse the sword with the same message, but only 32 still offers the
        // purchase, as action 36.
        EXPECT_EQ(d->isOpen(), capacity <= 48);
        if (capacity <= 48) EXPECT_EQ(d->nAction, 36);
    }
}

TEST_F(Items, NewPieceOfAffixType4RollsFourAffixesWithinTheirBounds) {
    // Indexed by affix id. Ids start at 1, so row 0 is only a filler; row 3 has equal bounds and
    // can only roll 5.
    const int bounds[6][2] = {{0, 0}, {3, 9}, {10, 20}, {5, 5}, {1, 2}, {2, 4}};
    for (int seed = 0; seed < 20; ++seed) {
        unsigned short state[3] = {static_cast<unsigned short>(seed), 7, 11};
        // A fixed generator state makes each of the twenty rolls repeatable, so a failing seed can
        // be run again.
        seed48(state);
        // Resetting the used count keeps the bag from filling up over the rounds. The vector
        // itself keeps growing, which is why the new piece is read from its end.
        hero->nBagUsed = 0;
        GameUI::EquipmentRecord sword{};
        sword[0] = EQ_SWORD;
        sword[3] = 1;
        sword[10] = 3;
        ASSERT_EQ(ui->addGoods(sword.data(), 1), 1);
        const int16_t* r = bagAt(hero->vecBag->size() - 1);
        EXPECT_EQ(r[10], 3);
        std::set<int> ids;
        for (int k = 0; k < 4; ++k) {
            // Column 13 + k holds an affix id and column 17 + k its value, so the pair must be
            // read with the same k.
            const int id = r[13 + k];
            ASSERT_GE(id, 1);
            ASSERT_LE(id, 5);
            ids.insert(id);
            EXPECT_GE(r[17 + k], bounds[id][0]);
            EXPECT_LE(r[17 + k], bounds[id][1]);
        }
        EXPECT_EQ(ids.size(), 4u);   // no affix twice
    }
}

TEST_F(Items, DeleteItemMatchesTheWholeIdentity) {
    int16_t* a = addPiece(EQ_ROBE);
    a[13] = 3;
    a[17] = 5;
    addPiece(EQ_ROBE);   // same id, no affix
    int16_t other[21] = {};
    other[0] = EQ_ROBE;
    // Both robes share id and kind. The record passed has no affix, so the second robe goes and
    // the one with affix 3 stays, though it comes first in the bag.
    ui->deleteItem(EQ_ROBE, 6, -1, 0, other);
    ASSERT_EQ(hero->vecBag->size(), 1);
    EXPECT_EQ(bagAt(0)[13], 3);
    EXPECT_EQ(hero->nBagUsed, 1);
    ui->deleteItem(EQ_SWORD, 1, -1, 0, other);   // no such piece
    EXPECT_EQ(hero->vecBag->size(), 1);

    int16_t* slot = goodsSlot(0);
    const int id = hero->nSpecialItemCount;
    ui->deleteItem(id, 20, -3, 2, nullptr);   // an empty stack stays empty
    EXPECT_EQ(slot[2], 0);
    EXPECT_EQ(hero->nBagUsed, 1);
    slot[2] = 4;
    hero->nBagUsed = 2;
    // Taking 6 from a stack of 4 ends at 0, not -2, and the emptied stack gives its bag slot back:
    // 2 becomes 1. For goods no record is needed, hence the null.
    ui->deleteItem(id, 20, -6, 2, nullptr);
    EXPECT_EQ(slot[2], 0);
    EXPECT_EQ(hero->nBagUsed, 1);
}

TEST_F(Items, Prices) {
    GameUI::EquipmentRecord r{};
    r[0] = EQ_SWORD;
    EXPECT_EQ(GameUI::loadMoney(r.data(), 0), 1250);
    EXPECT_EQ(GameUI::loadMoney(r.data(), 1), 0);   // the robe's price column is empty
    r[0] = static_cast<int16_t>(hero->nSpecialItemCount);
    r[1] = 2;
    EXPECT_EQ(GameUI::loadMoney(r.data(), 0), 33);
    // The category decides where the id is looked up: the same id costs 33 in category 2 and
    // nothing in category 3.
    r[1] = 3;
    EXPECT_EQ(GameUI::loadMoney(r.data(), 0), 0);
}

// Equipping as the bag screen does: take off, swap, put on.
void wear(GameUI* ui, XPlayer* hero, int bagPos) {
    const int16_t* piece = static_cast<int16_t*>(hero->vecBag->elementAt(bagPos));
    // The swap takes the piece out of the bag, and the last call still needs its id and kind, so
    // they are copied first.
    int16_t copy[21];
    std::copy(piece, piece + 21, copy);
    int16_t* worn = hero->equipSlots[copy[3] - 1];
    // A worn slot stores id + 1, with 0 for empty, so an empty slot passes -1 here. This has to
    // run before the swap overwrites `worn`. The third argument is the sign: -1 takes the
    // contribution off, 1 puts it on.
    ui->offloadItem(worn[0] - 1, copy[3], -1, 0);
    ui->changeItemReplace(worn, copy, bagPos);
    ui->offloadItem(copy[0], copy[3], 1, 0);
}

TEST_F(Items, CompletingASetAddsItsBonusOncePerWornPieceAndTakingOffRemovesIt) {
    addPiece(EQ_SET_HELM);
    addPiece(EQ_SET_MAIL);
    const int16_t crit0 = hero->bonuses[0];
    const int16_t def0 = hero->attrs[12];
    wear(ui, hero, 0);   // one piece of two: no set bonus
    EXPECT_EQ(hero->bonuses[0], crit0);
    EXPECT_EQ(hero->attrs[16], EQ_SET_HELM + 1);
    // The helm has left the bag, so the mail has moved up to position 0.
    wear(ui, hero, 0);   // the mail completes the set
    EXPECT_EQ(hero->attrs[17], EQ_SET_MAIL + 1);
    EXPECT_EQ(hero->bonuses[0], crit0 + 200);
    EXPECT_EQ(hero->attrs[12], def0 + 40);
    // Both slots were empty: the bag gives nothing back.
    EXPECT_EQ(hero->vecBag->size(), 0);
    EXPECT_EQ(hero->nBagUsed, 0);
    // Taking the mail's contribution off again.
    ui->offloadItem(EQ_SET_MAIL, 3, -1, 0);
    // Removing one piece breaks the set, so the whole 200 and 40 go, not just a share of them.
    EXPECT_EQ(hero->bonuses[0], crit0);
    EXPECT_EQ(hero->attrs[12], def0);
}

TEST_F(Items, RefineBonusOfAWornKind6PieceGoesToMaximumHpAndLeavesWithIt) {
    addPiece(EQ_ROBE, 2);
    const int hp0 = hero->stats[1];
    wear(ui, hero, 0);
    // 200 from the robe itself plus 30 for each of its two refine levels, 260 in all.
    EXPECT_EQ(hero->stats[1], hp0 + 200 + 2 * 30);
    addPiece(EQ_ROBE, 0);
    wear(ui, hero, 0);
    // Only 200 remains: the old robe's 260 was taken off with its own refine level before the new
    // one's was added.
    EXPECT_EQ(hero->stats[1], hp0 + 200);
    ASSERT_EQ(hero->vecBag->size(), 1);   // the old robe came back with its refine level
    EXPECT_EQ(bagAt(0)[0], EQ_ROBE);
    EXPECT_EQ(bagAt(0)[8], 2);
}

TEST_F(Items, AffixesAddTheirStatOnTheSwap) {
    int16_t* p = addPiece(EQ_SWORD);
    p[13] = 4;   // life steal
    p[17] = 2;
    p[14] = 5;   // hardy: defence-like stat 9 and 10 x HP
    p[18] = 3;
    const int16_t ls0 = hero->bonuses[6], a9 = hero->attrs[9];
    const int hp0 = hero->stats[1];
    // Only the swap is called, without `offloadItem` around it, which shows that affixes are
    // applied by the swap itself. Affix 5 with value 3 feeds two stats: 3 on one and 10 x 3 = 30
    // on maximum HP.
    ui->changeItemReplace(hero->equipSlots[0], p, 0);
    EXPECT_EQ(hero->bonuses[6], ls0 + 2);
    EXPECT_EQ(hero->attrs[9], a9 + 3);
    EXPECT_EQ(hero->stats[1], hp0 + 30);
}

TEST_F(Items, WearLimits) {
    // Both limit checks answer 1 for may wear and 0 for may not; one compares with this level, the
    // other with the hero index.
    hero->attrs[27] = 50;
    EXPECT_EQ(ui->LevelLimit(EQ_SWORD), 1);
    EXPECT_EQ(ui->LevelLimit(EQ_HIGH), 0);
    game->nHeroIndex = 0;
    EXPECT_EQ(ui->OccupationLimit(EQ_SWORD), 1);
    EXPECT_EQ(ui->OccupationLimit(EQ_OTHER), 0);
    game->nHeroIndex = 1;
    EXPECT_EQ(ui->OccupationLimit(EQ_OTHER), 1);
}

TEST_F(Items, WarehouseMovesRecordsBothWays) {
    int16_t* p = addPiece(EQ_ROBE, 3);
    ui->WareHouseSave(p, 0);
    EXPECT_EQ(hero->vecBag->size(), 0);
    ASSERT_EQ(game->vecWarehouse->size(), 1);
    // The record is fetched again from the vector it moved to instead of going on with `p`, so the
    // test does not depend on whether the array or a copy travels.
    int16_t* w = static_cast<int16_t*>(game->vecWarehouse->elementAt(0));
    EXPECT_EQ(w[8], 3);
    ui->WareHouseLoad(w, 0);
    EXPECT_EQ(game->vecWarehouse->size(), 0);
    ASSERT_EQ(hero->vecBag->size(), 1);
    EXPECT_EQ(bagAt(0)[0], EQ_ROBE);
}

}  // namespace
