#pragma once
// The sound back end. engine/sdl implements it with SDL2_mixer; the engine
// also has a null device (no sound card) and a recording fake for tests.
#include <string>

namespace eng {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Background music: one track at a time. Paths are resolved file paths.
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    virtual float musicVolume() const = 0;

    // Effects: preloaded by path; play answers an id of the playing instance (-1 on failure).
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual float effectsVolume() const = 0;

    virtual void shutdown() = 0;
};

}  // namespace eng
