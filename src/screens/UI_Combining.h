// Crafting screen. Until it is built: the opening, the fade-in and the close
// button of every screen (ScreenStub), with the init its openers call.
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
    void initCombine() {}

    // ---- item services: the suit tab the crafting screen shows ----
    int nSuitView = 0;
    // ---- end item services ----

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

    // ---- hero: what the forge red dot asks of the crafting screen ----
    // Rebuilds the recipe state of suit tab `tab` (mode 1 keeps the hero's look).
    void initSuitInfo(int tab, int mode);
    // Piece i (0-5) of the rebuilt tab is not owned and has all its materials.
    bool isSuitPieceReady(int piece) const;
    // ---- end hero ----

    // ---- guide: what the tutorial guide calls (least forms until the screen is built) ----
    int nPieceIcon = 0;   // icon piece (frame 9 of UI set 2) of the current suit piece
    // ---- end guide ----

private:
    explicit UI_Combining(Games* game) : GameUI(game) {}
};
