// Enchanting screen: six enchant groups of three stages of six levels, each
// level paid with gold, diamonds and three materials; at level 6 the next
// payment evolves the group to its next stage. Groups open with the hero's level.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_Enchant : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Enchant* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // Shows group `group`: its state, the price and materials of its next step.
    void initEnhanctData(int group);
    // Hero level at which group `group` opens (0 for no such group).
    static int openingLevel(int group);
    int isCurrentFmOpen(int group) const;
    void setShowInfo(int group);
    int isMeetItemNum() const;
    void handleFmItemMinus();
    std::string getItemName(int goodsRow) const;
    std::string getStageName(int stage) const;
    int isCurrentFmJiHuo(int n) const { return n; }
    // What the upgrade button does for the shown group: 0 upgrade, 1 evolve, 2 nothing.
    int actionOf() const;
    // Pixels of the level bar at level `level` (200 at the top).
    static int levelBarLength(int level) { return level * 200 / 6; }
    // Code 310: pays and upgrades or evolves the shown group.
    void upgrade();

    int nGroup = 0;   // enchant group shown (also nFmGroup)
    int& nFmGroup = nGroup;
    int nFmStage = 0, nFmLevel = 0;
    int nFmDiamond = 0, nFmGold = 0;
    int fmMaterialId[3] = {0, 0, 0}, fmMaterialNeed[3] = {0, 0, 0};
    int fmMaterialIcon[3] = {0, 0, 0}, fmMaterialHeld[3] = {0, 0, 0};
    std::string strFmMaterialName[3];
    uint8_t isFmOpen = 0;
    int nFmAction = 0;
    int nFmOverlay = 0;   // 0 none, 1 help, 2 material sources
    int fmSourceStage[6] = {0, 0, 0, 0, 0, 0};
    std::string strFmSourceName[6];
    std::string strFmEffect[3];
    int nFmEffectColour[3] = {0, 0, 0};
    int nPose = 0, nPoseTicks = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Enchant(Games* game) : GameUI(game) {}
    void openSource(int j);
};
