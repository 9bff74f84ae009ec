#pragma once
// The save manager: writes and reads the settings file, the three game slots
// and the warehouse file, always whole, as fixed-size big-endian files in the
// writable folder. It holds no game data of its own: every field lives in the
// canvas, the running game or the hero.
#include <cstdint>
#include <string>

#include "gtw/InputStream.h"

class Catdisp;
class Games;
namespace GTW {
class Graphics;
}

class RMSMg {
public:
    // The one manager, made on first use with that game; a later call with another
    // game points the manager at that game and its canvas.
    static RMSMg* getInstance(Games* game);
    // Forgets the instance (tests start each case from a fresh manager).
    static void destroyInstance();

    ~RMSMg();
    RMSMg(const RMSMg&) = delete;
    RMSMg& operator=(const RMSMg&) = delete;

    // The three slot labels become the empty-slot text (line 81 of the game's text lines).
    void Fin_init();

    // Writes "gameSet"; 1 when the file was written, 0 when it was not (the old file stays).
    int saveSetting();
    // Reads "gameSet" into the same fields. A missing file changes nothing; a
    // short or damaged one changes only the fields before the first unsound one.
    void loadSetting();

    // The game slots 1-3.
    int saveGame(int slot);
    int loadGame(int slot);

    // Reads "gameWarehouse" into Games::vecWarehouse when the file is present and sound.
    void loadWareHouse();
    // Writes "gameWarehouse" when the warehouse holds a record; 1 when written.
    int saveWareHouse();

    int getResult() const { return result; }
    void draw(GTW::Graphics* /*g*/) {}
    void drawRMS(GTW::Graphics* /*g*/) {}
    void runkey(int /*key*/) {}

    // Labels of the three save slots, shown on the slot page; kept in "gameSet".
    static std::string nStrSave[3];

    std::string name = "game";
    Catdisp* canvas = nullptr;
    Games* game = nullptr;
    uint8_t result = 0;
    int8_t* spare = nullptr;  // 4 bytes
    GTW::InputStream stream;  // the reader of loadGame

private:
    explicit RMSMg(Games* game);
};

// Bytes of a save file as it lies on disk (0 when it does not exist); a file
// shorter than the fixed size was not written whole.
int saveFileBytesOnDisk(const char* name);
// Why a save file that is there cannot be read (the system's words); empty
// when it reads, or is simply not there.
std::string saveFileUnreadableReason(const char* name);
