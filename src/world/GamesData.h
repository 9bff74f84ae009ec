// The per-game projectile pool and dropped goods. Least form until the pool
// and loot rules are built.
#pragma once

#include <cstdint>
#include <vector>

class Games;
class Magic;
class XObj;

// A dropped item: id or amount, x, y, kind, count, rest y, quality.
struct DroppedGoods {
    int16_t idOrAmount = 0;
    int16_t x = 0, y = 0;
    int16_t kind = 0;
    int16_t count = 0;
    int16_t restY = 0;
    int16_t quality = 0;
};

class GamesData {
public:
    explicit GamesData(Games* game) : games(game) {}
    ~GamesData();
    GamesData(const GamesData&) = delete;
    GamesData& operator=(const GamesData&) = delete;

    Games* games = nullptr;
    std::vector<Magic*> pool;             // projectiles; free while their row is 255
    std::vector<DroppedGoods> droppedGoods;
    static uint8_t bFlyCrossMap;          // the fly-across-the-map flag

    // Empties the dropped goods and the pool (deleting the projectiles).
    void clearMap();
    // A new pool of n free projectiles.
    void fillPool(int n);
    // ---- guide: a card skill of the hero (least form until combat is built: answers 0) ----
    int Fin_UsedSkill(XObj* hero, int16_t* skillRecord, int dir, int unused, int slot);
    // ---- end guide ----
};
