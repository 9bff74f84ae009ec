/*
 * Plays one music track and up to kChannels effects at once through SDL_mixer. Loaded music and
 * chunks are kept by path and owned here until unloaded or shut down. Each started effect gets a
 * play id, recorded against its mixer channel, and later calls go from id back to channel through
 * channelOf(). The open_ flag guards the mixer calls, while volumes are remembered even when
 * closed.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace eng {

namespace {

// Scales 0..1 to the mixer's 0..128, rounding to nearest: 0.7 gives 89.6 + 0.5, cut to 90.
int mixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio subsystem: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no audio device opens: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->open_ = true;
    return device;
}

SdlAudioDevice::~SdlAudioDevice() { shutdown(); }

// Does not check open_, so callers must. A failed load is not remembered and is tried again on the
// next request.
_Mix_Music* SdlAudioDevice::music(const std::string& path) {
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        log("audio: cannot load music %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    music_[path] = m;
    return m;
}

bool SdlAudioDevice::preloadMusic(const std::string& path) { return open_ && music(path) != nullptr; }

void SdlAudioDevice::playMusic(const std::string& path, bool loop) {
    if (!open_) return;
    Mix_Music* m = music(path);
    if (!m) return;
    // Mix_PlayMusic counts plays, so 1 means once, whereas Mix_PlayChannel in playEffect() counts
    // repeats, so 0 means once. In both, -1 loops until stopped.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
    Mix_VolumeMusic(mixVolume(musicVolume_));
}

void SdlAudioDevice::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudioDevice::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudioDevice::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

// The mixer still reports paused music as playing, hence the second test.
bool SdlAudioDevice::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioDevice::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

float SdlAudioDevice::musicVolume() const { return musicVolume_; }

bool SdlAudioDevice::preloadEffect(const std::string& path) {
    if (!open_) return false;
    if (effects_.count(path)) return true;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("audio: cannot load effect %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    effects_[path] = chunk;
    return true;
}

int SdlAudioDevice::playEffect(const std::string& path, bool loop) {
    if (!open_ || !preloadEffect(path)) return -1;
    // Channel -1 asks for a free one; a sound already playing is not cut off. preloadEffect() has
    // just ensured the entry exists, so the [] lookup cannot insert a null chunk.
    const int channel = Mix_PlayChannel(-1, effects_[path], loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy
    Mix_Volume(channel, mixVolume(effectsVolume_));
    const int id = nextId_;
    // Wraps to 1, since 0 marks a channel without an id and negative values mean failure.
    nextId_ = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_ + 1;
    channelIds_[size_t(channel)] = id;
    return id;
}

int SdlAudioDevice::channelOf(int id) const {
    if (!open_ || id <= 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelIds_[size_t(ch)] == id) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

bool SdlAudioDevice::isEffectPlaying(int id) const { return channelOf(id) >= 0; }

void SdlAudioDevice::stopEffect(int id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelIds_[size_t(channel)] = 0;
}

void SdlAudioDevice::unloadEffect(const std::string& path) {
    auto it = effects_.find(path);
    if (it == effects_.end()) return;
    // A chunk still playing must not be freed under the mixer.
    for (int ch = 0; ch < kChannels; ++ch) {
        // Mix_Playing comes first because an idle channel may still report the last chunk it
        // played.
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    }
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

void SdlAudioDevice::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, mixVolume(effectsVolume_));
}

float SdlAudioDevice::effectsVolume() const { return effectsVolume_; }

void SdlAudioDevice::shutdown() {
    if (!open_) return;
    // Playback stops before the chunks and music are freed, and both are freed while the mixer is
    // still open. Clearing open_ makes a second call, such as the destructor's, do nothing.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& e : effects_) Mix_FreeChunk(e.second);
    effects_.clear();
    for (auto& m : music_) Mix_FreeMusic(m.second);
    music_.clear();
    channelIds_.fill(0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace eng
