// Leaderboard screen: four boards of 25 pages of four players, the player's
// own row and a detail panel of a player's profile. Nothing opens it yet: no
// leaderboard data is ever requested.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"
#include "screens/Ranking.h"

struct RankRow {
    int nRank = 0;
    std::string strName, strScore;
    uint8_t hasProfile = 0;
    ProfileInfo profile;
};

class UI_Ranking : public GameUI {
public:
    static constexpr int kLastPage = 24;

    // The one screen object, made on first use and never freed.
    static UI_Ranking* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // A page of the current board: waiting for its data.
    void initRanking(int ignored = 0, int page = 0);
    // Nothing is sent anywhere.
    void uploadUserData() {}
    // The received slots of the canvas into the four rows and the own row.
    void fillRows();
    void failed() { nViewState = 2; }
    // The codes of the list and of the detail panel.
    void runCode(int code);

    int nCategory = 0;    // 0 level, 1 gear, 2 wealth, 3 combat power
    int nPage = 0;
    int nFirstRank = 0;
    int nViewState = 0;   // 0 waiting, 1 shown, 2 failed
    RankRow rows[4];
    RankRow ownRow;
    uint8_t isDetailOpen = 0;
    int nChosen = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Ranking(Games* game) : GameUI(game) {}
    void drawRow(GTW::Graphics* g, int i, const RankRow& row);
    void drawDetail(GTW::Graphics* g);
};
