// The base of every screen shown over the running game: the shared members
// and flags, the opening and closing of a screen, the per-frame fade-in, the
// per-tick touch pattern and the small drawing helpers.
//
// Each screen is one object made on first use by its getInstance(Games*) and
// never freed. The game calls its drawUI (once per display frame) and doKey
// (once per tick) on the concrete class through its status switch, so those
// two are plain member functions here and in every subclass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Catdisp;
class Games;
namespace GTW {
class Graphics;
}

// Button codes shared by the screens beyond the keypad set of TouchInput.h.
constexpr int BTN_LEVEL_JUMP = 65;   // the level jump of the status screen

class GameUI {
public:
    explicit GameUI(Games* game);
    virtual ~GameUI();
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // Empty on the base; every screen declares its own under the same names.
    void drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
    void doKey(int /*key*/, int /*status*/, int /*packedTouch*/) {}

    // Closes the open screen and returns to Catdisp::nGameReturnStatus:
    // black layer off, world resolution back, red dots 2, 4 and 5, the hero's
    // look from the worn slots, nDrawClass 255, keys and both touches cleared.
    static void ExitGameUI();

    // Screen background: anim 0-6 frame anim of the main set (UI set 60) at
    // the screen centre moved by (dx, dy); 7 frame 1 of UI set 59 opaque;
    // above 7 frame anim of the main set at the centre.
    void drawRole(GTW::Graphics* g, int anim, int ignored, int dx, int dy, int alpha);
    // Digit-font number text: frame `style` of the digit set, `step` apart, opaque.
    void drawAttribute(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step);
    void drawAttribute(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step, bool unused);
    // Text size 30; the left text at (x, y - 2) anchored bottom-left, the
    // right one at (width - x, y - 2) anchored bottom-right; empty texts skipped.
    static void drawCommand(GTW::Graphics* g, const char* left, const char* right, int x, int y, int colour,
                            int width);
    // The loading step of a screen's first frame: draws nothing, always done.
    bool drawLoading(GTW::Graphics* g, int x, int y);
    void drawPercentSignal(GTW::Graphics* g, int x, int y, int percent);
    void resetButton();
    // Decimal digits of n for n up to 99999 (1-5).
    static int CalNum(int n);

    // ---- shared steps of opening, drawing and ticking a screen ----
    // Opening, before the screen's own init: sound 57, the hero's black layer
    // (unless withoutBlackScreen), the screen resolution, the status.
    static void openingCover(Games* game, int status, bool withBlackScreen = true, bool switchScale = true,
                             bool withSound = true);
    // Opening, after the init: fade-in from alpha (255 shows no visible fade),
    // isUIOpen, return status GS_PLAY, keys cleared.
    void openingFade(int alpha);
    // Frame pattern: the loading frame and the fade-in frames draw the
    // background (drawRole of `background`, normally nDrawClass) only and
    // answer true; otherwise the opaque background is drawn and the screen
    // goes on with its own elements (false).
    bool drawOpening(GTW::Graphics* g, int background);
    // Tick steps 1-2: true while the first frame or the fade-in holds input
    // (the fade advances by nFadeStep here).
    bool tickOpening();
    // Tick step 3: a running tutorial step of the screen allows only its
    // "next" button, 100 x 100 centred on (cx, cy); answers 28 for a touch on
    // it, else 0.
    int guideCommand(int cx, int cy, int packedTouch);
    // Tick step 4: clears the rectangles; a touch with the touch lock free
    // sets the lock to 8, forgets the touch, lets fill() lay out this screen's
    // rectangles and answers the code under the touch; a touch while the lock
    // runs answers 0; without a touch the key is the command.
    template <typename FillRects>
    int touchCommand(int key, int packedTouch, FillRects fill);
    // Tick step 7: keys cleared and the world marked changed.
    void endTick();
    // Parts of touchCommand: whether a touch is taken (lock free: lock 8,
    // touch forgotten), and the code under a packed touch.
    bool takeTouch(int packedTouch);
    int commandAt(int packedTouch) const;
    // ---- end shared steps ----

    Games* games = nullptr;      // the running game that made the screen
    Catdisp* catdisp = nullptr;  // the canvas, taken from the game

