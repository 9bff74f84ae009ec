// The bag and equipment screen: the six worn pieces around the hero figure,
// the active set lines, the stat comparison and up to four bag pages of 16
// cells. Equip, sell, item details with set texts, refining for gold or
// diamonds, more bag pages for diamonds, the level jump and a pose of the
// hero figure; the equip and enhance tutorials run inside it.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_Goods : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Goods* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initGoods();

    // Action 0 equips the subject bag entry, 10 opens its description.
    void doSelect(int action, int quiet);
    // One refine attempt of the subject; rate 1 gold, 4 diamonds, mode 2 always succeeds.
    void JingLian(int index, int mode, int rate);
    void setQiangHuaInfo();
    std::string getItemName(int index);
    std::string getItemInfo(int index);
    std::string getBaseInfo(int index);
    std::string getAddInfo(int index, int& count);
    void getItemIcon(int index);
    void getSuitName(int row);
    void getSuitInfo(int row, int countWorn);
    void judgeItemNewPage();
    void setCurrentGoodsNotNew(int index);
    void drawBiaoQian(GTW::Graphics* g);

    // Kept with no way in: gems, enchant scrolls, refining stones and the item-action list.
    void setBaoShi(int index, int gemId);
    void setFM(int index, int enchantId);
    int getHadBaoShi();
    int getHadJuanZhou();
    int getHadJingLian();
    void checkButtonType();

    // Sub-states of the screen.
    static constexpr int kSubMain = 0, kSubDetails = 2, kSubRefine = 3;
    static constexpr int kPageCells = 16;

    int nSubState = kSubMain;
    int nWornSel = 0;      // selected worn slot 0-5, -1 none
    int nCellSel = -1;     // selected cell 0-15 of the shown page, -1 none
    int nBagPage = 0;      // shown bag page 0-3
    uint8_t isPageNew[4] = {};
    std::string strItemName;
    std::string strBaseLines[5];
    int nBaseLines = 0;
    std::string strAffixLines[5];
    int nAffixRarity = 0;
    std::string strDescLines[40];
    int nDescLines = 0;
    int nIconPiece = 0;
    int nNameColour = 0;
    int nItemLevel = 0;
    int nRefineLevel = 0;
    int nRefineBonus = 0;
    int nRefineRateGold = 0, nRefineGold = 0;
    int nRefineRateDiamond = 0, nRefineDiamond = 0;
    std::string strNextLevel;
    uint8_t isEquipDetail = 0;
    std::string strSuitName;
    std::string strSet2Lines[3];
    int nSet2Lines = 0;
    uint8_t isSet2Active = 0;
    int nSet2Colour = 0;
    std::string strSet6Lines[3];
    int nSet6Lines = 0;
    uint8_t isSet6Active = 0;
    int nSet6Colour = 0;
    int nCellRarity = 0;
    int nPressTicks = 0;
    uint8_t isPressed = 0;
    int nPendingCode = -1;
    int nPose = 0, nPoseTicks = 0;
    int nGlowTick = 0;
    int nTouchX = 0, nTouchY = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Goods(Games* game);
    // The subject record: worn slot nWornIndex (nUIStatus 0) or bag-view entry
    // nSelectIndex (nUIStatus 1); null when there is none.
    int16_t* subject();
    int16_t* viewEntry(int index);
    int selectedEntry() const { return nBagPage * kPageCells + nCellSel; }
    bool guideStep(int packedTouch);
    void layRects();
    void act(int code);
    void pressOrRun(int code);
    void close();
    void equipPressed();
    void refinePanelPressed();
    void sellPressed();
    void pageTab(int tab);
    void refine(bool withDiamonds);
    void drawWornSlots(GTW::Graphics* g);
    void drawHeroFigure(GTW::Graphics* g);
    void drawCells(GTW::Graphics* g);
    void drawButtons(GTW::Graphics* g);
    void drawTierPanel(GTW::Graphics* g);
    void drawDetails(GTW::Graphics* g);
    void drawRefinePanel(GTW::Graphics* g);
    // Quality piece, icon and refine level of a piece drawn at (x, y).
    void drawPieceMarks(GTW::Graphics* g, int x, int y, const int16_t* r, int refineDy);
    void countdownPress(int code);
};
