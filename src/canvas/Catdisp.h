// The game canvas and shared data hub: one instance, the global `disp`.
// It reads every packed resource file, holds the loaded screen animation sets
// and game tables, the input state and the player profile. Members are plain
// public fields that the running game, the world objects, the dialog and the
// screens read and write directly; there are no virtual operations.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>  // [present] growable line lists of the text layout

class Games;
class XPlayer;
class BaseMusic;
class RMSMg;
namespace GTW {
class Graphics;
class Image;
class InputStream;
class OutputStream;
class Vector;
}  // namespace GTW

// Front-end statuses (Catdisp::nCanvasStatus).
enum CanvasStatus : int {
    CANVAS_START = 0,
    CANVAS_ABOUT = 2,
    CANVAS_SELECT_PLAYER = 20,
    CANVAS_MENU = 100,
    CANVAS_GAME = 101,
    CANVAS_LOADING = 104,
    CANVAS_LOGO_PICTURE = 107,
    CANVAS_LOGO_SCENE = 109,
};

// Element types of a counted array (loadData / writeData).
enum ArrayType : int {
    ARRAY_TEXT = 0,   // char** of zero-terminated UTF-8 arrays (never null entries)
    ARRAY_INT = 1,    // int32_t*
    ARRAY_SHORT = 2,  // int16_t*
    ARRAY_BYTE = 3,   // int8_t*
};

// Data set ids of "resDataSets.bin".
enum DataSetId : int {
    DS_SKILL = 0,
    DS_MONSTER_LEVEL = 1,
    DS_BEHAVIOUR = 2,
    DS_EQUIP = 3,
    DS_COMBINE = 4,
    DS_GOODS = 5,
    DS_SPECIAL_ITEM = 6,
    DS_TASK = 7,
    DS_UNUSED = 8,
    DS_SUIT = 9,
    DS_STAGE = 10,
    DS_AFFIX = 11,
    DS_CARD = 12,
    DS_PET = 13,
    DS_MAP_INFO = 14,
    DS_GAMBLE = 15,
    DS_RANDOM_MONSTER_LEVEL = 16,
    DS_RANDOM_STAGE = 17,
    DS_ENCHANT = 18,
    DS_COUNT = 19,
};

// Picture id of a piece that is never drawn (attack-box marker pieces).
constexpr int PIECE_NO_PICTURE = 207;

struct FloatPoint {
    float x = 0, y = 0;
};

// Profile records. Several are copied into the save files as they lie in
// memory, so their sizes are fixed.
struct PetRecord {
    uint8_t isOwned = 0;
    int16_t nEvolve = 0;
    int16_t nLevel = 0;
    int32_t nSouls = 0;
    int32_t nAttack = 0, nCrit = 0, nSkillDmg = 0, nDefDmg = 0;
    int32_t nSkillLv = 0, nDefLv = 0, nAttackLv = 0, nCritLv = 0;
    int32_t nBonusKind = 0;   // pet-table field 8
    int32_t nModelId = 0;     // field 1
    int32_t nPetValue6 = 0;   // field 6
    int32_t nPetValue17 = 0;  // field 17
    int32_t nPetValue12 = 0;  // field 12
    int32_t nCritBase = 0;    // field 13
};
static_assert(sizeof(PetRecord) == 68, "PetRecord is saved raw");

struct StageProgress {
    uint8_t isNormalOpen = 0;
    uint8_t isEliteOpen = 0;
    int32_t nBestNormal = 0;  // ClearGrade, 4 = never cleared
    int32_t nBestElite = 0;
};
static_assert(sizeof(StageProgress) == 12, "StageProgress is saved raw");

struct EnchantGroupState {
    int32_t nStage = 0;  // 0-2
    int32_t nLevel = 0;  // 0-6
};
static_assert(sizeof(EnchantGroupState) == 8, "EnchantGroupState is saved raw");

struct MainTaskRecord {
    int32_t nSteps = 0;
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    uint8_t isReached = 0;
    uint8_t isFinished = 0;
};
static_assert(sizeof(MainTaskRecord) == 16, "MainTaskRecord is saved raw");

struct DailyTaskRecord {
    int32_t nProgress = 0;
    int32_t nVariant = 0;
    int32_t nReward = 0;
    uint8_t isDone = 0;
    uint8_t isCollected = 0;
};
static_assert(sizeof(DailyTaskRecord) == 16, "DailyTaskRecord is saved raw");

