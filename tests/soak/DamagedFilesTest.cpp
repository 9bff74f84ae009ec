// Damaged files met by the whole game: each save file and each resource file
// the first minutes of play read is cut short, bit-flipped or replaced by a
// folder. The game still starts, reaches play (or the slot page for a slot it
// cannot read), names the file in the log, and leaves every save file it had
// no reason to write byte for byte as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Vector.h"
#include "host/Session.h"
#include "save/RMSMg.h"
#include "world/Games.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kDay = 20000;
const char* const kSaveFiles[] = {"gameSet", "gameSave1", "gameWarehouse"};

Bytes readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::string tempFolder(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("arpg-") + what + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

host::SessionConfig configFor(const std::string& assets, const std::string& saves) {
    host::SessionConfig config;
    config.engine.width = 1140;
    config.engine.height = 640;
    config.engine.assetsDir = assets;
    config.engine.saveDir = saves + "/";
    config.dayGiven = true;
    config.day = kDay;
    return config;
}

// Frames until the condition holds or the limit passes.
bool framesUntil(host::Session& s, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) s.frame();
    return done();
}

// Past the logo into the menu.
void playToMenu(host::Session& s) {
    framesUntil(s, [] { return disp && disp->nCanvasStatus == CANVAS_MENU && disp->nMenuSubStatus == 0; }, 900);
    ASSERT_NE(disp, nullptr);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_MENU);
}

// From the menu, a staged load of that type (1 new game, 2 slot 1), then some play.
void loadAndPlay(host::Session& s, int loadType) {
    disp->nCanvasStatus = CANVAS_LOADING;
    disp->nLoadStep = 0;
    disp->nLoadType = static_cast<int8_t>(loadType);
    disp->nSaveSlot = 0;
    disp->nHeroChoice = 1;
    disp->getLoadingPicture();
    framesUntil(s, [] { return disp->nCanvasStatus != CANVAS_LOADING; }, 400);
    for (int i = 0; i < 90; ++i) s.frame();
}

void playInto(host::Session& s, int loadType) {
    playToMenu(s);
    if (disp && disp->nCanvasStatus == CANVAS_MENU) loadAndPlay(s, loadType);
}

// A clean run writes the save files once: a game in slot 1, the settings and
// a warehouse of one record. In a child process, because the screens are
// made once a process.
bool makeGoodSaves(const std::string& saves) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        eng::setLogToStderr(false);
        {
            host::Session s(configFor(ARPG_DEMO_PACK_DIR, saves));
            playInto(s, 1);
            if (!disp || disp->nCanvasStatus != CANVAS_GAME) {
                std::fprintf(stderr, "clean run ended in status %d\n", disp ? disp->nCanvasStatus : -1);
                ::_exit(3);
            }
            disp->isNoSave = 0;
            if (disp->AutoSave() != 1) ::_exit(4);
            disp->games->vecWarehouse->addElement(new int16_t[3]{4, 5, 6});
            if (RMSMg::getInstance(disp->games)->saveWareHouse() != 1) ::_exit(5);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "clean run: status %d\n", status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Damage { CutToNothing, CutToOneByte, CutInHalf, CutByOneByte, BitsFlipped, Folder };

const char* nameOf(Damage d) {
    switch (d) {
        case Damage::CutToNothing: return "CutToNothing";
        case Damage::CutToOneByte: return "CutToOneByte";
        case Damage::CutInHalf: return "CutInHalf";
        case Damage::CutByOneByte: return "CutByOneByte";
        case Damage::BitsFlipped: return "BitsFlipped";
        case Damage::Folder: return "Folder";
    }
    return "?";
}

void damage(const fs::path& file, Damage d) {
    Bytes b = readAll(file);
    switch (d) {
        case Damage::CutToNothing: b.clear(); break;
        case Damage::CutToOneByte: b.resize(std::min<size_t>(b.size(), 1)); break;
        case Damage::CutInHalf: b.resize(b.size() / 2); break;
        case Damage::CutByOneByte: b.resize(b.empty() ? 0 : b.size() - 1); break;
        case Damage::BitsFlipped:
            // Every byte of the leading part and a scatter through the rest.
            for (size_t i = 0; i < b.size(); i += (i < 512 ? 1 : 97)) b[i] ^= static_cast<uint8_t>(1u << (i % 8));
            break;
        case Damage::Folder:
            fs::remove(file);
            fs::create_directory(file);
            return;
    }
    writeAll(file, b);
}

struct Case {
    const char* file;
    Damage damage;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + nameOf(info.param.damage);
}

class DamagedFile : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        assets = tempFolder("assets");
        saves = tempFolder("saves");
        ASSERT_FALSE(assets.empty());
        ASSERT_FALSE(saves.empty());
        fs::copy(ARPG_DEMO_PACK_DIR, assets, fs::copy_options::recursive);
        ASSERT_TRUE(makeGoodSaves(saves)) << "the clean run could not save";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(assets, ignored);
        fs::remove_all(saves, ignored);
        eng::setLogToStderr(true);
    }
    bool isSaveFile(const std::string& name) const {
        for (const char* s : kSaveFiles)
            if (name == s) return true;
        return false;
    }
    std::map<std::string, Bytes> saveFiles() const {
        std::map<std::string, Bytes> out;
        for (const char* s : kSaveFiles)
            if (fs::is_regular_file(fs::path(saves) / s)) out[s] = readAll(fs::path(saves) / s);
        return out;
    }
    std::string assets, saves;
};

