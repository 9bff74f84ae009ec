// The game slots: byte layout, save and load of a whole game, the older
// layout, and damaged or unwritable slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "gtw/SaveFiles.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "save/GameSaveRecord.h"
#include "save/SettingsRecord.h"
#include "support/KilledWrites.h"
#include "world/CanvasWorldFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The cast to 16 bits brings the sign back: 0xFF 0xFE becomes -2, not 65534.
int be16(const Bytes& b, size_t at) { return static_cast<int16_t>((b[at] << 8) | b[at + 1]); }
int be32(const Bytes& b, size_t at) {
    // Each byte is widened to unsigned first, as shifting a promoted int by 24 could run into its
    // sign bit.
    return static_cast<int32_t>((uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3]);
}

// Where the fields of the hero's record lie in a slot file.
struct HeroOffsets {
    // All are offsets from the start of the file. Those named for an array point at its count, not
    // at its first element, so a test can damage the count directly.
    size_t taskCount, record, stats, attrs, state, skillCount, firstSkill, behaviourCount;
};

// Finds the offsets by stepping over each array by its stored count, since the arrays before a
// field decide where it lies. The bytes must be a whole, well-formed slot: the counts are trusted
// and nothing is checked against the size. The order of the steps is the order of the file, so a
// change to the record's layout has to be repeated here.
HeroOffsets walkHero(const Bytes& b) {
    HeroOffsets o{};
    // Two 32-bit numbers, a 16-bit count and the three 32-bit words it counts: the map count is at
    // 22.
    size_t at = 8 + 2 + 12;
    const int maps = be16(b, at);
    at += 2;
    // Each map is a length byte followed by that many bytes. A length of 3 moves the offset on by
    // 4.
    for (int i = 0; i < maps; ++i) at += 1 + b[at];
    o.taskCount = at;
    // A task takes five bytes, one for its state and four for its progress.
    at += 1 + 5 * b[at];
    o.record = at;
    // Skips the one-byte flag that opens the hero's record.
    o.stats = at + 1;
    // A 16-bit count, then four bytes for each value: six stats take 2 + 24 = 26 bytes.
    at = o.stats + 2 + 4 * be16(b, o.stats);
    o.attrs = at;
    at += 2 + 2 * be16(b, at);
    // This count may be negative, and then no entries follow it. Without the max the offset would
    // move backwards.
    at += 2 + 2 * std::max(0, be16(b, at));   // magic frames
    o.state = at;
    // Here the count is a single byte, so 111 state bytes take 112.
    at += 1 + b[at];
    at += 2 + 2 * std::max(0, be16(b, at));   // attack boxes
    at += 1 + b[at];                           // body box
    at += 2 + 2 + 4 + 4 + 2;                   // frame sizes, sprite, type, monster row
    at += 2 + 2 * be16(b, at);                 // bonuses
    o.skillCount = at;
    o.firstSkill = at + 4;
    // A skill record is a count byte and seven shorts, 15 bytes in all. The 167 records of a hero
    // take 2505.
    at = o.firstSkill + 15 * static_cast<size_t>(be32(b, o.skillCount));
    o.behaviourCount = at;
    return o;
}

