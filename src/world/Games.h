// The running game: map, objects, status machine and per-game records.
// One instance lives as long as the canvas; newGame() or the save loader
// refills it. Members are plain public fields: the hero, the screens and the
// save code read and write them directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Catdisp;
class XObj;
class XPlayer;
class XPet;
class Magic;
class BufferMap;
class GameShare;
class GamesData;
class FindRound;
class Weather;
namespace GTW {
class Vector;
class Graphics;
}

// Values of status slot 0. A screen value belongs to one screen class.
enum GameStatusValue : int {
    GS_ENTER_MAP_AGAIN = 1,
    GS_ENTER_MAP_FIRST = 2,
    GS_RESTART_SCRIPTS = 3,
    GS_PLAY = 4,
    GS_IDLE = 5,
    GS_UI_STATUS = 6,
    GS_UI_GOODS = 7,
    GS_UI_SKILL = 8,
    GS_UI_PET = 9,
    GS_UI_COMBINING = 10,
    GS_UI_SYSTEM = 12,
    GS_MAP_START = 16,
    GS_UI_WAREHOUSE = 18,
    GS_SCRIPT = 19,
    GS_QTE = 20,
    GS_UI_SELECT_STAGE = 23,
    GS_UI_STAGE_CLEAR = 24,
    GS_UI_IAP = 30,
    GS_UI_HUODONG = 31,
    GS_UI_GAMBLE = 32,
    GS_UI_PAUSE = 34,
    GS_UI_TALENT = 35,
    GS_UI_ENDLESS_MODE = 40,
    GS_UI_STAGE_CLEAR_RANDOM = 41,
    GS_UI_ENCHANT = 42,
    GS_UI_RANKING = 43,
    GS_UI_TASK = 100,
};

// Slots of the status record for getSetStatus().
enum StatusSlot : int {
    STATUS_GAME = 0,      // GameStatus
    STATUS_SYSTEM = 1,    // value of the system script
    STATUS_MAP = 2,       // current map number
    STATUS_SPARE = 3,
    STATUS_LOW16 = 4,
    STATUS_HIGH16 = 5,
};

// Three 32-bit words: frame counter; four byte slots; two 16-bit slots.
struct StatusRecord {
    int32_t words[3] = {0, 0, 0};
};

// One script task: five signed bytes.
struct TaskRecord {
    int8_t state = 0;     // 0 not taken, 1 taken, 2 fulfilled
    int8_t kind = 0;      // condition kind
    int8_t target = 0;
    int8_t required = 0;
    int8_t current = 0;
};

// The game's view record: twelve 16-bit values in this order.
struct MapView {
    int16_t scratch[2] = {0, 0};          // shared result of gridToPos / getNewPos
    int16_t firstCol = 0, firstRow = 0;   // first visible cell
    int16_t colBound = 0, rowBound = 0;   // visible bound (exclusive)
    int16_t offsetX = 0, offsetY = 0;     // camera offset added when drawing
    int16_t mapWidth = 0, mapHeight = 0;  // map size in pixels
    int16_t cols = 0, rows = 0;
};

// Indexes of the 12-byte map header.
enum MapHeaderByte : int {
    MH_LAYOUT = 0,     // layout kind 1-5
    MH_SHIFT0 = 1,     // bit shift of layer 0 (layers 1-4 follow)
    MH_P6 = 6, MH_P7 = 7, MH_P8 = 8, MH_P9 = 9,  // projection coefficients
    MH_TILE_W = 10,
    MH_TILE_H = 11,
};

// Layers of a cell word.
enum CellLayer : int {
    CELL_COLLISION = 0,
    CELL_BUILDING = 1,
    CELL_NPC = 2,
    CELL_SPAWN = 3,
    CELL_SPARE = 4,
};

// A rising text (map name banner, prompt line) with its record.
struct RisingWord {
    std::string text;
    int y = 0;
    int alpha = 0;   // second int of the record (0xFFFFFF when queued)
};