TEST_P(DamagedFile, TheGameStartsSaysWhatItCouldNotReadAndWritesNothing) {
    const Case c = GetParam();
    const fs::path target = (isSaveFile(c.file) ? fs::path(saves) : fs::path(assets)) / c.file;
    ASSERT_TRUE(fs::exists(target)) << target;
    damage(target, c.damage);
    std::map<std::string, Bytes> before = saveFiles();

    const bool isSettings = std::string(c.file) == "gameSet";
    eng::LogCapture log;
    std::map<std::string, Bytes> atMenu, afterPlay;
    {
        host::Session s(configFor(assets, saves));
        ASSERT_TRUE(s.ok());
        playToMenu(s);
        atMenu = saveFiles();
        // A slot is read by a saved-game load, the warehouse by a new game's; the
        // resources by the front end and the first map.
        loadAndPlay(s, std::string(c.file) == "gameSave1" ? 2 : 1);
        if (std::string(c.file) == "gameSave1") {
            EXPECT_TRUE(disp->nCanvasStatus == CANVAS_GAME || disp->nCanvasStatus == CANVAS_SELECT_PLAYER)
                << "status " << disp->nCanvasStatus;
        } else {
            EXPECT_EQ(disp->nCanvasStatus, CANVAS_GAME);
        }
    }
    afterPlay = saveFiles();
    // Up to the menu nothing is saved; a new game then saves the settings
    // only when the day it knows has changed, which a settings file it could
    // not read makes it think. Every other save file stays as it was (a
    // folder stays a folder).
    EXPECT_EQ(atMenu, before) << "a save file was rewritten before any play";
    if (isSettings) {
        before.erase("gameSet");
        afterPlay.erase("gameSet");
    }
    EXPECT_EQ(afterPlay, before) << "a save file was rewritten";
    if (c.damage == Damage::Folder) {
        EXPECT_TRUE(isSettings || fs::is_directory(target));
    }

    int lines = 0;
    for (const std::string& line : log.lines())
        if (line.find(c.file) != std::string::npos) ++lines;
    // Some formats cannot tell a partial cut: a save file cut in its zero
    // padding still holds its whole record, a JPEG cut short still decodes
    // (its missing rows grey), a scene file of text lines reads the lines it
    // has. Those read, so there is nothing to report.
    const std::string name = c.file;
    const bool partCut = c.damage == Damage::CutByOneByte || c.damage == Damage::CutInHalf;
    const bool recordWhole = partCut && (isSaveFile(c.file) || name.find(".jpg") != std::string::npos ||
                                         name.find(".ccbi") != std::string::npos);
    if (!recordWhole) {
        EXPECT_GE(lines, 1) << "no log line names " << c.file;
    }
    RecordProperty("log_lines", lines);
}

std::vector<Case> allCases() {
    const Damage every[] = {Damage::CutToNothing, Damage::CutToOneByte, Damage::CutInHalf,
                            Damage::CutByOneByte, Damage::BitsFlipped,  Damage::Folder};
    // The packed readers are cut at every length by their own tests; here the
    // whole game meets one cut, flipped bits and a folder.
    const Damage packed[] = {Damage::CutInHalf, Damage::BitsFlipped, Damage::Folder};
    const char* const wholeSet[] = {"gameSet", "gameSave1", "gameWarehouse", "resmap3.bin", "300.jpg",
                                    "5.cedS",  "1.png",     "res/mwlogo.ccbi"};
    const char* const packedSet[] = {"res.bin", "resFrame.bin", "resDataSets.bin", "resUI.bin"};
    std::vector<Case> out;
    for (const char* f : wholeSet)
        for (Damage d : every) out.push_back({f, d});
    for (const char* f : packedSet)
        for (Damage d : packed) out.push_back({f, d});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFile, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
