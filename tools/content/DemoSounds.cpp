#include "content/DemoSounds.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "canvas/SoundTable.h"

namespace content {
namespace {

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void put(uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            if (bit_ == 0) out_.push_back(0);
            if ((value >> i) & 1u) out_.back() |= uint8_t(0x80u >> bit_);
            bit_ = (bit_ + 1) & 7;
        }
    }
    size_t bitCount() const { return out_.size() * 8 - (bit_ ? 8 - bit_ : 0); }

private:
    std::vector<uint8_t>& out_;
    int bit_ = 0;
};

constexpr int kFrameBytes = 96;  // 144 * 32000 / 48000, never padded
constexpr int kSideInfoBytes = 17;
constexpr int kHeaderBytes = 4;

// One granule's spectrum: all zero but a single +1 at `line`, coded with
// Huffman table 1: (0,0) -> "1", (1,0) -> "01", (0,1) -> "001", then a sign bit.
int granuleBits(int line) { return line / 2 + (line % 2 ? 4 : 3); }

void writeGranuleData(BitWriter& bw, int line) {
    for (int p = 0; p < line / 2; ++p) bw.put(1, 1);
    if (line % 2) bw.put(0b001, 3); else bw.put(0b01, 2);
    bw.put(0, 1);  // positive
}

}  // namespace

std::vector<uint8_t> makeToneMp3(int line, int frames, bool decay) {
    if (line < 0) line = 0;
    if (line > 120) line = 120;  // keeps both granules well inside one frame
    std::vector<uint8_t> out;
    out.reserve(size_t(frames) * kFrameBytes);
    const int bits = granuleBits(line);
    for (int f = 0; f < frames; ++f) {
        const size_t start = out.size();
        BitWriter bw(out);
        bw.put(0xFFFB, 16);  // sync, MPEG-1, Layer III, no CRC
        bw.put(0x14, 8);     // 32 kbit/s, 48 kHz, no padding
        bw.put(0xC0, 8);     // mono
        bw.put(0, 9);        // main_data_begin: no reservoir
        bw.put(0, 5);        // private bits
        bw.put(0, 4);        // scfsi
        for (int gr = 0; gr < 2; ++gr) {
            // Each gain step is 1.5 dB; a decaying tone falls 60 dB over its length.
            int gain = 200;
            if (decay) gain -= (f * 2 + gr) * 40 / (frames * 2);
            bw.put(uint32_t(bits), 12);        // part2_3_length (no scalefactor bits)
            bw.put(uint32_t(line / 2 + 1), 9);  // big_values pairs
            bw.put(uint32_t(gain), 8);          // global_gain
            bw.put(0, 4);                        // scalefac_compress: slen 0/0
            bw.put(0, 1);                        // long blocks
            bw.put(1, 5); bw.put(1, 5); bw.put(1, 5);  // table_select: table 1 everywhere
            bw.put(0, 4); bw.put(0, 3);                // region0/1 counts
            bw.put(0, 1); bw.put(0, 1); bw.put(0, 1);  // preflag, scalefac_scale, count1 table
        }
        for (int gr = 0; gr < 2; ++gr) writeGranuleData(bw, line);
        out.resize(start + kFrameBytes, 0);  // ancillary padding
    }
    static_assert(kHeaderBytes + kSideInfoBytes < kFrameBytes, "frame layout");
    return out;
}

std::vector<uint8_t> makeToneWav(double hz, double seconds, int sampleRate) {
    const uint32_t samples = uint32_t(seconds * sampleRate);
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(uint32_t(sampleRate)); u32(uint32_t(sampleRate) * 2); u16(2); u16(16);
    tag("data"); u32(dataBytes);
    const double kPi = 3.14159265358979323846;
    for (uint32_t i = 0; i < samples; ++i) {
        const double t = double(i) / sampleRate;
        const double env = std::exp(-4.0 * t / seconds);
        u16(uint16_t(int16_t(std::lround(9000.0 * env * std::sin(2 * kPi * hz * t)))));
    }
    return out;
}

bool writeDemoSounds(const std::string& dir) {
    bool ok = true;
    for (int i = 0; i < SoundTable::FILE_COUNT; ++i) {
        const std::string name(soundFiles[i], strnlen(soundFiles[i], SoundTable::ENTRY_BYTES));
        const bool isMusic = i >= SoundTable::FIRST_MUSIC && i < SoundTable::FIRST_MUSIC + SoundTable::MUSIC_COUNT;
        const bool isStory = i >= SoundTable::FIRST_STORY && i < SoundTable::FIRST_STORY + SoundTable::STORY_COUNT;
        // Distinct pitches so that entries can be told apart by ear.
        const int line = 6 + (i * 7) % 30;
        std::vector<uint8_t> data;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) {
            data = makeToneWav(41.67 * (line + 0.5), i == SoundTable::LOGO ? 1.0 : 0.3);
        } else {
            const int frames = isMusic ? 160 : isStory ? 80 : 12;  // 3.8 s, 1.9 s, 0.3 s
            data = makeToneMp3(line, frames, !isMusic);
        }
        std::ofstream f(dir + "/" + name, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!f) {
            std::fprintf(stderr, "demo sounds: cannot write %s/%s\n", dir.c_str(), name.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace content