class GameSlots : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        // The game has to be running before any test marks or captures it, as both reach into the
        // hero and the pet.
        ASSERT_EQ(game->newGame(), 1);
        saves = RMSMg::getInstance(game.get());
        // Cleared after newGame, so a value left there by starting the game does not stand.
        canvas->isNoSave = 0;
    }

    // Files are numbered by the slot passed to saveGame, from 1 in these tests, while the
    // summaries count from 0: slot 1 has summary 0.
    std::string slotPath(int slot) const { return saveDir + "/gameSave" + std::to_string(slot); }

    Bytes slotBytes(int slot) const {
        std::ifstream f(slotPath(slot), std::ios::binary);
        // Reads raw bytes, white space included. A file that cannot be opened gives an empty
        // result.
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    void putSlot(int slot, const Bytes& b) const {
        // Truncating matters for the shortened slots, which would otherwise keep the tail of the
        // longer file.
        std::ofstream f(slotPath(slot), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    // Bytes the record of the running game takes (the rest of the file is zeros).
    int recordBytes() const {
        GTW::OutputStream out;
        out.openoutputStream("probe");
        GameSaveRecord::capture(*canvas, *game).write(out);
        // The stream is not closed here; its write position alone is wanted.
        return out.getIndex();
    }

    // Distinctive values all over the game, the hero and the pet.
    void markGame() {
        // Fetched anew on each call, because a load or a new game replaces the hero.
        XPlayer* p = game->player;
        game->nHeroIndex = 1;
        game->nSaveSlot = 0;
        // Four different bytes, so a swapped byte order shows up in the file.
        game->statusRecord.words[0] = 0x01020304;
        game->taskRecords[0].state = 2;
        game->taskRecords[0].current = 5;
        p->stats[0] = 0x11223344;
        p->attrs[27] = 12;
        p->state[50] = 77;
        p->bonuses[3] = -5;
        p->skills[5][1] = 4;
        p->skills[166][6] = 0x0102;
        p->nCoolDown2 = 33;
        p->isSavedFlagB = 1;
        p->nSavedShorts[5] = -9;
        p->nSouls = 123456;
        p->nBagCapacity = 32;
        // Has to agree with the two items added to the bag below.
        p->nBagUsed = 2;
        p->vecBag->addElement(new int16_t[21]{101, 1, 2});
        p->vecBag->addElement(new int16_t[21]{202});
        // The number of goods rows comes from the tables, so the mark is set only when there is a
        // row to hold it.
        if (p->nGoodsSlotCount > 0) p->goodsSlots[0][2] = 9;
        p->equipSlots[1][0] = 15;
        p->nExp[0] = 77;
        p->nExp[1] = 245;
        p->nCombineExpNext = 150;
        p->levelShorts[3] = 8;
        // Added behind the two points a new game has, so it is looked for at index 2 after
        // loading.
        p->villagePoints.push_back({{5, 6, 7, 1}});
        p->nVillage = 2;
        p->guideInts[0] = 1;
        p->guideInts[4] = 0x0A0B0C0D;
        p->guideShort10 = 0;
        p->guideFlag11 = 1;
        game->pet->stats[2] = 4321;
        game->pet->nMonsterRow = 1;
        game->visitedMaps[7] = 1;
        game->titleFlags[49] = 1;
        game->scriptFlags[30] = 1;
        game->nCurMap = 7;
        game->nStageTicks = 999;
        game->nCombineLevel = 3;
        canvas->nResumeMusic = 4;
        // Stage 150 and pet 40 are records the older layout has no room for, which the test of
        // that layout relies on.
        canvas->stageProgress[150].nBestNormal = 2;
        canvas->petRecords[40].nLevel = 9;
        canvas->petRecords[40].isOwned = 1;
        canvas->nBattlePet[1] = 40;
        canvas->enchantGroups[5].nLevel = 6;
        canvas->nTrainings = 17;
        canvas->isBurstUnlocked = 1;
    }

    RMSMg* saves = nullptr;
};

TEST_F(GameSlots, LeadingRowsLieAtTheirOffsets) {
    markGame();
    ASSERT_EQ(saves->saveGame(2), 1);
    const Bytes b = slotBytes(2);
    // The file has a fixed size: what the record does not fill is padding.
    ASSERT_EQ(static_cast<int>(b.size()), SAVE_FILE_SIZE);
    EXPECT_EQ(be32(b, 0), 1) << "hero index";
    EXPECT_EQ(be32(b, 4), 0) << "slot";
    EXPECT_EQ(be16(b, 8), 3) << "status record count";
    EXPECT_EQ(be32(b, 10), 0x01020304);
    EXPECT_EQ(be16(b, 22), game->nMapCount);
    const HeroOffsets o = walkHero(b);
    EXPECT_EQ(b[o.taskCount], kTaskCount);
    EXPECT_EQ(b[o.taskCount + 1], 2) << "task 0 state";
    // The last of the four progress bytes. The high byte comes first, so a small value such as 5
    // shows up here.
    EXPECT_EQ(b[o.taskCount + 5], 5) << "task 0 progress";
    EXPECT_EQ(b[o.record], 1) << "full flag";
    EXPECT_EQ(be16(b, o.stats), 6);
    EXPECT_EQ(be32(b, o.stats + 2), 0x11223344);
    EXPECT_EQ(be16(b, o.attrs), 28);
    // Past the two-byte count, attribute 27 starts 54 bytes in.
    EXPECT_EQ(be16(b, o.attrs + 2 + 2 * 27), 12);
    EXPECT_EQ(b[o.state], 111);
    EXPECT_EQ(b[o.state + 1 + 50], 77);
    EXPECT_EQ(be32(b, o.skillCount), 167);
    // Skill records go as they lie in memory: little-endian shorts.
    const size_t last = o.firstSkill + 166 * 15;
    EXPECT_EQ(b[last], 7);
    // The short at index 6 starts 12 bytes after the count byte. Of 0x0102 the low byte 0x02 comes
    // first, unlike in the rows above.
    EXPECT_EQ(b[last + 1 + 12], 0x02);
    EXPECT_EQ(b[last + 1 + 13], 0x01);
    // With no behaviour records after the count, the fields that follow sit at the fixed distances
    // used below.
    EXPECT_EQ(b[o.behaviourCount], 0);
    // Item 19 and its repeat, item 21, around the saved byte.
    EXPECT_EQ(b[o.behaviourCount + 2], 1);
    EXPECT_EQ(b[o.behaviourCount + 4], 1);
    EXPECT_EQ(be16(b, o.behaviourCount + 7), 33) << "second cool-down";
}

TEST_F(GameSlots, TwoSavesOfOneGameAreIdentical) {
    markGame();
    ASSERT_EQ(saves->saveGame(1), 1);
    const Bytes first = slotBytes(1);
    // The second save must not see any effect of the first. The music number shows why: it is
    // stored one above the live value, so a save that changed the live one would store 5 and then
    // 6.
    ASSERT_EQ(saves->saveGame(1), 1);
    EXPECT_EQ(slotBytes(1), first);
}

TEST_F(GameSlots, ASavedGameLoadsBackWhole) {
    markGame();
    ASSERT_EQ(saves->saveGame(1), 1);
    // Saving also refreshes the summaries: the level comes from attribute 27, the map from
    // nCurMap.
    EXPECT_EQ(game->slotSummaries[SUMMARY_LEVEL][0], 12);
    EXPECT_EQ(game->slotSummaries[SUMMARY_MAP][0], 7);
    EXPECT_EQ(game->slotSummaries[SUMMARY_HERO][0], 1);
    // Another game runs when the slot is loaded.
    ASSERT_EQ(game->newGame(), 1);
    // These three live outside the hero, so they are changed by hand to prove that the load writes
    // them back.
    canvas->stageProgress[150].nBestNormal = 4;
    canvas->petRecords[40] = PetRecord();
    canvas->nTrainings = 0;
    // A mark the saved hero does not carry: the loaded hero is a new object
    // (the allocator may well give it the old one's address).
    game->player->isGuideMove = 1;
    ASSERT_EQ(saves->loadGame(1), 1);

    XPlayer* p = game->player;
    ASSERT_NE(p, nullptr);
    ASSERT_NE(game->pet, nullptr);
    EXPECT_EQ(p->isGuideMove, 0) << "a new hero";
    EXPECT_EQ(game->nHeroIndex, 1);
    EXPECT_EQ(game->statusRecord.words[0], 0x01020304);
    EXPECT_EQ(game->taskRecords[0].state, 2);
    EXPECT_EQ(game->taskRecords[0].current, 5);
    EXPECT_EQ(p->stats[0], 0x11223344);
    // Reads the level that markGame put in attribute 27.
    EXPECT_EQ(p->heroLevel(), 12);
    EXPECT_EQ(p->state[50], 77);
    EXPECT_EQ(p->bonuses[3], -5);
    ASSERT_EQ(p->nSkillCount, 167);
    EXPECT_EQ(p->skills[5][1], 4);
    EXPECT_EQ(p->skills[166][6], 0x0102);
    EXPECT_EQ(p->nCoolDown2, 33);
    EXPECT_EQ(p->isSavedFlagB, 1);
    EXPECT_EQ(p->nSavedShorts[5], -9);
    EXPECT_EQ(p->nSouls, 123456);
    EXPECT_EQ(p->nBagCapacity, 32);
    EXPECT_EQ(p->nBagUsed, 2);
    ASSERT_EQ(p->vecBag->size(), 2);
    EXPECT_EQ(static_cast<int16_t*>(p->vecBag->elementAt(0))[2], 2);
    EXPECT_EQ(static_cast<int16_t*>(p->vecBag->elementAt(1))[0], 202);
    if (p->nGoodsSlotCount > 0) {
        EXPECT_EQ(p->goodsSlots[0][2], 9);
    }
    EXPECT_EQ(p->equipSlots[1][0], 15);
    EXPECT_EQ(p->nExp[1], 245);
    EXPECT_EQ(p->nCombineExpNext, 150);
    EXPECT_EQ(p->levelShorts[3], 8);
    ASSERT_EQ(p->villagePoints.size(), 3u);
    EXPECT_EQ(p->villagePoints[2][2], 7);
    EXPECT_EQ(p->nVillage, 2);
    EXPECT_EQ(p->guideInts[4], 0x0A0B0C0D);
    EXPECT_EQ(p->guideShort10, 0);
    EXPECT_EQ(p->guideFlag11, 1);
    // Not among the marks: this is the value expected on a hero who has just been loaded.
    EXPECT_EQ(p->nEntryTimer, 500);
    EXPECT_EQ(game->pet->stats[2], 4321);
    // The pet gets a state array of full length, not just the values that were marked.
    EXPECT_EQ(GTW::arrayCount(game->pet->state), 111);
    EXPECT_EQ(game->visitedMaps[7], 1);
    EXPECT_EQ(game->titleFlags[49], 1);
    EXPECT_EQ(game->scriptFlags[30], 1);
    EXPECT_EQ(game->nStageTicks, 999);
    EXPECT_EQ(game->nCombineLevel, 3);
    EXPECT_EQ(game->isOldSave, 0);
    EXPECT_EQ(canvas->nResumeMusic, 5) << "stored one above and read back as stored";
    EXPECT_EQ(canvas->stageProgress[150].nBestNormal, 2);
    EXPECT_EQ(canvas->petRecords[40].nLevel, 9);
    EXPECT_EQ(canvas->nBattlePet[1], 40);
    EXPECT_EQ(canvas->enchantGroups[5].nLevel, 6);
    EXPECT_EQ(canvas->nTrainings, 17);
    EXPECT_EQ(canvas->isBurstUnlocked, 1);
    // The saved map is 7, yet the game is sent to map 2 at a fixed column and row.
    EXPECT_EQ(game->nTransportMap, 2) << "a loaded game resumes in the town";
    EXPECT_EQ(game->nTransportCol, 8);
    EXPECT_EQ(game->nTransportRow, 17);
}

TEST_F(GameSlots, TheSlotsOwnHeroIndexAndLevelWinOverTheSummaries) {
    markGame();
    ASSERT_EQ(saves->saveGame(1), 1);
    // Summaries left stale, as by a crash between the slot and the settings write.
    game->slotSummaries[SUMMARY_HERO][0] = 0;
    game->slotSummaries[SUMMARY_MAP][0] = 5;
    game->slotSummaries[SUMMARY_LEVEL][0] = 3;
    ASSERT_EQ(saves->loadGame(1), 1);
    // The slot answers 1 and 12, not the stale 0 and 3.
    EXPECT_EQ(game->nHeroIndex, 1);
    EXPECT_EQ(game->player->heroLevel(), 12);

    // Values the slot does not hold soundly come from the summaries.
    GameSaveRecord odd = GameSaveRecord::capture(*canvas, *game);
    // A hero index of 9 and a level of 0 are not accepted, but they do not make the slot damaged:
    // each is replaced by its summary.
    odd.nHeroIndex = 9;
    odd.hero.attrs[27] = 0;
    {
        GTW::OutputStream out;
        // Written past saveGame, which would refresh the summaries and hide where the values come
        // from.
        out.openoutputStream("gameSave1");
        odd.write(out);
        ASSERT_EQ(out.closeoutputStream(), 1);
    }
    ASSERT_EQ(saves->loadGame(1), 1);
    // The stale numbers from above are still in the summaries, so the earlier load did not rewrite
    // them.
    EXPECT_EQ(game->nHeroIndex, 0);
    EXPECT_EQ(game->player->heroLevel(), 3);
}

TEST_F(GameSlots, AnEmptyBagAndShortGoodsLoad) {
    XPlayer* p = game->player;
    const int goods = p->nGoodsSlotCount;
    // At least two rows are needed, so that one remains after the last is taken away.
    ASSERT_GT(goods, 1) << "the demo tables have goods rows";
    // A hero saved with a goods array one shorter than the tables' rows.
    delete[] p->goodsSlots[goods - 1];
    // Lowered together with the freed row, so the capture does not read it.
    p->nGoodsSlotCount = goods - 1;
    ASSERT_EQ(saves->saveGame(3), 1);
    // The running hero is made whole again before the load replaces him. The row is filled with
    // ones, so the zeros found later can only come from the load.
    p->nGoodsSlotCount = goods;
    p->goodsSlots[goods - 1] = new int16_t[5]{1, 1, 1, 1, 1};
    ASSERT_EQ(saves->loadGame(3), 1);
    p = game->player;
    EXPECT_EQ(p->vecBag->size(), 0);
    // The length follows the tables, not the shorter array in the slot.
    ASSERT_EQ(p->nGoodsSlotCount, goods);
    EXPECT_EQ(GTW::arrayCount(p->goodsSlots[goods - 1]), 5);
    EXPECT_EQ(p->goodsSlots[goods - 1][2], 0) << "missing records load as zeros";
}

TEST_F(GameSlots, TheOlderLayoutStillLoads) {
    markGame();
    canvas->stageProgress[99].nBestElite = 1;
    canvas->petRecords[35].nLevel = 6;
    canvas->petRecords[33].isOwned = 1;
    canvas->petRecords[33].nLevel = 7;
    canvas->petRecords[33].nEvolve = 2;
    canvas->legacyBlock[1079] = 0x5A;
    GameSaveRecord old = GameSaveRecord::capture(*canvas, *game);
    // The version chooses the layout that write produces, so the current code can make an older
    // file.
    old.nVersion = GameSaveRecord::kOldVersion;
    // The block is copied in separately. The size is that of the record's array, so the canvas
    // must hold at least as many bytes.
    std::memcpy(old.legacyBlock, canvas->legacyBlock, sizeof old.legacyBlock);
    {
        GTW::OutputStream out;
        out.openoutputStream("gameSave1");
        old.write(out);
        ASSERT_EQ(out.closeoutputStream(), 1);
    }
    // Records the old layout does not hold keep what they had.
    canvas->stageProgress[150].nBestNormal = 3;
    // Differs from the 9 that was captured, so a load that touched this record would show.
    canvas->petRecords[40].nLevel = 44;
    canvas->stageProgress[99].nBestElite = 4;
    canvas->legacyBlock[1079] = 0;
    ASSERT_EQ(saves->loadGame(1), 1);
    EXPECT_EQ(game->isOldSave, 1);
    EXPECT_EQ(canvas->stageProgress[99].nBestElite, 1);
    EXPECT_EQ(canvas->stageProgress[150].nBestNormal, 3);
    // Pet 35 comes back as saved, while pet 33 below is partly reset by the same load.
    EXPECT_EQ(canvas->petRecords[35].nLevel, 6);
    EXPECT_EQ(canvas->petRecords[40].nLevel, 44);
    EXPECT_EQ(canvas->legacyBlock[1079], 0x5A);
    EXPECT_EQ(canvas->nBattlePet[1], 40);
    const PetRecord& rebuilt = canvas->petRecords[33];
    // Saved as owned at level 7, it comes back not owned and at level 1.
    EXPECT_EQ(rebuilt.isOwned, 0);
    EXPECT_EQ(rebuilt.nLevel, 1);
    EXPECT_EQ(rebuilt.nEvolve, 2) << "the evolution stays as read";
    EXPECT_EQ(rebuilt.nAttackLv, 1);
    EXPECT_EQ(canvas->nTrainings, 17) << "rows after the blocks follow";
}

TEST_F(GameSlots, ADamagedSlotAnswers0AndKeepsTheRunningGame) {
    markGame();
    ASSERT_EQ(saves->saveGame(1), 1);
    const Bytes good = slotBytes(1);
    // The cuts have to fall inside the record. One beyond this point would only take padding.
    const int end = recordBytes();
    // Taken from the undamaged bytes, because the walk follows the counts that the cases break.
    const HeroOffsets o = walkHero(good);
    struct Case {
        const char* what;
        long cut;            // file length (-1: the whole file)
        size_t at;           // bytes replaced at this offset
        Bytes bytes;
    };
    // Either the file is cut short or a count is overwritten with one that does not fit. The
    // replaced bytes are as wide as the stored count: {0, 27} is a 16-bit 27 where 28 is required,
    // and {0x80} is -128 as a signed byte.
    const std::vector<Case> cases = {
        {"empty file", 0, 0, {}},
        {"cut in the first row", 3, 0, {}},
        {"cut in the hero's record", static_cast<long>(o.state + 20), 0, {}},
        {"cut half way", end / 2L, 0, {}},
        {"cut before the last byte", end - 1L, 0, {}},
        {"negative map count", -1, 22, {0xFF, 0xFE}},
        {"71 tasks", -1, o.taskCount, {71}},
        {"negative task count", -1, o.taskCount, {0x80}},
        {"5 stats", -1, o.stats, {0, 5}},
        {"27 attributes", -1, o.attrs, {0, 27}},
        {"15 state bytes", -1, o.state, {15}},
        {"negative state count", -1, o.state, {0xFF}},
        {"166 skill records", -1, o.skillCount, {0, 0, 0, 166}},
        {"skill record of 8 shorts", -1, o.firstSkill, {8}},
        {"11 behaviour records", -1, o.behaviourCount, {11}},
        {"negative behaviour count", -1, o.behaviourCount, {0xFF}},
    };
    XPlayer* hero = game->player;
    XPet* pet = game->pet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the good bytes each time, so damage does not add up from case to case.
        Bytes b = good;
        if (c.cut >= 0) b.resize(static_cast<size_t>(c.cut));
        for (size_t i = 0; i < c.bytes.size(); ++i) b[c.at + i] = c.bytes[i];
        putSlot(1, b);
        // A refusal must come before anything in the running game is replaced. The same hero and
        // pet objects have to remain, and the resume music still reads 4, where a load would have
        // made it 5.
        EXPECT_EQ(saves->loadGame(1), 0);
        EXPECT_EQ(game->player, hero);
        EXPECT_EQ(game->pet, pet);
        EXPECT_EQ(hero->nSouls, 123456);
        EXPECT_EQ(game->nCurMap, 7);
        EXPECT_EQ(canvas->nResumeMusic, 4);
        EXPECT_EQ(canvas->nTrainings, 17);
    }
    // Takes the file away, both for the missing-slot case and to free the name for the directory
    // below.
    std::filesystem::remove(slotPath(1));
    {
        // A capture of its own for each case, so a message from one cannot satisfy the other.
        eng::LogCapture logs;
        EXPECT_EQ(saves->loadGame(1), 0) << "a missing slot";
        EXPECT_TRUE(logs.contains("missing"));
    }
    EXPECT_EQ(game->player, hero);
    // A slot that is there but cannot be read says so, and why.
    std::filesystem::create_directories(slotPath(1));
    {
        eng::LogCapture logs;
        EXPECT_EQ(saves->loadGame(1), 0);
        EXPECT_TRUE(logs.contains("cannot be read (Is a directory)"));
    }
    // The directory is empty, so a plain remove is enough to clear the slot's name.
    std::filesystem::remove(slotPath(1));
    EXPECT_EQ(game->player, hero);
}

TEST_F(GameSlots, AHeroOrPetRecordOfTheWrongShapeIsRefused) {
    markGame();
    XObj light;
    // Gives an object without the full set of arrays, whose record is well formed but unfit for a
    // hero or pet.
    light.init(false);
    const XObjSaveRecord lightRecord = XObjSaveRecord::capture(light, nullptr, 0);
    const GameSaveRecord sound = GameSaveRecord::capture(*canvas, *game);
    const std::vector<std::pair<const char*, std::function<void(GameSaveRecord&)>>> cases = {
        {"a light hero", [&](GameSaveRecord& r) { r.hero = lightRecord; }},
        {"a hero without skill records", [](GameSaveRecord& r) { r.hero.skills.clear(); }},
        {"a light pet", [&](GameSaveRecord& r) { r.pet = lightRecord; }},
    };
    XPlayer* hero = game->player;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A fresh copy, so each case has exactly one thing wrong.
        GameSaveRecord bad = sound;
        c.second(bad);
        {
            GTW::OutputStream out;
            out.openoutputStream("gameSave1");
            // The file itself is complete and readable, so the refusal has to come from checking
            // what the record holds.
            bad.write(out);
            ASSERT_EQ(out.closeoutputStream(), 1);
        }
        EXPECT_EQ(saves->loadGame(1), 0);
        EXPECT_EQ(game->player, hero);
        EXPECT_EQ(hero->nSouls, 123456);
    }
}

