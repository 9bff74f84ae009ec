// Story-stage result screen. Until it is built: the opening, the fade-in and the
// close button of every screen (ScreenStub), with the result values the
// world and the hero's result panel use.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_StageClear : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_StageClear* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initStageClear() {}
    uint8_t isVideoOffered = 0;
    uint8_t isVideoGranted = 0;  // the two double-reward bytes
    uint8_t isDoubleReward = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

    // ---- guide: what the tutorial guide calls (least forms until the screen is built) ----
    // Pays the story-stage reward; records the grade and opens the next stage.
    void StageClearRewards();
    void openNextStage();
    // ---- end guide ----

private:
    explicit UI_StageClear(Games* game) : GameUI(game) {}
};
