// The projectile pool (sorted by y for drawing), launches, the hero's card
// skills, the loot of a dying monster, bag-slot counting, summons and the
// task marks over NPCs.
#include "world/GamesData.h"

#include <algorithm>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/Magic.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/ClassTables.h"
#include "world/CombatBonuses.h"
#include "world/CombatMath.h"
#include "world/Games.h"
#include "world/TableCells.h"

using combat::at;

// Manages one game's projectiles and the changes that fights make to the world. A launch takes a
// free entry out of the pool or makes a new one, sets it up and puts it back by its y, so later
// entries lie lower on the map. A monster's death adds to droppedGoods, which the paint pass
// reads. Bag counting works on the player object, while summons and task marks work on the game's
// NPC list. The number a summon receives is also the key by which EventTask finds it.
uint8_t GamesData::bFlyCrossMap = 0;

GamesData::GamesData(Games* game) : games(game) {
    bFlyCrossMap = 0;
    // Room for the full slot count up front keeps both lists from reallocating as launches add
    // entries.
    pool.reserve(kMagicSlots);
    snapshot_.reserve(kMagicSlots);
}

GamesData::~GamesData() { clearMap(); }

// The pool owns its projectiles, so they are deleted before the list is emptied. Numbering can
// then restart at 0 without two live entries sharing a slot. Pointers from an earlier poolSnapshot
// must not be used after this.
void GamesData::clearMap() {
    for (Magic* m : pool) deleteXObj(m);
    pool.clear();
    droppedGoods.clear();
    nextSlot_ = 0;
}

// Slot numbers are handed out in rising order and are not given back one by one: a finished
// projectile is reused with its number. Once 256 have been made, this returns null until clearMap
// resets the counter.
Magic* GamesData::newMagic() {
    if (nextSlot_ >= kMagicSlots) return nullptr;
    Magic* m = new Magic(games);
    m->nSlot = nextSlot_++;
    return m;
}

void GamesData::fillPool(int n) {
    for (int i = 0; i < n; ++i) {
        Magic* m = newMagic();
        if (!m) break;
        pool.push_back(m);
    }
}

// Copying lets a caller walk the entries while launches erase and insert in the pool itself. The
// next call overwrites the buffer, so a result lasts only until then.
const std::vector<Magic*>& GamesData::poolSnapshot() {
    snapshot_.assign(pool.begin(), pool.end());
    return snapshot_;
}

// ---- the sorted pool ----

int GamesData::Fin_MagicInsert(Magic* magic, bool force) {
    if (!magic || !magic->state) return 0;
    if (magic->state[MS_LAUNCHED] == 0 && !force) return 0;
    if (magic->isFree()) return 0;
    // Entries are placed by the y held at this moment; a projectile that moves later is not
    // re-sorted here.
    const int y = magic->pos[MP_Y];
    auto yOf = [&](int i) { return pool[static_cast<size_t>(i)]->pos[MP_Y]; };
    const int count = static_cast<int>(pool.size());
    if (count == 0 || y >= yOf(count - 1)) {
        pool.push_back(magic);
        return 1;
    }
    if (y <= yOf(0)) {
        pool.insert(pool.begin(), magic);
        return 1;
    }
    // The two tests above leave y strictly between the first and last entries, and the loop keeps
    // it between lo and hi until they are neighbours. With y values 10, 20, 40, 50 and a new 30,
    // lo becomes 1 and hi 2, so it goes in at index 2.
    int lo = 0, hi = count - 1, mid = hi / 2;
    while (hi - lo > 1) {
        if (yOf(mid) == y) {
            pool.insert(pool.begin() + mid + 1, magic);
            return 1;
        }
        if (y > yOf(mid)) lo = mid;
        else hi = mid;
        mid = (lo + hi) / 2;
    }
    pool.insert(pool.begin() + lo + 1, magic);
    return 1;
}

int GamesData::Fin_CreatMagic(int x, int y, int c, int classKind, int e, XObj* owner, signed char* data, bool) {
    const int cls = npcClassOfKind(games, classKind, true);
    Magic* m = nullptr;
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i]->isFree()) {
            m = pool[i];
            // A reused entry leaves the list first, because its new y may belong elsewhere in the
            // order.
            pool.erase(pool.begin() + static_cast<long>(i));
            break;
        }
    }
    if (!m) m = newMagic();
    if (!m) {
        // Every hit slot is in use by a live projectile: this launch is dropped.
        eng::log("projectile pool full (%d live), launch of kind %d dropped", kMagicSlots, e);
        return 0;
    }
    m->setBullet(x, y, classFrames(cls), classWord(cls), classKind, c, e, owner, m->nSlot, data);
    // The entry is outside the pool at this point, so one of the two paths must put it back;
    // otherwise clearMap would not delete it and its slot could not be reused.
    if (!Fin_MagicInsert(m, true)) {
        // A launch that ends at once (a free row) still keeps its pool entry.
        pool.push_back(m);
    }
    return 1;
}

