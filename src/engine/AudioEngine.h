#pragma once
// The sound facade the game calls: one background-music track and preloaded
// effects, over an AudioDevice. Paths go through FileUtils first (a file not
// found is passed on as given and the device answers for it). The default
// device is a NullAudioDevice; the host installs the real one.
#include <string>

namespace eng {

class AudioDevice;

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Not owned; null restores the built-in null device.
    void setDevice(AudioDevice* device);
    AudioDevice* getDevice() const { return device_; }

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // release: also forget the preloaded track.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1

    float getEffectsVolume() const;
    void setEffectsVolume(float volume);  // clamped to 0..1
    void preloadEffect(const std::string& path);
    // Id of the playing instance; -1 on failure.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int id);
    void unloadEffect(const std::string& path);

    // Shuts the device down; the facade then works on the null device.
    void end();

private:
    AudioEngine();
    std::string resolve(const std::string& path) const;
    AudioDevice* device_;
    AudioDevice* null_;
};

}  // namespace eng
