#pragma once
// The hero: the one world object the player steers. Beside the fighting
// object it carries everything that belongs to the player: the bag, the worn
// equipment, the goods, pet-piece and crafting stocks, the skill cards and
// quick slots, experience, burst charges, the tutorial guide flags, the
// joystick and touch fields, the menu bar and the red dots of its buttons.
// The screens read and change these members directly.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/XObj.h"

namespace GTW {
class Vector;
class Graphics;
}  // namespace GTW
class Catdisp;

// A skill quick slot: 0 skill-table row (-1 empty), 1 icon piece, 2 cooldown
// seconds, 3 card-table column 3 of the row, 4 charge, 5 skill-table column
// 30 of the row, 6 spare.
constexpr int kQuickSlotCount = 7;
constexpr int kQuickSlotShorts = 7;
using QuickSlot = int16_t[kQuickSlotShorts];

constexpr int kEquipRecordShorts = 21;
constexpr int kCardRecordShorts = 11;
constexpr int kHeroSkillCount = 17;   // skills per hero in the skill table
constexpr int kTopLevel = 360;
// {map, column, row, reached}; the map byte is read unsigned (167 is stored as -89).
using VillagePoint = std::array<int8_t, 4>;
inline const std::vector<VillagePoint> kStartVillages{{{22, 17, 15, 1}}, {{static_cast<int8_t>(167), 17, 14, 1}}};

class XPlayer : public XObj {
public:
    XPlayer();
    explicit XPlayer(Games* game);
    ~XPlayer() override;

    // ---- virtual operations of the world object ----
    void destory() override;                              // the hero's death
    void reset() override;                                // a new game's hero
    void doKey(int key, bool flag, int packedTouch) override;   // hero input (HUD)
    int WhirlwindMove(int step, signed char unused) override;

    static uint8_t joypadLock;   // while set the joystick ignores touches

    // ---- hero: members, in declaration order ----
    Catdisp* catdisp = nullptr;
    int nSkillCd[6] = {};                  // quick-slot countdowns in ticks, 25 a second
    QuickSlot quickSlots[kQuickSlotCount] = {};   // saved
    uint8_t isComboLock = 0;
    GTW::Vector* vecBag = nullptr;         // EquipmentRecords (new int16_t[21]); saved
    int8_t nEquipRecordLen = kEquipRecordShorts;
    GTW::Vector* vecCards = nullptr;       // card records (new int16_t[11]); saved
    int8_t nCardRecordLen = kCardRecordShorts;
    int nCombineExp = 0;                   // saved
    int nCombineExpNext = 50;              // saved
    int16_t equipSlots[8][kEquipRecordShorts] = {};   // worn records, entry 0 = item id + 1; saved
    int16_t** goodsSlots = nullptr;        // per special-item row, then per goods row: 5 shorts; saved
    int nGoodsSlotCount = 0;
    int16_t** petPieceSlots = nullptr;     // per pet row, 5 shorts; saved
    int nPetPieceSlotCount = 0;
    int16_t** fmItemList = nullptr;        // the bag screen's working lists
    int16_t nFmItemCount = 0;
    int16_t** gemItemList = nullptr;
    int16_t nGemItemCount = 0;
    int16_t** refineItemList = nullptr;    // {item id, count, bag index}
    int16_t nRefineItemCount = 0;
    int16_t nSpecialItemCount = 0;         // goods id g lives in goods slot g + this
    int16_t nEquipCount = 0;               // rows of the equipment table
    int16_t nGemRowBase = 8;
    int16_t nCombineRowBase = 44;
    int16_t nBagCapacity = 16;             // saved
    int16_t nBagUsed = 0;                  // saved
    int16_t** combineSlots = nullptr;      // per recipe row, 7 shorts; saved
    int nCombineSlotCount = 0;
    int nExp[2] = {0, 100};                // experience in the level, needed for the next; saved
    GTW::Vector* vecWords = nullptr;       // pairs: char* text (new[]), int* {y, colour} (new int[2])
    int nSouls = 0;                        // saved
    int16_t nLevelUps = 0;                 // saved
    int bossBar[6] = {};                   // max HP, HP, level, rank, state value, shown HP
    uint8_t nEliteHitTime = 0;
    int16_t nBossShowTime = 600;
    uint8_t nEliteShowTime = 50;
    uint8_t nVillage = 0;                  // saved
    uint8_t isHidden = 0;                  // hero and pet not drawn; the pet does not run
    uint8_t isStoryView = 0;               // 1 from a new game; HUD and prompt lines hidden while set
    int16_t nComboCount = 0;
    uint8_t nComboTime = 0;

