// World map: the map points, the player's place, mission markers and the name
// of a chosen place. Nothing in the game opens it.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_Map : public GameUI {
public:
    static constexpr int kMissionPoints = 29;
    static const int16_t mapPoints[kMissionPoints];

    static UI_Map* getInstance(Games* game);
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initMap();
    void runCode(int code);
    // The map point of a mission record; -1 past the table.
    static int missionPoint(int mission);

    uint8_t isMission = 0;
    int nMission = 0;
    int nChosenPoint = 0;
    std::string strPlaceName;

private:
    explicit UI_Map(Games* game) : GameUI(game) {}
    void loadPlaceName();
};
