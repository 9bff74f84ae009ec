// The suit store's catalogue, buying and paging.
#include <filesystem>

#include "canvas/TouchInput.h"
#include "screens/ItemFixture.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_IAP.h"

namespace {

// Runs the suit store over a made-up equipment table whose cell values give away the row they came
// from, so a wrong row or column shows up as a wrong number. initIapData builds the catalogue for
// the current hero class, page moves through its suits, and buyPiece trades diamonds for a bag
// item. The last test reaches paging, buying and leaving through touches on doKey.
class SuitStore : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // Rows 0-179; each column tells its row apart.
        std::vector<FixtureRow> rows;
        // The offsets keep the columns apart: row 90 holds 90 in column 8, 1090 in column 9 and
        // 2090 in column 2. The highest catalogue row is 179, the last piece of suit 6 for class
        // 1, so the table needs all 180 rows.
        for (int r = 0; r < 180; ++r)
            rows.push_back({{0, "Piece" + std::to_string(r) + "/worn by heroes"}, {1, 1 + r % 6}, {2, 2000 + r},
                            {8, r}, {9, 1000 + r}, {20, 10 + r}, {22, r % 50}, {23, 300 + r}, {36, 3}, {39, 1},
                            {38, "1/2/3/4/5"}, {40, 2}, {41, "Suit" + std::to_string(r)}});
        installTable(canvas->vecEquip, fixtureTable(45, {0, 38, 41}, rows));
        store = UI_IAP::getInstance(game.get());
        store->games = game.get();
        store->catdisp = canvas.get();
        // The class has to be set before initIapData, which picks the rows by it.
        game->nHeroIndex = 0;
        store->initIapData();
        store->initIapType(1);
        hero->nBagCapacity = 16;
        hero->nBagUsed = 0;
        game->nTouchDelay = 0;
    }
    UI_IAP* store = nullptr;
};

TEST_F(SuitStore, CatalogueRowsFollowTheHeroClass) {
    struct Case {
        int heroClass, suit, first;
    };
    // Suits 0 to 5 are consecutive blocks of six rows, from 84 for class 0 and from 120 for
    // classes 1 and 2: class 2, suit 3 starts at 120 + 3 * 6 = 138. Suit 6 lies apart, at 168 or
    // 174.
    for (const Case& c : {Case{0, 0, 84}, {0, 5, 114}, {0, 6, 168}, {1, 0, 120}, {1, 5, 150}, {1, 6, 174},
                          {2, 3, 138}}) {
        game->nHeroIndex = c.heroClass;
        store->initIapData();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(store->suitPieces[c.suit][i].row, c.first + i);
    }
    game->nHeroIndex = 0;
    store->initIapData();
    const SuitPiece* s = store->suitPieces[1];   // rows 90-95
    // The name is cut at the slash of "Piece90/worn by heroes".
    EXPECT_EQ(s[0].name, "Piece90");
    EXPECT_EQ(s[0].value, 90);     // the weapon's attack
    EXPECT_EQ(s[3].value, 1093);   // defence
    EXPECT_EQ(s[5].value, 2095);   // HP
    EXPECT_EQ(s[2].price, 102);
    EXPECT_EQ(s[4].icon, 94 % 50);
    EXPECT_EQ(s[1].look, 391);
}

TEST_F(SuitStore, SuitInfoNamesTheSuitAndItsSets) {
    store->page(1);
    // Every row has its own suit name here, so "Suit90" shows that the suit's first row supplies
    // it.
    EXPECT_EQ(store->strSuitName, "Suit90");
    EXPECT_EQ(store->strSet2Text, "2sets:ATK + 50");
    EXPECT_EQ(store->strSet6Text, "6sets:HP + 900");
}

