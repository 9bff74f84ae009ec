// The result of a challenge: what the pet, material or tower challenge pays
// in experience, gold, pet souls, materials and equipment, the rarity rolls of
// the tower's equipment, the tower record and the daily attempts. Its own
// screen (status 41) shows and pays the tower's result after a death.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_StageClearRandom : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_StageClearRandom* getInstance(Games* game);
    ~UI_StageClearRandom() override = default;

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // Starts a result of the running challenge (its mode and difficulty).
    void initStageClear();
    // Computes the reward of a mode and difficulty; others leave it empty.
    void checkRewards(int mode, int difficulty);
    // One rarity roll (0-3) of a tower equipment drop.
    int setQulityEndlessMode();
    // Pays the result (twice over after a watched video); callers pay once.
    void StageClearRewards();

    uint8_t isVideoGranted = 0;  // the two double-reward bytes
    uint8_t isDoubleReward = 0;
    uint8_t isVideoOffered = 0;
    int nChallengeMode = -1;
    int challengePets[4] = {-1, -1, -1, -1};       // pet rows of the pet challenge's souls
    int challengePetIcons[4] = {-1, -1, -1, -1};
    int nRewardSouls = -1;
    int rewardMaterials[4] = {-1, -1, -1, -1};     // goods ids of the material challenge
    int materialIcons[4] = {-1, -1, -1, -1};
    int nMaterialCount = -1;
    int nRewardExp = -1, nRewardGold = -1;
    int equipDrops[2] = {-1, -1};                  // the tower's equipment drops
    int equipIcons[2] = {-1, -1};
    int equipRarity[2] = {-1, -1};
    uint8_t hasEquipDrop[2] = {0, 0};
    int nFloor = -1;
    uint8_t isNewRecord = 0;
    std::string strRewardExp, strRewardGold;
    // The digits of the two amounts as the panel draws them (any length).
    std::string expDigits, goldDigits;
    int nExpDigits = 0, nGoldDigits = 0;
    // ---- screens: set by the death dialog's tower give-up ----
    int nRollTicks = 0;          // the result's own tick counter
    int nRollSoundStep = -1;     // roll step whose sound has played
    // ---- end screens ----

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_StageClearRandom(Games* game) : GameUI(game) {}
    void collect(bool fromGuide);
};
