// Gacha screen: gold and diamond draws of one or ten prizes from the gamble
// table, the daily free draws, the chest animation and the card reveal.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

// One drawn prize.
struct GambleResult {
    int id = 0;       // row in the table of its kind
    int kind = 0;     // 0 equipment, 1 material, 2 pet, 3 pet souls
    int icon = 0;
    std::string name;
    int rarity = 0;   // equipment 1-4; pets and souls the pet's stars; materials 0
    int colour = 0xFFFFFF;
    int level = 0;    // equipment: level needed to wear it
    int count = 0;    // souls: 10 for an owned pet drawn again, 1 for a souls prize
};

class UI_GAMBLE : public GameUI {
public:
    static constexpr int kRows = 197;       // rows of the gamble table the draws walk
    static constexpr int kWeightColumns = 8;
    // Which weight column pair a pick uses.
    enum PickKind { PICK_GOLD = 0, PICK_GOLD_BONUS = 1, PICK_DIAMOND = 2, PICK_DIAMOND_BONUS = 3 };
    enum RevealKind { REVEAL_GOLD_ONE = 201, REVEAL_GOLD_TEN = 202, REVEAL_DIAMOND_ONE = 203,
                      REVEAL_DIAMOND_TEN = 204, REVEAL_NONE = 205 };

    // The one screen object, made on first use and never freed.
    static UI_GAMBLE* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initGambel();

    // Sums of table columns 2-9; recomputed when the table changes under a test.
    void computeWeightSums();
    // Table column of a pick for the current hero class.
    int weightColumn(int pick) const;
    // A row drawn with probability weight / column total; -1 when the column is empty.
    int pickRow(int pick);
    // Equipment rarity: 0 gold, 1 diamonds.
    static int setGambleItemQuality(int currency);
    // 1 when result i shows the rare card.
    int getCurrentQuality(int i) const;
    void handleGoldGamble(int n);
    void handleDiamondGamble(int n);
    // Buttons 102-105: room, free draw, price, then the draw and the chest.
    // False when no draw was made.
    bool startDraw(int code);

    int nWeightSum[kWeightColumns] = {};
    uint8_t isRevealing = 0;
    int nRevealKind = REVEAL_NONE;
    uint8_t isShowResult = 0;
    int nChestTimer = 0;
    int nCardTimer = 0;
    int nCardsLeft = 0;
    GambleResult gambleResults[10];
    int nBurstCard = -1;   // the card whose burst has played

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_GAMBLE(Games* game);
    void drawPrizes(bool diamonds, int n);
    void grant(GambleResult& r);
    bool hasRoom(int needed);
    void beginReveal(int kind, int chestFrames);
    void close();
    void cardBurst(int card, int x, int y);
    void drawPrize(GTW::Graphics* g, const GambleResult& r, int x, int y, bool single);
    void drawResult(GTW::Graphics* g);
};
