// What the hero gains and loses: pick-ups, gathering and item use.
#include <algorithm>

#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"
#include "world/Games.h"

int XPlayer::addObj(int id, int type, int count, bool, int) {
    if (type == 4) {
        if (!disp) return 0;
        const long long gold = static_cast<long long>(disp->nGold) + id;
        disp->nGold = static_cast<int>(std::min<long long>(std::max<long long>(gold, 0), kGoldCap));
        return 1;
    }
    if (type == 8) {
        nSouls = static_cast<int>(std::min<long long>(static_cast<long long>(nSouls) + id, kGoldCap));
        return 1;
    }
    if ((type == 5 || type == 6) && goodsSlots) {
        const int slot = type == 5 ? id + nSpecialItemCount : id;
        if (slot < 0 || slot >= nGoodsSlotCount || !goodsSlots[slot]) return 0;
        int n = goodsSlots[slot][2] + count;
        goodsSlots[slot][2] = static_cast<int16_t>(std::max(0, std::min(n, 99)));
        return 1;
    }
    return 0;
}
void XPlayer::Collection() {}
int XPlayer::usedItem(int, bool) { return 0; }
