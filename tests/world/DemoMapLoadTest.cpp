// Loading the demo maps into a running game, the dump of a map file, and
// the failure path of a missing or damaged map file.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/MapFileWriter.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"
#include "world/CanvasWorldFixture.h"
#include "world/FindRound.h"
#include "world/GamesData.h"
#include "world/MapFile.h"

namespace {

using DemoMaps = CanvasWorld;

std::vector<uint8_t> demoFile(const std::string& name) {
    return eng::FileUtils::getInstance()->getFileData(name);
}

TEST_F(DemoMaps, TheTownLoadsWithItsObjects) {
    game->Fin_AllRest();   // as the save loader does before a map loads
    ASSERT_EQ(game->loadMap(2, 8, 17, 0, false), 1);
    EXPECT_EQ(game->getStatus(), GS_ENTER_MAP_FIRST);
    EXPECT_EQ(game->nCurMap, 2);
    EXPECT_EQ(game->getSetStatus(STATUS_MAP, 0, false), 2);
    EXPECT_EQ(game->nCellW, 48);
    EXPECT_EQ(game->nCellH, 48);
    EXPECT_EQ(game->mapView.cols, 20);
    EXPECT_EQ(game->mapView.rows, 24);
    EXPECT_EQ(game->viewRect[2], 20 * 48);
    // [objects] demo scenery: four houses, a well, ten trees, the meadow and six ground tiles
    EXPECT_EQ(game->vecBuildings->size(), 22);
    EXPECT_EQ(game->vecNpcs->size(), 2);        // the well's marker and the villager
    EXPECT_EQ(game->scriptCount(), 2);
    ASSERT_NE(game->mapStates[2], nullptr);
    EXPECT_EQ(GTW::arrayCount(game->mapStates[2]), 3);
    ASSERT_NE(game->bufferMap, nullptr);
    ASSERT_NE(game->findRound, nullptr);
    EXPECT_EQ(game->findRound->nCols, 20);
    EXPECT_EQ(game->findRound->nRows, 24);
    EXPECT_EQ(game->gamesData->pool.size(), 100u);
    EXPECT_EQ(game->visitedMaps[2], 1);
    EXPECT_EQ(game->vecMapNameWords.size(), 1u);
    // Where a saved game resumes the ground is open.
    int16_t p[2];
    game->gridToPos(8, 17, p);
    EXPECT_FALSE(game->cellsBlock(p[0], p[1], p[0] - 4, p[1] - 4, p[0] + 4, p[1] + 4));
    game->gridToPos(0, 17, p);   // the wall round the town
    EXPECT_TRUE(game->cellsBlock(p[0], p[1], p[0] - 4, p[1] - 4, p[0] + 4, p[1] + 4));

    ASSERT_EQ(game->loadMap(2, 8, 17, 0, false), 1);
    EXPECT_EQ(game->getStatus(), GS_ENTER_MAP_AGAIN);   // entered before
    EXPECT_EQ(game->vecBuildings->size(), 22);           // the old objects went ([objects] demo scenery)
}

TEST_F(DemoMaps, ANewGameHeadsForTheFirstStage) {
    // Inside the staged load of a new game the global script changes the map at once.
    canvas->nCanvasStatus = CANVAS_LOADING;
    canvas->nLoadType = 1;
    canvas->nLoadStep = 90;
    ASSERT_EQ(game->newGame(), 1);
    EXPECT_EQ(game->nCurMap, 3);
    EXPECT_EQ(canvas->nLoadType, 1);
    EXPECT_EQ(canvas->nLoadStep, 90);
    EXPECT_EQ(game->vecNpcs->size(), 3);   // three monsters
    EXPECT_EQ(game->vecBuildings->size(), 28);   // [objects] demo scenery: backdrops, props, a hut, ground, a boulder wall

    // Anywhere else a change to another map goes through the loading screen.
    game->nCurMap = 2;
    canvas->nLoadType = 0;
    canvas->nCanvasStatus = CANVAS_GAME;
    ASSERT_EQ(game->newGame(), 1);
    EXPECT_EQ(canvas->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(canvas->nLoadType, 3);
    EXPECT_EQ(canvas->nLoadStep, 0);
    EXPECT_EQ(canvas->nEntryMap, 3);
    EXPECT_EQ(canvas->nEntryCol, 3);
    EXPECT_EQ(canvas->nEntryRow, 6);
}

TEST_F(DemoMaps, TheDumpShowsHeaderCollisionAndObjects) {
    std::ostringstream out;
    ASSERT_TRUE(content::dumpMapFile(demoFile("resmap2.bin"), out));
    const std::string text = out.str();
    EXPECT_NE(text.find("name: Harbour town"), std::string::npos);
    EXPECT_NE(text.find("20 columns x 24 rows"), std::string::npos);
    EXPECT_NE(text.find("collision cell 48x48"), std::string::npos);
    EXPECT_NE(text.find("objects: 22 buildings, 1 NPCs, 1 markers"), std::string::npos);
    std::istringstream lines(text);
    std::string line;
    int grid = 0;
    std::string row17;
    while (std::getline(lines, line)) {
        if (line.size() == 20 && line.find_first_not_of("#.BNS0123456789abcdef") == std::string::npos) {
            if (grid == 17) row17 = line;
            ++grid;
        }
    }
    EXPECT_EQ(grid, 24);
    ASSERT_EQ(row17.size(), 20u);
    EXPECT_EQ(row17[0], '#');
    EXPECT_EQ(row17[8], '.');

    std::ostringstream bad;
    std::vector<uint8_t> cut = demoFile("resmap2.bin");
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(content::dumpMapFile(cut, bad));
}

TEST_F(DemoMaps, AMapOutsideTheTableLeavesTheGame) {
    game->isLeaveGame = 0;
    eng::LogCapture log;
    EXPECT_EQ(game->loadMap(99, 1, 1, 0, false), 0);
    EXPECT_EQ(game->isLeaveGame, 1);
    EXPECT_TRUE(log.contains("map 99"));
    EXPECT_EQ(game->run(0, 0), 1);
}

// The demo pack copied to a folder of its own, where a test may change files.
class CopiedPack : public CanvasWorld {
protected:
    std::string assets() const override { return patchDir; }
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "world-maps-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        patchDir = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(ARPG_DEMO_PACK_DIR))
            std::filesystem::copy(entry.path(), patchDir + "/" + entry.path().filename().string());
        patch();
        CanvasWorld::SetUp();
    }
    void TearDown() override {
        CanvasWorld::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(patchDir, ignored);
    }
    virtual void patch() {}
    void writeMap(int number, const content::MapFile& m) {
        const std::vector<uint8_t> bytes = content::writeMapFile(m);
        std::ofstream(patchDir + "/" + mapFileName(number), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string patchDir;
};

// A map file in range that is short or damaged is never reported as loaded.
class DamagedMaps : public CopiedPack {
protected:
    void patch() override {
        std::vector<uint8_t> town;
        {
            std::ifstream in(patchDir + "/resmap1.bin", std::ios::binary);
            town.assign(std::istreambuf_iterator<char>(in), {});
        }
        town.resize(town.size() - 3);
        std::ofstream(patchDir + "/resmap1.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(town.data()), static_cast<std::streamsize>(town.size()));
        std::filesystem::remove(patchDir + "/resmap0.bin");
    }
};

TEST_F(DamagedMaps, FailTheLoadCleanly) {
    ASSERT_EQ(game->loadMap(2, 8, 17, 0, false), 1);
    for (int map : {1, 0}) {
        game->isLeaveGame = 0;
        eng::LogCapture log;
        EXPECT_EQ(game->loadMap(map, 8, 8, 0, false), 0) << map;
        EXPECT_EQ(game->isLeaveGame, 1) << map;
        EXPECT_EQ(canvas->resLoadMap(map, game.get(), true), 0) << map;
    }
    // A new game sizes the state bytes from each file's script count: the cut
    // town still has a sound head, the missing map gets its bytes on entry.
    ASSERT_EQ(game->newGame(), 1);
    EXPECT_EQ(game->mapStates[0], nullptr);
    EXPECT_NE(game->mapStates[1], nullptr);
    EXPECT_NE(game->mapStates[2], nullptr);
}

// Map 0 rewritten as a row of spawn cells: a house with a monster on the same
// cell, then monsters of spawn kinds 3, 5 and 6 (the challenge spawns).
class SpawnMaps : public CopiedPack {
protected:
    void patch() override {
        content::MapFile m;
        m.name = "Spawns";
        m.shapeWords = {0};
        m.buildingClasses = {2};
        m.npcClasses = {0, 1, 3};
        m.fill(10, 4, m.cellWord(1, 0, 0, 0));
        m.cell(1, 1) = m.cellWord(1, 1, 3, 1);
        for (int c : {3, 5, 7}) m.cell(c, 1) = m.cellWord(1, 0, 3, 3);
        for (int c : {2, 4}) m.cell(c, 2) = m.cellWord(1, 0, 3, 5);
        for (int c : {6, 8}) m.cell(c, 2) = m.cellWord(1, 0, 3, 6);
        writeMap(0, m);
    }
    void SetUp() override {
        CopiedPack::SetUp();
        game->Fin_AllRest();
    }
    // Monsters and NPCs made for each spawn kind.
    std::vector<int> madePerKind() const {
        std::vector<int> made(7, 0);
        for (int i = 0; i < game->vecNpcs->size(); ++i) {
            const XObj* o = static_cast<const XObj*>(game->vecNpcs->elementAt(i));
            if (o->state[8] >= 0 && o->state[8] < 7) ++made[static_cast<size_t>(o->state[8])];
        }
        return made;
    }
};

// A building whose kind makes its cell light also makes the monster on that cell light.
TEST_F(SpawnMaps, ABuildingsLightCellMakesItsMonsterLight) {
    ASSERT_EQ(game->loadMap(0, 1, 2, 0, false), 1);
    ASSERT_EQ(game->vecNpcs->size(), 8);
    const XObj* first = static_cast<const XObj*>(game->vecNpcs->elementAt(0));
    EXPECT_EQ(first->state[8], 1);
    EXPECT_EQ(first->isFull, 1);   // a house: the monster is a full object

    canvas->nClassIds[2] = (50 << 4) | (canvas->nClassIds[2] & 15);   // the house becomes a portal
    ASSERT_EQ(game->loadMap(0, 1, 2, 0, false), 1);
    first = static_cast<const XObj*>(game->vecNpcs->elementAt(0));
    EXPECT_EQ(first->state[8], 1);
    EXPECT_EQ(first->isFull, 0);
    EXPECT_EQ(static_cast<const XObj*>(game->vecNpcs->elementAt(1))->isFull, 1);   // its neighbours stay full
}

TEST_F(SpawnMaps, ChallengeSpawnsByModeLevelAndRoom) {
    const struct {
        int mode, level, rooms;
        int kind3, kind5, kind6;
    } cases[] = {
        {0, 0, 0, 3, 2, 2},   // no challenge: every cell is a plain monster
        {1, 0, 0, 3, 1, 0},   {1, 0, 3, 3, 0, 0},   {1, 1, 3, 3, 2, 0},   {1, 1, 10, 3, 2, 1},
        {1, 2, 3, 3, 2, 0},   {1, 2, 20, 3, 1, 1},  {1, 3, 0, 3, 0, 1},
        {2, 0, 0, 1, 0, 0},   {2, 1, 0, 1, 1, 0},   {2, 2, 0, 1, 1, 1},
        {3, 0, 0, 3, 0, 0},   {3, 1, 0, 3, 2, 0},   {3, 2, 0, 3, 2, 1},
        {4, 2, 10, 3, 0, 0},
    };
    for (int k = 0; k < 4; ++k) canvas->nChallengeClass[k] = 3;
    for (const auto& c : cases) {
        canvas->nChallengeMode = c.mode;
        canvas->nChallengeLevel = c.level;
        game->nChallengeRooms = c.rooms;
        ASSERT_EQ(game->loadMap(0, 1, 2, 0, false), 1);
        const std::vector<int> made = madePerKind();
        const std::string what = "mode " + std::to_string(c.mode) + " level " + std::to_string(c.level) +
                                 " room " + std::to_string(c.rooms);
        EXPECT_EQ(made[1], 1) << what;
        EXPECT_EQ(made[3], c.kind3) << what;
        EXPECT_EQ(made[5], c.kind5) << what;
        EXPECT_EQ(made[6], c.kind6) << what;
    }
}

}  // namespace
