// The map projection and collision cell size, taken from the 12-byte header.
#pragma once

#include <cstdint>

struct CellSize {
    int w = 0;
    int h = 0;
};

// Collision cell size of a layout kind with tile width w and height h.
CellSize cellSizeForLayout(int layoutKind, int tileW, int tileH);

// Why a header cannot be used, or null when it can: every division the
// projection, the step and the collision test make must have a non-zero
// divisor.
const char* mapHeaderProblem(const int8_t header[12]);
