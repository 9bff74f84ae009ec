// The settings file "gameSet" and the warehouse file: the byte layout, round
// trips, defaults, damaged files and interrupted writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "canvas/Catdisp.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "gtw/SaveFiles.h"
#include "gtw/Vector.h"
#include "save/RMSMg.h"
#include "save/SettingsRecord.h"
#include "support/KilledWrites.h"
#include "world/Games.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing or can't be opened gives an empty vector instead of an error, so callers
// notice it when they compare sizes or contents.
std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncation matters because a test rewrites the same path with shorter data: without it, the tail
// of the previous content would stay and hide the cut.
void writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Decodes a signed big-endian short independently of the code under test. The narrowing cast
// restores the sign: bytes FE D4 make 65236, which comes out as -300. Nothing checks the bounds,
// so the caller must know that at + 1 lies inside the vector.
int be16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>((b[at] << 8) | b[at + 1]); }
// Each of the top three bytes is widened to unsigned before its shift, because shifting a byte of
// 0x80 or more by 24 as a plain int would run into the sign bit. FF FF FF FE comes out as -2.
int be32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>((uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
                                b[at + 3]);
}

// Gives each test a private folder, a fresh canvas and game, and a manager bound to them. The
// manager is a process-wide singleton, and the writable path and disp are global too, so whatever
// SetUp changes there must be undone in TearDown or it leaks into the next test.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        // The process id keeps parallel runs apart and the test name keeps tests within one run
        // apart, so no test finds another's files.
        dir_ = fs::temp_directory_path() /
               ("front-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a crashed earlier run may have left a folder of this name.
        // Its files would break the tests that expect none to exist.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        previousWritable_ = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(dir_.string() + "/");
        canvas_ = std::make_unique<Catdisp>();
        // The game is handed a bare pointer to the canvas, so the canvas must be created first and
        // outlive it.
        game_ = std::make_unique<Games>(canvas_.get(), 4);
        // The list has to reach past index 81, whose text is what the missing-file test expects to
        // find in every slot label.
        game_->strTextLines.assign(90, "");
        game_->strTextLines[81] = "Empty";
        // An instance left by an earlier test would be handed out again by getInstance, with
        // whatever state it had gathered.
        RMSMg::destroyInstance();
        rms_ = RMSMg::getInstance(game_.get());
        rms_->canvas = canvas_.get();
        rms_->Fin_init();
    }
    // Tears down in reverse order of dependence: the manager points to the game and canvas, and
    // the game was given the canvas. The disp check has to come before the canvas is released,
    // since afterwards canvas_.get() is null and the comparison could no longer recognise the
    // dangling pointer.
    void TearDown() override {
        RMSMg::destroyInstance();
        game_.reset();
        if (disp == canvas_.get()) disp = nullptr;
        canvas_.reset();
        eng::FileUtils::getInstance()->setWritablePath(previousWritable_);
        fs::remove_all(dir_);
        eng::setLogToStderr(true);
    }

    // Values that differ from every default and from each other.
    void setDistinctive() {
        Catdisp& c = *canvas_;
        Games& g = *game_;
        c.isMusicOn = 0;
        c.nVolumeLevel = 7;
        c.isSoundOn = 0;
        c.nEffectLevel = 3;
        RMSMg::nStrSave[0] = "Slot A";
        RMSMg::nStrSave[1] = "Empty";
        // Two characters but six bytes in UTF-8, so a length counted in characters would show up
        // as a wrong prefix and shift every later field.
        RMSMg::nStrSave[2] = "第三";
        for (int i = 0; i < 8; ++i) c.bonusLevels[i] = static_cast<int8_t>(i + 1);
        for (int i = 0; i < 12; ++i) c.settingBytes[i] = static_cast<int8_t>(-1 - i);
        g.nSettingShort = -300;
        // The first index is the kind of summary and the second the slot, giving 1 to 3, 101 to
        // 103 and 201 to 203. A swapped index or a shifted array therefore shows in the value
        // itself.
        for (int k = 0; k < 3; ++k)
            for (int s = 0; s < 3; ++s) g.slotSummaries[k][s] = static_cast<int16_t>(100 * k + s + 1);
        g.optionLevels[0] = 30;
        g.optionLevels[1] = 90;
        c.nDiamond = 123456789;
        c.nGold = -2;
        g.nSettingByte = 0xAB;
        g.nSettingShort2 = 4321;
        c.isSettingFlag = 1;
        c.isSettingFlag2 = 0;
        c.nSignInDay = 6;
        c.nSavedDay = 19999;
        // Runs from 1 to 598, so the later counters need a second byte and a store that kept one
        // byte per counter would fail.
        for (int i = 0; i < 200; ++i) c.stageCounters[i] = i * 3 + 1;
        c.mainTaskRecords[2].isFinished = 1;
        // Four different bytes, so the stored byte order can be read off the file.
        c.mainTaskRecords[0].nSteps = 0x01020304;
        c.dailyTaskRecords[5].nReward = 77;
        c.dailyTaskCounters[1] = 0x0A0B0C0D;
        c.dailyRecords.nLastRewardDay = 0x11223344;
        // Index 143 lands on the last byte of the final block, which makes it a probe for whether
        // that block was read or written to its end.
        c.dailyRecords.spare[143] = 0x5A;
        c.bestFloor[0] = 0x0708;
        c.bestFloor[2] = 33;
    }

    fs::path file(const char* name) const { return dir_ / name; }

    fs::path dir_;
    std::string previousWritable_;
    std::unique_ptr<Catdisp> canvas_;
    std::unique_ptr<Games> game_;
    // Not owned through this pointer: the singleton is released by destroyInstance.
    RMSMg* rms_ = nullptr;
};

