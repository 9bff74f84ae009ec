#pragma once
// AudioDevice over SDL2_mixer: one Mix_Music for the background track, one
// Mix_Chunk per preloaded effect, and the mixer channel as the play id.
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

private:
    SdlAudioDevice() = default;
    _Mix_Music* music(const std::string& path);

    bool open_ = false;
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace eng
