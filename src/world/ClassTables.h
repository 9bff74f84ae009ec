// Looking up the canvas's sprite classes through the map's two class tables
// (building classes and NPC classes).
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

// The frame table of sprite class `cls` (null when missing).
inline short** classFrames(int cls) {
    if (!disp || cls < 0 || cls >= disp->nClassCount || !disp->nClassFrames) return nullptr;
    return disp->nClassFrames[cls];
}

// The class word of sprite class `cls` (0 when missing).
inline int classWord(int cls) {
    if (!disp || cls < 0 || cls >= disp->nClassCount || !disp->nClassIds) return 0;
    return disp->nClassIds[cls];
}

inline int classKind(int cls) {
    if (!disp || cls < 0 || cls >= disp->nClassCount || !disp->nClassIds) return -1;
    return (disp->nClassIds[cls] >> 4) & 63;
}

// Index in the NPC class table of the first class of that kind; -1 when none.
inline int npcClassIndexOfKind(Games* g, int kind) {
    const int16_t* table = g ? g->classTables[1] : nullptr;
    const int n = GTW::arrayCount(table);
    for (int i = 0; i < n; ++i)
        if (classKind(table[i]) == kind) return i;
    return -1;
}

// The first NPC class of the map of that kind; the first NPC class when none has it.
inline int npcClassOfKind(Games* g, int kind, bool fallBack) {
    const int16_t* table = g ? g->classTables[1] : nullptr;
    const int n = GTW::arrayCount(table);
    const int i = npcClassIndexOfKind(g, kind);
    if (i >= 0) return table[i];
    return (fallBack && n > 0) ? table[0] : -1;
}

inline int buildingClass(Games* g, int i) {
    const int16_t* table = g ? g->classTables[0] : nullptr;
    return i >= 0 && i < GTW::arrayCount(table) ? table[i] : -1;
}

// Frame count of list `list` of building class i (the hit-effect classes).
inline int effectFrames(Games* g, int i, int list) {
    return GTW::arrayCount(classList(buildingClass(g, i), list));
}
