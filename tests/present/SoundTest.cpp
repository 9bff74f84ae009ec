/*
 * Drives the display's sound calls against a recording audio device and compares what was played
 * with the names in the sound table. A test makes its calls on disp and then reads the record back
 * through played() or from the device itself. At the table ends checked here an id is its index
 * plus 21, so id 21 is entry 0 and id 108 is entry 87. The plain tests read the table directly,
 * one of them against the demo pack on disk.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "canvas/SoundTable.h"
#include "present/PresentFixture.h"

namespace {

class Sound : public PresentFixture {
protected:
    void SetUp() override {
        PresentFixture::SetUp();
        // The sounds are loaded first and the record is cleared last, so calls made while loading
        // do not count as played.
        disp->Fin_LoadSound();
        audio().clearCalls();
    }
    eng::RecordingAudioDevice& audio() { return *engine.audio(); }
    // Names of the effects played since the last clear, in order.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const std::string& line : audio().calls()) {
            // With position 0, rfind matches only at the start of the line. The prefix takes 11
            // characters and the suffix 5, so "playEffect a/20.mp3 once" leaves "a/20.mp3", and
            // then "20.mp3".
            if (line.rfind("playEffect ", 0) != 0) continue;
            std::string path = line.substr(11, line.size() - 11 - 5);  // drop " once"
            out.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return out;
    }
};

TEST(SoundTableData, EntriesInOrderAndZeroPadded) {
    EXPECT_STREQ(soundFiles[0], "20.mp3");
    EXPECT_STREQ(soundFiles[8], "28.mp3");
    EXPECT_STREQ(soundFiles[9], "30.mp3");  // there is no 29.mp3
    EXPECT_STREQ(soundFiles[36], "pointer2.mp3");
    EXPECT_STREQ(soundFiles[57], "m0.mp3");
    EXPECT_STREQ(soundFiles[77], "m20.mp3");
    EXPECT_STREQ(soundFiles[84], "1.mp3");
    EXPECT_STREQ(soundFiles[87], "logo.wav");
    for (const auto& entry : soundFiles) {
        // The bound keeps an entry without a terminator from being read past its end.
        const size_t n = strnlen(entry, SoundTable::ENTRY_BYTES);
        EXPECT_GT(n, 0u);
        EXPECT_LE(n, 17u);
        for (size_t i = n; i < size_t(SoundTable::ENTRY_BYTES); ++i) EXPECT_EQ(entry[i], 0);
    }
}

TEST_F(Sound, IdsAtTheTableEnds) {
    disp->playSound(21);
    disp->playSound(30);
    disp->playSound(57);
    disp->loadLogoSound();
    disp->playSound(108);  // the last entry
    EXPECT_EQ(played(), (std::vector<std::string>{"20.mp3", "30.mp3", "pointer2.mp3", "logo.wav"}));
}

TEST_F(Sound, IdsOutsideTheTableAreIgnoredAndLogged) {
    eng::LogCapture log;
    for (int id : {20, 109, -1, 100000}) disp->playSound(id);
    disp->playCharSound(2);
    disp->playCgSound(4);
    disp->skipSound(-1);
    disp->playEffect(88, 0);
    disp->playMonsterEffect(-1);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(log.contains("no sound for 109"));
}

TEST_F(Sound, EffectsOffPlaysNothingButKeepsTheWaits) {
    disp->isSoundOn = 0;
    disp->playSound(21);
    disp->playMonsterEffect(3);
    disp->playSoundHurt();
    EXPECT_TRUE(played().empty());
    // The hurt sound starts its wait of 20 even with effects off, so switching them on does not
    // let it through until the wait is 0.
    EXPECT_EQ(disp->nHurtSoundWait, 20);
    disp->isSoundOn = 1;
    disp->playSoundHurt();  // still waiting
    EXPECT_TRUE(played().empty());
    disp->nHurtSoundWait = 0;
    disp->playSoundHurt();
    EXPECT_EQ(played(), (std::vector<std::string>{"sword.mp3"}));
}

TEST_F(Sound, MusicTracks) {
    disp->isMusicOn = 0;
    disp->playSound(99, -1);
    EXPECT_EQ(disp->nMusicTrack, -1);
    EXPECT_TRUE(audio().calls().empty());
    disp->isMusicOn = 1;
    disp->playSound(99, -1);
    EXPECT_EQ(disp->nMusicTrack, 0);
    EXPECT_NE(audio().currentMusic().find("1.mp3"), std::string::npos);
    audio().clearCalls();
    disp->playSound(99, -1);  // same track: not restarted
    EXPECT_FALSE(audio().called("stopMusic"));
    disp->playSound(-1, -1);
    EXPECT_EQ(disp->nMusicTrack, -1);
    EXPECT_TRUE(audio().called("stopMusic"));
}

TEST_F(Sound, MonsterSlotsDropThe22ndSound) {
    for (int n = 0; n < 21; ++n) disp->setMonsterSound(n);
    disp->setMonsterSound(3);  // already registered
    // A free slot holds -1. Ids 0 to 20 have filled them all, and the repeated 3 changed nothing.
    EXPECT_EQ(std::count(std::begin(disp->nMonsterSound), std::end(disp->nMonsterSound), -1), 0);
    disp->freeMonsterSound();
    disp->setMonsterSound(21);  // not a monster sound
    disp->setMonsterSound(5);
    // The refused 21 took no slot, so 5 lands in the first one and loading makes a single call.
    EXPECT_EQ(disp->nMonsterSound[0], 5);
    EXPECT_EQ(disp->nMonsterSound[1], -1);
    audio().clearCalls();
    disp->loadMonsterSound();
    EXPECT_EQ(audio().calls().size(), 1u);
}

}  // namespace

// The demo pack holds a file for every entry of the sound table, so the game is
// not silent in a window (the headless host's null device never notices).
TEST(DemoPackSounds, EverySoundTableEntryIsInThePack) {
    for (int i = 0; i < SoundTable::FILE_COUNT; ++i) {
        const std::string name(soundFiles[i], strnlen(soundFiles[i], SoundTable::ENTRY_BYTES));
        std::FILE* f = std::fopen((std::string(ARPG_DEMO_PACK_DIR) + "/" + name).c_str(), "rb");
        // EXPECT lets the loop go on, so one run names all the missing files.
        EXPECT_NE(f, nullptr) << name;
        if (f) std::fclose(f);
    }
}
