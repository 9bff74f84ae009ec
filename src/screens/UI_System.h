// The options screen: music and sound switches and the way back to the main menu.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_System : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_System* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initSystem();

    uint8_t hasExtraButton = 0;   // from the platform's flag query (0 here)

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_System(Games* game) : GameUI(game) {}
};
