#pragma once
// The hero. Minimal for now: the joystick and HUD-command fields the engine
// layer's touch handlers write, and the two operations they call.
#include <array>
#include <cstdint>
#include <vector>

#include "objects/XObj.h"

namespace GTW {
class Vector;
class Graphics;
}

class XPlayer : public XObj {
public:
    XPlayer();

    // Direction key code for the joystick vector from the joystick centre to
    // (x, y): 106 right, 104 left, 102 up, 108 down, 243-246 diagonals; 0 at
    // 400 pixels or more, or inside the dead zone (5 pixels, none when fromUI).
    int move(int x, int y, bool fromUI);
    // HUD command code under (x, y); 0 while there is no HUD.
    int isInUI(int x, int y);

    int nJoyDirKey = -1;
    uint8_t nJoyState = 255;  // 1 held, 255 released
    int nTouchCmd = 0;
    float fJoyX = 0;
    float fJoyY = 0;

    static uint8_t joypadLock;

    // ---- world: fields and operations the running game uses (world engineer) ----
    // Least forms until the hero is built; names as the hero has them.
    uint8_t isPetOut = 0;          // the pet accompanies the hero on this map
    uint8_t isHidden = 0;          // hero and pet not drawn; the pet does not run
    uint8_t isStoryView = 0;       // 1 from a new game; prompt lines not drawn while set
    uint8_t isResetRequest = 0;    // the next map load runs reset()
    uint8_t isBossBarOn = 0;
    GTW::Vector* vecWords = nullptr;   // pairs: char* text (new[]), int* record {y, colour} (new int[2])
    int nFirstCountdown = 0;
    int nCycleCounter = 0;         // 500-tick cycle, restarts at 500 below 0
    uint8_t isBurst = 0;
    int nBurstTicks = 0;           // burst countdown; burst ends at 0
    int nBurstTime = 0;            // burst start effect countdown
    float fSizeFactor = 1.0f;
    int nSkillCd[6] = {};          // quick-slot countdowns
    uint8_t nByteCountdown = 0;
    int16_t nComboCount = 0;
    uint8_t nComboTime = 0;        // combo window
    uint8_t isAtkBoost = 0;
    int nAtkBoostTime = 0;
    int16_t itemTimers[6] = {};    // the hero's status timers
    int16_t nBagCapacity = 16;
    int16_t nBagUsed = 0;
    int16_t nSpecialItemCount = 0; // goods id g lives in goods slot g + this
    int16_t nEquipCount = 0;
    int16_t nCardCount = 0;
    int16_t equipSlots[8][21] = {};    // worn records, entry 0 = item id + 1
    GTW::Vector* vecBag = nullptr;     // bag records (new int16_t[21]), entry 0 = item id
    int16_t** goodsSlots = nullptr;    // per special-item row, then per goods row: {id, category, count, kind, icon}
    int nGoodsSlotCount = 0;
    int16_t** petPieceSlots = nullptr; // per pet row, 5 shorts
    int nPetPieceSlotCount = 0;
    int16_t** combineSlots = nullptr;  // per recipe row, 7 shorts
    int nCombineSlotCount = 0;
    int16_t** skills = nullptr;        // SkillRecords: per skill-table row 7 shorts
    int nSkillCount = 0;
    int16_t nKeptShortA = 0, nKeptShortB = 0;   // 10 and 3 in a new game
    uint8_t nKeptByteA = 0;
    int nEntryTimer = 0;
    int nSouls = 0;
    // Grants (count > 0) or takes (count < 0) items; 1 when taken, 0 when the bag has no room.
    int addObj(int idOrAmount, int kind, int count, bool show, int affixes);
    void setVillage(int map);
    void replaceEquipment();
    void restartWithoutMoney();
    void renewHp();
    int heroLevel() const;
    // Frees the containers above when the hero goes.
    struct WorldContainers {
        XPlayer* owner;
        ~WorldContainers();
    } worldContainers{this};
    // ---- end world ----

    // ---- objects: least hero members the world objects, the drawing and the loading call ----
    int nPetSide = 1;                 // side of the pet and of the hero's projectiles
    int nLastAttackKey = 0;           // key code of the last attack (facing of state 3)
    uint8_t isAttackStarted = 0;
    uint8_t isGuideAttack = 0;        // tutorial tracks raised by the kill counter of map 3
    uint8_t isGuideSkillKey = 0;
    uint8_t redDots[5] = {};          // red-dot flags 0-4: menu, gacha, bag, pet, forge
    int bossBar[6] = {};              // max HP, HP, level, rank, state value, trail
    // Recomputes one red-dot flag (0-6); least form: nothing to recompute yet.
    void judgeRedPoint(int type);
    // HUD and result panels, drawn after the world; least forms draw nothing yet.
    void drawUI(GTW::Graphics* g);
    void drawUIMenu(GTW::Graphics* g);
    void drawJieSuanUI(GTW::Graphics* g);
    void drawJieSuanRandom(GTW::Graphics* g, int mode);
    // ---- end objects ----

    // ---- update: hero members the per-tick update reads (least forms until the hero lands) ----
    uint8_t isComboLock = 0;
    XObj* collectTarget = nullptr;
    int nPrisonCooldown = 0;
    int16_t prisonCell[2] = {-1, -1};
    uint8_t isPrisoned = 0;
    int nPrisonTick = 0;
    int nLastSkillSlot = -1;
    int16_t quickSlots[7][7] = {};
    void addExp(int amount, bool fromScript);
    void Collection();
    void moveScreen();
    // ---- end update ----

    // ---- saves: hero members the game slot stores (save engineer) ----
    // Start values as a new hero has them. guideShort10 is nKeptShortA and the
    // kept byte is nKeptByteA (the new game sets them to 10 and 0).
    uint8_t guideFlag11 = 0;
    int16_t** skillSlots = nullptr;    // quick slots, one short record each (new int16_t[k])
    int nSkillSlotCount = 0;
    GTW::Vector* vecCards = nullptr;   // skill cards (new int16_t[k] each)
    int expRecord[2] = {0, 100};       // experience, experience needed for the next level
    int nCombineExp = 0;
    int nCombineExpNext = 50;
    int16_t nLevelUps = 0;
    int16_t nKeptShort2 = 0;
    int16_t levelShorts[4] = {};
    int16_t nLevelShort = 0;
    int16_t levelShorts2[4] = {};
    std::vector<std::array<int8_t, 4>> villagePoints{{{0, 0, 0, 0}}, {{0, 0, 0, 0}}};  // map, column, row, direction
    uint8_t nVillage = 0;
    int guideInts[5] = {};
    struct SaveContainers {
        XPlayer* owner;
        ~SaveContainers();
    } saveContainers{this};
    // ---- end saves ----
};