    int16_t nFilter = 0;         // kind filter or tab of the current item list
    int16_t nSelectIndex = 0;    // selected entry of tempGoods
    int16_t nItemCount = 0;      // grid cells the current list needs
    int16_t nCursorA = 0, nCursorB = 0;   // further cursors of the subclasses
    uint8_t nCursorByte = 0;
    int16_t* bagIndex = nullptr;          // bag position of each bag entry of tempGoods
    // Working item lists: arrays of separately allocated 21-short records.
    int16_t** tempItems = nullptr;
    int16_t** tempGoods = nullptr;
    int16_t** tempBagGoods = nullptr;
    int16_t** tempWareHouse = nullptr;
    int16_t* recipeIndex = nullptr;       // recipe row of each entry of tempGoods
    int16_t** tempCards = nullptr;        // copies of the hero's skill cards; nothing reads them
    int16_t** tempCards2 = nullptr;
    int8_t* gridSpec = nullptr;           // columns, rows, cell size in pixels
    uint8_t* isButtonOn = nullptr;        // 12 item-action flags
    uint8_t* buttonList = nullptr;        // offered actions in index order
    std::string strButtonName[12];
    int combineInfo[6] = {};
    int compareInfo[13] = {};
    int nAnimFrame = 0, nAnimTick = 0, nAnimLoops = 0;
    uint8_t isLoading = 1;   // the first frame draws only the loading step
    uint8_t isFadeIn = 0;
    int nFadeAlpha = 0;
    int nFadeStep = 20;

    // ---- item services: item records, working lists, equipment texts, comparison ----
    static constexpr int kRecordLen = 21;   // shorts of one item record
    using EquipmentRecord = std::array<int16_t, kRecordLen>;
    using ItemList = std::vector<EquipmentRecord>;
    // A material of a recipe: {type, id, count, kind, icon, classes, level}.
    using MaterialRecord = std::array<int16_t, 7>;

    // The worn slot named by a worn subject, and the comparison differences
    // (candidate piece minus the worn piece of its kind) under their names.
    int16_t& nWornIndex = nCursorA;
    int &nDiffHp = compareInfo[0], &nDiffMp = compareInfo[1], &nDiffAtk = compareInfo[2],
        &nDiffDef = compareInfo[3], &nDiffCri = compareInfo[4], &nDiffDodge = compareInfo[5],
        &nDiffPierce = compareInfo[6], &nDiffStun = compareInfo[7], &nDiffFreeze = compareInfo[8],
        &nDiffBleed = compareInfo[9], &nDiffSteal = compareInfo[10], &nDiffSlow = compareInfo[11],
        &nDiffMf = compareInfo[12];

    // Rebuilds the working lists: 1 shop stock, 2 bag view (filter = kind - 1,
    // 10 all), 3 recipe products, 4 pet pieces.
    void getSetTempGoods(int mode, int filter);
    // Entries of a working list (its array length).
    static int listSize(int16_t** list);
    // Grid cells for list 0 (tempGoods), 1 (tempBagGoods) or 2 (tempWareHouse):
    // kind 0 whole pages, kind 1 whole rows (7 when empty).
    int getTotalGoods(int kind, int list);
    // Adds one item to the hero; 0 when the bag is full.
    int addGoods(const int16_t* record, int sign);
    // Removes an item: a stack (kind above 8) by delta, or the first bag piece
    // whose id and entries 4-9, 13-20 equal those of `match`.
    void deleteItem(int id, int kind, int delta, int category, const int16_t* match);
    static int loadMoney(const int16_t* record, int offset);
    // Adds (sign 1) or takes off (sign -1) set bonuses and a worn piece's base values.
    void offloadItem(int row, int kind, int sign, int category);
    // Puts bag record `bag` on in place of the worn record `worn`.
    void changeItemReplace(int16_t* worn, const int16_t* bag, int bagPos);
    static int checkHole(int row);
    int LevelLimit(int row);
    int OccupationLimit(int row);
    static std::array<MaterialRecord, 3> NeedItemAmount(int recipe);
    void GetCombineInfo(int recipe);
    void WareHouseSave(const int16_t* record, int bagPos);
    void WareHouseLoad(const int16_t* record, int warehousePos);
    // Adds an affix's value to the stat its affix-table type names.
    void applyAffixStat(int type, int value);

    static void getEquipMentBaseInfo(int row, std::string& text);
    static void getEquipBase(int row, std::string& text);
    static void getEquipMentAddInfo(const int16_t* record, std::string& names, int& count, std::string& text);
    static void getEquipAdd(const int16_t* record, std::string& text, int& count);
    static std::string getAffixName(int id);
    static int getAffixType(int id);
    static void getEquipTempValue(int row, std::string& text);
    static void getEquipClass(int row, std::string& text);
    static int getItemColor(int rarity);
    void compareItem(const int16_t* record);
    void drawCompareGoods(GTW::Graphics* g);
    // ---- end item services ----

    static uint8_t nDrawClass;    // background frame of the open screen, 255 = none
    static uint8_t nUIStatus;     // sub-mode inside the open screen
    static uint8_t nUILayer;      // input layer inside the open screen
    static uint8_t nUIOldStatus;  // previous sub-mode
    static uint8_t isJieRenWu;    // the task screen is open (scripts)

private:
    static void freeRecords(int16_t**& list);
};

template <typename FillRects>
int GameUI::touchCommand(int key, int packedTouch, FillRects fill) {
    if (packedTouch == 0) {
        takeTouch(0);
        return key;
    }
    if (!takeTouch(packedTouch)) return 0;
    fill();
    return commandAt(packedTouch);
}
