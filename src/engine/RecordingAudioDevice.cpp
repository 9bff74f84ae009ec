/*
 * Stands in for a sound back end by appending a text line for each command and then updating plain
 * state that tests can query. Music is tracked by two flags, playing_ and paused_, which are never
 * both set; effects are tracked only as the set of loaded paths. Nothing is played, and paths are
 * not checked for existence.
 */
#include "engine/RecordingAudioDevice.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {
std::string vol(const char* what, float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.2f", what, double(v));
    return buf;
}
}  // namespace

bool RecordingAudioDevice::preloadMusic(const std::string& path) {
    calls_.push_back("preloadMusic " + path);
    return true;
}

void RecordingAudioDevice::playMusic(const std::string& path, bool loop) {
    calls_.push_back("playMusic " + path + (loop ? " loop" : " once"));
    music_ = path;
    playing_ = true;
    paused_ = false;
}

void RecordingAudioDevice::stopMusic() {
    calls_.push_back("stopMusic");
    playing_ = false;
    paused_ = false;
}

void RecordingAudioDevice::pauseMusic() {
    calls_.push_back("pauseMusic");
    // Pausing without playing music is recorded but changes nothing, so a later resume cannot
    // start music that was stopped.
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void RecordingAudioDevice::resumeMusic() {
    calls_.push_back("resumeMusic");
    if (paused_) {
        playing_ = true;
        paused_ = false;
    }
}

void RecordingAudioDevice::setMusicVolume(float volume) {
    calls_.push_back(vol("setMusicVolume", volume));
    musicVolume_ = volume;
}

bool RecordingAudioDevice::preloadEffect(const std::string& path) {
    calls_.push_back("preloadEffect " + path);
    loaded_[path] = 1;
    return true;
}

int RecordingAudioDevice::playEffect(const std::string& path, bool loop) {
    calls_.push_back("playEffect " + path + (loop ? " loop" : " once"));
    // The call is already recorded at this point, so refused effects show up in the list too. A
    // refusal uses up no id.
    if (requirePreload_ && !loaded_.count(path)) return -1;
    return nextId_++;
}

void RecordingAudioDevice::stopEffect(int id) { calls_.push_back("stopEffect " + std::to_string(id)); }

void RecordingAudioDevice::unloadEffect(const std::string& path) {
    calls_.push_back("unloadEffect " + path);
    loaded_.erase(path);
}

void RecordingAudioDevice::setEffectsVolume(float volume) {
    calls_.push_back(vol("setEffectsVolume", volume));
    effectsVolume_ = volume;
}

void RecordingAudioDevice::shutdown() {
    calls_.push_back("shutdown");
    playing_ = false;
    loaded_.clear();
}

// Matches whole lines exactly: "playMusic a.mp3" does not find "playMusic a.mp3 loop".
bool RecordingAudioDevice::called(const std::string& line) const {
    return std::find(calls_.begin(), calls_.end(), line) != calls_.end();
}

}  // namespace eng
