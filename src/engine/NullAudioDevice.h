/*
 * Calls succeed at once without touching a file or hardware: preloads answer true, playing flips a
 * flag, and volumes are stored for reading back.
 */
#pragma once
// Audio device without sound: keeps volumes and the music state so the
// facade answers sensibly when no sound card opens.
#include <string>

#include "engine/AudioDevice.h"

namespace eng {

class NullAudioDevice : public AudioDevice {
public:
    bool preloadMusic(const std::string& path) override { return true; }
    // Nothing ends a track by itself, even with loop false: isMusicPlaying() stays true until
    // stopMusic(), pauseMusic() or shutdown().
    void playMusic(const std::string& path, bool loop) override { playing_ = true; }
    void stopMusic() override { playing_ = false; }
    void pauseMusic() override { playing_ = false; }
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float v) override { musicVolume_ = v; }
    float musicVolume() const override { return musicVolume_; }
    bool preloadEffect(const std::string& path) override { return true; }
    // Ids count up from 1, so the first call answers 1 and the next 2, whatever the path.
    int playEffect(const std::string& path, bool loop) override { return nextId_++; }
    void stopEffect(int id) override {}
    void unloadEffect(const std::string& path) override {}
    void setEffectsVolume(float v) override { effectsVolume_ = v; }
    float effectsVolume() const override { return effectsVolume_; }
    void shutdown() override { playing_ = false; }

private:
    bool playing_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    int nextId_ = 1;
};

}  // namespace eng
