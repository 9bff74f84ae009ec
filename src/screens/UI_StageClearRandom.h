// Challenge result screen. Until it is built: the opening, the fade-in and the
// close button of every screen (ScreenStub), with the result values the
// world and the hero's result panel use.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_StageClearRandom : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_StageClearRandom* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initStageClear() {}
    uint8_t isVideoGranted = 0;  // the two double-reward bytes
    uint8_t isDoubleReward = 0;
    // ---- screens: set by the death dialog's tower give-up (least form until the result is built) ----
    int nRollTicks = 0;          // the result's own tick counter
    uint8_t isNewRecord = 0;
    // ---- end screens ----

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_StageClearRandom(Games* game) : GameUI(game) {}
};
