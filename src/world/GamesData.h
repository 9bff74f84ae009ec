// The per-game projectile pool and dropped goods, the loot roll of a dying
// monster, summons, the hero's card skills, bag-slot counting and the task
// marks over NPCs. One instance per game lives in Games::gamesData.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Games;
class Magic;
class XObj;

// A dropped item. The amount of gold is kept in 32 bits (the list is not saved).
struct DroppedGoods {
    int32_t idOrAmount = 0;   // item id, or the amount for gold
    int16_t x = 0, y = 0;     // y falls toward restY
    int16_t kind = 0;         // 4 gold, 0 equipment, 5 goods, 6 special item, 7 pet pieces
    int16_t count = 0;
    int16_t restY = 0;
    int16_t quality = 0;      // equipment quality 1-4, else 0
};

// Hit-flag slots: every projectile keeps one for life, so the pool holds at most this many.
constexpr int kMagicSlots = 256;

class GamesData {
public:
    explicit GamesData(Games* game);
    ~GamesData();
    GamesData(const GamesData&) = delete;
    GamesData& operator=(const GamesData&) = delete;

    int16_t pScratchPoint[2] = {0, 0};
    Games* games = nullptr;
    std::vector<Magic*> pool;             // live ones sorted by y; free ones (row 255) are reused
    std::vector<DroppedGoods> droppedGoods;
    int8_t nDropOffsetCol = 0, nDropOffsetRow = 0;
    static uint8_t bFlyCrossMap;          // the fly-across-the-map flag

    // Empties the dropped goods and the pool (deleting the projectiles).
    void clearMap();
    // A new pool of n free projectiles.
    void fillPool(int n);

    // ---- combat: pool, launches, loot and summons ----
    // Sorted insert by y; 1 when inserted.
    int Fin_MagicInsert(Magic* magic, bool force);
    // Starts a projectile of the map's NPC class of class kind classKind; 1 when started.
    int Fin_CreatMagic(int x, int y, int c, int classKind, int e, XObj* owner, signed char* data, bool flag);
    // Starts the hero's card skill; 1 when it starts.
    int Fin_UsedSkill(XObj* hero, short* skill, int dir, int unused, int slot);
    // The loot roll of a dying monster.
    void ObjDownGoods(XObj* monster);
    // Bag-slot count for a change of delta items of kind in goods slot index; 1 within capacity.
    int GoodsCounter(int index, int kind, int delta, bool force);
    // Summons one monster of class kind classKind at (column, row) with monster-table row level.
    XObj* createEnemy(int classKind, int number, int group, int column, int row, int level);
    // Overlay marks over task NPCs.
    void EventTask(XObj* source, int sub, int task, int v, int d);
    std::string getItemName(int kind, int id);
    static int SkillType(int value) { return 0; }
    static void FlyCrossMap(int value) {}

    // The pool entries for Games::runMagic to walk (kept in a reused buffer).
    const std::vector<Magic*>& poolSnapshot();

private:
    std::vector<Magic*> snapshot_;
    int nextSlot_ = 0;
    Magic* newMagic();
};