TEST_F(SettingsFile, FieldsLieAtTheirByteOffsets) {
    setDistinctive();
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> b = readFile(file("gameSet"));
    // The record is padded to a fixed size, so the file length says nothing about how many fields
    // it holds.
    ASSERT_EQ(b.size(), static_cast<size_t>(SAVE_FILE_SIZE));

    EXPECT_EQ(b[0], 0);  // music off
    EXPECT_EQ(b[1], 7);  // volume level
    EXPECT_EQ(b[2], 0);  // sound off
    EXPECT_EQ(b[3], 1);  // effect level 3 is stored as a boolean
    // Labels are a two-byte length followed by the text, without a terminator. The first takes
    // bytes 4 to 11, the second 12 to 18 and the third 19 to 26, which puts the next field at 27.
    size_t at = 4;
    EXPECT_EQ(be16(b, at), 6);
    EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 12), "Slot A");
    at = 12;
    EXPECT_EQ(be16(b, at), 5);
    at += 2 + 5;
    EXPECT_EQ(be16(b, at), 6);  // two Chinese characters, three bytes each
    at += 2 + 6;
    ASSERT_EQ(at, 27u);
    EXPECT_EQ(b[27], 8);  // byte count of the bonus levels
    EXPECT_EQ(b[28], 1);
    EXPECT_EQ(b[35], 8);
    EXPECT_EQ(b[36], 12);  // setting bytes
    EXPECT_EQ(static_cast<int8_t>(b[37]), -1);
    EXPECT_EQ(static_cast<int8_t>(b[48]), -12);
    EXPECT_EQ(be16(b, 49), -300);
    // Three counted short arrays: levels, hero indexes, maps; one entry per slot.
    for (int k = 0; k < 3; ++k) {
        // One array takes 8 bytes, a two-byte count and three shorts, so the bases are 51, 59 and
        // 67 and the option levels follow at 75.
        size_t base = 51 + 8 * static_cast<size_t>(k);
        EXPECT_EQ(be16(b, base), 3);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(be16(b, base + 2 + 2 * s), 100 * k + s + 1);
    }
    EXPECT_EQ(b[75], 2);
    EXPECT_EQ(b[76], 30);
    EXPECT_EQ(b[77], 90);
    EXPECT_EQ(be32(b, 78), 123456789);
    EXPECT_EQ(be32(b, 82), -2);
    EXPECT_EQ(b[86], 0xAB);
    EXPECT_EQ(be16(b, 87), 4321);
    EXPECT_EQ(b[89], 1);
    EXPECT_EQ(b[90], 0);
    EXPECT_EQ(be32(b, 91), 6);
    EXPECT_EQ(be32(b, 95), 19999);
    // Raw blocks lie as in memory: little-endian ints.
    EXPECT_EQ(b[99], 1);
    EXPECT_EQ(b[99 + 4 * 199], 0x56);  // 598 = 0x256
    EXPECT_EQ(b[99 + 4 * 199 + 1], 0x02);
    // Block sizes: 200 counters of 4 bytes, 3 main tasks of 16, 6 daily tasks of 16 and 3 daily
    // counters of 4. The blocks therefore start at 899, 947 and 1043, and the daily records at
    // 1055.
    const size_t mainTasks = 99 + 800, dailyTasks = mainTasks + 48, counters = dailyTasks + 96,
                 records = counters + 12;
    EXPECT_EQ(b[mainTasks], 0x04);
    EXPECT_EQ(b[mainTasks + 3], 0x01);
    EXPECT_EQ(b[mainTasks + 2 * 16 + 13], 1);
    EXPECT_EQ(b[dailyTasks + 5 * 16 + 8], 77);
    // Index 1 lies 4 bytes in, and its lowest byte comes first.
    EXPECT_EQ(b[counters + 4], 0x0D);
    EXPECT_EQ(b[records], 0x44);
    // The three floors take 12 bytes from offset 68, so spare[143] lies at 68 + 12 + 143 = 223,
    // the last byte of the 224-byte block.
    EXPECT_EQ(b[records + 68 + 155], 0x5A);
    // The best tower floors in the daily block's first spare bytes.
    EXPECT_EQ(b[records + 68], 0x08);
    EXPECT_EQ(b[records + 69], 0x07);
    EXPECT_EQ(b[records + 76], 33);
    const size_t end = records + 224;
    // The record ends at byte 1279. Zero padding from there on means no stray memory content
    // reaches the file.
    for (size_t i = end; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << "byte " << i << " after the record";
}

