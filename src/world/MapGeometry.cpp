// Cells, pixels and steps: the projection every moving object goes through.
#include "world/MapGeometry.h"

#include "objects/XPlayer.h"
#include "world/Games.h"

// Layouts 2 to 4 have square cells scaled from the tile width, multiplying before the integer
// division: layout 2 with width 88 gives 88 * 24 / 44 = 48. A width of 1 gives 0, which
// mapHeaderProblem refuses.
CellSize cellSizeForLayout(int layoutKind, int tileW, int tileH) {
    CellSize s;
    switch (layoutKind) {
    case 2: s.w = tileW * 24 / 44; s.h = s.w; break;
    case 3: s.w = tileW * 24 / 42; s.h = s.w; break;
    case 4: s.w = tileW * 24 / 33; s.h = s.w; break;
    case 5: s.w = tileW; s.h = tileW; break;
    default: s.w = tileW; s.h = tileH; break;
    }
    return s;
}

// The results are string literals, for logging and not for freeing.
const char* mapHeaderProblem(const int8_t header[12]) {
    const int p6 = header[MH_P6], p7 = header[MH_P7], p8 = header[MH_P8], p9 = header[MH_P9];
    const int w = header[MH_TILE_W], h = header[MH_TILE_H];
    if (w <= 0 || h <= 0) return "tile size not positive";
    if (p6 * p8 + p7 * p9 == 0) return "projection has no inverse";
    const CellSize cell = cellSizeForLayout(header[MH_LAYOUT], w, h);
    if (cell.w <= 0 || cell.h <= 0) return "collision cell size is 0";
    return nullptr;
}

// Gives the pixel centre of a cell. With p6 = p9 = 32, p7 = p8 = 16, a 64 by 32 tile and 10
// columns, column 2, row 3 gives (192, 176). Without out the result lies in mapView.scratch, which
// posToGrid and getNewPos also write, so use it before the next such call.
int16_t* Games::gridToPos(int col, int row, int16_t* out) {
    if (!out) out = mapView.scratch;
    const int p6 = mapHeader[MH_P6], p7 = mapHeader[MH_P7], p8 = mapHeader[MH_P8], p9 = mapHeader[MH_P9];
    const int w = mapHeader[MH_TILE_W], h = mapHeader[MH_TILE_H];
    const int cols = mapView.cols;
    int x = row * p9 + col * p6;
    int y = (cols - col - 1) * p7 + row * p8;
    if (mapHeader[MH_LAYOUT] == 5) x += w >> 1;
    x += w >> 1;
    y += h >> 1;
    out[0] = static_cast<int16_t>(x);
    out[1] = static_cast<int16_t>(y);
    return out;
}

int16_t* Games::posToGrid(int x, int y, int16_t* out, bool toCell) {
    if (!out) out = mapView.scratch;
    const int p6 = mapHeader[MH_P6], p7 = mapHeader[MH_P7], p8 = mapHeader[MH_P8], p9 = mapHeader[MH_P9];
    const int w = mapHeader[MH_TILE_W];
    const int cols = mapView.cols;
    const int d = p6 * p8 + p7 * p9;
    if (d == 0) {   // no map yet: nothing is on the grid
        out[0] = -1;
        out[1] = -1;
        return out;
    }
    // Inverse of gridToPos. For (192, 176) in the same example d is 1024, r is 3584 and c is 2560,
    // which divide down to row 3 and column 2.
    int r = x * p7 + y * p6 - cols * p6 * p7;
    // r must be computed before this line: the half-tile shift of layout 5 is taken back for the
    // column only.
    if (mapHeader[MH_LAYOUT] == 5) x -= w >> 1;
    int c = x * p8 - y * p9 + cols * p7 * p9;
    if (toCell) {
        // Integer division rounds towards zero, so a slightly negative c would land in column 0
        // without this test. Cells beyond the far edge are not cut off here; cellAt turns them
        // down.
        out[0] = static_cast<int16_t>(c < 0 ? -1 : c / d);
        out[1] = static_cast<int16_t>(r < 0 ? -1 : r / d);
    } else {
        out[0] = static_cast<int16_t>(c * nCellW / d);
        out[1] = static_cast<int16_t>(r * nCellH / d);
    }
    return out;
}

int32_t* Games::cellAt(int col, int row) const {
    if (!cells || row < 0 || row >= mapView.rows || col < 0 || col >= mapView.cols) return nullptr;
    int32_t* line = cells[row];
    return line ? line + col : nullptr;
}

int Games::getLayerData(int col, int row, int layer) const {
    if (layer < 0 || layer > 4 || layerMasks[layer] == 0) return 0;
    const int32_t* cell = cellAt(col, row);
    if (!cell) return 0;
    const int shift = mapHeader[MH_SHIFT0 + layer] & 31;
    // The mask is stored unshifted and applied after the shift: word 0x12345 with shift 8 and mask
    // 0xFF gives 0x23. A 0 can also mean no cell or no such layer.
    return static_cast<int>((static_cast<uint32_t>(*cell) >> shift) & static_cast<uint32_t>(layerMasks[layer]));
}

int Games::setLayerData(int col, int row, int layer, int value) {
    if (layer < 0 || layer > 4 || layerMasks[layer] == 0) return 0;
    int32_t* cell = cellAt(col, row);
    if (!cell) return 0;
    const int shift = mapHeader[MH_SHIFT0 + layer] & 31;
    // Here the mask is moved up to the layer's place, so other layers keep their bits and excess
    // bits of value are dropped. Writing 0x1AB into 0x12345 with shift 8 and mask 0xFF gives
    // 0x1AB45.
    const uint32_t mask = static_cast<uint32_t>(layerMasks[layer]) << shift;
    const uint32_t word = static_cast<uint32_t>(*cell);
    *cell = static_cast<int32_t>((word & ~mask) | ((static_cast<uint32_t>(value) << shift) & mask));
    return 1;
}

int16_t* Games::getNewPos(int x, int y, int speed, int dir, bool useJoystick) {
    int16_t* out = mapView.scratch;
    const int p6 = mapHeader[MH_P6], p7 = mapHeader[MH_P7], p8 = mapHeader[MH_P8], p9 = mapHeader[MH_P9];
    const int h = mapHeader[MH_TILE_H];
    if (h == 0 || dir < 0 || dir > 7) {   // no map, or no such direction: stay
        out[0] = static_cast<int16_t>(x);
        out[1] = static_cast<int16_t>(y);
        return out;
    }
    float s = static_cast<float>(speed);
    // Directions 4 to 7 step 2 shorter, so speed 8 becomes 6, and this holds for the joystick too.
    if (dir > 3) s -= 2.0f;
    float dx = dirVectors[dir][0], dy = dirVectors[dir][1];
    if (useJoystick && player) {
        dx = player->fJoyX;
        dy = player->fJoyY;
    }
    const int gx = static_cast<int>(s * dx);
    const int gy = static_cast<int>(s * dy);
    out[0] = static_cast<int16_t>(x + gx * p6 / h + gy * p9 / h);
    out[1] = static_cast<int16_t>(y + gy * p8 / h - gx * p7 / h);
    return out;
}
