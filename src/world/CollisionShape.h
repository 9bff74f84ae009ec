// Collision value v of a cell names shape word v - 1 of the map; its low four
// bits close the cell's quarters. Value 0 and values past the words block.
#pragma once

#include <cstdint>

#include "gtw/Memory.h"

// The quarter bits of collision value v; false when v names no shape word.
inline bool shapeQuarters(const int16_t* shapes, int v, int& quarters) {
    const int index = v - 1;
    if (!shapes || index < 0 || index >= GTW::arrayCount(shapes)) return false;
    quarters = shapes[index] & 15;
    return true;
}

// True when a mover may not enter the cell at all for the path finder.
inline bool collisionShapeCloses(const int16_t* shapes, int v) {
    int quarters = 0;
    return !shapeQuarters(shapes, v, quarters) || quarters != 0;
}
