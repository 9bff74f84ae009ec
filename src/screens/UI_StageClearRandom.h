// The result of a challenge: what the hero's challenge panel shows and what
// collecting it pays. Its own screen: until it is built it shows like every
// unbuilt screen (ScreenStub).
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_StageClearRandom : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_StageClearRandom* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // Starts a result: no video granted yet.
    void initStageClear();
    // Pays the result's experience and gold (twice over after a watched video).
    void StageClearRewards();

    int nRewardExp = 0, nRewardGold = 0;
    int challengePets[4] = {-1, -1, -1, -1};       // pet rows of the pet challenge's souls
    int challengePetIcons[4] = {-1, -1, -1, -1};
    int nRewardSouls = 0;
    int materialIcons[4] = {-1, -1, -1, -1};       // icons of the material challenge's drops
    int nMaterialCount = 0;
    int equipIcons[2] = {0, 0};                    // the tower's equipment drops
    int equipRarity[2] = {0, 0};
    uint8_t hasEquipDrop[2] = {0, 0};
    uint8_t isNewRecord = 0;
    std::string goldDigits, expDigits;
    int nGoldDigits = 0, nExpDigits = 0;
    uint8_t isVideoOffered = 0;
    uint8_t isVideoGranted = 0;  // the two double-reward bytes
    uint8_t isDoubleReward = 0;
    // ---- screens: set by the death dialog's tower give-up (least form until the result is built) ----
    int nRollTicks = 0;          // the result's own tick counter
    // ---- end screens ----

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_StageClearRandom(Games* game) : GameUI(game) {}
};