TEST_F(SuitStore, PagingIsHeldToTheSevenSuits) {
    store->page(-1);
    EXPECT_EQ(store->nSuitIndex, 0);
    // Nine steps are more than the six from suit 0 to suit 6, so the last ones must have no
    // effect.
    for (int i = 0; i < 9; ++i) store->page(1);
    EXPECT_EQ(store->nSuitIndex, 6);
    EXPECT_EQ(store->strSuitName, "Suit168");
    store->initIapType(1);
    EXPECT_EQ(store->nSuitIndex, 0);
}

TEST_F(SuitStore, BuyingWithTheExactPriceLeavesNothingAndAddsFourAffixes) {
    const SuitPiece& p = store->suitPieces[0][2];   // row 86, 96 diamonds
    canvas->nDiamond = p.price;
    ASSERT_TRUE(store->buyPiece(2));
    EXPECT_EQ(canvas->nDiamond, 0);
    EXPECT_EQ(hero->nBagUsed, 1);
    EXPECT_EQ(CommonAnimation::lastString, "Successful purchasePiece86");
    const int16_t* bought = bagAt(0);
    EXPECT_EQ(bought[0], 86);
    int affixes = 0;
    // Slots 17 to 20 of the bag item hold the affixes; a positive value counts as filled.
    for (int k = 17; k <= 20; ++k) affixes += bought[k] > 0 ? 1 : 0;
    EXPECT_EQ(affixes, 4);
    // One diamond short: the sale is refused, and neither the balance nor the bag count changes.
    canvas->nDiamond = p.price - 1;
    EXPECT_FALSE(store->buyPiece(2));
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Diamonds");
    EXPECT_EQ(canvas->nDiamond, p.price - 1);
    EXPECT_EQ(hero->nBagUsed, 1);
}

TEST_F(SuitStore, APurchaseIsSavedAtOnce) {
    canvas->isNoSave = 0;
    game->nSaveSlot = 0;
    canvas->nDiamond = 1000;
    // The folder must start empty, or the count below could include files that the purchase did
    // not write.
    ASSERT_TRUE(std::filesystem::is_empty(saveDir));
    ASSERT_TRUE(store->buyPiece(0));
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(saveDir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_GE(files, 2);   // the game slot with the piece and the settings with the diamonds
}

TEST_F(SuitStore, AFullBagRefusesTheSale) {
    canvas->nDiamond = 1000;
    // With a capacity of 16, 15 used places already count as full.
    hero->nBagUsed = 15;
    EXPECT_FALSE(store->buyPiece(0));
    EXPECT_EQ(CommonAnimation::lastString, "Package all full, please mind your equipments lost！");
    EXPECT_EQ(canvas->nDiamond, 1000);
}

TEST_F(SuitStore, TouchesPageBuyAndLeave) {
    // The set is loaded first because the button positions are looked up in it.
    canvas->resLoadUI(14, canvas->uiSetById(14), false);
    GTW::Vector* set = canvas->uiSetById(14);
    const ScreenPoint next = layout::anchor(4, 0, set), buy = layout::anchor(1, 29, set),
                      back = layout::anchor(0, 2, set);
    ASSERT_TRUE(next.ok && buy.ok && back.ok);
    store->doKey(0, GS_UI_IAP, packTouch(next.x, next.y));
    EXPECT_EQ(store->nSuitIndex, 1);
    canvas->nDiamond = 1000;
    store->doKey(0, GS_UI_IAP, packTouch(buy.x, buy.y));
    // The touch buys the first piece of the suit now shown, row 90 at 10 + 90 = 100 diamonds, so
    // 900 are left.
    EXPECT_EQ(canvas->nDiamond, 1000 - store->suitPieces[1][0].price);
    canvas->nGameReturnStatus = GS_PLAY;
    game->setStatus(GS_UI_IAP);
    // Raised here so that the check after leaving can see the back button clear it.
    hero->hasRedStore = 1;
    store->doKey(0, GS_UI_IAP, packTouch(back.x, back.y));
    EXPECT_EQ(game->getStatus(), GS_PLAY);
    EXPECT_EQ(hero->hasRedStore, 0);
}

}  // namespace
