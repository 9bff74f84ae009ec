// The camera and screen-effect object of the running game: the camera
// follows its target each tick, the depth-ordered world pass draws the
// buildings, objects, projectiles and hit effects every frame, and the
// screen effects persist until the scripts or the world switch them: the
// shake, the black screen and the letterbox bars.
#pragma once

#include <cstdint>

class Games;
class XObj;
namespace GTW {
class Graphics;
}

class BufferMap {
public:
    explicit BufferMap(Games* game);
    ~BufferMap();
    BufferMap(const BufferMap&) = delete;
    BufferMap& operator=(const BufferMap&) = delete;

    void* heldBuffer = nullptr;   // nothing hands the map view one; stays null
    Games* games = nullptr;
    int16_t nWidth = 0;           // the canvas's UI width at construction
    uint8_t isBlackScreen = 0;
    uint8_t isBlackScreenRequest = 0;
    uint8_t isBlackScreenStarted = 0;
    int16_t nShakeTicks = 0;
    uint8_t nShakeMask = 0;       // bit 0: x not rolled; bit 1: y not rolled
    int8_t nShakeX = 0, nShakeY = 0;
    int8_t nFlashTicks = 0;
    uint8_t isBarsOpening = 0;
    int16_t nBarHeight = 0;

    void init();
    void resetMap();
    void PlayerCenter(XObj* obj);
    void PlayerLockCenter(XObj* obj);
    void drawItem(GTW::Graphics* g);
    void runVibrate(GTW::Graphics* g);
    bool runWhiteScreen(GTW::Graphics* g);
    bool runBlackScreen(GTW::Graphics* g);
    void runPullBlackScreen(GTW::Graphics* g);
    void initBlackScreen();
    void drawWhiteLine(GTW::Graphics* g);

private:
    // One axis of the camera follow: the new camera coordinate.
    static int follow(int camera, int target, int speed);
    // Shared steps of both follow variants; false when the target is the camera point.
    bool moveCamera(XObj* obj);
};
