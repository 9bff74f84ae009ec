// Talent screen: the three talents of the profile, each raised from level 0
// to 10 for gold (the next level costs 10000 gold per level already held).
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_Talent : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Talent* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // Prices of the next level of each talent.
    void initTalent();
    // Buys the next level of talent t (0-2); false when at the top or short of gold.
    bool buyLevel(int t);

    static constexpr int kTopLevel = 10;
    static constexpr int kPricePerLevel = 10000;
    int nTalentPrice[3] = {0, 0, 0};

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Talent(Games* game) : GameUI(game) {}
};
