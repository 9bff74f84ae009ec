// One ambient hazard of a map (types 10-13: a standing or a drifting sprite
// that hurts the hero on contact) or a streak of the black screen (type 6:
// moves, draws nothing). No virtual operations: the game keeps plain arrays.
#pragma once

#include <cstdint>

namespace GTW {
class Graphics;
}
class Games;

class Weather {
public:
    Weather(int size, int period, Games* game, int type, int tag);
    ~Weather() {}
    Weather(const Weather&) = delete;
    Weather& operator=(const Weather&) = delete;

    int nX = 0, nY = 0;
    int nSpeed = 0;
    int nPeriod = 0;
    int nTick = 0;
    Games* games = nullptr;
    int nSize = 0;
    int nScreenW = 0, nScreenH = 0;
    int nType = 0;
    int16_t bodyBox[4] = {0, 0, 0, 0};   // left, top, right, bottom from the lattice position
    int16_t** frames = nullptr;          // the hazard class's frame lists (the canvas's)
    int nTag = 0;

    // One tick: motion, then the contact test against the hero.
    void run(int unused = 0);
    // One frame into the hazard's node of the objects layer.
    void draw(GTW::Graphics* g, int unused = 0);
    // The body box placed at the lattice position of the hazard.
    void getRect(short (&out)[4]);
    // 7 % of the hero's maximum HP, then 40 ticks without hurt.
    void hanldeWeatherDmg(int unused = 0);
    // The body box of a key frame (kind 2); 4 when read, else 0.
    int fillKeyFrameData(int row, int col, int kind);

private:
    // The sprite class of this hazard's kind among the map's NPC classes.
    int hazardClass() const;
    void respawnStreak();
};

// A random number 0..n from the process-wide generator.
int getRandInclusive(int n);
