// Grants and losses through addObj, gathering, and using items from the bag.
#include "HeroFixture.h"

#include <cstdlib>
#include <set>

#include "canvas/GameText.h"
#include "demopack/HeroTables.h"
#include "dialog/Dialog.h"
#include "gtw/Vector.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace {

class Items : public HeroTest {
protected:
    // Special items come first in goodsSlots, so a goods id has to be moved past them. The pointer
    // leads into the live slot, and tests both set and read counts through it.
    int16_t* goods(int id) { return hero->goodsSlots[id + hero->nSpecialItemCount]; }
    // Joins the dialog's lines, so a search also finds text that is split over two of them. With
    // no dialog text it returns an empty string.
    std::string dialogText() const {
        std::string all;
        if (Dialog::strInfo)
            for (const std::string& line : *Dialog::strInfo) all += line;
        return all;
    }
};

TEST_F(Items, StacksStopAt99AndNeverGoBelowZero) {
    // 97 + 5 would be 102, so only 2 are added. nLastAdded and the message both report the 2, not
    // the 5 asked for.
    goods(1)[2] = 97;
    EXPECT_EQ(hero->addObj(1, 5, 5, true, -1), 1);
    EXPECT_EQ(goods(1)[2], 99);
    EXPECT_EQ(hero->nLastAdded, 2);
    const std::vector<std::string> shown = words();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), GameText::txtGain + " Iron Ore X2") << "the message tells what was added";

    goods(2)[2] = 3;
    // A loss larger than the stack is refused whole: the 3 stay, instead of the stack being
    // emptied.
    EXPECT_EQ(hero->addObj(2, 5, -5, false, -1), 0) << "taking more than the stack holds";
    EXPECT_EQ(goods(2)[2], 3);

    hero->petPieceSlots[4][2] = 0;
    EXPECT_EQ(hero->addObj(4, 7, 6, false, -1), 1) << "pet pieces take no bag slot";
    EXPECT_EQ(hero->petPieceSlots[4][0], 4);
    EXPECT_EQ(hero->petPieceSlots[4][1], 3);
    EXPECT_EQ(hero->petPieceSlots[4][2], 6);
    EXPECT_EQ(hero->petPieceSlots[4][4], tableInt(canvas->vecPet, 4, 10));
}

TEST_F(Items, GoldAndSoulsAreCappedAndSoulsCannotBeOverdrawn) {
    canvas->nGold = 99999990;
    // For gold and souls the first argument is the amount and the count is unused, unlike goods,
    // where it is the id.
    EXPECT_EQ(hero->addObj(100, 4, 0, false, -1), 1);
    EXPECT_EQ(canvas->nGold, 99999999);
    EXPECT_EQ(hero->addObj(-100000000, 4, 0, false, -1), 1);
    EXPECT_EQ(canvas->nGold, 0) << "gold stops at 0";
    hero->nSouls = 99999999;
    // A gain at the cap still counts as done and returns 1, although nothing is added.
    EXPECT_EQ(hero->addObj(5, 8, 0, true, -1), 1);
    EXPECT_EQ(hero->nSouls, 99999999);
    EXPECT_EQ(hero->addObj(-7, 8, 0, true, -1), 1);
    EXPECT_EQ(hero->nSouls, 99999992);
    EXPECT_EQ(words().back(), GameText::txtLostSoul + "7");
    // One more than the 99999992 held. Souls refuse such a loss and stay as they are, where gold
    // gives what there is and stops at 0.
    EXPECT_EQ(hero->addObj(-99999993, 8, 0, true, -1), 0);
    EXPECT_EQ(hero->nSouls, 99999992);
}

TEST_F(Items, AnIdOutsideItsTableDoesNothing) {
    EXPECT_EQ(hero->addObj(500, 5, 1, true, -1), 0);
    EXPECT_EQ(hero->addObj(-1, 6, 1, true, -1), 0);
    EXPECT_EQ(hero->addObj(900, 7, 1, true, -1), 0);
    EXPECT_EQ(hero->addObj(900, 0, 1, true, -1), 0);
    EXPECT_EQ(hero->usedItem(77, false), 0);
    // Each of the calls above asked for a message, so an empty list shows that they returned
    // before announcing anything.
    EXPECT_TRUE(words().empty());
}