TEST_F(SettingsFile, SavingTwiceGivesIdenticalFiles) {
    setDistinctive();
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> first = readFile(file("gameSet"));
    ASSERT_EQ(rms_->saveSetting(), 1);
    EXPECT_EQ(readFile(file("gameSet")), first);
    EXPECT_EQ(first.size(), static_cast<size_t>(SAVE_FILE_SIZE));
}

TEST_F(SettingsFile, ManagerFollowsAReplacedGame) {
    // A second game (a restart in the same process) must not leave the
    // manager writing through the first one's canvas and fields.
    Catdisp second;
    Games replacement(&second, 4);
    replacement.strTextLines = game_->strTextLines;
    // Set on the second canvas alone, so finding 4242 in the file later proves that the save went
    // through the replacement.
    second.nDiamond = 4242;
    RMSMg* rms = RMSMg::getInstance(&replacement);
    EXPECT_EQ(rms, rms_);
    EXPECT_EQ(rms->game, &replacement);
    EXPECT_EQ(rms->canvas, &second);
    ASSERT_EQ(rms->saveSetting(), 1);
    // Cleared so that the value checked below can come from nowhere but the file.
    canvas_->nDiamond = 0;
    // Binds the manager back to the fixture's game before the local one goes out of scope, which
    // would leave it with dangling pointers.
    rms = RMSMg::getInstance(game_.get());
    rms->loadSetting();
    EXPECT_EQ(canvas_->nDiamond, 4242);
    // The second canvas dies at the end of this test, and TearDown clears disp just when it points
    // to the fixture's canvas.
    if (disp == &second) disp = canvas_.get();
}

