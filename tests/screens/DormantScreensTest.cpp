// The leaderboard, gold shop, titles and world-map screens through their own operations.
#include "canvas/TouchInput.h"
#include "screens/ItemFixture.h"
#include "screens/UI_Map.h"
#include "screens/UI_Ranking.h"
#include "screens/UI_Shopping.h"
#include "screens/UI_Title.h"

namespace {

using Dormant = ItemFixture;

// Exercises four screens by calling runCode, confirm, drawUI and doKey directly, then reading
// their public fields. Each test fetches its screen with getInstance and, where needed, binds it
// to the fixture's game and canvas before initialising it. Most checks sit at a boundary: the
// first and last page, the gold cap, or an index just past a table.
TEST_F(Dormant, LeaderboardFillsFromTheReceivedSlotsAndDecodesOnlyProfiles) {
    UI_Ranking* board = UI_Ranking::getInstance(game.get());
    board->games = game.get();
    board->catdisp = canvas.get();
    board->initRanking(0, 3);
    // Pages hold four ranks and nFirstRank counts from zero, so page 3 starts at 12 and its first
    // row shows rank 13.
    EXPECT_EQ(board->nFirstRank, 12);
    EXPECT_EQ(board->nViewState, 0);
    for (int i = 0; i < 4; ++i) {
        canvas->rankEntries[i].strRank = "P" + std::to_string(i);
        canvas->rankEntries[i].strScore = std::to_string(100 - i);
        canvas->rankEntries[i].hasProfile = i == 1;
        // Only slot 1 has a profile: the class stands at the front and the level follows after 106
        // characters.
        canvas->rankEntries[i].strProfile = i == 1 ? "1a" + std::string(104, 'a') + "33aa" + std::string(10, 'a') : "";
    }
    canvas->nMyRank = 12345;
    canvas->handleUserData();
    EXPECT_EQ(board->nViewState, 1);
    EXPECT_EQ(board->rows[0].nRank, 13);
    EXPECT_EQ(board->rows[3].strName, "P3");
    EXPECT_EQ(board->rows[1].profile.nClass, 1);
    EXPECT_EQ(board->rows[1].profile.nLevel, 33);
    // A rank of 12345 is shown as 999, the highest value the own row displays.
    EXPECT_EQ(board->ownRow.nRank, 999);
    board->runCode(111);   // no profile: nothing happens
    EXPECT_EQ(board->isDetailOpen, 0);
    // Codes from 111 on open the detail of rows 0 onward, so 112 opens row 1; 124 closes it.
    board->runCode(112);
    EXPECT_EQ(board->isDetailOpen, 1);
    EXPECT_EQ(board->nChosen, 1);
    board->runCode(124);
    EXPECT_EQ(board->isDetailOpen, 0);
    canvas->handleRankFailed();
    EXPECT_EQ(board->nViewState, 2);
}

TEST_F(Dormant, LeaderboardPagingStaysWithinTheTwentyFivePages) {
    UI_Ranking* board = UI_Ranking::getInstance(game.get());
    board->initRanking(0, 0);
    board->runCode(120);
    EXPECT_EQ(board->nPage, 0);
    board->runCode(121);
    EXPECT_EQ(board->nPage, 1);
    // 123 jumps to the last page, 24, where 121 has no further effect, and 122 returns to the
    // first.
    board->runCode(123);
    EXPECT_EQ(board->nPage, 24);
    board->runCode(121);
    EXPECT_EQ(board->nPage, 24);
    board->runCode(122);
    EXPECT_EQ(board->nPage, 0);
    board->runCode(121);
    board->runCode(103);   // another board starts at page 0
    EXPECT_EQ(board->nCategory, 2);
    EXPECT_EQ(board->nPage, 0);
}

TEST_F(Dormant, ShopSaleCapNeverLowersGoldAlreadyAboveIt) {
    struct Case {
        int held;
        long long sale;
        int after;
    };
    // 999000 + 5000 is cut to 999999, but 2000000 is kept, because the cap limits only what the
    // sale adds.
    for (const Case& c : {Case{0, 500, 500}, {999000, 5000, 999999}, {2000000, 100, 2000000}, {999999, 1, 999999}})
        EXPECT_EQ(UI_Shopping::goldAfterSale(c.held, c.sale), c.after) << c.held;
}

TEST_F(Dormant, ShopBuysAPieceForItsPriceAndSellsItForATenth) {
    UI_Shopping* shop = UI_Shopping::getInstance(game.get());
    shop->games = game.get();
    shop->catdisp = canvas.get();
    int16_t record[21] = {};
    record[0] = EQ_SWORD;
    record[2] = 1;
    record[3] = 1;
    EXPECT_EQ(shop->buyPrice(record), 1250);
    // A divisor of 4 gives 250, a fifth of the full 1250, while 0 leaves the price whole.
    shop->nPriceDivisor = 4;
    EXPECT_EQ(shop->buyPrice(record), 250);
    shop->nPriceDivisor = 0;
    EXPECT_EQ(UI_Shopping::sellPrice(record), 125);

    addPiece(EQ_SWORD);
    shop->enterMode(3);   // selling from the bag
    ASSERT_GE(shop->nListSize, 1);
    canvas->nGold = 10;
    shop->confirm();
    // The sale adds 125, a tenth of 1250, to the 10 held.
    EXPECT_EQ(canvas->nGold, 135);
    EXPECT_EQ(hero->vecBag->size(), 0);
}

TEST_F(Dormant, TitlePagesStopAtTheEndsAndPagesPastTheTitlesDrawNothing) {
    UI_Title* titles = UI_Title::getInstance(game.get());
    titles->games = game.get();
    titles->catdisp = canvas.get();
    titles->initTitle();
    titles->runCode(707);
    EXPECT_EQ(titles->nPage, 0);
    // Ten steps run past the end on purpose; page 7 is the last, and at five titles a page it
    // begins at title 35.
    for (int i = 0; i < 10; ++i) titles->runCode(706);
    EXPECT_EQ(titles->nPage, 7);
    titles->runCode(703);
    EXPECT_EQ(titles->nSelect, 2);
    titles->isLoading = 0;
    titles->isFadeIn = 0;
    titles->drawUI(GTW::g, 0);   // titles 35-39 do not exist
}

TEST_F(Dormant, MapPointsAndMarkersStayWithinTheirTables) {
    EXPECT_EQ(UI_Map::missionPoint(0), 38);
    EXPECT_EQ(UI_Map::missionPoint(28), 45);
    EXPECT_EQ(UI_Map::missionPoint(29), -1);
    EXPECT_EQ(UI_Map::missionPoint(-1), -1);
    UI_Map* map = UI_Map::getInstance(game.get());
    map->games = game.get();
    map->catdisp = canvas.get();
    map->isMission = 1;
    map->nMission = 10;
    map->initMap();
    EXPECT_EQ(map->nChosenPoint, 11);
    map->isMission = 0;
    // Codes are 800 plus the point: 845 selects point 45, and 846 leaves that choice unchanged.
    map->runCode(845);
    EXPECT_EQ(map->nChosenPoint, 45);
    map->runCode(846);
    EXPECT_EQ(map->nChosenPoint, 45);
    for (TaskRecord& t : game->taskRecords) t.state = 1;   // records past the table get no marker
    map->isLoading = 0;
    map->isFadeIn = 0;
    map->drawUI(GTW::g, 0);
    game->nTouchDelay = 0;
    map->doKey(0, 0, packTouch(5, 5));   // 61 places, 40 rectangles: only those that fit
}

}  // namespace
