// One ambient hazard of a map. Least form until weather is built.
#pragma once

namespace GTW {
class Graphics;
}
class Games;

class Weather {
public:
    // ---- objects: the camera and the game drawing make and draw hazards ----
    Weather() = default;
    Weather(int width, int height, Games* game, int type, int tag)
        : nWidth(width), nHeight(height), pGames(game), nType(type), nTag(tag) {}
    int nWidth = 0, nHeight = 0;
    Games* pGames = nullptr;
    int nType = 0, nTag = 0;
    int nDraws = 0;
    // One frame of the hazard (least form: counts the frames).
    void draw(GTW::Graphics*, int kind = 0) {
        (void)kind;
        ++nDraws;
    }
    // ---- end objects ----
    virtual ~Weather() = default;
    int nRuns = 0;
    // One tick of the hazard.
    void run(int kind = 0) {
        (void)kind;
        ++nRuns;
    }
};
