// The reward of a cleared story stage: grade, experience, gold and pet souls
// from the stage table, paid when the player collects it on the hero's
// result panel, and the next stage opened. Its own screen has no way in:
// until it is built it shows like every unbuilt screen (ScreenStub).
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_StageClear : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_StageClear* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // Starts a result: no video granted yet, the victory sound, one more stage end.
    void initStageClear();
    // Computes the reward of a stage (row of the stage table).
    int checkRewards(int stage);
    // Pays the computed reward (twice over after a watched video).
    void StageClearRewards();
    // Records the grade of the stage played and opens the next one.
    void openNextStage();

    int nBaseExp = 0, nRewardExp = 0;
    int nBaseGold = 0, nRewardGold = 0;
    int nRewardSouls = 0;
    int gradeSeconds[3] = {90, 160, 230};
    int nGrade = 0;             // 0 best to 3
    uint8_t hasPet = 0;
    int nRewardPet = 0;         // pet-table row of the souls
    uint8_t isVideoOffered = 0;
    uint8_t isVideoGranted = 0;
    uint8_t isDoubleReward = 0;
    std::string strPetPieces;   // the pet's name and "pieces"
    std::string strRewardGold, strRewardExp;
    // The digits of the two amounts as the panel draws them (any length).
    std::string goldDigits, expDigits;
    int nGoldDigits = 0, nExpDigits = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;


private:
    explicit UI_StageClear(Games* game) : GameUI(game) {}
};
