#pragma once
// AudioDevice over SDL2_mixer: one Mix_Music for the background track, one
// Mix_Chunk per preloaded effect. Play ids name one playing instance and are
// never reused while the device is open (mixer channels are), so stopping
// an instance that has ended leaves whatever plays on its channel now alone.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null when no audio device opens (the caller falls back to silence).
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override;

    bool preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int id) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override;

    void shutdown() override;

    // Whether the instance with this play id is still playing.
    bool isEffectPlaying(int id) const;

private:
    static constexpr int kChannels = 32;
    int channelOf(int id) const;  // -1 when the instance is no longer on a channel

    SdlAudioDevice() = default;
    _Mix_Music* music(const std::string& path);

    bool open_ = false;
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::array<int, kChannels> channelIds_{};  // play id last started on each channel (0 none)
    int nextId_ = 1;
};

}  // namespace eng
