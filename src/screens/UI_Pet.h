// Pet screen: the 34 pets on four pages of nine, summoned with souls or
// diamonds, levelled with souls, raised to the top level with diamonds and
// evolved; a list view with the selected pet's panel and a detail view.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_Pet : public GameUI {
public:
    static constexpr int PET_COUNT = 34;
    static constexpr int PET_MAX_LEVEL = 37;

    // The one screen object, made on first use and never freed.
    static UI_Pet* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // Every opening: pet 0 selected, list view, page 0, page dots re-read.
    void initPet();
    // Fills the panel of one pet.
    void getPetInfo(int row);
    // Souls for the next level of pet `row` at its stage.
    int getNextLevelUsedSoul(int row) const;
    // Souls for the next evolution of pet `row`.
    int evolveSoulCost(int row) const;
    // Diamonds of the top level of pet `row`.
    int maxLevelCost(int row) const;
    static int getPetStarColor(int star);
    std::string getPetName(int row) const;
    std::string getPetDetailInfo(int row) const;
    std::string getPetSkillInfo(int row, bool first) const;
    void judgePetIndxRed();

    // The actions on the selected pet; true when they changed it.
    bool summonWithSouls();
    bool summonWithDiamonds();
    bool levelUp();          // too few souls asks the max-level question
    bool buyMaxLevel();
    bool evolve();           // too few souls opens the gacha screen
    // The gacha screen closing back here: the screen's own resolution, a fresh opening.
    void returnFromGacha();

    int nPetPage = 0;
    int nSelectedPet = 0;
    uint8_t isPetDetail = 0;   // the detail page of one pet is shown
    uint8_t isSummonShow = 0;
    int nPressTimer = 0;
    uint8_t isButtonPressed = 0;
    int nPressedCode = -1;
    int nActionCooldown = 0;
    int nLevelSoulCost = 0;
    int nEvolveSoulCost = 0;
    int nMaxLevelCost = 0;
    int nNameColour = 0;
    uint8_t isPageRed[4] = {0, 0, 0, 0};
    std::string strPetName, strPetDesc;
    std::string strSkill1, strSkill2;
    std::string skill1Lines[5], skill2Lines[5];
    int nSkill1Lines = 0, nSkill2Lines = 0;
    int iconPieces[5] = {0, 0, 0, 0, 0};   // big icon, two skill icons, two stat icons
    int shownValues[8] = {};                // attack, critical, skill, defence, then their next values
    int nRankPieces = 0;
    int nPoseCount = 0;                     // poses started (the preview's animation)

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Pet(Games* game) : GameUI(game) {}
    bool validPet(int row) const;
    void summonEffect();
    void openDetail();
    void startPose();
    void guideStep(int packedTouch);
    void back();
    void drawList(GTW::Graphics* g, int counter);
    void drawDetail(GTW::Graphics* g, int counter);
    void drawSlot(GTW::Graphics* g, int slot, int counter);
    void drawStars(GTW::Graphics* g, int x, int y, int star);
    void drawLevel(GTW::Graphics* g, int x, int y, int level);
    void pressedPiece(GTW::Graphics* g, int code, int normal, int pressed);
};