// ---- the hero's card skill ----

int GamesData::Fin_UsedSkill(XObj* hero, short* skill, int dir, int, int slot) {
    if (!hero || !hero->state || !games) return 0;
    const int s = combat::actionState(hero);
    // In other action states the skill is refused before the card slot or the hero's action
    // changes.
    if (s != 0 && s != 1 && s != 3 && s != 4 && s != 7) return 0;
    games->nCardSlot = static_cast<uint8_t>(slot);
    const XPlayer* p = games->player;
    // A null skill passes 0 in place of its fourth cell.
    combat::heroInitCardSkill(games, skill ? skill[3] : 0, p && p->isBurst);
    hero->setAction(dir, dir, at(hero->state, 101) > 0 ? 108 : 14, false);
    return 1;
}

// ---- loot ----

namespace {

// For rolls of 0 to 99 the odds are 70, 10, 10 and 10 percent for qualities 1 to 4; a roll of 85
// gives 3.
int16_t qualityRoll() {
    const int r = Games::getRand(100);
    return static_cast<int16_t>(r < 70 ? 1 : r < 80 ? 2 : r < 90 ? 3 : 4);
}

}  // namespace

void GamesData::ObjDownGoods(XObj* monster) {
    if (!monster || !monster->state || !monster->attrs || !games) return;
    XObj* hero = games->player;
    const int slots = disp && disp->nStageMode == 1 ? 10 : 7;
    int16_t cell[2] = {0, 0}, point[2] = {0, 0};
    // Going to the cell and back moves the loot from the monster's exact position to its cell's
    // reference point, which all its drops share.
    games->posToGrid(monster->attrs[0], monster->attrs[1], cell, true);
    games->gridToPos(cell[0], cell[1], point);
    const int luck = hero ? games->CalculationFormula(7, hero) / 100 : 0;
    for (int s = 0; s < slots; ++s) {
        // A low result wins, so luck is subtracted, by at most 60. A roll of 50 with luck 20 gives
        // 30 and passes a chance of 31; luck 80 would give -10.
        const int m = static_cast<int>(static_cast<float>(Games::getRand(100)) - static_cast<float>(std::min(60, luck)));
        const int chance = at(monster->state, 14 + s);
        const int kind = at(monster->state, 51 + s);
        const int value = at(monster->attrs, 15 + s);
        DroppedGoods g;
        g.count = 1;
        bool drops = false;
        switch (kind) {
            case 0:
                if (m - combat::enchantValue(games, 4) < chance && value > 0) {
                    // The amount varies by up to 15 percent either way, in 64 bits so the product
                    // and the bonuses below can't overflow. A value of 200 with +15 gives 230,
                    // doubling gives 460, and a suit rate of 10 makes 506. The cap is applied
                    // before narrowing to 32 bits.
                    int64_t amount = value + static_cast<int64_t>(Games::getRand(31) - 15) * value / 100;
                    if (disp && disp->isDoubleGoldOpen()) amount *= 2;
                    const int rate = combat::suitDropGoldRate(games);
                    if (rate > 0) amount += amount * rate / 100;
                    g.kind = 4;
                    g.idOrAmount = static_cast<int32_t>(std::min<int64_t>(amount, kGoldCap));
                    drops = true;
                }
                break;
            case 1:
                if (m < chance + combat::suitItemDropRate(games) && value >= 0) {
                    g.kind = 0;
                    // The id is moved within a run of six starting at value. For value 100, nine
                    // rolls in ten give 101 to 104, and the rest split between 100 and 105.
                    const int step = Games::getRand(100) > 9 ? 1 + Games::getRand(4) : (Games::getRand(2) ? 5 : 0);
                    g.idOrAmount = value + step;
                    g.quality = qualityRoll();
                    drops = true;
                }
                break;
            case 2:
                if (m < chance && value >= 0) {
                    g.kind = 5;
                    g.idOrAmount = value;
                    g.count = static_cast<int16_t>(1 + Games::getRand(5));
                    drops = true;
                }
                break;
            case 3:
            case 4:
                if (m < chance && value >= 0) {
                    g.kind = static_cast<int16_t>(kind == 3 ? 6 : 7);
                    g.idOrAmount = value;
                    g.count = static_cast<int16_t>(1 + Games::getRand(3));
                    drops = true;
                }
                break;
            case 5:
            case 9:
                break;
            default:
                g.kind = 0;
                g.idOrAmount = 0;
                drops = true;
                break;
        }
        if (!drops) continue;
        g.x = point[0];
        g.restY = point[1];
        // Starts 30 above the resting height, leaving the item a distance to fall.
        g.y = static_cast<int16_t>(point[1] - 30);
        droppedGoods.push_back(g);
    }
}

