// Bag room: how many bag slots the hero's pieces and stacks take.
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/GamesData.h"

// Adjusts the hero's used-slot count for one change of pieces or stacks, then tests it against
// capacity. A stack matters when it starts from zero or runs out, so its count must still be the
// old one; a missing stack changes nothing.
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
