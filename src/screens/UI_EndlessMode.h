// Challenge modes screen: the mode list (pet challenge, material challenge,
// endless tower), the three difficulties of a mode, the battle-pet team, and
// the start of the chosen challenge on one of the challenge maps.
#pragma once

#include <cstdint>
#include <string>

#include "screens/BattlePetTeam.h"
#include "screens/GameUI.h"

class UI_EndlessMode : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_EndlessMode* getInstance(Games* game);
    ~UI_EndlessMode() override = default;

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // (Re)opens the screen on the mode list with a fresh candidate list.
    void initEndlessMode();
    // Starts the chosen challenge: the hero refreshed, a challenge map, the staged load.
    void enterRandomGame();

    // Modes as the canvas and the results number them.
    static constexpr int kTower = 1, kPetChallenge = 2, kMaterialChallenge = 3;
    // Story stages whose opening opens the pet challenge and the tower.
    static constexpr int kPetChallengeStage = 8, kTowerStage = 24;
    bool isPetChallengeOpen() const;
    bool isTowerOpen() const;

    int nState = 0;            // 0 modes, 1 pet, 3 material, 4 tower difficulties, 5 team
    int nChallengeMode = 0;    // 1, 2, 3
    int nDifficulty = 0;       // 0-2
    int teamCandidates[petTeam::kMaxCandidates] = {};
    int nTeamCandidateCount = 0;
    int nTeamPage = 0, nTeamPageCount = 0;
    std::string strTeamInfo;
    int nPrevState = 0;        // difficulty state the team panel returns to
    std::string rewardCaptions[6];

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_EndlessMode(Games* game) : GameUI(game) {}
    void setRects();
    void runCommand(int code);
    void chooseDifficulty(int code);
    void drawMoney(GTW::Graphics* g);
    void drawModes(GTW::Graphics* g);
    void drawDifficulties(GTW::Graphics* g);
    void drawTeam(GTW::Graphics* g);
};
