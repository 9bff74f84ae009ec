// The save that follows a map change, with the process killed at any moment
// of the change or the save: the slot and the settings are whole files that
// the game reads, and a saved-slot load resumes the game from them. (The
// running world moves on between saves, so two saves of it differ; the
// old-or-new check on fixed content is in the save and settings tests.)
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "GameFixture.h"
#include "objects/XPlayer.h"
#include "gtw/SaveFiles.h"
#include "save/RMSMg.h"
#include "support/KilledWrites.h"

namespace {

using Bytes = std::vector<uint8_t>;

class KilledMapChangeSave : public GameFixture {
protected:
    Bytes bytesOf(const char* name) const {
        std::ifstream f(engine.saveDir() + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Into map 2 or back to map 3, then the save the game makes on arrival.
    void changeMapAndSave(int i) {
        disp->nEntryMap = (i & 1) ? 2 : 3;
        disp->nEntryCol = 8;
        disp->nEntryRow = 17;
        disp->nEntryDir = 0;
        startLoad(3);
        ticksOfLoad();
        disp->AutoSave();
    }
};

TEST_F(KilledMapChangeSave, EveryFileIsOldOrNewAndTheSlotLoads) {
    Games* g = newGameOnFirstMap();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    disp->isNoSave = 0;
    changeMapAndSave(0);
    ASSERT_EQ(static_cast<int>(bytesOf("gameSave1").size()), SAVE_FILE_SIZE);
    RMSMg* saves = RMSMg::getInstance(g);
    disp->nGold = 777;
    ASSERT_EQ(disp->AutoSave(), 1);  // a kill before the child's first save finds this gold too

    killDuringWrites({50, 31, 120000}, [&](int i) { changeMapAndSave(i); },
                     [&](int round) {
                         EXPECT_EQ(static_cast<int>(bytesOf("gameSave1").size()), SAVE_FILE_SIZE) << "round " << round;
                         EXPECT_EQ(static_cast<int>(bytesOf("gameSet").size()), SAVE_FILE_SIZE) << "round " << round;
                         // The settings read back whole, to their last field.
                         disp->nGold = 0;
                         saves->loadSetting();
                         EXPECT_EQ(disp->nGold, 777) << "round " << round;
                     });

    // The next start reads what is left: the slot loads and the game resumes.
    disp->nSaveSlot = 0;
    startLoad(2);
    ticksOfLoad();
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(disp->games->nCurMap, 2) << "a saved game resumes in the town";
}

}  // namespace
