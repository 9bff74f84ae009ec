#pragma once
// Audio device for tests: records every call as a line such as
// "playMusic bgm.mp3 loop" and keeps the state a real device would have.
#include <map>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

namespace eng {

class RecordingAudioDevice : public AudioDevice {
public:
    bool preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }
    bool preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int id) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    void shutdown() override;

    // Recorded calls, oldest first. Volumes are printed with two decimals.
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    bool called(const std::string& line) const;
    const std::string& currentMusic() const { return music_; }
    bool isEffectLoaded(const std::string& path) const { return loaded_.count(path) != 0; }
    // Makes playEffect fail (answer -1) for paths not preloaded.
    void setRequirePreload(bool on) { requirePreload_ = on; }

private:
    std::vector<std::string> calls_;
    std::string music_;
    bool playing_ = false;
    bool paused_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    std::map<std::string, int> loaded_;
    int nextId_ = 1;
    bool requirePreload_ = false;
};

}  // namespace eng
