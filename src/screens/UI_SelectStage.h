// Stage select screen: the grid of the 80 story stages on 10 pages of 8 (a
// normal and an elite view), the information panel of a stage and the
// battle-pet team panel from which the stage starts. It also keeps the stage
// being played and a display-only pet object that other screens borrow.
#pragma once

#include <cstdint>
#include <string>

#include "screens/BattlePetTeam.h"
#include "screens/GameUI.h"

class XObj;

// A drop shown on the information panel: id, kind (0 goods, 4 equipment) and
// icon piece; all -1 when empty.
struct DropEntry {
    int nId = -1;
    int nKind = -1;
    int nIcon = -1;
};

class UI_SelectStage : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_SelectStage* getInstance(Games* game);
    ~UI_SelectStage() override = default;

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // Opens the grid in the normal or the elite view.
    void initStage();
    void initElliteStage();
    // Opens the information panel of one stage (the material shortcuts).
    void initDirectStage(int stage, int mode);
    // Fills the information panel for a stage in a mode.
    void setStageInfo(int stage, int mode);
    // Starts a story stage in a mode (0 normal, 1 elite): the hero refreshed,
    // the map entry from the stage table, the staged load of a map change.
    void enterStage(int stage, int mode);
    std::string getStageName(int stage);
    std::string getStageInfo(int stage);
    // The pet's name (its first line) followed by "pieces".
    std::string getDropPetName(int pet);

    // The display-only pet object, made for the running game on first use.
    XObj* previewFor(Games* game);
    // The preview's sprite starts its action 1 from its first frame, hidden.
    void startPreviewAction();
    // The preview's sprite leaves the panel layer.
    void removePreview();

    int nPanel = 0;          // 0 grid, 1 information, 2 team
    int nViewMode = 0;       // 0 normal, 1 elite
    int nEnterMode = 0;      // the mode the start button passes
    int nSelectedStage = 0;  // 0-79: the stage last chosen or entered
    int nStagePage = 0;      // 0-9
    int nStageSlot = 0;      // 0-7
    int nLatestStage = 0;    // last stage of the leading run of open stages
    uint8_t isUnlocking = 0; // the next opening plays the unlock of a new stage
    int nUnlockTick = 0;     // 0-55
    std::string strStageName, strStageInfo;
    std::string infoLines[5];
    int nInfoLines = 0;
    int nStageExp = 0, nStageGold = 0;
    DropEntry normalDrops[4];
    DropEntry eliteDrops[5];
    int nDropPet = 0, nDropPetIcon = 0, nDropPetStars = 0, nDropPetAttack = 0, nDropPetCritical = 0;
    int teamCandidates[petTeam::kMaxCandidates] = {};
    int nTeamCandidateCount = 0;
    int nTeamPage = 0, nTeamPageCount = 0;
    std::string strTeamInfo;
    int nTouchX = 0, nTouchY = 0;
    XObj* stagePreview = nullptr;   // owned, never deleted

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_SelectStage(Games* game);
    void openView(int mode);
    void runGuide(int packedTouch);
    void startFromGuide(uint8_t& flag, int stage);
    void runCommand(int code);
    void setRects();
    void chooseSlot(int slot);
    void drawGrid(GTW::Graphics* g);
    void drawInfo(GTW::Graphics* g);
    void drawTeam(GTW::Graphics* g);
    void drawUnlock(GTW::Graphics* g);
    void drawPreview(int x, int y);
    void drawDrop(GTW::Graphics* g, const DropEntry& d, int x, int y, bool withFrame6);
    bool isOpen(int stage, int mode) const;
    int bestGrade(int stage, int mode) const;
};
