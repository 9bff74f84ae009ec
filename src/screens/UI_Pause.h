// The pause menu of a stage: resume, give up and go home, or switch music
// and sound together.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_Pause : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Pause* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // The openers do the rest: the pause menu keeps no state of its own.
    void initPause() {}

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Pause(Games* game) : GameUI(game) {}
    void giveUp();
};
