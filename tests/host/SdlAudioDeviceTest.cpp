#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/sdl/SdlAudioDevice.h"

using namespace eng;

namespace {

// A short mono 16-bit WAV of a square wave.
std::string writeWav(const std::string& name, int samples) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + uint32_t(samples) * 2);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out.write("data", 4);
    u32(uint32_t(samples) * 2);
    for (int i = 0; i < samples; ++i) u16(uint16_t((i / 50) % 2 ? 8000 : -8000));
    return path;
}

}  // namespace

// Runs against SDL's dummy audio driver (set for every test by the build).
TEST(SdlAudioDevice, MusicEffectsAndVolumes) {
    auto device = SdlAudioDevice::open();
    ASSERT_TRUE(device) << "the dummy audio driver should always open";
    const std::string effect = writeWav("effect.wav", 22050);
    const std::string music = writeWav("music.wav", 44100);

    EXPECT_TRUE(device->preloadEffect(effect));
    const int id = device->playEffect(effect, true);
    EXPECT_GE(id, 0);
    const int second = device->playEffect(effect, false);
    EXPECT_GE(second, 0);
    EXPECT_NE(second, id);
    device->stopEffect(id);
    device->stopEffect(-1);
    device->stopEffect(99999);
    device->unloadEffect(effect);  // still playing on 'second': halted first, then freed
    device->unloadEffect(effect);

    EXPECT_FALSE(device->preloadEffect("/nonexistent/x.wav"));
    EXPECT_EQ(device->playEffect("/nonexistent/x.wav", false), -1);
    EXPECT_FALSE(device->preloadMusic("/nonexistent/x.mp3"));

    ASSERT_TRUE(device->preloadMusic(music));
    device->playMusic(music, true);
    EXPECT_TRUE(device->isMusicPlaying());
    device->pauseMusic();
    EXPECT_FALSE(device->isMusicPlaying());
    device->resumeMusic();
    EXPECT_TRUE(device->isMusicPlaying());
    device->stopMusic();
    EXPECT_FALSE(device->isMusicPlaying());

    device->setMusicVolume(1.7f);
    EXPECT_EQ(device->musicVolume(), 1.0f);
    device->setEffectsVolume(-0.5f);
    EXPECT_EQ(device->effectsVolume(), 0.0f);

    device->shutdown();
    EXPECT_EQ(device->playEffect(effect, false), -1);  // closed: answers, never crashes
    std::remove(effect.c_str());
    std::remove(music.c_str());
}

// A play id names one instance: once it has been stopped, the id must not
// reach a later sound that the mixer put on the same channel.
TEST(SdlAudioDevice, PlayIdsAreNotReusedWithTheirChannel) {
    auto device = SdlAudioDevice::open();
    ASSERT_TRUE(device);
    const std::string first = writeWav("first.wav", 22050);
    const std::string second = writeWav("second.wav", 22050);

    const int a = device->playEffect(first, true);
    ASSERT_GT(a, 0);
    EXPECT_TRUE(device->isEffectPlaying(a));
    device->stopEffect(a);
    EXPECT_FALSE(device->isEffectPlaying(a));

    const int b = device->playEffect(second, true);  // takes the freed channel
    ASSERT_GT(b, 0);
    EXPECT_NE(b, a);
    device->stopEffect(a);  // a stale id: nothing happens
    EXPECT_TRUE(device->isEffectPlaying(b));
    device->stopEffect(b);
    EXPECT_FALSE(device->isEffectPlaying(b));
    EXPECT_FALSE(device->isEffectPlaying(0));
    EXPECT_FALSE(device->isEffectPlaying(-1));

    device->shutdown();
    std::remove(first.c_str());
    std::remove(second.c_str());
}
