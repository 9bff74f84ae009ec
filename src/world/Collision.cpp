// The one collision test of the world: cells, the map border, projectiles
// and objects; touch triggers of invisible NPCs and the pick-up of goods
// happen on the way.
#include <cstdlib>

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/Magic.h"
#include "objects/XPlayer.h"
#include "world/CollisionShape.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/Games.h"

namespace {

constexpr int kPetKind = 47;
constexpr int kPortalKind = 50;
constexpr int kMarkerKind = 28;
constexpr int kMagicSideByte = 12;   // 1: cast by the hero's side

struct Box {
    int x1, y1, x2, y2;
};

// The edges count as inside, so spans 0..47 and 47..90 meet while 0..47 and 48..90 do not. That is
// why a cell's box must end at its width minus 1.
bool meets(const Box& a, const Box& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

// hitObj takes the box as shorts, so coordinates have to stay within 16 bits. A null object
// touches nothing.
bool touches(XObj* obj, const Box& b) {
    short box[4] = {static_cast<short>(b.x1), static_cast<short>(b.y1), static_cast<short>(b.x2),
                    static_cast<short>(b.y2)};
    return obj && obj->hitObj(box);
}

// A missing object or state reads as action 0, so it also counts as not airborne.
int actionOf(const XObj* obj) { return (obj && obj->state) ? obj->state[10] : 0; }

bool isAirborne(const XObj* obj) {
    const int a = actionOf(obj);
    return a == 11 || a == 12;
}

int kindOf(const XObj* obj) { return obj ? obj->objKind() : 0; }

}  // namespace

// Looks only at the 2 by 2 cells nearest the point (x, y), so the box should reach no more than
// half a cell from that point. With w 48 and x 100, cx is 2 and the cell's middle is 120, so
// columns 1 and 2 are tested; at x 130 they would be 2 and 3.
bool Games::cellsBlock(int x, int y, int x1, int y1, int x2, int y2) const {
    const int w = nCellW, h = nCellH;
    if (w <= 0 || h <= 0) return false;
    const Box b{x1, y1, x2, y2};
    const int cx = x / w, cy = y / h;
    const int firstCol = x > cx * w + w / 2 ? cx : cx - 1;
    const int firstRow = y > cy * h + h / 2 ? cy : cy - 1;
    for (int row = firstRow; row < firstRow + 2; ++row) {
        for (int col = firstCol; col < firstCol + 2; ++col) {
            if (!cellAt(col, row)) continue;
            const int cellX = col * w, cellY = row * h;
            const Box cell{cellX, cellY, cellX + w - 1, cellY + h - 1};
            if (!meets(cell, b)) continue;
            const int v = getLayerData(col, row, CELL_COLLISION);
            if (v == 0) return true;
            int quarters = 0;
            if (!shapeQuarters(collisionShapes, v, quarters)) return true;   // no such shape: blocks
            if (quarters == 15) return true;
            if (quarters == 0) continue;
            // The bits run round the cell: 0 is low x and low y, 1 high x and low y, 2 high in
            // both, 3 low x and high y. Each quarter is drawn in a little, so a mover may graze
            // its edge: with w 48 the quarters span 2..22 and 26..46 from the cell's left.
            for (int k = 0; k < 4; ++k) {
                if (!(quarters & (1 << k))) continue;
                const int qx = (k == 1 || k == 2) ? w / 2 : 0;
                const int qy = (k >= 2) ? h / 2 : 0;
                const Box q{cellX + 2 + qx, cellY + 2 + qy, cellX + 2 + qx + w / 2 - 4, cellY + 2 + qy + h / 2 - 4};
                if (meets(q, b)) return true;
            }
        }
    }
    return false;
}

// Runs the touch trigger of an object that has no frames. With next set the caller goes on to the
// following object; otherwise the returned object ends the search. The player must exist. In hero
// actions other than 0, 1, 11, 12 or a negative one no trigger runs, and the object simply blocks.
XObj* Games::touchTrigger(XObj* npc, bool& next) {
    next = false;
    const int heroAction = actionOf(player);
    if (!(heroAction == 0 || heroAction == 1 || heroAction == 11 || heroAction == 12 || heroAction < 0)) return npc;
    if (player->state) player->state[44] = 0;
    if (!npc->runTrigger(TK_TOUCH, 0)) {
        next = true;
        return nullptr;
    }
    const int index = npc->state ? npc->state[8] : 0;
    // The queue entry and the return status are set before the switch to GS_SCRIPT, so both are in
    // place when the status changes.
    if (triggerQueue)
        triggerQueue->addElement(new GameShare(index, TK_TOUCH, getSetNPCStatus(-1, index, 0, false), npc));
    if (catdisp) catdisp->nGameReturnStatus = GS_PLAY;
    setStatus(GS_SCRIPT);
    return npc;
}

void Games::pickUpGoods() {
    if (!gamesData || !player || isAirborne(player)) return;
    std::vector<DroppedGoods>& goods = gamesData->droppedGoods;
    // The index moves on only when an item stays. After an erase the next item slides into place
    // i, and stepping would skip it.
    for (size_t i = 0; i < goods.size();) {
        const DroppedGoods item = goods[i];
        // An item at (500, 300) is in reach of a hero who touches 404..596 by 204..396.
        const Box around{item.x - 96, item.y - 96, item.x + 96, item.y + 96};
        if (!touches(player, around)) {
            ++i;
            continue;
        }
        if (player->addObj(item.idOrAmount, item.kind, item.count, true, item.quality)) {
            if (catdisp) catdisp->playSound(item.kind == 4 ? 63 : 64);
            goods.erase(goods.begin() + static_cast<long>(i));
            continue;
        }
        toast("the bag is full");
        // isBagFullAsked limits the question to once for as long as it stays set, while the toast
        // shows on each failed pick-up.
        if (catdisp && !catdisp->isBagFullAsked && player->nBagCapacity <= 48) {
            catdisp->isBagFullAsked = 1;
            askBuyBag();
        }
        ++i;
    }
}

// Answers with the object in the way, or null for a free place. A closed cell answers with obj
// itself. Bit 2 of flags asks for the cell test, bit 1 for the object test; projectiles get their
// own object test whatever bit 1 says. The order matters: cells, border, then objects, with the
// first hit deciding.
XObj* Games::passAble(int x, int y, int /*a*/, int /*b*/, XObj* obj, bool withTriggers, Magic* magic, int flags) {
    // The moving box at (x, y): the body box, the projectile's own box, or the pet's point.
    Box b{x, y, x, y};
    XObj* mover = magic ? magic : obj;
    if (mover && kindOf(mover) != kPetKind) {
        b = Box{x + mover->bodyBox[0], y + mover->bodyBox[1], x + mover->bodyBox[2], y + mover->bodyBox[3]};
    }

    if (flags & 2) {
        // This leaves the whole test, so with bit 2 set an airborne mover or a pet skips the
        // border, the objects and the pick-up too.
        if (isAirborne(obj) || kindOf(obj) == kPetKind) return nullptr;
        if (cellsBlock(x, y, b.x1, b.y1, b.x2, b.y2)) return obj;
    }

    // The far edge is exclusive: 20 columns of 48 allow x2 up to 959.
    if (b.x1 < 0 || b.y1 < 0 || b.x2 >= mapView.cols * nCellW || b.y2 >= mapView.rows * nCellH)
        return obj ? obj : mover;

    if (magic) {
        const bool heroSide = magic->state && magic->state[kMagicSideByte] == 1;
        if (heroSide) {
            for (int i = 0; vecDrawList && i < vecDrawList->size(); ++i) {
                XObj* o = static_cast<XObj*>(vecDrawList->elementAt(i));
                if (o && o != player && o->isActive() && o->frames && touches(o, b)) return o;
            }
            return nullptr;
        }
        return touches(player, b) ? player : nullptr;
    }

    if (!(flags & 1)) return nullptr;

    if (obj != player) {
        // Comes first on purpose of order: once the hero is touched, portals and buildings are no
        // longer asked.
        if (touches(player, b)) return nullptr;   // monsters may overlap the hero
        for (int i = 0; vecNpcs && i < vecNpcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(vecNpcs->elementAt(i));
            if (o && o != obj && kindOf(o) == kPortalKind && touches(o, b))
                return (o->state && o->state[7] == 1) ? player : o;
        }
        for (int i = 0; vecBuildings && i < vecBuildings->size(); ++i) {
            XObj* o = static_cast<XObj*>(vecBuildings->elementAt(i));
            if (o && touches(o, b)) {
                // The touched building is tinted red, and the answer is the player, not the
                // building.
                o->tintR = 255;
                o->tintG = 0;
                o->tintB = 0;
                return player;
            }
        }
        return nullptr;
    }

    // The hero.
    for (int i = 0; vecNpcs && i < vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(vecNpcs->elementAt(i));
        if (!o || o == player || !o->isActive() || !touches(o, b)) continue;
        const int kind = kindOf(o);
        // Decided before triggers and the airborne test, so these two kinds stop a jumping hero as
        // well.
        if (kind == kPortalKind || kind == kMarkerKind) return o;
        if (withTriggers && !o->frames) {
            bool next = false;
            XObj* answer = touchTrigger(o, next);
            if (next) continue;
            return answer;
        }
        // From here on the first touched NPC settles the whole test: a null answer also skips the
        // buildings and the pick-up.
        if (isAirborne(player)) return nullptr;
        if (kind < 2 || kind > 47) return o;
        if (!o->state || o->state[27] != 3) return nullptr;   // ordinary monsters are walked through
        const int row = player->state ? player->state[7] : 0;
        // In these rows of the hero's state even an NPC with state[27] at 3 lets him pass.
        if (row == 1 || row == (nHeroIndex == 0 ? 33 : 34)) return nullptr;
        return o;
    }
    for (int i = 0; vecBuildings && i < vecBuildings->size(); ++i) {
        XObj* o = static_cast<XObj*>(vecBuildings->elementAt(i));
        if (!o || !touches(o, b)) continue;
        if (withTriggers && !o->frames) {
            bool next = false;
            XObj* answer = touchTrigger(o, next);
            if (next) continue;
            return answer;
        }
        const bool portal = o->nKind == kPortalKind;
        // A jump clears ordinary buildings, but a portal still goes on to its isBlocking test.
        if (isAirborne(player) && !portal) return nullptr;
        if (portal && !o->isBlocking) return nullptr;
        o->tintR = 255;
        o->tintG = 0;
        o->tintB = 0;
        return o;
    }
    // Reached only when no NPC or building ended the search, so goods are taken on free ground.
    pickUpGoods();
    return nullptr;
}
