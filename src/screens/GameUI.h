// The base of every screen. Least form until the screens are built: the
// static screen-family values the world, the guide and the front end set,
// and the close operation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Games;
namespace GTW {
class Graphics;
}

class GameUI {
public:
    explicit GameUI(Games* game) : game(game) {}
    virtual ~GameUI() = default;
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // Closes the open screen: restores Catdisp::nGameReturnStatus, clears
    // keys, pointer and both touch slots.
    static void ExitGameUI();

    // ---- front end: soft-key captions (least form, body in GameUIDrawCommand.cpp) ----
    // Text size 30; the left text at (x, y - 2) anchored bottom-left, the
    // right one at (width - x, y - 2) anchored bottom-right; empty texts skipped.
    static void drawCommand(GTW::Graphics* g, const char* left, const char* right, int x, int y, int colour,
                            int width);
    // ---- end front end ----

    // ---- item services: item records, working lists, equipment texts, comparison ----
    // One item of the bag, a worn slot or a working list: 21 shorts.
    static constexpr int kRecordLen = 21;
    using EquipmentRecord = std::array<int16_t, kRecordLen>;
    using ItemList = std::vector<EquipmentRecord>;
    // A material of a recipe: {type, id, count, kind, icon, classes, level}.
    using MaterialRecord = std::array<int16_t, 7>;

    int16_t nFilter = 0;       // kind filter of the current list
    int16_t nSelectIndex = 0;  // selected entry of tempGoods
    int16_t nItemCount = 0;    // grid cells the current list needs
    int16_t nWornIndex = 0;    // worn slot named by a worn subject
    uint8_t gridSpec[3] = {0, 0, 0};  // columns, rows, cell size
    std::vector<int16_t> bagIndex;    // bag position of each bag entry of tempGoods
    std::vector<int16_t> recipeIndex; // recipe of each entry of tempGoods (mode 3)
    ItemList tempGoods, tempItems, tempBagGoods, tempWareHouse;
    int combineInfo[6] = {};
    // Candidate piece minus the worn piece of its kind.
    int nDiffHp = 0, nDiffMp = 0, nDiffAtk = 0, nDiffDef = 0, nDiffCri = 0, nDiffDodge = 0, nDiffPierce = 0,
        nDiffStun = 0, nDiffFreeze = 0, nDiffBleed = 0, nDiffSteal = 0, nDiffSlow = 0, nDiffMf = 0;

    // Rebuilds the working lists: 1 shop stock, 2 bag view (filter = kind - 1,
    // 10 all), 3 recipe products, 4 pet pieces.
    void getSetTempGoods(int mode, int filter);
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

    Games* game = nullptr;
    uint8_t isFadeIn = 0;   // starts the fade-in
    int nFadeAlpha = 0;

    static uint8_t nDrawClass;    // screen family being drawn, 255 = none
    static uint8_t nUIStatus;
    static uint8_t nUILayer;
    static uint8_t nUIOldStatus;
    static uint8_t isJieRenWu;    // the task screen is open
};
