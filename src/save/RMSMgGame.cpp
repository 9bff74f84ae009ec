// The game slots "gameSave1".."gameSave3". A slot is read whole and checked
// before the running game is touched, so a missing, short or damaged slot
// leaves the game as it was and the load answers 0.
#include <memory>
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/OutputStream.h"
#include "objects/XPlayer.h"
#include "save/GameSaveRecord.h"
#include "save/RMSMg.h"
#include "save/SettingsRecord.h"
#include "world/Games.h"

namespace {

std::string slotFileName(int slot) { return "gameSave" + std::to_string(slot); }

bool slotValid(int slot) { return slot >= 1 && slot <= 3; }

}  // namespace

int RMSMg::saveGame(int slot) {
    if (!slotValid(slot) || !canvas || !game || !game->player || !game->pet) {
        eng::log("saveGame: slot %d not saved (no running game)", slot);
        return 0;
    }
    saveSetting();
    const std::string name = slotFileName(slot);
    GTW::OutputStream out;
    out.openoutputStream(name.c_str());
    // The record is large (the profile blocks): keep it off the stack.
    std::unique_ptr<GameSaveRecord> record(new GameSaveRecord(GameSaveRecord::capture(*canvas, *game)));
    record->write(out);
    if (!out.closeoutputStream()) {
        // The summaries keep describing the slot that is still on disk.
        eng::log("saveGame: %s not written; the old slot stays", name.c_str());
        return 0;
    }
    // The summaries reach "gameSet" with the next saveSetting.
    const int s = slot - 1;
    game->slotSummaries[SUMMARY_LEVEL][s] = static_cast<int16_t>(game->player->heroLevel());
    game->slotSummaries[SUMMARY_MAP][s] = game->nCurMap;
    game->slotSummaries[SUMMARY_HERO][s] = static_cast<int16_t>(game->nHeroIndex);
    return 1;
}

int RMSMg::loadGame(int slot) {
    if (!slotValid(slot) || !canvas || !game) {
        eng::log("loadGame: slot %d not loaded (no running game)", slot);
        return 0;
    }
    const std::string name = slotFileName(slot);
    const std::string unreadable = saveFileUnreadableReason(name.c_str());
    if (!unreadable.empty()) {
        eng::log("loadGame: %s cannot be read (%s); nothing loaded", name.c_str(), unreadable.c_str());
        return 0;
    }
    const int fileBytes = saveFileBytesOnDisk(name.c_str());
    if (fileBytes <= 0 || !stream.openinputStream(name.c_str())) {
        eng::log("loadGame: %s missing; nothing loaded", name.c_str());
        return 0;
    }
    std::unique_ptr<GameSaveRecord> record(new GameSaveRecord());
    const bool sound = record->read(stream, fileBytes);
    stream.closeinputStream();
    if (!sound) {
        eng::log("loadGame: %s damaged; the running game is kept", name.c_str());
        return 0;
    }
    record->apply(*canvas, *game, slot);
    return 1;
}
