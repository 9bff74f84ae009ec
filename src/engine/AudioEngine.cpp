/*
 * Forwards the game's sound calls to the current device, after resolving file names and clamping
 * volumes. A built-in null device stands in at construction, after end() and whenever null is set,
 * so device_ always points to something and the calls below need no check. Volumes and playing
 * state live in the device, not here.
 */
#include "engine/AudioEngine.h"

#include "engine/AudioDevice.h"
#include "engine/FileUtils.h"
#include "engine/NullAudioDevice.h"

namespace eng {

namespace {
float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* a = new AudioEngine();
    return a;
}

AudioEngine::AudioEngine() : null_(new NullAudioDevice()) { device_ = null_; }

// Does not stop the previous device or copy its volumes to the new one.
void AudioEngine::setDevice(AudioDevice* device) { device_ = device ? device : null_; }

std::string AudioEngine::resolve(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // An unresolved name is passed on unchanged, so the device sees the name the game used.
    return full.empty() ? path : full;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { device_->preloadMusic(resolve(path)); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) { device_->playMusic(resolve(path), loop); }

void AudioEngine::stopBackgroundMusic(bool release) { device_->stopMusic(); }

void AudioEngine::pauseBackgroundMusic() { device_->pauseMusic(); }

void AudioEngine::resumeBackgroundMusic() { device_->resumeMusic(); }

bool AudioEngine::isBackgroundMusicPlaying() const { return device_->isMusicPlaying(); }

float AudioEngine::getBackgroundMusicVolume() const { return device_->musicVolume(); }

void AudioEngine::setBackgroundMusicVolume(float volume) { device_->setMusicVolume(clamp01(volume)); }

float AudioEngine::getEffectsVolume() const { return device_->effectsVolume(); }

void AudioEngine::setEffectsVolume(float volume) { device_->setEffectsVolume(clamp01(volume)); }

void AudioEngine::preloadEffect(const std::string& path) { device_->preloadEffect(resolve(path)); }

int AudioEngine::playEffect(const std::string& path, bool loop) { return device_->playEffect(resolve(path), loop); }

void AudioEngine::stopEffect(int id) { device_->stopEffect(id); }

void AudioEngine::unloadEffect(const std::string& path) { device_->unloadEffect(resolve(path)); }

void AudioEngine::end() {
    device_->shutdown();
    // The device is shut down but not deleted, as its owner still holds it; setDevice() must
    // install one again before sound goes anywhere but the null device.
    device_ = null_;
}

}  // namespace eng