TEST_F(SettingsFile, RoundTripRestoresEveryField) {
    setDistinctive();
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> saved = readFile(file("gameSet"));

    // A fresh canvas and game, as on the next start.
    RMSMg::destroyInstance();
    game_.reset();
    if (disp == canvas_.get()) disp = nullptr;
    canvas_.reset();
    canvas_ = std::make_unique<Catdisp>();
    game_ = std::make_unique<Games>(canvas_.get(), 4);
    game_->strTextLines.assign(90, "");
    game_->strTextLines[81] = "Empty";
    rms_ = RMSMg::getInstance(game_.get());
    rms_->canvas = canvas_.get();
    rms_->Fin_init();
    rms_->loadSetting();

    EXPECT_EQ(canvas_->isMusicOn, 0);
    EXPECT_EQ(canvas_->nVolumeLevel, 7);
    EXPECT_EQ(canvas_->nEffectLevel, 1) << "an effects level of 3 comes back as 1";
    EXPECT_EQ(RMSMg::nStrSave[0], "Slot A");
    EXPECT_EQ(RMSMg::nStrSave[2], "第三");
    EXPECT_EQ(canvas_->bonusLevels[7], 8);
    EXPECT_EQ(game_->slotSummaries[SUMMARY_MAP][2], 203);
    EXPECT_EQ(game_->optionLevels[1], 90);
    EXPECT_EQ(canvas_->nDiamond, 123456789);
    EXPECT_EQ(canvas_->nGold, -2);
    EXPECT_EQ(game_->nSettingShort2, 4321);
    EXPECT_EQ(canvas_->dailyRecords.spare[143], 0x5A);
    EXPECT_EQ(canvas_->bestFloor[0], 0x0708);
    EXPECT_EQ(canvas_->bestFloor[2], 33);
    EXPECT_EQ(canvas_->stageCounters[199], 598);
    // Saving what was loaded writes the same bytes.
    ASSERT_EQ(rms_->saveSetting(), 1);
    // Holds although the effects level changed from 3 to 1 on the way, because both are stored as
    // the byte 1.
    EXPECT_EQ(readFile(file("gameSet")), saved);
}

TEST_F(SettingsFile, MissingFileKeepsTheStartValues) {
    rms_->loadSetting();
    EXPECT_EQ(canvas_->isMusicOn, 1);
    EXPECT_EQ(canvas_->isSoundOn, 1);
    EXPECT_EQ(game_->optionLevels[0], 50);
    EXPECT_EQ(game_->optionLevels[1], 50);
    for (auto& summary : game_->slotSummaries)
        for (int16_t v : summary) EXPECT_EQ(v, -1);
    for (const std::string& label : RMSMg::nStrSave) EXPECT_EQ(label, "Empty");
}

// A settings file that is there but cannot be read is named with the reason.
TEST_F(SettingsFile, UnreadableFileIsReportedWithTheReason) {
    fs::create_directories(file("gameSet"));  // root reads any file, but never a folder as one
    // A marker value: if the failed load touched the fields, 55 would be gone.
    canvas_->nGold = 55;
    eng::LogCapture logs;
    rms_->loadSetting();
    EXPECT_TRUE(logs.contains("gameSet cannot be read (Is a directory)"));
    EXPECT_EQ(canvas_->nGold, 55);
}

