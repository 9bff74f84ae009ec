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

    int nLastKey = 0;     // last key handed to doKey (until the screen is built)
    int nLastStatus = 0;  // last status handed to doKey
    int nDoKeyCalls = 0;

    // ---- guide: what the tutorial guide calls (least forms until the screen is built) ----
    void initCombine();
    int nPieceIcon = 0;   // icon piece (frame 9 of UI set 2) of the current suit piece
    // ---- end guide ----

private:
    explicit UI_Combining(Games* game) : GameUI(game) {}
};
