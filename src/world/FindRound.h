// The grid path finder of a map. Least form until the path search is built.
#pragma once

#include <cstdint>

class FindRound {
public:
    FindRound(int cols, int rows, const int16_t (*dirVectors)[2]) : nCols(cols), nRows(rows), dirs(dirVectors) {}

    int nCols = 0;
    int nRows = 0;
    const int16_t (*dirs)[2] = nullptr;
    int32_t** cells = nullptr;   // the map's cell words (not owned)

    // Hands the finder the map's cells.
    void setMapInit(int32_t** mapCells) { cells = mapCells; }
};