// A damaged file: the fields before the damage are applied, the rest keep their values.
TEST_F(SettingsFile, DamagedFileAppliesOnlyTheSoundLeadingFields) {
    setDistinctive();
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> good = readFile(file("gameSet"));
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        // One flag per probe, in file order: first label, bonus levels at 27, gold at 82, last
        // byte of the daily records. Loading stops at the first bad field, so once a flag is false
        // the later ones are false too.
        bool labelsApplied, bonusApplied, goldApplied, recordsApplied;
    };
    // The cuts are chosen against the offsets: 10 bytes end inside the first label's text (6 to
    // 11), 83 leave one of the gold's four bytes, and 1200 end inside the records block (1055 to
    // 1278). The oversized second label claims 0x7F05 = 32517 bytes, yet the first label has
    // already been applied by then.
    const Case cases[] = {
        {"empty file", [](std::vector<uint8_t>& b) { b.clear(); }, false, false, false, false},
        {"cut inside the labels", [](std::vector<uint8_t>& b) { b.resize(10); }, false, false, false, false},
        {"cut before the gold", [](std::vector<uint8_t>& b) { b.resize(83); }, true, true, false, false},
        {"cut inside the last block", [](std::vector<uint8_t>& b) { b.resize(1200); }, true, true, true, false},
        // A longer block keeps what fits and the fields after it are read.
        {"bonus count 10 with its two surplus bytes",
         [](std::vector<uint8_t>& b) { b[27] = 10; b.insert(b.begin() + 36, {0x11, 0x22}); }, true, true, true, true},
        // Without the surplus the next count is a setting byte (-1): refused there.
        {"bonus count 9", [](std::vector<uint8_t>& b) { b[27] = 9; }, true, true, false, false},
        {"bonus count past the end", [](std::vector<uint8_t>& b) { b.resize(40); b[27] = 100; },
         true, false, false, false},
        {"bonus count -8", [](std::vector<uint8_t>& b) { b[27] = 0xF8; }, true, false, false, false},
        {"summary count 0", [](std::vector<uint8_t>& b) { b[51] = 0; b[52] = 0; }, true, true, false, false},
        {"second label longer than the file", [](std::vector<uint8_t>& b) { b.resize(30); b[12] = 0x7F; },
         true, false, false, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        writeFile(file("gameSet"), bytes);
        // Every probe is reset to a value the good file doesn't hold. The canvas is shared by all
        // cases, so without this a field applied by one case would count as applied in the next.
        canvas_->nGold = 55;
        canvas_->bonusLevels[0] = 0;
        canvas_->dailyRecords.spare[143] = 0;
        RMSMg::nStrSave[0] = "Empty";
        rms_->loadSetting();
        EXPECT_EQ(RMSMg::nStrSave[0] == "Slot A", c.labelsApplied) << c.what;
        EXPECT_EQ(canvas_->bonusLevels[0] == 1, c.bonusApplied) << c.what;
        EXPECT_EQ(canvas_->nGold == -2, c.goldApplied) << c.what;
        EXPECT_EQ(canvas_->dailyRecords.spare[143] == 0x5A, c.recordsApplied) << c.what;
        ASSERT_NE(canvas_->bonusLevels, nullptr) << c.what;
        // The array keeps its own length whatever count the file claims: with a count of 10, eight
        // values are kept and two are dropped.
        EXPECT_EQ(GTW::arrayCount(canvas_->bonusLevels), 8) << c.what;
    }
}

TEST_F(SettingsFile, FailedWriteAnswersZeroAndKeepsTheOldFile) {
    setDistinctive();
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> old = readFile(file("gameSet"));
    // The temporary file cannot be made: a folder stands in its place.
    fs::create_directories(file("gameSet.tmp"));
    // Makes the new content differ from the old, so the comparison below would notice a write that
    // got through.
    canvas_->nGold = 999;
    EXPECT_EQ(rms_->saveSetting(), 0);
    EXPECT_EQ(readFile(file("gameSet")), old);
}

// A process killed at any moment of a save leaves either the old or the new
// file, whole, and the next start reads it.
TEST_F(SettingsFile, KilledWriteLeavesAWholeFile) {
    setDistinctive();
    canvas_->nGold = 1;
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> a = readFile(file("gameSet"));
    canvas_->nGold = 2;
    ASSERT_EQ(rms_->saveSetting(), 1);
    const std::vector<uint8_t> b = readFile(file("gameSet"));
    // Were the two files equal, the check after each kill could not tell one state from the other.
    ASSERT_NE(a, b);

    killDuringWrites(
        {50, 11, 40000},
        [&](int i) {
            // Alternates between 1 and 2, so each completed save gives exactly file a or file b,
            // and anything else on disk is a torn write.
            canvas_->nGold = 1 + (i & 1);
            rms_->saveSetting();
        },
        [&](int round) {
            const std::vector<uint8_t> now = readFile(file("gameSet"));
            EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
            // Zero is in neither file, so a load that applied nothing can't pass for a good one.
            canvas_->nGold = 0;
            rms_->loadSetting();
            EXPECT_TRUE(canvas_->nGold == 1 || canvas_->nGold == 2) << "round " << round;
        });
    // A temporary file left by a kill does not stop the next save.
    canvas_->nGold = 3;
    EXPECT_EQ(rms_->saveSetting(), 1);
}

