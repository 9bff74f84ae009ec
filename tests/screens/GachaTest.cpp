// The gacha's picks, rarity rolls, prices, free draws, prizes and its states.
#include "canvas/TouchInput.h"
#include "screens/GachaFixture.h"
#include "screens/ScreenLayout.h"

namespace {

using Gacha = GachaFixture;

// The running sums are 0, 3, 3, 4. Draws 0, 1 and 2 are first exceeded by the 3 at row 1, and draw
// 3 by the 4 at row 3. Rows 0 and 2 add nothing to the sum, so they can't be picked.
TEST_F(Gacha, WeightedPickTakesTheFirstRowWhoseRunningSumExceedsTheDraw) {
    // Rows 0-3 weigh 0, 3, 0, 1 in the gold single column of class 0; the rest 0.
    installGamble({{0, 0}}, [](int r, int c) {
        const int w[4] = {0, 3, 0, 1};
        return c == 2 && r < 4 ? w[r] : 0;
    });
    ASSERT_EQ(gacha->nWeightSum[0], 4);
    for (auto [draw, row] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 3}}) {
        GTW::scriptDraws({draw});
        EXPECT_EQ(gacha->pickRow(UI_GAMBLE::PICK_GOLD), row) << "r " << draw;
    }
    // The other class reads column 3, empty here: no row at all.
    game->nHeroIndex = 1;
    // The hero index is added to the column of class 0: gold moves from 2 to 3. A new pick kind
    // therefore needs two neighbouring columns.
    EXPECT_EQ(gacha->weightColumn(UI_GAMBLE::PICK_GOLD), 3);
    // With a weight sum of 0 there is nothing to draw from, and -1 is the sign for that. Callers
    // must test for it before using the row as an index.
    EXPECT_EQ(gacha->pickRow(UI_GAMBLE::PICK_GOLD), -1);
    EXPECT_EQ(gacha->weightColumn(UI_GAMBLE::PICK_DIAMOND_BONUS), 9);
}

// Weights 1, 2 and 3 over 6000 picks should give about 1000, 2000 and 3000, each within 200. The
// fixed seed makes the counts the same in each run.
TEST_F(Gacha, PickFrequenciesFollowTheWeights) {
    installGamble({{0, 0}}, [](int r, int c) { return c == 6 && r < 3 ? r + 1 : 0; });   // 1 : 2 : 3
    srand48(21);
    int seen[3] = {};
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        const int row = gacha->pickRow(UI_GAMBLE::PICK_DIAMOND);
        ASSERT_GE(row, 0);
        ASSERT_LT(row, 3);
        ++seen[row];
    }
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(seen[r], n * (r + 1) / 6, n / 30) << "row " << r;
}

// The cases sit on both edges of each band: 0-49, 50-79, 80-89 and 90-99. Gold gives rarity 1, 2,
// 3, 4 and diamonds one step more, capped at 4, so the last two bands are the same for diamonds.
TEST_F(Gacha, RarityRollByCurrency) {
    struct Case {
        int r, gold, diamonds;
    };
    for (const Case& c : {Case{0, 1, 2}, {49, 1, 2}, {50, 2, 3}, {79, 2, 3}, {80, 3, 4}, {89, 3, 4}, {90, 4, 4},
                          {99, 4, 4}}) {
        // The value is scripted twice because each of the two rolls below takes one draw.
        GTW::scriptDraws({c.r, c.r});
        EXPECT_EQ(UI_GAMBLE::setGambleItemQuality(0), c.gold) << c.r;
        EXPECT_EQ(UI_GAMBLE::setGambleItemQuality(1), c.diamonds) << c.r;
    }
}

// The limit depends on the kind: kinds 0 and 1 are rare from rarity 3, while kind 2 needs 4, so a
// pet of rarity 3 still gets the common card.
TEST_F(Gacha, RareCardByKindAndValue) {
    struct Case {
        int kind, rarity, rare;
    };
    for (const Case& c : {Case{0, 2, 0}, {0, 3, 1}, {1, 3, 1}, {1, 0, 0}, {2, 3, 0}, {2, 4, 1}, {3, 5, 1}}) {
        gacha->gambleResults[0].kind = c.kind;
        gacha->gambleResults[0].rarity = c.rarity;
        EXPECT_EQ(gacha->getCurrentQuality(0), c.rare) << c.kind << "/" << c.rarity;
    }
    // Positions outside the ten results answer 0, so a caller may ask without checking the range
    // first.
    EXPECT_EQ(gacha->getCurrentQuality(10), 0);
    EXPECT_EQ(gacha->getCurrentQuality(-1), 0);
}