    // Tutorial guide tracks, one flag each (not saved).
    uint8_t isGuideSkillScreen = 0;   // the skill screen
    uint8_t isGuideEquip = 0;
    uint8_t isGuideStatus = 0;
    uint8_t isGuideForge = 0;
    uint8_t isGuideEnhance = 0;
    uint8_t isGuidePet = 0;
    uint8_t isGuidePotion = 0;
    uint8_t isGuideStagePet = 0;      // stage choice after the pet lesson
    uint8_t isGuideStageClear = 0;    // first stage result
    uint8_t isGuideTimeLimit = 0;
    uint8_t isGuideWaves = 0;
    uint8_t isGuideStage = 0;         // stage choice after the equip lesson
    uint8_t isGuideStageRefine = 0;   // stage choice after the refine lesson
    uint8_t isGuideMove = 0;
    uint8_t isGuideAttack = 0;
    uint8_t isGuideSkill = 0;         // the skill buttons
    uint8_t isGuideBurst = 0;
    uint8_t isGuideGamble = 0;
    uint8_t guideFlag12 = 0, guideFlagG3 = 0;
    int nGuideStep = 0;
    int nGuideDelay = 0;

    uint8_t isBurst = 0;
    // Stored burst charges 0-3. Saved with the hero's object record, in the
    // last of its saved shorts, which nothing else uses.
    int16_t& nBurstCharges = nSavedShorts[5];
    int nBurstTicks = 0;                   // burst countdown; burst ends at 0
    int nBurstTicksMax = 0;
    int nBurstTime = 0;                    // burst start effect countdown
    int8_t nLastSkillSlot = -1;
    std::vector<VillagePoint> villagePoints = kStartVillages;
    XObj* collectTarget = nullptr;
    uint8_t isPetOut = 0;                  // the pet accompanies the hero on this map; saved
    int16_t* ptAnchor = nullptr;           // short[2] scratch anchor of the HUD layout
    uint8_t nJoyState = 255;               // 1 held, 255 released
    int nMoveDir = -1;
    uint8_t isMenuOpen = 0, isMenuAnimating = 0, isMenuOpening = 0;
    int nMenuAnimFrame = 0, nMenuAnimTick = 0;
    int nLookIdA = 0;                      // look of replaceable row 0 (worn slot 1)
    int nLookIdB = 0;                      // look of replaceable row 1 (worn slot 0)
    int nJoyDirKey = -1;
    int nTouchCmd = -1;
    uint8_t isCritFlash = 0;
    int nCritFlashTick = 0;
    uint8_t isBossKilled = 0;
    int nBossKillTick = 0;
    uint8_t isAttackFlash = 0;
    int nAttackFlashTick = 0;
    uint8_t hasRedMenu = 0, hasRedStatus = 0, hasRedBag = 0, hasRedSkill = 0, hasRedPet = 0,
            hasRedForge = 0, hasRedStore = 0, hasRedGamble = 0;
    uint8_t isAtkBoost = 0;
    int nAtkBoostTime = 0;
    float fJoyX = 0;
    float fJoyY = 0;
    int nPrisonCooldown = 0;
    int prisonCell[2] = {};
    uint8_t isPrisoned = 0;
    int nPrisonTick = 0;

    // Gathering, potions and the running game's hero fields.
    uint8_t isWhirlwindStart = 0;          // set when the whirlwind starts; its first step lands
    int16_t nCollectCode = 0;
    uint8_t nCollectCount = 0;
    int16_t itemTimers[6] = {};            // status timers; 4 HP potion, 5 MP potion
    int16_t** skills = nullptr;            // SkillRecords: per skill-table row 7 shorts
    int nSkillCount = 0;
    int16_t nCardCount = 0;                // rows of the card table
    uint8_t isResetRequest = 0;            // the next map load runs reset()
    uint8_t isBossBarOn = 0;
    int nFirstCountdown = 0;
    int nCycleCounter = 0;                 // 500-tick cycle, restarts at 500 below 0
    float fSizeFactor = 1.0f;
    uint8_t nByteCountdown = 0;
    int nPetSide = 1;                      // side of the pet and of the hero's projectiles
    int nLastAttackKey = 0;                // key code of the last attack
    uint8_t isAttackStarted = 0;
    int16_t nKeptShortB = 0;               // 3 in a new game
    // The battle pets' HP bonus while it is added to the maximum HP (a stage
    // adds it when it starts and takes it off when it ends). The game save
    // stores the maximum HP without it, so a stage left any other way cannot
    // make it permanent.
    int nPetHpBonus = 0;

    // Kept for the game save; a new game sets guideShort10 to 10.
    uint8_t guideFlag11 = 0;
    int16_t nKeptShort2 = 0;
    int16_t levelShorts[4] = {};
    int16_t nLevelShort = 0;
    int16_t levelShorts2[4] = {};
    uint8_t nKeptByte = 0;
    int16_t guideShort10 = 0;
    int guideInts[5] = {};
    int nEntryTimer = 0;

    // ---- hero: construction and state ----
    void my_initData();
    int heroLevel() const;
    int heroIndex() const;
    // Recomputes one red dot (types 0-6; others do nothing).
    void judgeRedPoint(int type);
    // Rebuilds the hero's sprite with picture replacements (new[] id lists).
    void replaceUI(int16_t* fromIds, int16_t* toIds);
    void replaceEquipment();
    void blackScreen();
    void removeBlackScreen();
    void playerZoomOut();
    void playerZoomOut2();
    int CheckObj(int type, int id, int n);
    void taskGood(int goodsId, int n);
    int TakeMP(int skillRow);
    bool Response(signed char action);
    int AnswerAttack() { return 1; }
    void addWord(std::string& text);
    void drawAttribute(GTW::Graphics* g, int x, int y, std::string& text);
    int isEqpChangeSuit();
    static int checkSkill(int n);
    int getHuodongOpen();
    void GetsetGameTimer(bool) {}
    void moveScreen() {}
    void superReset() {}