// ---- bag slots ----

int GamesData::GoodsCounter(int index, int kind, int delta, bool force) {
    XPlayer* p = games ? games->player : nullptr;
    if (!p) return 0;
    // These kinds take one slot per piece, so the size of delta doesn't matter, just whether it is
    // at least 1.
    if (kind < 9) {
        p->nBagUsed = static_cast<int16_t>(p->nBagUsed + (delta >= 1 ? 1 : -1));
    } else if (delta != 0) {
        // A stack takes one slot however large it is, so the count changes when it starts from
        // nothing or runs out. Holding 3, a delta of -3 frees the slot and +2 changes nothing. The
        // held count is read as it was before the change, so call this before updating the stack.
        const int16_t* slot = (p->goodsSlots && index >= 0 && index < p->nGoodsSlotCount) ? p->goodsSlots[index] : nullptr;
        const int held = slot ? slot[2] : 0;
        if (delta > 0 && held == 0) ++p->nBagUsed;
        if (delta < 0 && held + delta < 1) --p->nBagUsed;
    }
    // With force the count may stay above capacity; without it, the count is pulled back to
    // capacity and 0 reports no room.
    if (p->nBagCapacity >= p->nBagUsed || force) return 1;
    p->nBagUsed = p->nBagCapacity;
    return 0;
}

// ---- summons ----

XObj* GamesData::createEnemy(int classKind, int number, int group, int column, int row, int level) {
    if (!games || !games->vecNpcs) return nullptr;
    const int16_t* table = games->classTables[1];
    if (GTW::arrayCount(table) == 0) return nullptr;
    int index = npcClassIndexOfKind(games, classKind);
    // A class kind missing from the table falls back to its first row.
    if (index < 0) index = 0;
    const int cls = table[index];
    XObj* o = new XObj(games);
    o->init(classFrames(cls) != nullptr);
    o->setOldData(column, row, classFrames(cls), classWord(cls), 0, index);
    if (games->player && games->player->attrs) o->attrs[1] = static_cast<int16_t>(games->player->attrs[1] + 1);
    games->vecNpcs->addElement(o);
    // EventTask compares this cell with its task argument to find the NPCs to mark.
    combat::put(o->state, 8, number);
    combat::put(o->state, 13, group);
    o->setLevel(1, level, 0, false);
    const int dir = at(o->state, 9);
    o->setAction(dir, dir, 96, false);
    games->nRedrawFlags |= 3;
    return o;
}

// ---- task marks ----

void GamesData::EventTask(XObj*, int sub, int task, int v, int) {
    if (sub != 0 || !games) return;
    const int cls = npcClassOfKind(games, 53, false);
    auto mark = [&](XObj* o) {
        if (!o) return;
        // Each object owns its copy of the list, so the old one is freed here and the shared class
        // table is never handed out. A v of 5 stops after the freeing, which removes the mark.
        delete[] o->magicFrames;
        o->magicFrames = nullptr;
        if (v == 5) return;
        const short* list = classList(cls, v);
        const int n = GTW::arrayCount(list);
        if (n <= 0) return;
        o->magicFrames = new int16_t[static_cast<size_t>(n)];
        std::copy(list, list + n, o->magicFrames);
    };
    // Task 1 stands for the hero, who is marked directly without a search of the NPC list.
    if (task == 1) {
        mark(games->player);
        return;
    }
    for (int i = 0; games->vecNpcs && i < games->vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(games->vecNpcs->elementAt(i));
        if (o && o->frames && at(o->state, 8) == task) mark(o);
    }
}

// The item's name as the game names it (gold has no table row here).
std::string GamesData::getItemName(int kind, int id) {
    if (!games || kind == 4) return std::string();
    return games->getItemName(kind, id);
}
