// Screen stub: the least the running game needs until the screen is built.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_Combining : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Combining* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // ---- item services: least form until the crafting screen is built ----
    int nSuitView = 0;          // suit shown in the suit view
    void initSuitInfo(int) {}   // refreshes the suit view after the bag changed
    // ---- end item services ----

    int nLastKey = 0;     // last key handed to doKey (until the screen is built)
    int nLastStatus = 0;  // last status handed to doKey
    int nDoKeyCalls = 0;

private:
    explicit UI_Combining(Games* game) : GameUI(game) {}
};