TEST_F(Items, EquipmentComesOnePieceAtATimeAndOnlyAPieceThereFreesASlot) {
    // The bag may already hold pieces, so the test counts from its size at the start.
    const int bag = hero->vecBag->size();
    hero->nBagUsed = 0;
    // Three are asked for, but one piece is added, and the message says X1.
    EXPECT_EQ(hero->addObj(6, 0, 3, true, 0), 1);
    ASSERT_EQ(hero->vecBag->size(), bag + 1);
    EXPECT_EQ(words().back(), GameText::txtGain + " Flame Blade X1");
    const int16_t* piece = static_cast<const int16_t*>(hero->vecBag->elementAt(bag));
    EXPECT_EQ(piece[0], 6);
    EXPECT_EQ(piece[2], 1);
    EXPECT_EQ(piece[9], 1) << "new";
    EXPECT_EQ(piece[10], tableInt(canvas->vecEquip, 6, 22));
    EXPECT_EQ(hero->nBagUsed, 1);
    // A failed removal must not lower nBagUsed, or the bag would seem to have a free slot that it
    // lacks.
    EXPECT_EQ(hero->addObj(7, 0, -1, false, 0), 0) << "not in the bag";
    EXPECT_EQ(hero->nBagUsed, 1);
    EXPECT_EQ(hero->addObj(6, 0, -1, false, 0), 1);
    EXPECT_EQ(hero->vecBag->size(), bag);
    EXPECT_EQ(hero->nBagUsed, 0);
}

TEST_F(Items, AFullBagRefusesNewStacksOfLowKindsOnly) {
    // Fullness is judged by these two counters, so the bag need not really be filled.
    hero->nBagCapacity = 16;
    hero->nBagUsed = 16;
    goods(5)[2] = 0;   // kind 3: every pick-up takes a slot
    EXPECT_EQ(hero->addObj(5, 5, 1, true, -1), 0);
    EXPECT_EQ(words().back(), GameText::txtCannotPickUpMore);
    goods(0)[2] = 4;   // kind 9 with a stack: no new slot
    EXPECT_EQ(hero->addObj(0, 5, 2, false, -1), 1);
    EXPECT_EQ(goods(0)[2], 6);
    goods(1)[2] = 0;   // kind 9, empty: a new slot
    EXPECT_EQ(hero->addObj(1, 5, 2, false, -1), 0);
}

TEST_F(Items, GatheringPicksAMatchingMaterial) {
    hero->nCollectCode = 10;   // any ore: codes 11 and 12
    hero->nCollectCount = 2;
    hero->Collection();
    // Either ore may be picked, so only the sum is certain.
    EXPECT_EQ(goods(0)[2] + goods(1)[2], 2);
    // A last digit of 0 stands for the whole group, any other digit for one material: 10 fits 11
    // and 12, while 22 fits only itself.
    hero->nCollectCode = 22;   // exactly the moon herb
    hero->Collection();
    EXPECT_EQ(goods(3)[2], 2);
    hero->nCollectCode = 90;   // nothing to gather
    hero->Collection();
}

