// The four rooms of a challenge drawn from a full 56-row random-stage table:
// the last row of each pool never comes up, every other row of it does.
#include "GameFixture.h"

#include <set>
#include <string>

#include "content/DataSetWriter.h"
#include "gtw/InputStream.h"

namespace {

constexpr int kRows = 56;
constexpr int kLastOfA = 27, kLastOfB = 55;

// Row r names map 1000 + r, level 2000 + r and reward 3000 + r, so every
// room tells the row it came from.
content::DataTable randomStageTable() {
    content::DataTable t;
    t.fields = {{"id", false, 32}, {"map", false, 32}, {"level", false, 32}, {"reward", false, 32}};
    for (int r = 0; r < kRows; ++r) t.rows.push_back({r, 1000 + r, 2000 + r, 3000 + r});
    return t;
}

class ChallengeRooms : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        toMenu();   // the running game exists from here on
        ASSERT_NE(disp->games, nullptr);
        std::vector<int32_t> offsets;
        const std::vector<uint8_t> bytes = content::writeDataSets({randomStageTable()}, offsets);
        GTW::InputStream in;
        in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
        Catdisp::freeDataSet(disp->vecRandomStage);
        ASSERT_EQ(Catdisp::readDataSet(&in, disp->vecRandomStage), 1);
        in.closeinputStream();
        ASSERT_EQ(Catdisp::dataSetRows(disp->vecRandomStage), kRows);
    }
};

TEST_F(ChallengeRooms, NeverDrawTheLastRowOfEitherPool) {
    const struct {
        int mode, level, rooms;
        const char* pools;   // pool of rooms 0-3
    } cases[] = {
        {1, 0, 3, "AABB"}, {1, 1, 3, "AAAB"}, {1, 2, 3, "AAAB"}, {1, 2, 10, "AABB"}, {1, 2, 0, "AABB"},
        {2, 0, 3, "BBBB"}, {2, 2, 7, "BBBB"}, {3, 0, 3, "AAAB"}, {3, 2, 10, "AAAB"},
    };
    std::set<int> seen;
    for (const auto& c : cases) {
        disp->nChallengeChoice = c.mode;
        disp->nChallengeDifficulty = c.level;
        disp->games->nChallengeRooms = c.rooms;
        const std::string what = "mode " + std::to_string(c.mode) + " level " + std::to_string(c.level) +
                                 " room counter " + std::to_string(c.rooms);
        for (int run = 0; run < 300; ++run) {
            disp->setMapType();
            ASSERT_EQ(disp->nChallengeMode, c.mode) << what;
            ASSERT_EQ(disp->nEntryCol, 22) << what;
            ASSERT_EQ(disp->nEntryRow, 15) << what;
            for (int k = 0; k < 4; ++k) {
                const Catdisp::RandomRoom& room = disp->randomRooms[k];
                const int row = room.nMap - 1000;
                const bool poolB = c.pools[k] == 'B';
                ASSERT_GE(row, poolB ? 28 : 0) << what << ", room " << k;
                ASSERT_LE(row, poolB ? 54 : 26) << what << ", room " << k;
                ASSERT_EQ(room.nLevel, 2000 + row) << what << ", room " << k;
                ASSERT_EQ(room.nReward, c.mode == 2 ? 3000 + row : 0) << what << ", room " << k;
                seen.insert(row);
            }
        }
    }
    EXPECT_EQ(seen.count(kLastOfA), 0u);
    EXPECT_EQ(seen.count(kLastOfB), 0u);
    // Every other row of both pools comes up.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kRows - 2));
}

TEST_F(ChallengeRooms, OtherModesAndLevelsDrawNoRoom) {
    for (const auto& c : {std::pair<int, int>{1, 3}, {4, 0}}) {
        disp->nChallengeChoice = c.first;
        disp->nChallengeDifficulty = c.second;
        disp->setMapType();
        EXPECT_EQ(disp->nEntryCol, 22);
        for (const Catdisp::RandomRoom& room : disp->randomRooms) EXPECT_EQ(room.nMap, 0) << c.first << "/" << c.second;
    }
}

}  // namespace
