// Status screen. Until it is built: the opening, the fade-in and the close
// button of every screen (ScreenStub), with the init its openers call.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_Status : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Status* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initStatus() {}

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

    // ---- guide: what the tutorial guide calls (least forms until the screen is built) ----
    // Gold price of the next attribute training: 100 per training bought + 100, at most 30000.
    int getGoldXidianValue() const;
    int nTrainingsBought = 0;
    // ---- end guide ----

private:
    explicit UI_Status(Games* game) : GameUI(game) {}
};
