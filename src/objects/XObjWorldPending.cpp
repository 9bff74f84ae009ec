// Least forms of the world object's operations that the running game calls,
// until the world object itself is built.
#include "objects/XObj.h"

#include "world/Games.h"

// Rebuilds the arrays in one of two sizes, so it may run again on the same object, losing earlier
// contents. stats and bonuses are nulled first because the short form leaves them out, while attrs
// and state are assigned in both branches.
void XObj::init(bool full) {
    delete[] stats;
    delete[] attrs;
    delete[] state;
    delete[] bonuses;
    stats = nullptr;
    bonuses = nullptr;
    isFull = full ? 1 : 0;
    if (full) {
        stats = new int[6]();
        attrs = new int16_t[28]();
        state = new int8_t[111]();
        bonuses = new int16_t[15]();
    } else {
        attrs = new int16_t[3]();
        state = new int8_t[14]();
    }
    // Both sizes of state reach this index, and 255 stored in a signed byte is -1, the value
    // isActive takes as inactive.
    state[7] = static_cast<int8_t>(255);
}

XObj::WorldArrays::~WorldArrays() {
    delete[] owner->stats;
    delete[] owner->attrs;
    delete[] owner->state;
    delete[] owner->bonuses;
    owner->stats = nullptr;
    owner->attrs = nullptr;
    owner->state = nullptr;
    owner->bonuses = nullptr;
}

// The cast matters: state[7] is signed, so comparing it with plain 255 would always differ.
bool XObj::isActive() const { return state && state[7] != static_cast<int8_t>(255); }

bool XObj::hitObj(short* box) {
    if (!games || !attrs || !box) return false;
    int l, t, r, b;
    if (frames) {
        // A full object in action 5, stored by setAction, cannot be hit.
        if (!isActive() || (state && isFull && state[10] == 5)) return false;
        l = bodyBox[0];
        t = bodyBox[1];
        r = bodyBox[2];
        b = bodyBox[3];
    } else {
        // Without frames the box is half the tile plus 2 each way: a 32-wide tile gives -18 to 18.
        const int w = games->mapHeader[MH_TILE_W] / 2, h = games->mapHeader[MH_TILE_H] / 2;
        l = -w - 2;
        t = -h - 2;
        r = w + 2;
        b = h + 2;
    }
    int16_t p[2];
    games->posToGrid(attrs[0], attrs[1], p, false);
    const int bl = p[0] + l, bt = p[1] + t, br = p[0] + r, bb = p[1] + b;
    // Overlap with positive width and height: touching edges do not count.
    return box[0] < br && bl < box[2] && box[1] < bb && bt < box[3];
}

int XObj::runTrigger(int) { return 0; }

int XObj::runTrigger(int, int) { return 0; }

int XObj::run(int, int) { return 0; }

void XObj::setAction(int dir, int dir2, int action, bool) {
    if (!state) return;
    state[9] = static_cast<int8_t>(dir);
    state[10] = static_cast<int8_t>(action);
    state[11] = static_cast<int8_t>(dir2);
    state[6] = 0;
}
