// Reading game-table cells by row and field (0 or an empty text when absent).
#pragma once

#include <string>

#include "canvas/Catdisp.h"

inline int tableInt(GTW::Vector* set, int row, int field) {
    return disp ? disp->vecGetSetData(set, row, field, 0, nullptr, false) : 0;
}

inline std::string tableText(GTW::Vector* set, int row, int field) {
    std::string text;
    if (disp) disp->vecGetSetData(set, row, field, 0, &text, false);
    return text;
}
