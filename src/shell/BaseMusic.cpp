/*
 * Keeps the names of one music track and of the loaded effects, and passes the work on to the
 * engine's audio object. Effects are found by name in a fixed table, so an effect must be loaded
 * before it can be played or stopped. Each used slot owns its copy of the name, and a slot with a
 * null name is free. Volume steps read the engine's current value, move it and write it back.
 */
#include "shell/BaseMusic.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/AudioEngine.h"

BaseMusic* BaseMusic::instance = nullptr;

namespace {

eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }

// NaN fails both comparisons and so is refused as well.
bool isVolume(float v) { return v >= 0.0f && v <= 1.0f; }

// One 0.1 step toward the limit; the sum is formed in double and kept as float.
float stepUp(float v) {
    if (!(v < 1.0f)) return v;
    const float next = static_cast<float>(static_cast<double>(v) + 0.1);
    // A step that overshoots is cut to the limit: 0.95 becomes 1.05 and then 1.
    return next > 1.0f ? 1.0f : next;
}

float stepDown(float v) {
    if (!(v > 0.0f)) return v;
    const float next = static_cast<float>(static_cast<double>(v) - 0.1);
    return next < 0.0f ? 0.0f : next;
}

void warn(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

}  // namespace

BaseMusic* BaseMusic::Instance() {
    if (!instance) instance = new BaseMusic();
    return instance;
}

void BaseMusic::Free() {
    // The destructor unloads the effects through the audio engine, so it must run before the
    // engine is ended.
    delete instance;
    instance = nullptr;
    audio()->end();
}

BaseMusic::~BaseMusic() {
    std::free(musicName);
    musicName = nullptr;
    SoundFreeAll();
}

void BaseMusic::MusciLoad(const char* name) {
    if (!name) return;
    std::free(musicName);
    musicName = strdup(name);
    audio()->preloadBackgroundMusic(name);
}

void BaseMusic::MusicPlay(bool loop) {
    if (musicName) audio()->playBackgroundMusic(musicName, loop);
}

void BaseMusic::MusicStop() { audio()->stopBackgroundMusic(true); }
void BaseMusic::MusicPause() { audio()->pauseBackgroundMusic(); }
void BaseMusic::MusicResume() { audio()->resumeBackgroundMusic(); }
bool BaseMusic::MusicPlaying() { return audio()->isBackgroundMusicPlaying(); }

void BaseMusic::MusicSetVolume(float volume) {
    if (isVolume(volume)) audio()->setBackgroundMusicVolume(volume);
}

void BaseMusic::MusicAddVolume() { audio()->setBackgroundMusicVolume(stepUp(audio()->getBackgroundMusicVolume())); }
void BaseMusic::MusicSubVolume() { audio()->setBackgroundMusicVolume(stepDown(audio()->getBackgroundMusicVolume())); }

void BaseMusic::SoundSetVolume(float volume) {
    if (isVolume(volume)) audio()->setEffectsVolume(volume);
}

void BaseMusic::SoundAddVolume() { audio()->setEffectsVolume(stepUp(audio()->getEffectsVolume())); }
void BaseMusic::SoundSubVolume() { audio()->setEffectsVolume(stepDown(audio()->getEffectsVolume())); }

// A null name gives -1, which is why SoundStop and SoundFree need no null check of their own.
int BaseMusic::findSlot(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < kSoundSlots; ++i)
        if (soundName[i] && std::strcmp(soundName[i], name) == 0) return i;
    return -1;
}

void BaseMusic::freeSlot(int slot) {
    // The engine is given the name first, because the next line frees it.
    audio()->unloadEffect(soundName[slot]);
    std::free(soundName[slot]);
    soundName[slot] = nullptr;
    soundId[slot] = -1;
}

void BaseMusic::SoundLoad(const char* name) {
    if (!name) return;
    SoundFree(name);  // never loaded twice
    int slot = 0;
    while (slot < kSoundSlots && soundName[slot]) ++slot;
    // With the 100 slots taken the effect is not loaded, and a later SoundPlay of it warns too.
    if (slot == kSoundSlots) {
        warn("Warning: BaseMusic::SoundLoad fail!! ");
        return;
    }
    soundName[slot] = strdup(name);
    soundId[slot] = -1;
    audio()->preloadEffect(name);
}

void BaseMusic::SoundPlay(const char* name) {
    if (!name) return;
    const int slot = findSlot(name);
    if (slot < 0) {
        warn("Warning: BaseMusic::SoundPlay fail!! ");
        return;
    }
    audio()->setEffectsVolume(1.0f);
    // The new id replaces the previous one, so SoundStop reaches just the latest start of an
    // effect.
    soundId[slot] = audio()->playEffect(name, false);
}

void BaseMusic::SoundStop(const char* name) {
    const int slot = findSlot(name);
    // A negative id means the effect was not played since loading or was already stopped.
    if (slot < 0 || soundId[slot] < 0) return;
    audio()->stopEffect(soundId[slot]);
    soundId[slot] = -1;
}

void BaseMusic::SoundFree(const char* name) {
    const int slot = findSlot(name);
    if (slot >= 0) freeSlot(slot);
}

void BaseMusic::SoundFreeAll() {
    for (int i = 0; i < kSoundSlots; ++i)
        if (soundName[i]) freeSlot(i);
}