// The 224-byte daily and event block of the settings file. The canvas exposes
// each field under its own member name as well (references into this block).
struct DailyRecords {
    int32_t nLastRewardDay = 0;
    uint8_t isSignInReady = 0;
    uint8_t isFreeBigGamble = 0;
    uint8_t isDazhaoBought = 0;
    uint8_t isDoubleGoldBought = 0;
    int32_t nDailyTaskCount[6] = {0, 0, 0, 0, 0, 0};
    int32_t nFreeGoldGambles = 0;
    int32_t nFreeDiamondGambles = 0;
    int32_t nVideosToday = 0;
    int32_t nChallengeTries2 = 0;
    int32_t nChallengeTries3 = 0;
    int32_t nNewDayCount = 0;
    int32_t nTalentLevel[3] = {0, 0, 0};
    uint8_t spare[224 - 68] = {};
};
static_assert(sizeof(DailyRecords) == 224, "DailyRecords is saved raw");

struct RankEntry {
    int32_t nValue0 = 0;
    int32_t nValue1 = 0;
    std::string strRank;
    std::string strScore;
    uint8_t hasProfile = 0;
    std::string strProfile;  // 120-character profile record
};

class Catdisp {
public:
    Catdisp();
    ~Catdisp();
    Catdisp(const Catdisp&) = delete;
    Catdisp& operator=(const Catdisp&) = delete;

    // ---- canvas object ----
    void init_myData();
    void freeImg();

    // ---- counted arrays and the resource index ----
    // Reads one counted array; count >= 1 is taken as given (nothing read for
    // it). Answers a new array (see ArrayType), or null for a count <= 0 or an
    // unknown type. A failed stream yields null.
    static void* loadData(GTW::InputStream* in, int count, int type);
    // Writes an array in the same form; null writes the count 0.
    static void writeData(GTW::OutputStream* out, void* array, int type);
    // Releases an array made by loadData (texts element by element).
    static void freeData(void* array, int type);
    // Element count of an array made by loadData (0 for null).
    static int dataCount(const void* array, int type);
    // Blob n of "resFiles.bin" as a new byte array (int8_t*), null when absent.
    int8_t* resLoadRes(int n);
    // One blob at the stream's position: a 16-bit size, then the bytes.
    static int8_t* readBlob(GTW::InputStream* in);
    // Reads "res.bin" and "resFrame.bin" (second construction step). Answers 0
    // when "res.bin" is missing or damaged; the tables stay empty then.
    int readResourceIndex();
    int readFrames();
    // The same over a stream at the record's start (tools, fuzzing); the
    // previous index and picture cache are released first.
    int readResourceIndexFrom(GTW::InputStream* in);
    // Reads `frames` frames into a new frame table (the previous one released).
    int readFramesFrom(GTW::InputStream* in, int frames);
    // Offset table t entry i, -1 when the table or entry does not exist.
    int resOffset(int table, int i) const;
    int resOffsetCount(int table) const;
    // Text n of the main text table, "" when absent.
    const char* resText(int n) const;

    // ---- game tables ----
    int resLoadData(int id, GTW::Vector* set);
    static int vecGetSetData(GTW::Vector* set, int row, int field, int value, std::string* text, bool write);
    // Reads one data set at the stream's position into an empty set; 0 (set
    // left empty) when the stream ends inside it.
    static int readDataSet(GTW::InputStream* in, GTW::Vector* set);
    // Number of rows of a loaded set (0 when unloaded).
    static int dataSetRows(GTW::Vector* set);
    // Empties a data set, releasing its arrays.
    static void freeDataSet(GTW::Vector* set);
    // Member for a set id, null for 8 and out of range.
    GTW::Vector* dataSetById(int id);
    void Fin_LoadData();
    void Fin_freeData();

    // ---- frames and picture pieces ----
    void drawImgs(GTW::Graphics* g, int piece, int x, int y, short* clip, int srcDx, int limitW, int limitH,
                  bool replace, int unused1, bool unused2, bool mirror, int alpha, int rotation);
    int drawFrame(GTW::Graphics* g, short* sequence, int x, int y, int index, int piece, short* clip, int alpha,
                  bool replace, int facing, int unused, int rotation);
    void drawUI(GTW::Graphics* g, GTW::Vector* set, int x, int y, int frameIndex, int piece, short* clip, int alpha,
                int rotation);
    void getItemRect(int x, int y, int piece, short* out);
    void getFrameRect(int x, int y, int frameId, short* out, int piece);
    void getItemRect(int x, int y, GTW::Vector* set, int frameIndex, short* out);
    static bool isUnionRect(short* a, short* b);
    int Fin_getFrame(short* sequence, GTW::Vector* set, int x, int y, int frameIndex, int k, short* out);
    short* Fin_getFrameWH(short* sequence, GTW::Vector* set, int x, int y, int frameIndex, int piece);
    void Fin_GetXY(GTW::Graphics* g, GTW::Vector* set, int x, int y, int frameIndex, std::string& digits,
                   short* clip);
    int getKeyFrameData(int frameId);
    int getArea(int index);
    // Frame of the frame table, null when the id is out of range; count in n.
    int* frameAt(int frameId, int* n) const;
    // The four words of a piece, null when the index is out of range.
    const int* pieceAt(int piece) const;
    int pieceCount() const;

