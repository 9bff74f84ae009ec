// Least forms of the hero's operations that the running game calls, until
// the hero itself is built.
#include <algorithm>

#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"
#include "gtw/ShortRecords.h"
#include "gtw/Vector.h"
#include "world/Games.h"

// Frees the arrays the hero owns, reached through owner, which therefore must still be readable
// here.
XPlayer::WorldContainers::~WorldContainers() {
    XPlayer* p = owner;
    GTW::freeShortRecords(p->goodsSlots, p->nGoodsSlotCount);
    GTW::freeShortRecords(p->petPieceSlots, p->nPetPieceSlotCount);
    GTW::freeShortRecords(p->combineSlots, p->nCombineSlotCount);
    GTW::freeShortRecords(p->skills, p->nSkillCount);
    if (p->vecBag) {
        for (int i = 0; i < p->vecBag->size(); ++i) delete[] static_cast<int16_t*>(p->vecBag->elementAt(i));
        delete p->vecBag;
        p->vecBag = nullptr;
    }
    if (p->vecWords) {
        // Words come in pairs, text then int[2], as addWord lays them down; each part is cast back
        // to its own type for delete[].
        for (int i = 0; i + 1 < p->vecWords->size(); i += 2) {
            delete[] static_cast<char*>(p->vecWords->elementAt(i));
            delete[] static_cast<int*>(p->vecWords->elementAt(i + 1));
        }
        delete p->vecWords;
        p->vecWords = nullptr;
    }
}

int XPlayer::addObj(int idOrAmount, int kind, int count, bool, int) {
    if (kind == 4) {
        if (!disp) return 0;
        // Summed in 64 bits, so gold near the int limit cannot wrap before it is clamped to 0 and
        // kGoldCap.
        const long long gold = static_cast<long long>(disp->nGold) + idOrAmount;
        disp->nGold = static_cast<int>(std::min<long long>(std::max<long long>(gold, 0), kGoldCap));
        return 1;
    }
    if (kind == 8) {
        nSouls = static_cast<int>(std::min<long long>(static_cast<long long>(nSouls) + idOrAmount, kGoldCap));
        return 1;
    }
    if ((kind == 5 || kind == 6) && goodsSlots) {
        // Kind 5 counts from the first ordinary goods, behind the special items; kind 6 is already
        // a slot number.
        const int slot = kind == 5 ? idOrAmount + nSpecialItemCount : idOrAmount;
        if (slot < 0 || slot >= nGoodsSlotCount || !goodsSlots[slot]) return 0;
        int n = goodsSlots[slot][2] + count;
        // A slot holds 0 to 99, so 95 and 10 make 99. The surplus is lost and the result is still
        // 1.
        goodsSlots[slot][2] = static_cast<int16_t>(std::max(0, std::min(n, 99)));
        return 1;
    }
    return 0;
}

void XPlayer::setVillage(int) {}
void XPlayer::replaceEquipment() {}
void XPlayer::restartWithoutMoney() {}
void XPlayer::renewHp() {}
int XPlayer::heroLevel() const { return attrs ? attrs[27] : 0; }