// Each price is tried one short and then exact. The short try must leave money and bag untouched;
// the exact one must bring the money to 0, which also shows that no free draw was used.
TEST_F(Gacha, PricesAreExactAndOneShortDrawsNothing) {
    installSwords();
    // Roomy enough for ten prizes, so a refusal here can only be about money.
    hero->nBagCapacity = 64;
    struct Case {
        int code;
        int32_t* money;
        int price, prizes;
    };
    for (const Case& c : {Case{102, &canvas->nGold, 10000, 1}, {103, &canvas->nGold, 100000, 10},
                          {104, &canvas->nDiamond, 60, 1}, {105, &canvas->nDiamond, 500, 10}}) {
        SCOPED_TRACE(c.code);
        hero->nBagUsed = 0;
        *c.money = c.price - 1;
        EXPECT_FALSE(gacha->startDraw(c.code));
        EXPECT_EQ(*c.money, c.price - 1);
        EXPECT_EQ(hero->nBagUsed, 0);
        *c.money = c.price;
        const int today = canvas->nDailyTaskCount[0];
        EXPECT_TRUE(gacha->startDraw(c.code));
        EXPECT_EQ(*c.money, 0);
        EXPECT_EQ(hero->nBagUsed, c.prizes);
        // The daily task counts prizes and not presses: a ten-draw adds 10.
        EXPECT_EQ(canvas->nDailyTaskCount[0], today + c.prizes);
        EXPECT_EQ(gacha->isRevealing, 1);
        // Draw codes 102 to 105 map in order to reveal kinds 201 to 204, for example 103 to 202.
        EXPECT_EQ(gacha->nRevealKind, 201 + c.code - 102);
        EXPECT_EQ(gacha->nChestTimer, c.prizes == 1 ? 81 : 27);
    }
}

// Gold goes 20000, 20000, 10000: the free draw is used up before the price is charged. The diamond
// single is free as well, so its 60 stay. The ten-draw has a flag of its own, apart from the two
// counts.
TEST_F(Gacha, FreeDrawsComeFirstAndThenThePriceShowsAgain) {
    installSwords();
    canvas->nGold = 20000;
    canvas->nDiamond = 60;
    canvas->nFreeGoldGambles = 1;
    canvas->nFreeDiamondGambles = 1;
    canvas->isFreeBigGamble = 1;
    ASSERT_TRUE(gacha->startDraw(102));
    EXPECT_EQ(canvas->nGold, 20000);
    EXPECT_EQ(canvas->nFreeGoldGambles, 0);
    ASSERT_TRUE(gacha->startDraw(102));
    EXPECT_EQ(canvas->nGold, 10000);
    ASSERT_TRUE(gacha->startDraw(104));
    EXPECT_EQ(canvas->nFreeDiamondGambles, 0);
    EXPECT_EQ(canvas->nDiamond, 60);
    hero->nBagUsed = 0;
    ASSERT_TRUE(gacha->startDraw(103));   // the waiting free ten-draw
    EXPECT_EQ(canvas->isFreeBigGamble, 0);
    EXPECT_EQ(canvas->nGold, 10000);
    // The free ten-draw filled ten slots. Emptying the bag again makes price the reason for the
    // next refusal.
    hero->nBagUsed = 0;
    EXPECT_FALSE(gacha->startDraw(103));  // now it costs 100000
    EXPECT_EQ(canvas->nGold, 10000);
}

// A draw must leave one slot over. For a single, used must be below capacity - 1: 15 fails and 14
// passes at 16 slots. For ten it must be below capacity - 10: 6 fails and 5 passes, ending at 15.
TEST_F(Gacha, BagRoomForOneAndForTen) {
    installSwords();
    // Enough gold for both paid draws, so only the bag can refuse.
    canvas->nGold = 1000000;
    hero->nBagCapacity = 16;
    hero->nBagUsed = 15;   // 15 of 16: a single needs used below capacity - 1
    EXPECT_FALSE(gacha->startDraw(102));
    EXPECT_EQ(canvas->nGold, 1000000);
    hero->nBagUsed = 14;
    EXPECT_TRUE(gacha->startDraw(102));
    hero->nBagUsed = 6;    // 10 free: a ten-draw needs 11
    EXPECT_FALSE(gacha->startDraw(103));
    hero->nBagUsed = 5;
    EXPECT_TRUE(gacha->startDraw(103));
    EXPECT_EQ(hero->nBagUsed, 15);
}

