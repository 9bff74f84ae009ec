#pragma once
// The game's sound wrapper over the engine's audio facade: one background
// music track by file name and up to kSoundSlots preloaded effects, each slot
// remembering the play id of its last started instance.

class BaseMusic {
public:
    static constexpr int kSoundSlots = 100;

    // The one instance, made on first use.
    static BaseMusic* Instance();
    // Destroys the instance (if any) and shuts the audio engine down.
    static void Free();
    // The instance if one exists, without making one.
    static BaseMusic* existing() { return instance; }

    void MusciLoad(const char* name);
    void MusicPlay(bool loop);
    void MusicStop();
    void MusicPause();
    void MusicResume();
    bool MusicPlaying();
    // Volumes outside 0..1 are ignored.
    void MusicSetVolume(float volume);
    void MusicAddVolume();
    void MusicSubVolume();

    void SoundSetVolume(float volume);
    void SoundAddVolume();
    void SoundSubVolume();
    void SoundLoad(const char* name);
    void SoundPlay(const char* name);
    void SoundStop(const char* name);
    void SoundFree(const char* name);
    void SoundFreeAll();

    // Read-only views for the owner and tests.
    const char* loadedMusic() const { return musicName; }
    const char* slotName(int slot) const { return soundName[slot]; }
    int slotPlayId(int slot) const { return soundId[slot]; }

private:
    BaseMusic() = default;
    ~BaseMusic();
    BaseMusic(const BaseMusic&) = delete;
    BaseMusic& operator=(const BaseMusic&) = delete;

    int findSlot(const char* name) const;  // -1 when no slot holds the name
    void freeSlot(int slot);

    char* musicName = nullptr;              // C-library copy
    char* soundName[kSoundSlots] = {};      // C-library copies; null = free
    int soundId[kSoundSlots] = {};          // -1 none; 0 in slots never used

    static BaseMusic* instance;
};
