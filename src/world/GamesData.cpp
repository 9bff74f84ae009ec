#include "world/GamesData.h"

#include "objects/Magic.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

uint8_t GamesData::bFlyCrossMap = 0;

GamesData::GamesData(Games* game) : games(game) { bFlyCrossMap = 0; }
GamesData::~GamesData() { clearMap(); }

void GamesData::clearMap() {
    for (Magic* m : pool) deleteXObj(m);
    pool.clear();
    droppedGoods.clear();
    nextSlot_ = 0;
}

Magic* GamesData::newMagic() {
    Magic* m = new Magic(games);
    m->nSlot = nextSlot_++;
    return m;
}

void GamesData::fillPool(int n) {
    for (int i = 0; i < n && nextSlot_ < kMagicSlots; ++i) pool.push_back(newMagic());
}

const std::vector<Magic*>& GamesData::poolSnapshot() {
    snapshot_.assign(pool.begin(), pool.end());
    return snapshot_;
}

int GamesData::Fin_MagicInsert(Magic*, bool) { return 0; }
int GamesData::Fin_CreatMagic(int, int, int, int, int, XObj*, signed char*, bool) { return 0; }
int GamesData::Fin_UsedSkill(XObj*, short*, int, int, int) { return 0; }
void GamesData::ObjDownGoods(XObj*) {}
int GamesData::GoodsCounter(int index, int kind, int delta, bool force) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return 0;
    if (kind < 9) {
        hero->nBagUsed = static_cast<int16_t>(hero->nBagUsed + (delta >= 1 ? 1 : -1));
    } else if (index >= 0 && index < hero->nGoodsSlotCount && hero->goodsSlots && hero->goodsSlots[index]) {
        const int count = hero->goodsSlots[index][2];
        if (delta > 0 && count == 0) ++hero->nBagUsed;
        else if (delta < 0 && count + delta < 1) --hero->nBagUsed;
    }
    if (hero->nBagUsed < 0) hero->nBagUsed = 0;
    if (hero->nBagCapacity >= hero->nBagUsed || force) return 1;
    hero->nBagUsed = hero->nBagCapacity;
    return 0;
}
XObj* GamesData::createEnemy(int, int, int, int, int, int) { return nullptr; }
void GamesData::EventTask(XObj*, int, int, int, int) {}
std::string GamesData::getItemName(int, int) { return std::string(); }