// The answer to a full bag depends on its capacity: at 64 slots a warning text appears, at 16 a
// dialog with action 36 opens. Neither takes any gold.
TEST_F(Gacha, BagFullAsksToBuyAPageOrWarnsWhenTheBagIsLarge) {
    installSwords();
    canvas->nGold = 100000;
    hero->nBagCapacity = 64;
    // One slot is still free here, yet it counts as full, because a single needs used below 63.
    hero->nBagUsed = 63;
    EXPECT_FALSE(gacha->startDraw(102));
    EXPECT_EQ(CommonAnimation::lastString, "Package all full, please mind your equipments lost！");
    hero->nBagCapacity = 16;
    hero->nBagUsed = 16;
    EXPECT_FALSE(gacha->startDraw(102));
    EXPECT_EQ(Dialog::getInstance(game.get())->nAction, 36);
    EXPECT_EQ(canvas->nGold, 100000);
}

// A ten-draw needs the single column and the bonus column. An empty bonus column must be noticed
// before the gold is taken, or the player would pay for prizes that can't be picked.
TEST_F(Gacha, EmptyWeightColumnDrawsNothingAndChargesNothing) {
    installGamble({{EQ_SWORD, 0}}, [](int, int c) { return c == 4 ? 0 : 1; });   // gold bonus column empty
    canvas->nGold = 200000;
    EXPECT_FALSE(gacha->startDraw(103));
    EXPECT_EQ(canvas->nGold, 200000);
    EXPECT_EQ(gacha->isRevealing, 0);
    EXPECT_TRUE(gacha->startDraw(102));   // the single column still draws
}

TEST_F(Gacha, TheTenthPrizeComesFromTheBonusColumnAtRarityFour) {
    // Rows 0-195 give the sword in the single column; only row 196 has bonus weight
    // and gives the robe.
    installTable(canvas->vecGamble, fixtureTable(10, {}, [&] {
        std::vector<FixtureRow> rows;
        // Columns 0 and 1 hold the item's row and its kind, 2 the gold single weight and 4 the
        // gold bonus weight. The two weight columns share no row, so the prize tells which column
        // it came from.
        for (int r = 0; r < UI_GAMBLE::kRows; ++r)
            rows.push_back({{0, r == 196 ? EQ_ROBE : EQ_SWORD}, {1, 0}, {2, r < 196 ? 1 : 0}, {4, r == 196 ? 1 : 0}});
        return rows;
    }()));
    gacha->computeWeightSums();
    // A draw of 0 picks the first row that has weight and also rolls rarity 1, so the nine
    // ordinary prizes are all swords of rarity 1.
    GTW::scriptDraws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});   // every roll rarity 1
    gacha->handleGoldGamble(10);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(gacha->gambleResults[k].id, EQ_SWORD);
        EXPECT_EQ(gacha->gambleResults[k].rarity, 1);
    }
    EXPECT_EQ(gacha->gambleResults[9].id, EQ_ROBE);
    // The scripted rolls would give 1, so the 4 shows that the bonus prize has its rarity set and
    // not rolled.
    EXPECT_EQ(gacha->gambleResults[9].rarity, 4);
    EXPECT_EQ(gacha->gambleResults[9].name, "Robe");
    EXPECT_EQ(gacha->gambleResults[0].name, "Sword");
    EXPECT_EQ(gacha->gambleResults[0].icon, 3);
    EXPECT_EQ(gacha->gambleResults[0].level, 1);
    EXPECT_EQ(gacha->gambleResults[0].colour, GameUI::getItemColor(1));
    EXPECT_EQ(hero->nBagUsed, 10);
}