    // ---- screen animation sets and the picture cache ----
    int resLoadUI(int id, GTW::Vector* set, bool withPictures);
    void freeUI(GTW::Vector* set, int mode);
    void resetDib(short* ids, short* ids2, int mode, bool wholeMap);
    static bool notImage(int word);
    int getUIImageId(short* frameIds, int k, int i);
    void releaseNoUseClass();
    void replaceUI(int row, int column);
    void replaceAllUI();
    void freeMap(Games* game);
    bool isPicNeed8888(const std::string& name);
    bool isPicNeed888(const std::string& name);
    bool isNeedFuncL(const std::string& name);
    bool isPicNeed8888(const char* name);
    bool isPicNeed888(const char* name);
    bool isNeedFuncL(const char* name);
    void update();  // progress hook of the picture loads; does nothing
    // Set member for a screen animation set id, null when the id has none.
    GTW::Vector* uiSetById(int id);
    int pictureCount() const { return nPictureCount; }

    // ---- text layout and text tables ----
    // Entry index of the main text table, or only its line `line` when line >= 0;
    // "" for a bad index or no table.
    std::string getString(int index, int line);
    // Line n (0-based) of a '\n'-separated text; "" past the last line.
    static std::string getSubString(const std::string& text, int n);
    // Copy of text with "%0".."%9" replaced by values[0..count-1]; a missing
    // value is dropped, '%' before any other character is dropped (the
    // character stays), a trailing '%' is kept.
    static std::string format(const std::string& text, const std::string* values, int count);
    template <size_t N>
    static std::string format(const std::string& text, const std::string (&values)[N]) {
        return format(text, values, int(N));
    }
    // Splits at every separator, keeping empty parts; answers the part count (>= 1).
    static int splitString(const std::string& text, char separator, std::vector<std::string>& parts);
    // Bounded form: stores at most maxParts parts and answers how many it stored.
    static int splitString(const std::string& text, char separator, std::string* parts, int maxParts);
    // Word-wraps text to width pixels ('$' and '\n' break; with skipMarks the
    // colour marks are left out of the measure); answers the line count.
    int splitString(const std::string& text, int width, bool skipMarks, int startX, bool wholeLine,
                    std::vector<std::string>& lines);
    // Bounded form: stores at most maxLines lines and answers how many it stored.
    int splitString(const std::string& text, int width, bool skipMarks, int startX, bool wholeLine,
                    std::string* lines, int maxLines);
    // Largest measured width of count texts (each into widths[i] when given).
    int getMaxWidth(const std::string* texts, int count, int* widths);
    // Estimate: font size x characters that are no colour mark.
    int getMaxWidth(const std::string& text);
    // Labels with shadow or outline copies, the main colour last.
    void draw5DString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int unused, int anchor);
    void drawDString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int shadow, int anchor);
    void draw4DString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int outline, int anchor);
    void drawDString5(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int outline, int anchor);
    void drawDString(const std::string& text, int x, int y, GTW::Graphics* g, int unused1, int unused2);
    // Sprite-font number strings (digit fonts of UI sets 2, 3 and 60); style is the frame.
    void drawString(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip, int style,
                    int step, int alpha);
    void drawString1(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip, int style,
                     int step);
    void drawString2(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip, int style,
                     int step);
    void drawString3(GTW::Graphics* g, int x, int y, const std::string& text, bool centred, short* clip, int style,
                     int step);
    // Draw nothing; kept for their callers.
    void drawFrameUI(GTW::Graphics* g, int a, int b, int c, int d, int e, int f, int h, int i, int j, int k);
    void drawDString1(const std::string& text, int x, int y, GTW::Graphics* g, int a, int b, int c);
    // ---- end text layout and text tables ----

    // ---- dialog, touch and keys, sounds, toasts ----
    // Touch slots (the engine layer calls these with logical pixels).
    void pointerPressed(int x, int y);
    void pointerDragged(int x, int y);
    void pointerReleased(int x, int y);
    int getPointer();   // packed first slot, 0 for none
    int getPointer2();  // packed second slot, 0 for none
    void clearPointer();
    void clearKey();    // also clears the pointer
    // Touch rectangles (the global pointerRect, canvas/TouchInput.h).
    void setPointerRect(int index, int x, int y, int width, int height, int id);
    int PointerArea(int x, int y);
    static void ClearPointerRect();
    static bool isInRect(const int* box, int x, int y);
    int getPointerNum(int x, int y, int rows, int columns, int left, int top, int cellWidth, int cellHeight,
                      int offsetX, int offsetY);
    // Cursor helpers: flags 2 up/down, 1 left/right, 4 wrap.
    static int runLRUD(int cursor, int count, int key, int flags);
    static int runLRUD(int cursor, int count, int key, int flags, int step);
    void runLoop(int count, int key, int packedTouch);
    int getMenu(const std::string* texts, int textCount, int, int, int, bool wrap, int key, int, int packedTouch);
    // Keys.
    void keyPressed(int key);
    void keyReleased(int key);
    int getKey();
    void pointerMessage(int x, int y);
    int handleDrag();
    // Frame queries of projectiles and world objects.
    bool checkFrameRect(short* sequence, int index);
    void getFrameRectSkill(int x, int y, short* sequence, int index, int16_t* out);
    short* Fin_getFrame_Auto(short* sequence, GTW::Vector* set, int x, int y, int index, int k, bool flag,
                             short* out);
    // Sounds, by sound-table entry or sound id (entry = id - 21); values
    // outside the table are logged and ignored.
    void loadLogoSound();
    void playLogoSound(int n);
    void Fin_LoadSound();
    void setMonsterSound(int n);
    void loadMonsterSound();
    void freeMonsterSound();
    void loadCgSound();
    void freeCgSound();
    void loadCharSound();  // the two hero-choice voices, for the hero page
    void playCgSound(int n);
    void skipSound(int n);
    void playCharSound(int n);
    void playSound(int id);
    void playMonsterEffect(int n);
    void playEffect(int index, int unused);
    // Background music: -1 stops, 99 plays track 0, anything else a random track.
    void playSound(int music, int unused);
    void Fin_LoadMusic(int track);
    void playSoundHurt();
    void playSoundFreshMonster();
    void playSoundGogogo();
    // Town flag of the toasts' bar.
    void judgeInTown();
    // ---- end dialog, touch and keys, sounds, toasts ----

    // ---- front-end statuses, painting, menus ----
    // The tick: counts the frame, hands the key and the touch to the current
    // status, then does the status's work.
    void run();
    void updateKeyStates();
    void updateWorld();
    void loadGameWithLogo();
    void loadCoverUI();
    void freeCoverUI();
    void loadHomeUI();
    void freeHomeUI();
    // Leaves the running game for the main menu (the tick and the dialog's
    // "Back to main menu?" share it; the question also returns the window's
    // resolution, reloads the cover and loads the sets 31 and 3).
    void leaveGame(bool asked = false);
    // "Back to main menu?" answered yes: saves, leaves the game and sets up
    // the menu with a clean world layer tree.
    void backToMainMenu();
    // The Android back key.
    void handleAndroidExit();
    void runBackGame(int key, int packedTouch);
    void runExitGame(int key, int packedTouch);
    void hideNotify();
    void showNotify();
    void Fin_turnStatus(int key);
    void doRewards(int key, int packedTouch);
    void drawRewards(GTW::Graphics* g);
    void sleep(int ms);
    void drawLoading(GTW::Graphics* g);
    // One step of the staged loading (status 104).
    void runLoadStep();
    // The paint pass and its painters.
    void paint(GTW::Graphics* g);
    void drawLogo(GTW::Graphics* g);
    void drawCover(GTW::Graphics* g);
    void drawAbout(GTW::Graphics* g);
    void drawHelp(GTW::Graphics* g);
    void drawLoadingScreen(GTW::Graphics* g);
    void drawSelectPlayer(GTW::Graphics* g);
    void drawOption(GTW::Graphics* g);
    void drawOpeningStory(GTW::Graphics* g);
    void drawBackGame(GTW::Graphics* g);
    void drawExitGame(GTW::Graphics* g);
    void addSparkle(int x, int y);
    // Main menu, options, save slots and hero choice.
    void drawMenu(GTW::Graphics* g);
    void doSelectMenu(int key, int packedTouch);
    void doSelect(int type, int a);
    // Chooses the first page of the select-player status from the slot labels
    // (the start button and the delete question share it).
    void chooseSelectPage(bool playVoice);
    bool isSlotEmpty(int slot) const;
    void runSelectPlayer(int key, int packedTouch);
    void runOption(int key, int packedTouch);
    void runStory(int key, int packedTouch);
    void setColor(GTW::Graphics* g, int colour, int amount, int& result);
    void drawMusic(GTW::Graphics* g, int value);
    // Length of a screen animation set's frame sequence (0 when unloaded).
    static int uiFrameCount(GTW::Vector* set);

    uint8_t isAboutPending = 0;
    int nAboutLines = 0, nHelpLines = 0;
    int nMenuIntroFrames = 0, nMenuIntroTicks = 0, nMenuFadeTicks = 0;
    int nEntryMap = 0, nEntryCol = 0, nEntryRow = 0, nEntryDir = 0;
    int nSaveSlot = 0, nHeroChoice = 0, nSelectPage = 0, nSelectResult = 0, nDeleteSlot = 0;
    uint8_t isHeroPageReady = 0, isHeroPageShown = 0;
    int nHeroIntroFrames = 0, nHeroIntroTicks = 0;
    int nPotionsLeft = 0;
    uint8_t isPaused = 0;
    int nChallengeChoice = 0;
    int8_t nLoadingTip = 0;
    uint8_t isMenuPressed = 0, isMenuFourthEntry = 0;
    int nMenuPressed = 0;
    int nOptionCursor = 0;                    // row of the options status
    int nStoryPage = 0, nStoryTicks = 0;      // opening story (nothing enters it)
    // ---- end front-end statuses, painting, menus ----

    // ---- player profile rules ----
    int reduceMoney(int amount);            // gold before; gold never below 0
    int reduceDiamond(int amount);          // diamonds before; never below 0
    void addGold(int amount);               // loot, kills, selling, stage rewards: capped at 99,999,999
    void setPetAttack(int pet);
    void setPetMaxLevelData(int pet);
    int getPetAttack(int pet);
    int getPetCrital(int pet);
    int getPetSkillDmg(int pet);
    int getPetDefDmg(int pet);
    int getPetNextAttack(int pet);
    int getPetNextCri(int pet);
    int getPetNextSkillDmg(int pet);
    int getPetNextDefDmg(int pet);
    void setPetLevelUpgrade(int pet);
    void petPassiveSkill();
    int handleEqpQuaility();
    void getCurrentDay();
    bool isMeetDailyRewards();
    void resetDailyData();
    bool isDazhaoOpen();
    bool isBaoqiOpen() { return true; }
    bool isDoubleGoldOpen() { return isDoubleGoldBought != 0; }
    bool canGetRewardVideo() { return true; }
    bool cannotFly() { return true; }
    bool cannotSave() { return isNoSave != 0; }
    int AutoSave();
    void playOpeningGame() {}
    void getNextFmLevelGoldDiamond(int group, int& first, int& second);
    bool canDirectToNextStage();
    static int getUserClass(int level);
    static int getUserFakeLevel(int level);
    void resetUserData();
    void handleUserData();
    void handleRankFailed();
    // Map files (the running game's map reader).
    int resLoadMap(int map, Games* game, bool flag);
    void resLoadTri(bool flag);
    int mapFileCount() const;               // length of the map table of the index
    int nMapFile = -1;                      // map file read last
    int nChallengeClass[4] = {-1, -1, -1, -1};  // sprite class of challenge spawn kinds 3-6
    uint8_t isBagFullAsked = 0;             // the bag-full question was asked in this stage
    // ---- end player profile rules ----

    // ---- staged loading ----
    // A room of a challenge: three values of one row of the random-stage table.
    struct RandomRoom {
        int32_t nMap = 0;     // column 1: the room's map
        int32_t nLevel = 0;   // column 2: monster level of the room's group
        int32_t nReward = 0;  // column 3: reward row (mode 2 only)
    };
    static constexpr int kRandomStageRows = 56;   // rows 0-27 pool A, 28-55 pool B
    static constexpr int kRandomStagePoolB = 28;
    void getLoadingPicture();
    void removeLoadingPicture();
    // Fills the stage values before the map of a load is entered.
    void setMapType();
    int32_t nStageTimeLimit = 0;   // map-info column 2, seconds
    int32_t nStageWaves = 0;       // map-info column 3
    RandomRoom randomRooms[4];
    int nLoadingPic = -1;          // index into strLoadingPic, -1 for none
    uint8_t isLoadingPicUsed[3] = {0, 0, 0};
    // ---- end staged loading ----

    // ---- tutorial guide ----
    // World steps of the tracks that are on, once per tick before the game's run.
    void runGuild();
    // The overlay of every track that is on, after the game's paint.
    void drawGuild(GTW::Graphics* g);
    // Starts the track of a script's guide number (flag, step 0, input hold and,
    // for some, a 40-tick delay); false for a number that names no track here.
    bool startGuide(int guideNumber);
    // A new game has seen no lesson: the five saved guide flags go to 0.
    void clearGuideProgress();
    // The hero's track flag of a guide number, null for a number without a track.
    static uint8_t XPlayer::*guideTrackFlag(int guideNumber);
    // Screen animation overlay: a UI set of 9 or above played frame by frame at
    // the window centre into LAYER_UI_ANIME while isUiAnimeOn holds.
    void loadUiAnime(int id);
    void drawUiAnime(GTW::Graphics* g, bool end);
    void showUiAnime();
    void hideUiAnime();
    void clearUiAnime();
    // One text drawn on LAYER_ITEMS; the drawing target is restored.
    void drawUIString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int colour2, int anchor);
    // Frame shown and ticks counted by the animation player (kept for the program).
    int nUiAnimeFrame = 0, nUiAnimeTicks = 0;
    // The last point an anchor look-up wrote in this tick or paint pass: a
    // missing frame or anchor leaves the hot spot and the finger here.
    short guideAnchor[2] = {0, 0};
    // ---- end tutorial guide ----

    // ===== members =====

    // Resource index and caches
    GTW::Image** imgPictures = nullptr;  // one handle per picture id
    uint8_t isLoadProgress = 0;
    int* nPicRefs = nullptr;             // reference count per picture id
    int nPictureCount = 0;               // P: length of offset table 3
    int** nResOffsets = nullptr;         // offset tables of "res.bin"
    int nResOffsetTables = 0;            // T
    int* nAreas = nullptr;
    int16_t** nReplaceRows = nullptr;
    int16_t* nReplaceChoice = nullptr;
    int nReplaceRowCount = 0;
    int16_t* nResShorts = nullptr;
    int* nImagePieces = nullptr;         // 4 words per piece
    int nImagePieceCount = 0;
    int** nFrames = nullptr;             // frame table of "resFrame.bin"
    int nFrameTableCount = 0;
    int16_t*** nClassFrames = nullptr;   // per class its frame sequences
    int* nClassIds = nullptr;            // per class its class word
    int nClassCount = 0;
    char** strTexts = nullptr;           // main text table
    int* nGlobalScript = nullptr;
    int16_t nScreenWidth = 0, nScreenHeight = 0;
    int nWindowWidth = 0, nWindowHeight = 0;
    uint8_t nScreenMode = 0;
    int8_t* nKeyRemap = nullptr;         // pairs (key code, replacement)
    uint8_t* nUcsBuffer = nullptr;       // 5000-byte 16-bit text scratch

    // Front end and per-tick state
    int nHeldKey = 0, nKeyReleased = 0;
    int nFrameCount = 0;
    int nMenuCursor = 0, nMenuCount = 0;
    uint8_t nLoadStep = 0;
    uint8_t nLineHeight = 28;
    int8_t nCanvasStatus = CANVAS_START;
    uint8_t nPauseOldStatus = 0, nPrevCanvasStatus = 0, nBackOldStatus = 0;
    int8_t nGameReturnStatus = 0, nShortcutReturnStatus = 0;
    Games* games = nullptr;
    uint8_t nMenuSubStatus = 0;
    int8_t nLoadType = 0;
    uint8_t isStatusDone = 0;
    int nKeyCode = 0, nPointerPacked = 0, nPointerPacked2 = 0;
    int nDragSlot = 0;
    int16_t nTouchX = 0, nTouchY = 0, nTouchX2 = 0, nTouchY2 = 0, nTouchCount = 0;
    int nSwipePause = 0, nSwipeCount = 0;
    int nSwipePoints[20][2] = {};
    FloatPoint ptJoyCentre;
    int nJoyTouchX = 0, nJoyTouchY = 0;
    int nPanelOffsetX = 0, nPanelOffsetY = 0;
    GTW::Image* imgCover = nullptr;     // "300.jpg"
    GTW::Image* imgLogo = nullptr;      // "mw-logo.jpg"
    GTW::Image* imgContinue = nullptr;  // "continue.png"
    GTW::Image* imgLoading = nullptr;   // the current loading picture
    GTW::Image* imgMoveGuide = nullptr; // "moveGuild.png"
    std::string strAboutLines[250];
    std::string strHelpLines[250];

    // Screen animation sets (each holds a UiAnimSet: ids A, sequence C, ids B)
    GTW::Vector *vecUI0 = nullptr, *vecUI1 = nullptr, *vecUI2 = nullptr, *vecUI3 = nullptr, *vecUI4 = nullptr,
                *vecUI5 = nullptr, *vecUI6 = nullptr, *vecUI7 = nullptr, *vecUI8 = nullptr, *vecUI9 = nullptr;
    GTW::Vector *vecUI11 = nullptr, *vecUI12 = nullptr, *vecUI13 = nullptr, *vecUI14 = nullptr,
                *vecUI15 = nullptr, *vecUI16 = nullptr, *vecUI17 = nullptr, *vecUI18 = nullptr,
                *vecUI19 = nullptr, *vecUI20 = nullptr, *vecUI21 = nullptr, *vecUI22 = nullptr,
                *vecUI23 = nullptr;
    GTW::Vector *vecUI25 = nullptr, *vecUI26 = nullptr, *vecUI27 = nullptr, *vecUI28 = nullptr,
                *vecUI29 = nullptr, *vecUI30 = nullptr, *vecUI31 = nullptr, *vecUI32 = nullptr,
                *vecUI33 = nullptr, *vecUI34 = nullptr;
    GTW::Vector *vecUI36 = nullptr, *vecUI37 = nullptr, *vecUI38 = nullptr;
    GTW::Vector *vecUI40 = nullptr, *vecUI41 = nullptr, *vecUI42 = nullptr, *vecUI43 = nullptr,
                *vecUI44 = nullptr, *vecUI45 = nullptr, *vecUI46 = nullptr, *vecUI47 = nullptr,
                *vecUI48 = nullptr, *vecUI49 = nullptr, *vecUI50 = nullptr, *vecUI51 = nullptr,
                *vecUI52 = nullptr, *vecUI53 = nullptr, *vecUI54 = nullptr, *vecUI55 = nullptr,
                *vecUI56 = nullptr, *vecUI57 = nullptr, *vecUI58 = nullptr, *vecUI59 = nullptr,
                *vecUI60 = nullptr, *vecUI61 = nullptr;
    GTW::Vector* vecUI63 = nullptr;
    GTW::Vector* vecUI1b = nullptr;   // second copy of set 1
    GTW::Vector* vecUI33b = nullptr;  // second copy of set 33
    GTW::Vector* vecUiAnime = nullptr;  // full-screen overlay animation

    // Game tables (each holds a DataSet)
    GTW::Vector *vecSkill = nullptr, *vecMonsterLevel = nullptr, *vecBehaviour = nullptr, *vecEquip = nullptr,
                *vecCombine = nullptr, *vecGoods = nullptr, *vecSpecialItem = nullptr, *vecTask = nullptr,
                *vecTalent = nullptr, *vecSuit = nullptr, *vecStage = nullptr, *vecAffix = nullptr,
                *vecCard = nullptr, *vecPet = nullptr, *vecMapInfo = nullptr, *vecGamble = nullptr,
                *vecRandomMonsterLevel = nullptr, *vecRandomStage = nullptr, *vecEnchant = nullptr;

    // Sound and settings
    BaseMusic* baseMusic = nullptr;
    uint8_t isMusicOn = 1, isSoundOn = 1;
    uint8_t nVolumeLevel = 1, nEffectLevel = 1;
    uint8_t isSettingFlag = 0, isSettingFlag2 = 0;
    int nMusicTrack = -1;
    int8_t nResumeMusic = -1, nResumeMusic2 = -1;  // 255 as bytes
    int nHurtSoundWait = 0, nMonsterSoundWait = 0, nGoSoundWait = 0;
    int nMonsterSound[21] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    RMSMg* rmsMg = nullptr;
    static constexpr int SAVE_VERSION = 1002;

    // Player profile
    int nDiamond = 0, nGold = 0;
    PetRecord petRecords[60];
    int nBattlePet[4] = {0, 0, 0, 0};
    int nPassivePets[3] = {0, 0, 0};
    uint8_t legacyBlock[1080] = {};  // follows the battle-pet slots in the old layout
    StageProgress stageProgress[200];
    int stageCounters[200] = {};
    int nTrainings = 0;
    int8_t* gameBytes = nullptr;     // 2 bytes
    uint8_t isKeptGameFlag = 0;
    int nKeptGameShort = 0;
    int8_t* bonusLevels = nullptr;   // 8 bytes
    int8_t* settingBytes = nullptr;  // 12 bytes
    MainTaskRecord mainTaskRecords[3];
    DailyTaskRecord dailyTaskRecords[6];
    int32_t dailyTaskCounters[3] = {0, 0, 0};
    DailyRecords dailyRecords;
    // Named views of the fields inside dailyRecords.
    int32_t& nLastRewardDay = dailyRecords.nLastRewardDay;
    uint8_t& isSignInReady = dailyRecords.isSignInReady;
    uint8_t& isFreeBigGamble = dailyRecords.isFreeBigGamble;
    uint8_t& isDazhaoBought = dailyRecords.isDazhaoBought;
    uint8_t& isDoubleGoldBought = dailyRecords.isDoubleGoldBought;
    int32_t (&nDailyTaskCount)[6] = dailyRecords.nDailyTaskCount;
    int32_t& nFreeGoldGambles = dailyRecords.nFreeGoldGambles;
    int32_t& nFreeDiamondGambles = dailyRecords.nFreeDiamondGambles;
    int32_t& nVideosToday = dailyRecords.nVideosToday;
    int32_t& nChallengeTries2 = dailyRecords.nChallengeTries2;
    int32_t& nChallengeTries3 = dailyRecords.nChallengeTries3;
    int32_t& nNewDayCount = dailyRecords.nNewDayCount;
    int32_t (&nTalentLevel)[3] = dailyRecords.nTalentLevel;
    int nSignInDay = 0, nSavedDay = 0, nCurrentDay = 0;
    int nBagPages = 1, nCraftCount = 0;
    EnchantGroupState enchantGroups[6];
    uint8_t isNoSave = 1;
    RankEntry rankEntries[4];
    int nMyRank = 0;
    std::string strMyRank, strMyScore;

    // Stage, map and HUD values
    int nStageMode = 0;
    int nStageKind = 0, nChallengeMode = 0, nChallengeLevel = 0, nChallengeDifficulty = 0, nStageTimeLeft = 0;
    uint8_t isInTown = 0;
    uint8_t isBossFight = 0;
    int nBossIntroTimer = 0;
    uint8_t isClockOn = 0;
    int nClockTicks = 0;
    uint8_t isStageCleared = 0, isResultPanelOn = 0;
    int nScriptKillCount = 0, nRemainMonsters = 0, nRemainWaves = 0, nBossCount = 0;
    int nSection = 0;
    uint8_t isSectionLocked = 0;
    int nLastSection = 0;
    uint8_t isGoPrompt = 0;
    int nChallengeTime = 0;
    uint8_t isScriptOverlay = 0, isEventsOpen = 0;
    uint8_t isUiAnimeOn = 0, isUiAnimeRestart = 0;
    int nUiAnimeId = 0, nUiAnimeDelay = 0;
    uint8_t isMoveGuideSeen = 0, isAttackUnlocked = 0, isSkillUnlocked = 0, isBurstUnlocked = 0,
            isStageGuideSeen = 0;
    std::atomic<uint8_t> isRewardVideoDone{0};  // set by the host from its own thread
    int nRewardVideoKind = 0, nRewardVideoDelay = 0;

    // ---- working members of later work ----
    // (each engineer adds working members inside its own section above, or here
    //  inside a block marked with its section name)
    // ---- HUD: working values of the HUD and the result panels ----
    int nTopBarDx = 0, nTopBarDy = 0;   // offset of the town's top bar
    uint8_t isExitOpen = 0;             // the go arrow points to an open exit
    uint8_t isFloorBanner = 0;          // the tower's floor banner shows
    int nFloorBannerTicks = 0;
    uint8_t isFireEnabled = 0, isFirePressed = 0;   // the keypad fire of XPlayer::doFireAndSkill
    // ---- end HUD ----
    // -- screens: stage values the pause menu and the death dialog change --
    int nCurStage = 0;         // the story stage being played
    int nStageEndCount = 0;    // stages ended since the last interstitial
    uint8_t isStageOver = 0;   // 0 at every stage start, 1 once its result is collected
    // ---- hero: the running stage's pet revival ----
    int hasPetRevive = 0;   // a battle pet's free revival is armed for this stage
    // ---- end hero ----
    // ---- end working members of later work ----

private:
    void loadFrontPictures();
    void freeResourceIndex();
    void freePictureTable();  // the picture handles and their reference counts
    void makeVectors();
    void freeVectors();
    bool pictureIdValid(int id) const { return id >= 0 && id < nPictureCount; }
};

extern Catdisp* disp;

// The font test text of "res.bin" (kept, not otherwise used).
extern std::string hanziTest;