// The game itself never writes the warehouse file (only reads it when a new
// game starts); the manager's writer is still held to the same rule.
TEST_F(SettingsFile, KilledWarehouseWriteLeavesAWholeFile) {
    // The list holds bare pointers to arrays, and this test frees them itself before it empties
    // the list.
    game_->vecWarehouse->addElement(new int16_t[2]{1, 1});
    ASSERT_EQ(rms_->saveWareHouse(), 1);
    const std::vector<uint8_t> a = readFile(file("gameWarehouse"));
    static_cast<int16_t*>(game_->vecWarehouse->elementAt(0))[1] = 2;
    ASSERT_EQ(rms_->saveWareHouse(), 1);
    const std::vector<uint8_t> b = readFile(file("gameWarehouse"));
    ASSERT_NE(a, b);

    killDuringWrites(
        {50, 12, 40000},
        [&](int i) {
            static_cast<int16_t*>(game_->vecWarehouse->elementAt(0))[1] = static_cast<int16_t>(1 + (i & 1));
            rms_->saveWareHouse();
        },
        [&](int round) {
            const std::vector<uint8_t> now = readFile(file("gameWarehouse"));
            EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        });
    // The list is emptied before loading, so the single record found afterwards must come from the
    // file.
    delete[] static_cast<int16_t*>(game_->vecWarehouse->elementAt(0));
    game_->vecWarehouse->removeAllElements();
    rms_->loadWareHouse();
    ASSERT_EQ(game_->vecWarehouse->size(), 1);
    const int16_t value = static_cast<int16_t*>(game_->vecWarehouse->elementAt(0))[1];
    EXPECT_TRUE(value == 1 || value == 2);
    delete[] static_cast<int16_t*>(game_->vecWarehouse->elementAt(0));
    game_->vecWarehouse->removeAllElements();
}

TEST_F(SettingsFile, WarehouseLoadsWhenSoundAndOtherwiseKeepsTheList) {
    ASSERT_NE(game_->vecWarehouse, nullptr);
    rms_->loadWareHouse();
    EXPECT_EQ(game_->vecWarehouse->size(), 0) << "no file: the list stays as it was";

    // Write a warehouse of two records through the save manager.
    game_->vecWarehouse->addElement(new int16_t[3]{5, 6, 7});
    game_->vecWarehouse->addElement(new int16_t[1]{-9});
    ASSERT_EQ(rms_->saveWareHouse(), 1);
    const std::vector<uint8_t> good = readFile(file("gameWarehouse"));
    ASSERT_EQ(good.size(), static_cast<size_t>(SAVE_FILE_SIZE));
    // Layout: a two-byte record count, then per record a two-byte length and its shorts. The first
    // record has its length at 2 and values at 4 to 9, the second its length at 10 and its value
    // at 12.
    EXPECT_EQ(be16(good, 0), 2);
    EXPECT_EQ(be16(good, 2), 3);
    EXPECT_EQ(be16(good, 10), 1);
    EXPECT_EQ(be16(good, 12), -9);

    // Loading over a filled list gives two records, not four: the file's content replaces the list
    // instead of being appended.
    rms_->loadWareHouse();
    ASSERT_EQ(game_->vecWarehouse->size(), 2);
    EXPECT_EQ(static_cast<int16_t*>(game_->vecWarehouse->elementAt(0))[2], 7);

    // A count promising more records than the file holds changes nothing.
    std::vector<uint8_t> damaged(good.begin(), good.begin() + 14);
    damaged[1] = 3;
    writeFile(file("gameWarehouse"), damaged);
    rms_->loadWareHouse();
    EXPECT_EQ(game_->vecWarehouse->size(), 2);

    // A folder in the file's place is named in the log and changes nothing.
    fs::remove(file("gameWarehouse"));
    fs::create_directories(file("gameWarehouse"));
    {
        eng::LogCapture log;
        rms_->loadWareHouse();
        EXPECT_TRUE(log.contains("gameWarehouse cannot be read"));
    }
    EXPECT_EQ(game_->vecWarehouse->size(), 2);

    // The arrays are freed before the list is emptied, since the list holds the last pointers to
    // them.
    for (int i = 0; i < game_->vecWarehouse->size(); ++i)
        delete[] static_cast<int16_t*>(game_->vecWarehouse->elementAt(i));
    game_->vecWarehouse->removeAllElements();
    EXPECT_EQ(rms_->saveWareHouse(), 0) << "an empty warehouse is not written";
}

}  // namespace