// The same table row pays out differently the second time: an unowned pet becomes owned and gets
// no souls, an owned one turns into kind 3 with 10 souls. A row that is kind 3 from the start
// gives a single soul.
TEST_F(Gacha, PetPrizesOwnThenGiveTenSoulsAndSoulPrizesGiveOne) {
    installGamble({{1, 2}}, [](int, int) { return 1; });
    canvas->petRecords[1].nCritBase = 4;   // four stars: the rare card
    gacha->handleDiamondGamble(1);
    // A reference into the result slot, which the next draw overwrites. Its checks must come
    // before that draw.
    const GambleResult& first = gacha->gambleResults[0];
    EXPECT_EQ(first.kind, 2);
    EXPECT_EQ(first.name, "Owl");
    EXPECT_EQ(first.icon, 8);
    EXPECT_EQ(canvas->petRecords[1].isOwned, 1);
    EXPECT_EQ(canvas->petRecords[1].nSouls, 0);
    gacha->handleDiamondGamble(1);
    const GambleResult& again = gacha->gambleResults[0];
    EXPECT_EQ(again.kind, 3);
    EXPECT_EQ(again.count, 10);
    EXPECT_EQ(again.name, "Owl\n碎片 X 10");
    EXPECT_EQ(again.rarity, 4);
    EXPECT_EQ(gacha->getCurrentQuality(0), 1);
    EXPECT_EQ(canvas->petRecords[1].nSouls, 10);
    installGamble({{0, 3}}, [](int, int) { return 1; });
    gacha->handleDiamondGamble(1);
    EXPECT_EQ(gacha->gambleResults[0].name, "Wolf碎片");
    EXPECT_EQ(gacha->gambleResults[0].count, 1);
    EXPECT_EQ(canvas->petRecords[0].nSouls, 1);
}

// Pet row 75 has no record. The prize must end with count 0 and no pet may become owned, so the
// index has to be checked before a record is touched.
TEST_F(Gacha, PetPrizeOutsideThePetRecordsGrantsNothing) {
    installGamble({{75, 2}}, [](int, int) { return 1; });
    gacha->handleGoldGamble(1);
    EXPECT_EQ(gacha->gambleResults[0].count, 0);
    for (const PetRecord& p : canvas->petRecords) EXPECT_EQ(p.isOwned, 0);
}

// A material has no rarity of its own, so the slot must be set back to 0 or the border of the
// previous prize would show. The prize is counted in the goods slot.
TEST_F(Gacha, MaterialPrizeGoesToTheGoodsWithThePlainBorder) {
    installGamble({{0, 1}}, [](int, int) { return 1; });
    gacha->gambleResults[0].rarity = 4;   // left over from an earlier draw
    gacha->handleGoldGamble(1);
    EXPECT_EQ(gacha->gambleResults[0].name, "Herb");
    EXPECT_EQ(gacha->gambleResults[0].icon, 4);
    EXPECT_EQ(gacha->gambleResults[0].rarity, 0);
    EXPECT_EQ(goodsSlot(0)[2], 1);
}

// The states as the player meets them through doKey and drawUI.
TEST_F(Gacha, ChestThenCardsThenOnlyOkThenIdle) {
    installSwords();
    canvas->nGold = 100000;
    canvas->resLoadUI(36, canvas->uiSetById(36), false);
    const ScreenPoint single = layout::anchor(1, 6, canvas->uiSetById(36));
    ASSERT_TRUE(single.ok);
    const int touch = packTouch(single.x, single.y);
    // Cleared before each touch, so that the touch delay can't be the reason a press has no
    // effect.
    game->nTouchDelay = 0;
    gacha->doKey(0, GS_UI_GAMBLE, touch);
    ASSERT_EQ(gacha->isRevealing, 1);
    ASSERT_EQ(canvas->nGold, 90000);
    int frames = 0;
    // The chest advances in drawUI and the cards in doKey, so this loop counts 81 draw calls and
    // the next one 40 key calls.
    while (gacha->isRevealing && frames < 200) {
        gacha->drawUI(GTW::g, GS_UI_GAMBLE);
        ++frames;
        // Leaves before another doKey call, which would already count as a card tick and take the
        // timer below the 40 expected after the loop.
        if (!gacha->isRevealing) break;
        game->nTouchDelay = 0;
        gacha->doKey(0, GS_UI_GAMBLE, touch);   // ignored while the chest opens
    }
    EXPECT_EQ(frames, 81);
    // The first press took 10000 of the 100000. Had any later press been accepted, less than 90000
    // would be left.
    EXPECT_EQ(canvas->nGold, 90000);
    ASSERT_EQ(gacha->isShowResult, 1);
    EXPECT_EQ(gacha->nCardTimer, 40);
    int ticks = 0;
    while (gacha->nCardsLeft > 0 && ticks < 100) {
        game->nTouchDelay = 0;
        gacha->doKey(0, GS_UI_GAMBLE, touch);
        ++ticks;
    }
    EXPECT_EQ(ticks, 40);
    game->nTouchDelay = 0;
    gacha->doKey(0, GS_UI_GAMBLE, touch);   // the draw button is not live over the result
    EXPECT_EQ(canvas->nGold, 90000);
    EXPECT_EQ(gacha->isShowResult, 1);
    const ScreenPoint ok = layout::anchor(2, 0, canvas->uiSetById(36));
    ASSERT_TRUE(ok.ok);
    game->nTouchDelay = 0;
    gacha->doKey(0, GS_UI_GAMBLE, packTouch(ok.x, ok.y));
    EXPECT_EQ(gacha->isShowResult, 0);
}