// An object or text with a tick counter, advanced every tick.
struct TimedMark {
    XObj* obj = nullptr;
    std::string text;
    int ticks = 0;
    int value = 0;
};

constexpr int kTaskCount = 70;
constexpr int kVisitedMapCount = 80;
constexpr int kTitleFlagCount = 50;
constexpr int kScriptFlagCount = 31;
constexpr int kItemNameCacheCount = 20;
constexpr int kGoldCap = 99999999;
constexpr int kTownMap = 2;   // a saved game resumes here, at cell (8, 17)

class Games {
public:
    Games(Catdisp* canvas, int mapCount);
    ~Games();
    Games(const Games&) = delete;
    Games& operator=(const Games&) = delete;

    // ---- members, in declaration order ----
    Catdisp* catdisp = nullptr;
    GTW::Vector* vecDrawList = nullptr;          // objects to draw this frame (insert())
    // Map arrays are new[] arrays (element counts in their array headers,
    // GTW::arrayCount); null when the map file has none.
    int16_t* mapPictureIds = nullptr;            // picture ids of the loaded map
    int16_t* mapPictureIds2 = nullptr;
    std::string strMapName;
    int8_t mapHeader[12] = {};                   // MapHeaderByte
    int8_t nCellW = 16, nCellH = 16;             // collision cell size
    int32_t layerMasks[5] = {};
    int16_t* collisionShapes = nullptr;          // shape words; collision value v names word v - 1
    int16_t* classTables[2] = {nullptr, nullptr};  // [0] building classes, [1] NPC classes
    char*** scriptTexts = nullptr;               // per script index a text array (or null)
    int32_t** scriptWords = nullptr;             // per script index its script words (or null)
    int32_t** cells = nullptr;                   // [row][col] cell words; rows x cols
    MapView mapView;
    uint8_t nRedrawFlags = 127;                  // bit 0 world changed, bit 1 rebuild draw list
    int16_t viewRect[4] = {};                    // x, y, w, h
    int16_t screenRect[4] = {};
    uint8_t isLeaveGame = 1;                     // run() answers 1 while set
    int8_t** mapStates = nullptr;                // per map its state bytes (null = none); mapCount slots
    TaskRecord taskRecords[kTaskCount];
    StatusRecord statusRecord;
    uint8_t isPlayAnimation = 0;
    int nTouchDelay = 0;                         // the touch lock of the screens
    uint8_t isSkipMapStart = 0;
    GTW::Vector* triggerQueue = nullptr;         // GameShare trigger records
    GTW::Vector* vecUIList = nullptr;
    XPlayer* player = nullptr;
    XPet* pet = nullptr;
    BufferMap* bufferMap = nullptr;
    GameShare* gameShare = nullptr;
    GamesData* gamesData = nullptr;
    FindRound* findRound = nullptr;
    GTW::Vector* vecBuildings = nullptr;         // XBuilding objects
    GTW::Vector* vecNpcs = nullptr;              // monsters and NPCs (XObj)
    uint8_t isSkipFrame = 0;
    int16_t dirVectors[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    int16_t nCameraX = 0, nCameraY = 0, nCameraToX = 0, nCameraToY = 0;
    XObj* pScriptActor = nullptr;
    uint8_t isActorStarted = 0;
    int nActorState = 0;
    int nScriptWaitLimit = 0;
    int nScriptWaitCount = 0;
    uint8_t isScriptWaitMagic = 0;
    int nScriptTask = 0;
    int nTextIndex = 0;
    int nTextKind = 0;
    int nTextLine = 0;
    int nTextParam = 0;
    int nTextSound = 0;
    std::vector<std::string> strTextLines;       // canvas text 8 split at line breaks
    int16_t nCurMap = -1;
    uint8_t isCinematic = 0;                     // slow motion or scripted camera effect
    uint8_t isCameraFree = 0;                    // camera does not follow the hero
    uint8_t statusTimes[3] = {40, 15, 20};       // read by the attack code
    int8_t nTaskScreenTask = -1;
    // The eight flag bytes; Fin_AllRest clears the first three.
    uint8_t isTextSkipped = 0;
    uint8_t isTextSpeech = 0;
    uint8_t isUIOpen = 0;
    uint8_t flagBytes[5] = {};
    uint8_t isActorBusy = 0;
    int16_t nScriptCounter = 0;
    uint8_t titleFlags[kTitleFlagCount] = {};
    uint8_t visitedMaps[kVisitedMapCount] = {};
    uint8_t screenFlags[8] = {};
    int16_t nScreenValueA = 0;
    int16_t nScreenCounterA = 0;
    int16_t nSettingShort = 0;
    int16_t nScreenValueB = 0;
    int16_t nScreenCounterB = 0;
    int16_t nScreenCounterC = 0;
    int16_t slotSummaries[3][3] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
    Weather** weathers = nullptr;
    Weather** blackScreenWeathers = nullptr;
    int8_t nWeatherCount = 0;                    // entries of weathers in use
    uint8_t isWeatherOn = 1;
    uint8_t optionLevels[2] = {50, 50};
    uint8_t scriptFlags[kScriptFlagCount] = {};
    uint8_t isScriptCondition = 0;
    int nScriptTimer = 0;
    uint8_t isScriptMark = 0;
    std::vector<TimedMark> vecTimedMarks;
    std::vector<RisingWord> vecMapNameWords;
    std::vector<RisingWord> vecPromptWords;
    uint8_t* qteKeys = nullptr;
    uint8_t nQteCount = 0;
    uint8_t nQteValue = 0;
    int16_t nQteTimer = 0;
    int8_t nQteIndex = 0;
    int isScriptMark13 = 0;
    GameShare* curTrigger = nullptr;
    int nTransportMap = 0, nTransportCol = 0, nTransportRow = 0, nTransportDir = 0;
    GameShare* transportTrigger = nullptr;
    int nHeroIndex = 0;
    int8_t heroGrowth[2][7] = {{15, 0, 5, 5, 0, 0, 0}, {12, 0, 3, 0, 10, 10, 0}};
    int nSaveSlot = 0;
    int16_t nSettingShort2 = 1;
    uint8_t nSettingByte = 0;
    GTW::Vector* vecWarehouse = nullptr;
    uint8_t nCombineLevel = 1;
    uint8_t nSkillsPerHero = 17;
    uint8_t isGuideInputLock = 0;                // the tutorial guide holds the input
    uint8_t isOldSave = 0;
    int nStageTicks = 0;
    uint8_t reservedBlock[220];                  // all 255, not read by the world
    float fGlobalSpeed = 1.0f;                   // slow-motion speed factor
    int nLockCameraX = 0;
    int nPotionDelay = 0;
    uint8_t isOpenChestPending = 0;
    std::string itemNameCache[kItemNameCacheCount];
    int nOnlineRewardTimer = 0;
    uint8_t isTaskRedDot = 0;
    uint8_t isResultExtra = 0;
    int nLastBagIndex = 0;
    uint8_t spawnOnce[10] = {};
    int nChallengeRooms = 0;
    int nInstantKillCooldown = 0;
    uint8_t isResultShown = 0;                   // a stage has ended: result panel
    uint8_t isResultMenu = 0;                    // the byte after it: after-collect menu
    int nResultFlash = 0;
    int nResultFlashRepeats = 0;
    int nDirectMapDelay = 0;
    int nChallengeFloor = 0;
    int nMapCount = 0;                           // slots of mapStates
    int nScriptCount = 0;                        // entries of scriptTexts / scriptWords

    // ---- members used only by the hero, the screens and the save code ----
    uint8_t isTimeStop = 0;          // the burst's world stop (action state 108)
    uint8_t isHeavyHit = 0;
    uint8_t isHoldLastFrame = 0;
    uint8_t isWorldPaused = 0;
    uint8_t isStageHold = 0;
    uint8_t isWordHold = 0;
    uint8_t isSkillLock = 0;
    int16_t nKills = 0;
    int nOnlineRewards = 0;
    int16_t nHpPotionsUsed = 0;
    int16_t nMpPotionsUsed = 0;
    int16_t nDirectCraftCount = 0;
    int nRandomMonsterLevel = 0;
    XObj* magicTarget = nullptr;

    // ---- running game (lifecycle, status record) ----
    void my_initData();
    int newGame();
    void Fin_AllRest();
    void ChangeTheMap();
    int quitGame();
    static int getRand(int n);
    bool isMenuHide() const;
    int getSetStatus(int slot, int value, bool set);
    int getStatus() const { return statusRecord.words[1] & 0xFF; }
    void setStatus(int s) { getSetStatus(STATUS_GAME, s, true); }
    int getSetNPCStatus(int map, int index, int value, bool set);

    // ---- map geometry and loading ----
    int loadMap(int map, int col, int row, int dir, bool keepObjects);
    int16_t* gridToPos(int col, int row, int16_t* out = nullptr);
    int16_t* posToGrid(int x, int y, int16_t* out = nullptr, bool toCell = true);
    int getLayerData(int col, int row, int layer) const;
    // The cell word of (col, row), null outside the grid.
    int32_t* cellAt(int col, int row) const;
    int setLayerData(int col, int row, int layer, int value);
    void directChangeMap();
    bool hasMap() const { return cells != nullptr; }
    int mapCount() const { return nMapCount; }
    int scriptCount() const { return nScriptCount; }   // scripts of the map: 1 + S

    // ---- collision and movement ----
    int16_t* getNewPos(int x, int y, int speed, int dir, bool useJoystick);
    XObj* passAble(int x, int y, int a, int b, XObj* obj, bool withTriggers, Magic* magic, int flags);

    // ---- per-tick run ----
    int run(int key, int touch);
    int runNPC(int key, int touch);
    void runMagic();
    void runDownGoods();
    void setGlobalSpeed(float f);
    void runSlowMotion();
    void initQTE(int count, int value);
    int runQTE(int key, int touch);
    void setScaleScreen(float w, float h);
    void setUIScale();

    // ---- items, equipment and tasks ----
    int8_t ItemAmount(int id, bool isEquipment, bool countWorn);
    static int CountAdd(int n);
    void Fin_GameTask(int task);
    std::string getItemName(int kind, int id);
    int getTotalPetNum();
    bool isHaveEquipMents(int id);
    void checkMainTask(int chain);
    void checkDailyTask(int slot);
    void resetDailyTask();
    void judgeTaskComplete();
    int getPlayerBagSize();
    void equipItem(const int16_t* piece);
    void offloadItem(int slot);
    static std::string replace(const std::string& text, const std::string& pattern,
                               const std::string& replacement);
    static int Fin_GbameTask(int n) { return n; }

    // ---- drawing and stage rules built elsewhere (least bodies until then) ----
    void draw(GTW::Graphics* g);
    int insert(XObj* obj);
    void addWord(const std::string& text);
    void addWord2(const std::string& text);
    void handleBaoXiang();
    int CalculationFormula(int n, XObj* obj);

    // ---- objects: camera, game drawing and stage spawning ----
    int setCenter(int x, int y, bool isCell, bool force);
    // The visible cell range of the map view for camera offsets (cx, cy).
    void updateVisibleCells(int cx, int cy);
    void setLockCenter();
    int drawPromptWord(GTW::Graphics* g);
    int drawMapName(GTW::Graphics* g);
    void drawWeather(GTW::Graphics* g);
    void drawGuidance(GTW::Graphics* g);
    void drawyaogan(GTW::Graphics* g, int x, int y);
    bool drawPlayAnimation(GTW::Graphics* g, int x, int y);
    void setTransportOpen();
    void reflashNpcs();
    void refreshBoss();
    void refreshWithoutBoss();
    void refreshNextObj(int wave);
    void refreshLessonMonster();
    void refreshNextNpcs(bool toMapEnd);
    void getNextStageLevel();
    int isResultValid();
    uint8_t nSoundGroup = 0;       // the sound group of the monster sounds
    int nPlayAnimTicks = 0;        // counter of drawPlayAnimation
    int nPlayAnimRepeats = 0;
    // ---- end objects ----

    // ---- combat: formulas and table helpers ----
    int16_t cards[2] = {0, 0};                   // the two drawn cards
    int16_t cardRecords[2][11] = {};             // their card records
    uint8_t isCritHit = 0;                       // a critical hit was dealt this tick
    uint8_t nCardSlot = 0;                       // quick slot of the card skill being cast
    XObj* lockOnTarget = nullptr;                // target of homing card bolts
    static int TalentNeedLevel(int i);
    static int getTalentValue(int a, int b, int c);
    static int getSkillCDIndex(int p);
    static int getSkillTakeMPIndex(int p);
    static int getPassiveSkillValue(int id);
    static void randSelect(int* values, int count, int n, short* out);
    static void getTempAffix(int count, const std::string& list, short* out);
    static int getAffixNum(int quality);
    void GettingCard(int pool, bool second, int slot);
    // Tier (0-4) and draw weight of a card row of the draw table; -1 / 0 outside it.
    static int cardTier(int card);
    static int cardWeight(int card, int pool);
    // ---- end combat ----

    // ---- hero: game members the hero touches ----
    uint8_t isSkillSound = 0;   // the skill sound of the running cast
    int nTaskNotice = 0;        // ticks of the task-done notice; 9 when a task completes
    // ---- end hero ----

    // ---- helpers of the map loader and the new game ----
    // Frees the map's arrays (the objects are left alone).
    void freeMapArrays();
    // Takes the arrays of a map read from its file.
    void takeMap(struct MapFileData& data);
    // One-entry script table holding words (taken), in place of the map's scripts.
    void replaceScripts(int32_t* words);
    // Per-map state bytes: forget all / make count bytes of 1 for a map.
    void forgetMapStates();
    void setMapStates(int map, int count);
    // Deletes the buildings, monsters and NPCs and empties the draw list.
    void deleteWorldObjects();

    // State bytes of a map with that many further scripts (index 0..S and one spare).
    static int mapStateCount(int furtherScripts);

    // Whether the cells around (x, y) block the box {x1, y1, x2, y2}.
    bool cellsBlock(int x, int y, int x1, int y1, int x2, int y2) const;

private:
    void applyPiece(const int16_t* piece, int sign);
    XObj* touchTrigger(XObj* npc, bool& next);
    void pickUpGoods();
    bool challengeSpawnAllowed(int spawnKind);
    void placeHero(int col, int row, int dir);
    void placeObjects();
    void showLoadFailure(const std::string& text);
    static void removeMapEffectNode(int tag);
    static void setEngineTimeScale(float scale);
    static float engineTimeScale();
    // Dialog boxes of the world (question, alert) and the open-dialog gate.
    static bool isDialogOpen();
    void askBuyBag();
    static void toast(const char* text);
    void resetProfileForNewGame();
    void askBackToMenu();
    bool playTick(int key, int touch);   // false: the hero asked to skip the rest of the tick
    void grantWatchedVideo();
    void freeBlackScreenWeathers();
    void dispatchScreen(int status, int key, int touch);
    void runTail();
    int slowA_ = 0, slowB_ = 0, slowC_ = 0;      // slow-motion ramp counters
    bool scaleSet_ = false;
    float lastScaleW_ = 0, lastScaleH_ = 0;
};

// Does nothing; kept for the callers of the image hook.
void changeImage(void* image, int a, int b);
