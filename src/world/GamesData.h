// The per-game projectile pool and dropped goods. Least form until the pool
// and loot rules are built.
#pragma once

#include <cstdint>
#include <vector>

class Games;
class Magic;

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

    // ---- item services: bag room (least form until the loot rules are built) ----
    // Keeps the hero's nBagUsed against nBagCapacity: kinds below 9 take
    // (delta above 0) or free one slot; a stack takes one when slot `index`
    // was empty and frees one when it empties. 0 when the bag is over its
    // capacity and force is false (the count is put back to the capacity).
    int GoodsCounter(int index, int kind, int delta, bool force);
    // ---- end item services ----
};