TEST_F(GameSlots, AFailedSaveLeavesTheOldSlotWhole) {
    markGame();
    ASSERT_EQ(saves->saveGame(1), 1);
    const Bytes before = slotBytes(1);
    // The temporary file cannot be made: the save fails.
    std::filesystem::create_directory(slotPath(1) + ".tmp");
    // Changed after the good save, so anything that leaked into the slot or the summaries would be
    // noticed.
    game->player->nSouls = 1;
    game->player->attrs[27] = 30;
    game->nHeroIndex = 0;
    EXPECT_EQ(saves->saveGame(1), 0);
    EXPECT_EQ(slotBytes(1), before);
    // Shows the order inside a save: the summaries may change only once the slot is written, or
    // the menu would describe a game that is not on disk.
    EXPECT_EQ(game->slotSummaries[SUMMARY_LEVEL][0], 12) << "the summaries still describe the slot on disk";
    EXPECT_EQ(game->slotSummaries[SUMMARY_HERO][0], 1);
    // The old slot is still loadable and brings back the souls from before the failed save.
    EXPECT_EQ(saves->loadGame(1), 1);
    EXPECT_EQ(game->player->nSouls, 123456);
}

// The game's own save (the slot, then the settings) killed at any moment:
// each file is the old one or the new one, whole, and loads.
TEST_F(GameSlots, AKilledAutoSaveLeavesWholeFilesThatLoad) {
    markGame();
    const std::string settingsPath = saveDir + "/gameSet";
    // Reads the settings file anew at each call, as it is rewritten between the calls.
    auto settingsBytes = [&] {
        std::ifstream f(settingsPath, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    // The souls go into the slot and the gold into the settings, so both files differ between the
    // two saves.
    game->player->nSouls = 1;
    canvas->nGold = 1;
    // markGame set nSaveSlot to 0, which is why the automatic save is looked for in slot 1.
    ASSERT_EQ(canvas->AutoSave(), 1);
    const Bytes slotA = slotBytes(1), setA = settingsBytes();
    game->player->nSouls = 2;
    canvas->nGold = 2;
    ASSERT_EQ(canvas->AutoSave(), 1);
    const Bytes slotB = slotBytes(1), setB = settingsBytes();
    // If the two versions were equal, the checks after each kill could not tell them apart.
    ASSERT_NE(slotA, slotB);
    ASSERT_NE(setA, setB);

    killDuringWrites(
        {50, 21, 60000},
        [&](int i) {
            // Alternates between 1 and 2, so each write replaces one known version with the other.
            // This works because saving the same state twice gives the same bytes.
            game->player->nSouls = 1 + (i & 1);
            canvas->nGold = 1 + (i & 1);
            canvas->AutoSave();
        },
        [&](int round) {
            const Bytes slot = slotBytes(1), set = settingsBytes();
            // The files are judged one by one: a kill between the two writes may leave a new slot
            // beside old settings. Comparing inside EXPECT_TRUE keeps a failure from printing the
            // whole files.
            EXPECT_TRUE(slot == slotA || slot == slotB) << "round " << round << ": slot of " << slot.size();
            EXPECT_TRUE(set == setA || set == setB) << "round " << round << ": settings of " << set.size();
        });
    // What the last kill left loads (a load changes the running game, so only once).
    ASSERT_EQ(saves->loadGame(1), 1);
    // Which of the two it is depends on when the last kill came, so either passes.
    EXPECT_TRUE(game->player->nSouls == 1 || game->player->nSouls == 2);
}

}  // namespace
