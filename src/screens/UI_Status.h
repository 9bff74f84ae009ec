// The status screen: the hero figure with its class portrait, the shown
// level, the main stats, gold and diamonds; attribute training for gold or
// diamonds (each training raises the next of eleven stats in turn), the level
// jump to the next tier, and a pose of the hero figure on a tap.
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
    void initStatus();
    // Gold price of the next training: (trainings + 1) x 100, at most 30000.
    int getGoldXidianValue() const;
    // Applies training number Catdisp::nTrainings mod 11 (three times the gain with diamonds).
    void addPoint(bool withDiamonds);

    int ptTouch[2] = {-1, -1};   // last touch point
    uint8_t isTrainShow = 0;     // the rising label of the last training shows
    int nGlowTick = 0;           // 0-61, pulsing glow
    int nPressTicks = 0;         // frames left of a pressed training button
    uint8_t isPressed = 0;
    int nArmedCode = -1;         // training button whose purchase runs next, -1 none
    int nPose = 0;               // animation row of the hero figure, 0 standing
    int nPoseTicks = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Status(Games* game) : GameUI(game) {}
    void train(int code);
    void drawHeroFigure(GTW::Graphics* g);
};
