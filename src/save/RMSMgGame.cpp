// The game slots "gameSave1".."gameSave3". Until their record is built, a
// slot is neither written nor read, and both operations say so.
#include "engine/Log.h"
#include "save/RMSMg.h"

int RMSMg::saveGame(int slot) {
    eng::log("saveGame: slot %d not saved (game slots are not written yet)", slot);
    return 0;
}

int RMSMg::loadGame(int slot) {
    eng::log("loadGame: slot %d not loaded (game slots are not read yet)", slot);
    return 0;
}
