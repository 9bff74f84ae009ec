// Task screen: three main-task chains claimed step by step for diamonds and
// three daily tasks of two steps a day (gold, then diamonds), each with a
// go button to the screen where it is done.
#pragma once

#include <cstdint>
#include <string>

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
    // Re-check the main and daily tasks, then write the settings file.
    void initMain();
    void initDaily();

    static constexpr int nMainTaskLength[3] = {72, 31, 20};
    int nTaskTab = 0;            // 0 main, 1 daily; kept between openings

    // Claims of the current step of chain k and of daily task j.
    void claimMain(int k);
    void claimDaily(int j);
    // Texts of row r of the shown tab.
    std::string titleText(int tab, int r) const;
    std::string conditionText(int tab, int r) const;
    std::string getStageName(int row) const;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Task(Games* game);
    void goMain(int k);
    void goDaily(int j);
};
