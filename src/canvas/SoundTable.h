#pragma once
// The fixed table of every sound file the game plays, and the per-map music
// values. Effects are addressed everywhere by a sound id: entry = id - 21.

namespace SoundTable {
constexpr int FILE_COUNT = 88;
constexpr int ENTRY_BYTES = 50;  // a zero-padded UTF-8 file name
constexpr int ID_BASE = 21;      // sound id of entry 0

// Groups of entries.
constexpr int FIRST_EFFECT = 0, EFFECT_COUNT = 57;
constexpr int FIRST_MONSTER = 57, MONSTER_COUNT = 21;
constexpr int FIRST_STORY = 78, STORY_COUNT = 4;
constexpr int FIRST_VOICE = 82, VOICE_COUNT = 2;
constexpr int FIRST_MUSIC = 84, MUSIC_COUNT = 3;
constexpr int LOGO = 87;

constexpr int MAP_COUNT = 250;

// Entry for a sound id, or -1 when the id names no entry.
constexpr int entryForId(int id) {
    return (id >= ID_BASE && id < ID_BASE + FILE_COUNT) ? id - ID_BASE : -1;
}
}  // namespace SoundTable

extern const char soundFiles[SoundTable::FILE_COUNT][SoundTable::ENTRY_BYTES];

// Music value handed to Catdisp::playSound when a saved game enters map n;
// every value is 0-9, which picks a random track.
extern const signed char sound[SoundTable::MAP_COUNT];
