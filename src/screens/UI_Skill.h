// Skill screen: the 17 skills of the hero's class (10 active, 7 passive),
// levels bought for gold once the hero is high enough, the top level for
// diamonds, and active skills put into the quick slots in groups of three.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_Skill : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_Skill* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // Back to the grid with the first skill selected.
    void initSkill();

    // Values of skill-table row `row` at the hero's current level of it.
    int getSkillCurrentAttak(int row) const;
    int getSkillNextAttack(int row) const;
    int getSkillCurrentPassiveAttak(int row) const;
    int getSkillNextPassiveAttak(int row) const;
    int getNextSkillValue(int row) const;   // gold of one level, -1 at the top
    int getMaxSkillValue(int row) const;    // diamonds of the top level, -1 at the top
    std::string getSkillName(int row) const;
    int skillLevel(int row) const;

    void openDetail(int index);
    // The purchases and the quick slot of the selected skill; true when done.
    bool levelUp();
    bool buyTopLevel();
    bool putInQuickSlot(bool needLearned = true);

    int nSkillsPerClass = 17;
    int nSkillIndex = 0;
    int nSkillRow = 0;
    int isSkillDetail = 0;
    std::string strSkillName;
    std::string descLines[20];
    int nDescLines = 0;
    int nSkillLevel = 0;
    int nSkillValue = 0, nSkillNextValue = 0;
    int nLevelUpGold = 0, nMaxLevelDiamonds = 0;
    int nRequiredLevel = 0;
    int nTouchX = 0, nTouchY = 0;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Skill(Games* game) : GameUI(game) {}
    int16_t* record(int row) const;
    int heroAttack() const;
    void refreshValues();
    void guideStep(int packedTouch);
    void drawGrid(GTW::Graphics* g, int counter);
    void drawDetail(GTW::Graphics* g);
};
