/*
 * Moves the settings and the warehouse between the running game and their files by way of a
 * temporary record. Saving captures the record, writes it and returns what closing the stream
 * reports; loading rules out an unreadable file, reads within the size found on disk, closes the
 * stream and then applies. Damaged settings are applied up to the first unsound field, while a
 * damaged warehouse is not applied at all. The game and canvas pointers used here belong to one
 * shared instance, which getInstance repoints when the game changes.
 */
#include "save/RMSMg.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "engine/FileUtils.h"
#include "gtw/OutputStream.h"
#include "gtw/SaveFiles.h"
#include "save/SettingsRecord.h"
#include "save/WarehouseRecord.h"
#include "world/Games.h"

namespace {
RMSMg* gInstance = nullptr;
constexpr int kEmptySlotLine = 81;
}  // namespace

std::string RMSMg::nStrSave[3];

std::string saveFileUnreadableReason(const char* name) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
    struct stat st {};
    // Only ENOENT counts as "not there" and gives an empty reason; another stat failure, such as a
    // folder that may not be searched, is reported.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    // Tested separately because fopen with "rb" can succeed on a directory on some systems, Linux
    // among them.
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    return std::string();
}

int saveFileBytesOnDisk(const char* name) {
    struct stat st {};
    if (::stat((eng::FileUtils::getInstance()->getWritablePath() + name).c_str(), &st) != 0) return 0;
    // Capped at SAVE_FILE_SIZE, so readers bounded by this number never look past the fixed size,
    // even in a longer file.
    return st.st_size > SAVE_FILE_SIZE ? SAVE_FILE_SIZE : static_cast<int>(st.st_size);
}

RMSMg* RMSMg::getInstance(Games* game) {
    if (!gInstance) {
        gInstance = new RMSMg(game);
    } else if (game && game != gInstance->game) {
        // A new running game replaced the one the manager was made with: never
        // keep writing through a game (and its canvas) that may be gone.
        gInstance->game = game;
        gInstance->canvas = game->catdisp ? game->catdisp : disp;
    }
    return gInstance;
}

void RMSMg::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

RMSMg::RMSMg(Games* g) : canvas(g ? g->catdisp : disp), game(g), spare(new int8_t[4]) {}

RMSMg::~RMSMg() { delete[] spare; }

void RMSMg::Fin_init() {
    std::string empty;
    if (game && static_cast<int>(game->strTextLines.size()) > kEmptySlotLine)
        empty = game->strTextLines[kEmptySlotLine];
    // Overwrites labels that loadSetting has put here, so it has to run before the settings are
    // loaded, not after.
    for (std::string& label : nStrSave) label = empty;
}

int RMSMg::saveSetting() {
    if (!canvas || !game) {
        eng::log("saveSetting: no canvas or game");
        return 0;
    }
    GTW::OutputStream out;
    out.openoutputStream("gameSet");
    SettingsRecord::capture(*canvas, *game, nStrSave).write(out);
    return out.closeoutputStream();
}

void RMSMg::loadSetting() {
    if (!canvas || !game) return;
    const std::string unreadable = saveFileUnreadableReason("gameSet");
    if (!unreadable.empty()) {
        eng::log("loadSetting: gameSet cannot be read (%s); the settings keep their values", unreadable.c_str());
        return;
    }
    GTW::InputStream in;
    if (!in.openinputStream("gameSet")) return;
    SettingsRecord record;
    // Number of leading fields that are sound, not a yes or no. If it is 4, fields 0 to 3 are
    // applied and the log names field 5, counted from one.
    int sound = record.read(in, saveFileBytesOnDisk("gameSet"));
    in.closeinputStream();
    if (sound < SettingsRecord::F_COUNT)
        eng::log("loadSetting: gameSet damaged at field %d; later fields keep their values", sound + 1);
    record.apply(sound, *canvas, *game, nStrSave);
}

void RMSMg::loadWareHouse() {
    if (!game) return;
    const std::string unreadable = saveFileUnreadableReason("gameWarehouse");
    if (!unreadable.empty()) {
        eng::log("loadWareHouse: gameWarehouse cannot be read (%s); warehouse kept", unreadable.c_str());
        return;
    }
    GTW::InputStream in;
    if (!in.openinputStream("gameWarehouse")) return;
    WarehouseRecord record;
    bool sound = record.read(in, saveFileBytesOnDisk("gameWarehouse"));
    in.closeinputStream();
    if (!sound) {
        eng::log("loadWareHouse: gameWarehouse damaged; warehouse kept");
        return;
    }
    record.applyTo(*game);
}

int RMSMg::saveWareHouse() {
    if (!game) return 0;
    WarehouseRecord record = WarehouseRecord::capture(*game);
    // Returns before the stream is opened, so a result of 0 can also mean that there was nothing
    // to write.
    if (record.items.empty()) return 0;
    GTW::OutputStream out;
    out.openoutputStream("gameWarehouse");
    record.write(out);
    return out.closeoutputStream();
}
