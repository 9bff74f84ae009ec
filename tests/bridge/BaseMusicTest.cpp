// The sound wrapper over the audio facade, with the recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/RecordingAudioDevice.h"
#include "shell/BaseMusic.h"

namespace {

// Each test gets its own BaseMusic over a recording device. TearDown frees the wrapper while the
// device is still set, because Free unloads the effects through it; only then is the device
// detached from the facade, before the fixture destroys it.
class Music : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AudioEngine::getInstance()->setDevice(&device);
        music = BaseMusic::Instance();
    }
    void TearDown() override {
        BaseMusic::Free();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
    }
    static std::string effect(int i) { return "sound" + std::to_string(i) + ".mp3"; }
    // rfind with position 0 can only match at the start of a line, so this counts the recorded
    // calls that begin with "stopEffect".
    int stopCalls() const {
        const auto& calls = device.calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
            return line.rfind("stopEffect", 0) == 0;
        }));
    }
    eng::RecordingAudioDevice device;
    BaseMusic* music = nullptr;
};

// Slots fill in order from 0, so slot i must still hold effect i after the refusal. The refused
// file must not reach the device either.
TEST_F(Music, TheHundredAndFirstEffectIsRefusedWithAWarning) {
    for (int i = 0; i < BaseMusic::kSoundSlots; ++i) music->SoundLoad(effect(i).c_str());
    // Capturing starts after the slots are full, so the exact comparison sees only the output of
    // the one load that fails.
    testing::internal::CaptureStdout();
    music->SoundLoad("one-too-many.mp3");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: BaseMusic::SoundLoad fail!! ");
    for (int i = 0; i < BaseMusic::kSoundSlots; ++i) EXPECT_EQ(music->slotName(i), effect(i)) << i;
    EXPECT_FALSE(device.isEffectLoaded("one-too-many.mp3"));
}

// Loading a name that is already held first frees its old slot and then searches from slot 0. The
// slots go from a, b, c to empty, b, c and end as c, b, empty.
TEST_F(Music, ReloadingTakesTheFirstFreeSlot) {
    music->SoundLoad("a.mp3");
    music->SoundLoad("b.mp3");
    music->SoundLoad("c.mp3");
    music->SoundFree("a.mp3");  // slot 0 free
    music->SoundLoad("c.mp3");  // freed from slot 2, then into slot 0
    EXPECT_STREQ(music->slotName(0), "c.mp3");
    EXPECT_STREQ(music->slotName(1), "b.mp3");
    EXPECT_EQ(music->slotName(2), nullptr);
    // -1 means that nothing is playing in a slot that has been in use; a slot never used reads 0,
    // as the last test checks.
    EXPECT_EQ(music->slotPlayId(0), -1);
    EXPECT_TRUE(device.isEffectLoaded("c.mp3"));
    EXPECT_FALSE(device.isEffectLoaded("a.mp3"));
}

// SoundPlay puts the effects volume back to 1.0, whatever was set before. SoundStop sends one stop
// to the device and sets the play id to -1, which is why the second SoundStop sends none.
TEST_F(Music, PlayResetsTheEffectsVolumeAndKeepsThePlayId) {
    music->SoundLoad("hit.mp3");
    music->SoundSetVolume(0.25f);
    EXPECT_FLOAT_EQ(device.effectsVolume(), 0.25f);
    music->SoundPlay("hit.mp3");
    EXPECT_FLOAT_EQ(device.effectsVolume(), 1.0f);
    EXPECT_GE(music->slotPlayId(0), 0);
    music->SoundStop("hit.mp3");
    EXPECT_EQ(music->slotPlayId(0), -1);
    EXPECT_EQ(stopCalls(), 1);
    music->SoundStop("hit.mp3");  // already stopped
    EXPECT_EQ(stopCalls(), 1);
}

TEST_F(Music, StopOfANeverPlayedEffectAndPlayOfAnUnknownOneDoNothing) {
    music->SoundLoad("quiet.mp3");
    music->SoundStop("quiet.mp3");
    music->SoundStop("never-loaded.mp3");
    EXPECT_EQ(stopCalls(), 0);
    testing::internal::CaptureStdout();
    music->SoundPlay("never-loaded.mp3");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: BaseMusic::SoundPlay fail!! ");
    // These three calls have no expectation of their own: the test passes if a null name is simply
    // survived.
    music->SoundLoad(nullptr);
    music->SoundPlay(nullptr);
    music->SoundFree(nullptr);
}

// Values out of range are dropped, not clamped: 1.5 leaves 0.5 in place instead of giving 1.0. The
// limits 0 and 1 themselves are accepted.
TEST_F(Music, VolumesOutsideZeroToOneAreIgnored) {
    struct Case {
        float volume;
        float expected;  // starting from 0.5
    };
    const Case cases[] = {{1.5f, 0.5f}, {-0.1f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        // Both volumes go back to 0.5 for each case, since an accepted value from the case before
        // would otherwise hide a rejected one.
        music->MusicSetVolume(0.5f);
        music->SoundSetVolume(0.5f);
        music->MusicSetVolume(c.volume);
        music->SoundSetVolume(c.volume);
        EXPECT_FLOAT_EQ(device.musicVolume(), c.expected) << c.volume;
        EXPECT_FLOAT_EQ(device.effectsVolume(), c.expected) << c.volume;
    }
}

// Unlike the setters, the steps of 0.1 clamp: 0.95 goes up to 1.0 and 0.05 goes down to 0.0.
TEST_F(Music, VolumeStepsStopAtTheLimits) {
    music->MusicSetVolume(0.95f);
    music->MusicAddVolume();
    EXPECT_FLOAT_EQ(device.musicVolume(), 1.0f);
    music->MusicAddVolume();
    EXPECT_FLOAT_EQ(device.musicVolume(), 1.0f);
    music->SoundSetVolume(0.05f);
    music->SoundSubVolume();
    EXPECT_FLOAT_EQ(device.effectsVolume(), 0.0f);
    music->SoundAddVolume();
    EXPECT_NEAR(device.effectsVolume(), 0.1f, 1e-6);
}

TEST_F(Music, MusicPlaysOnlyOnceLoaded) {
    music->MusicPlay(true);
    EXPECT_FALSE(device.isMusicPlaying());
    music->MusciLoad("town.mp3");
    music->MusciLoad("battle.mp3");  // replaces the name
    EXPECT_STREQ(music->loadedMusic(), "battle.mp3");
    music->MusicPlay(true);
    EXPECT_TRUE(device.isMusicPlaying());
    // Only the file name is looked for, so the device may report it with a path in front.
    EXPECT_NE(device.currentMusic().find("battle.mp3"), std::string::npos);
    music->MusicStop();
    EXPECT_FALSE(device.isMusicPlaying());
}

TEST_F(Music, FreeUnloadsEverythingAndTheNextInstanceStartsEmpty) {
    music->SoundLoad("a.mp3");
    music->SoundLoad("b.mp3");
    eng::AudioEngine::getInstance()->setDevice(&device);
    BaseMusic::Free();
    EXPECT_FALSE(device.isEffectLoaded("a.mp3"));
    EXPECT_FALSE(device.isEffectLoaded("b.mp3"));
    eng::AudioEngine::getInstance()->setDevice(&device);
    // The old pointer died with Free, so music must be fetched again before it is used.
    music = BaseMusic::Instance();
    EXPECT_EQ(music->slotName(0), nullptr);
    EXPECT_EQ(music->slotPlayId(0), 0);  // never used
}

}  // namespace
