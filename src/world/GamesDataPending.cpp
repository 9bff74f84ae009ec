// Least pool and goods handling until the projectile and loot rules are built.
#include "world/GamesData.h"

#include "objects/Magic.h"

uint8_t GamesData::bFlyCrossMap = 0;

GamesData::~GamesData() { clearMap(); }

void GamesData::clearMap() {
    for (Magic* m : pool) deleteXObj(m);
    pool.clear();
    droppedGoods.clear();
}

void GamesData::fillPool(int n) {
    for (int i = 0; i < n; ++i) {
        Magic* m = new Magic();
        m->games = games;
        m->init(true);
        pool.push_back(m);
    }
}

int GamesData::Fin_UsedSkill(XObj*, int16_t*, int, int, int) { return 0; }