// Starts directly in the card phase, without a chest. Each card takes 20 ticks and the timer
// restarts for the next, so ten cards need 200; a single card alone takes 40.
TEST_F(Gacha, TenDrawCardsTurnForTwoHundredTicks) {
    installSwords();
    gacha->isShowResult = 1;
    gacha->nRevealKind = UI_GAMBLE::REVEAL_GOLD_TEN;
    gacha->nCardsLeft = 10;
    gacha->nCardTimer = 20;
    int ticks = 0;
    while (gacha->nCardsLeft > 0 && ticks < 300) {
        // A touch value of 0 means no press: the cards turn by themselves.
        gacha->doKey(0, GS_UI_GAMBLE, 0);
        ++ticks;
    }
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(gacha->nCardTimer, 0);
}

// The guided draw works only at step 1, takes no gold and no free draw, yet counts for the daily
// task and puts a prize in the bag. The free count starts at 0 and must not become -1.
TEST_F(Gacha, GuideDrawIsFreeAndNeverTakesTheFreeCountBelowZero) {
    installSwords();
    canvas->resLoadUI(36, canvas->uiSetById(36), false);
    const ScreenPoint single = layout::anchor(1, 6, canvas->uiSetById(36));
    ASSERT_TRUE(single.ok);
    hero->isGuideGamble = 1;
    hero->nGuideStep = 0;
    gacha->doKey(0, GS_UI_GAMBLE, packTouch(single.x, single.y));   // not this screen's step yet
    EXPECT_EQ(gacha->isRevealing, 0);
    hero->nGuideStep = 1;
    game->isGuideInputLock = 1;
    gacha->doKey(0, GS_UI_GAMBLE, packTouch(single.x, single.y));
    EXPECT_EQ(gacha->isRevealing, 1);
    EXPECT_EQ(gacha->nRevealKind, 201);
    EXPECT_EQ(canvas->nFreeGoldGambles, 0);
    EXPECT_EQ(canvas->nDailyTaskCount[0], 1);
    // The draw also ends the guide: flag cleared, step back to -1 and the input lock released, so
    // that normal play can go on.
    EXPECT_EQ(hero->isGuideGamble, 0);
    EXPECT_EQ(hero->nGuideStep, -1);
    EXPECT_EQ(game->isGuideInputLock, 0);
    EXPECT_EQ(hero->nBagUsed, 1);
}

TEST_F(Gacha, CloseReturnsToThePetOrTaskScreenAtTheScreensResolution) {
    canvas->resLoadUI(36, canvas->uiSetById(36), false);
    const ScreenPoint close = layout::anchor(0, 7, canvas->uiSetById(36));
    ASSERT_TRUE(close.ok);
    // Both screens that can send the player here are tried. The shortcut status names the one to
    // go back to and must be cleared on closing, or a later close would lead there again.
    for (int from : {GS_UI_PET, GS_UI_TASK}) {
        SCOPED_TRACE(from);
        canvas->nShortcutReturnStatus = from;
        game->setStatus(GS_UI_GAMBLE);
        // A width of 800 is set on purpose, so the check at the end can tell that closing changed
        // the resolution.
        game->setScaleScreen(800, 480);
        game->nTouchDelay = 0;
        gacha->doKey(0, GS_UI_GAMBLE, packTouch(close.x, close.y));
        EXPECT_EQ(game->getStatus(), from);
        EXPECT_EQ(canvas->nShortcutReturnStatus, 0);
        EXPECT_NE(canvas->nScreenWidth, 800);
    }
}

}  // namespace
