// The death dialog of a stage: revive for diamonds, revive after a rewarded
// video, or give up (the tower's result, elsewhere home with a tenth of the
// gold and of the experience needed for the level lost).
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_WareHouse : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_WareHouse* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // The hero revived in place and the dialog closed (paid or by a watched video).
    static void reviveHero(Games* game);

    uint8_t isVideoOffered = 0;  // the death dialog offers a video revive
    int isTimeOver = 0;          // the stage time ran out

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_WareHouse(Games* game) : GameUI(game) {}
    void giveUp();
};