    // ---- hero: growth, death and revival ----
    void addExp(int n, bool noBonus);
    void addCombineExp(int n);
    int getUserClass() const;
    int showDirectType() const;
    int getCurrentFakeLevel() const;
    void renewHp();
    void restartWithoutMoney();
    void setVillage(int map);
    int getReturnHomeMapId();
    void dead();
    void restart();
    void payForGodAngry();

    // ---- hero: skill cards ----
    int initCardSkill(int row, bool burst);
    int addCard(int id, int slot, bool save);
    void deleteCard(int index);
    void updataCard(short* copy, int a, int b, int c, int d, int e, int f, int g, int h, int l);
    void addCardsExp(short* copy, int exp, int starChance);
    short* addSimulationCardsExp(short* copy, int exp);   // new short[11], the caller's
    static int getAttributeValueDifferences(int a, int b);

    // ---- hero: pick-ups and item use ----
    // Grants (count > 0) or takes (count < 0) items; for gold (4) and souls (8)
    // id is the amount. 1 when done, 0 when refused (no room, not enough).
    int addObj(int id, int type, int count, bool show, int affixes);
    // What the last addObj really added (negative: took): a stack past 99
    // keeps only what fits, so a caller that charged can tell.
    int nLastAdded = 0;
    void Collection();
    int usedItem(int id, bool quiet);

    // ---- hero: passive and class bonuses ----
    int getPlayerAdditonalCri();
    int getPlayerAdditonalCriHurt();
    int getPlayerAdditonalMiss();
    int getPlayerAdditonalAtk();
    int getPlayerAdditonalDef();
    int getPlayerAdditonalAnger();
    int getPlayerAdditonalBaoQiTimer();
    int getPlayerAddCriDmg();
    int getPlayerAddDmg();
    int getAddClassAtk();

    // ---- HUD: touch input, HUD and result panels (HUD engineer) ----
    // Direction key code for the joystick vector from the joystick centre to
    // (x, y): 106 right, 104 left, 102 up, 108 down, 243-246 diagonals; 0 at
    // 400 pixels or more, or inside the dead zone (5 pixels, none when fromUI).
    int move(int x, int y, bool fromUI);
    // HUD command code under (x, y); 0 while there is no HUD.
    int isInUI(int x, int y);
    // Radians to whole degrees d, answered as 360 - d (or -d when d < 0).
    int getAngleCouvert(float radians);
    // Degrees to a direction key code (the facing follows left and right).
    int getDirKey(int degrees);
    // 105 with the canvas's fire byte set when fire and the joystick allow, else 0.
    int doFireAndSkill();
    void drawUI(GTW::Graphics* g);
    void drawUIMenu(GTW::Graphics* g);
    void drawUIButton(GTW::Graphics* g);
    // One paint of the menu bar's animation; 1 on the paint that ends it.
    int drawMenu(GTW::Graphics* g, int x, int y, bool opening);
    void drawJieSuanUI(GTW::Graphics* g);
    void drawJieSuanRandom(GTW::Graphics* g, int mode);
    int nLoggedTouchCmd = 0;   // last held value logged as no command
    int nRollSoundStep = -1;   // reveal step whose sound the result panel played last
    // ---- end HUD ----

    // ---- combat: hero fields the level set-up and the deaths write ----
    uint8_t isMinionOut = 0;               // a boss's minions are out (they die with it)
    int nMinionCount = 0;
    int16_t baseAttrs[4] = {};             // the level row's base attributes
    // ---- end combat ----

private:
    void freeOwned();
    void reviveInPlace(bool saveSettings);

    // ---- HUD: parts of the input and the HUD ----
    bool isInputHeld() const;
    bool runHudCommand(int key);   // true: the input ends here this tick
    void runHeldCommand();
    void attackHeld();
    bool castQuickSlot(int slot, int slotNumber);
    void castSkill(int slot, int slotNumber, bool withPassives);
    void castUltimate();
    void startBurst();
    void drinkPotion();
    void leaveStageResult(bool freeHold);
    void refillAfterStage(bool reportStageEnd);
    void collectStoryResult();
    void collectChallengeResult();
    void goHome();
    void drawHudTop(GTW::Graphics* g, bool withRage);
    void drawBars(GTW::Graphics* g, bool withRage);
    void drawLevel(GTW::Graphics* g);
    void drawSweep(int x, int y, float degrees, int segments);
    void drawSkillButtons(GTW::Graphics* g);
    void drawRollingLine(GTW::Graphics* g, int x, int y, int step, int iconFrame, int rollFrame,
                         const std::string& digits);
    void drawResultButtons(GTW::Graphics* g, uint8_t offered, uint8_t granted);
    void drawTurningGlow(GTW::Graphics* g, int x, int y);
    // ---- end HUD ----
};
