/*
 * Tells save files from other names by an exact, case-sensitive comparison with a fixed list; null
 * answers false.
 */
#include "gtw/SaveFiles.h"

#include <cstring>

namespace GTW {

bool isSaveFileName(const char* name) {
    if (!name) return false;
    static const char* const kSaveNames[] = {"gameSet", "gameSave1", "gameSave2", "gameSave3", "gameWarehouse"};
    for (const char* save : kSaveNames)
        if (std::strcmp(name, save) == 0) return true;
    return false;
}

}  // namespace GTW
