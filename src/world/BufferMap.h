// The camera and screen-effect object of the running game. Least form until
// the camera is built.
#pragma once

#include <cstdint>

class Games;
class XObj;

class BufferMap {
public:
    explicit BufferMap(Games* game) : games(game) {}

    Games* games = nullptr;
    uint8_t isBlackScreen = 0;
    uint8_t isBlackScreenRequest = 0;
    uint8_t isBlackScreenStarted = 0;
    int16_t nShakeTicks = 0;
    uint8_t nShakeMask = 0;
    int nInitCount = 0;        // map loads that ran init()
    int nCenterCalls = 0;      // camera follow steps
    int nLockCenterCalls = 0;

    // Sets the camera up for the loaded map.
    void init();
    // Moves the camera centre toward the object.
    void PlayerCenter(XObj* obj);
    // The same on a stage whose camera locks on its last section.
    void PlayerLockCenter(XObj* obj);
    // Makes the black-screen weathers.
    void initBlackScreen();
};