TEST_F(Items, PotionsRefuseAtFullHealthAndInTheirCoolDown) {
    hero->stats[1] = 1000;
    hero->stats[0] = 1000;
    EXPECT_EQ(hero->usedItem(kDemoHpPotion, false), 0);
    ASSERT_FALSE(game->vecPromptWords.empty());
    EXPECT_EQ(game->vecPromptWords.back().text, GameText::txtHpFull);
    hero->stats[0] = 900;
    EXPECT_EQ(hero->usedItem(kDemoHpPotion, false), 1);
    EXPECT_EQ(hero->stats[0], 1000) << "200 healed, capped";
    EXPECT_EQ(hero->itemTimers[4], 50);
    EXPECT_EQ(game->nHpPotionsUsed, 1);
    // Health is low again, so only the cool-down of 50 started by the first potion can be the
    // reason for the refusals. The second argument silences the prompt but does not change the
    // answer.
    hero->stats[0] = 100;
    game->vecPromptWords.clear();
    EXPECT_EQ(hero->usedItem(kDemoHpPotion, true), 0);
    EXPECT_TRUE(game->vecPromptWords.empty()) << "quiet";
    EXPECT_EQ(hero->usedItem(kDemoHpPotion, false), 0);
    EXPECT_EQ(game->vecPromptWords.back().text, GameText::txtHpPotionDelay);

    hero->attrs[6] = 100;
    hero->attrs[4] = 100;
    EXPECT_EQ(hero->usedItem(kDemoMpPotion, false), 0);
    hero->attrs[4] = 80;
    // Goes through while the health potion's timer is still running, so that timer does not hold
    // back this potion.
    EXPECT_EQ(hero->usedItem(kDemoMpPotion, false), 1);
    EXPECT_EQ(hero->attrs[4], 100);
}

TEST_F(Items, AnEmptyBlessingBagSaysSoAndIsStillUsed) {
    // These columns are the chances of the bag's three entries; with all at 0 no entry can be
    // drawn.
    for (int c : {4, 7, 10}) cell(canvas->vecSpecialItem, kDemoBlessingBag, c, 0);
    EXPECT_EQ(hero->usedItem(kDemoBlessingBag, false), 1);
    EXPECT_NE(dialogText().find("Nothing in Blessing bag"), std::string::npos) << dialogText();
}

TEST_F(Items, ABlessingBagsGoldVariesByAFifth) {
    for (int c : {2, 5, 8}) cell(canvas->vecSpecialItem, kDemoBlessingBag, c, 0);
    // An entry is a kind, an amount and a chance in columns 2, 3 and 4. Kind 4 is gold as in
    // addObj, and 1000 varied by a fifth gives 800 to 1200.
    cell(canvas->vecSpecialItem, kDemoBlessingBag, 2, 4);
    cell(canvas->vecSpecialItem, kDemoBlessingBag, 3, 1000);
    cell(canvas->vecSpecialItem, kDemoBlessingBag, 4, 100);
    std::set<int> grants;
    for (int i = 0; i < 40; ++i) {
        // Starting from 0 makes the purse equal to the single grant.
        canvas->nGold = 0;
        ASSERT_EQ(hero->usedItem(kDemoBlessingBag, false), 1);
        ASSERT_GE(canvas->nGold, 800);
        ASSERT_LE(canvas->nGold, 1200);
        grants.insert(canvas->nGold);
        Dialog::getInstance(game.get())->resetDialog();
    }
    // More than five different sums in 40 bags shows that the amount is drawn anew for each bag
    // and not fixed.
    EXPECT_GT(grants.size(), 5u);
    canvas->nGold = 0;
    hero->usedItem(kDemoBlessingBag, false);
    // The dialog has to name the sum really paid, not the 1000 in the table.
    EXPECT_NE(dialogText().find("金钱" + std::to_string(canvas->nGold)), std::string::npos) << dialogText();
}

TEST_F(Items, CollectionTasksCountGoodsAndHoldAt127) {
    TaskRecord& t = game->taskRecords[12];
    // The task is active, wants 127 of good 4 and has 120. Adding 100 would make 220, but the
    // count holds at 127, which meets the need and moves the state to 2.
    t = TaskRecord{1, 0, 4, 127, 120};
    game->nTaskNotice = 0;
    hero->taskGood(4, 100);
    EXPECT_EQ(t.current, 127);
    EXPECT_EQ(t.state, 2);
    EXPECT_EQ(game->nTaskNotice, 9);
    TaskRecord& other = game->taskRecords[13];
    other = TaskRecord{1, 0, 4, 10, 0};
    hero->taskGood(4, 1);
    EXPECT_EQ(other.current, 1) << "the done task no longer counts";
}

}  // namespace
