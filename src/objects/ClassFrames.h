// Look-ups of the canvas's sprite classes that the world objects draw from:
// a class's frame lists, its kind, and the map's class tables.
#pragma once

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "world/Games.h"

// Frame list `list` of sprite class `cls`, null when either is missing.
inline short* classList(int cls, int list) {
    if (!disp || cls < 0 || cls >= disp->nClassCount || !disp->nClassFrames) return nullptr;
    short** lists = disp->nClassFrames[cls];
    if (!lists || list < 0 || list >= GTW::arrayCount(lists)) return nullptr;
    return lists[list];
}

inline int classKind(int cls) {
    if (!disp || cls < 0 || cls >= disp->nClassCount || !disp->nClassIds) return -1;
    return (disp->nClassIds[cls] >> 4) & 63;
}

// The first NPC class of the map of that kind; the first NPC class when none has it.
inline int npcClassOfKind(Games* g, int kind, bool fallBack) {
    const int16_t* table = g ? g->classTables[1] : nullptr;
    const int n = GTW::arrayCount(table);
    for (int i = 0; i < n; ++i)
        if (classKind(table[i]) == kind) return table[i];
    return (fallBack && n > 0) ? table[0] : -1;
}

inline int buildingClass(Games* g, int i) {
    const int16_t* table = g ? g->classTables[0] : nullptr;
    return i >= 0 && i < GTW::arrayCount(table) ? table[i] : -1;
}
