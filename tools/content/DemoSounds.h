#pragma once
// Short generated sounds for every entry of the game's sound table.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// A mono MPEG-1 Layer III stream (48 kHz, 32 kbit/s) holding one sine-like
// tone at spectral line `line` (0-575, about 41.7 Hz apart), `frames` frames
// long (24 ms each). With `decay` set, the level falls granule by granule.
std::vector<uint8_t> makeToneMp3(int line, int frames, bool decay);

// A 16-bit mono PCM WAV file of a decaying sine tone.
std::vector<uint8_t> makeToneWav(double hz, double seconds, int sampleRate = 22050);

// Writes one file per sound-table entry into dir (MP3 data for .mp3 names,
// WAV data for .wav names). Answers false when a file could not be written.
bool writeDemoSounds(const std::string& dir);

}  // namespace content
