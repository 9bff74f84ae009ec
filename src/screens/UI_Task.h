// Task screen. Until it is built: the opening, the fade-in and the close
// button of every screen (ScreenStub), and the task re-checks.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_Task : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Task* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    uint8_t isMainRed = 0;       // red dot of the main tasks
    uint8_t isDailyRed = 0;      // red dot of the daily tasks
    // Re-check the main and daily tasks.
    void initMain();
    void initDaily();

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Task(Games* game) : GameUI(game) {}
};
