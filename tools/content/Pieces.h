/*
 * Packs picture pieces into four 32-bit words, unpacks them, and lays out a frame as alternating
 * position and piece values. encodePiece and decodePiece hold the same bit layout separately, so a
 * change to one needs the same change in the other.
 */
#pragma once
// Encoding of picture pieces and frame pairs as "res.bin" and "resFrame.bin"
// store them.
#include <array>
#include <cstdint>
#include <vector>

namespace content {

struct Piece {
    int picture = 0;  // picture id (207: never drawn)
    int srcX = 0, srcY = 0;
    int width = 0, height = 0;
    int transform = 0;
    int rotation = 0;  // degrees
    int opacity = 255;
    int scaleX = 100, scaleY = 100;  // percent
};

inline std::array<int32_t, 4> encodePiece(const Piece& p) {
    // The picture id takes 10 bits and each source coordinate 11, stored plus 1024 and wrapped. A
    // srcX of 1500 becomes 2524 and is kept as 476.
    uint32_t w0 = (static_cast<uint32_t>(p.picture & 0x3FF) << 22) |
                  (static_cast<uint32_t>((p.srcX + 1024) & 0x7FF) << 11) |
                  static_cast<uint32_t>((p.srcY + 1024) & 0x7FF);
    uint32_t w1 = (static_cast<uint32_t>(p.transform & 0xFF) << 24) |
                  (static_cast<uint32_t>(p.width & 0xFFF) << 12) | static_cast<uint32_t>(p.height & 0xFFF);
    uint32_t w2 = (static_cast<uint32_t>(p.rotation & 0xFFFF) << 16) | static_cast<uint32_t>(p.opacity & 0xFFFF);
    uint32_t w3 = (static_cast<uint32_t>(p.scaleX & 0xFFFF) << 16) | static_cast<uint32_t>(p.scaleY & 0xFFFF);
    return {static_cast<int32_t>(w0), static_cast<int32_t>(w1), static_cast<int32_t>(w2), static_cast<int32_t>(w3)};
}

// Expects four words at w.
inline Piece decodePiece(const int32_t* w) {
    Piece p;
    uint32_t w0 = static_cast<uint32_t>(w[0]), w1 = static_cast<uint32_t>(w[1]);
    p.picture = static_cast<int>(w0 >> 22);
    p.srcX = static_cast<int>((w0 >> 11) & 0x7FF) - 1024;
    // Undoes the wrap: 476 - 1024 is -548, and adding 2048 gives 1500 again. Source coordinates
    // from 0 to 2047 therefore survive the round trip.
    if (p.srcX < 0) p.srcX += 2048;
    p.srcY = static_cast<int>(w0 & 0x7FF) - 1024;
    if (p.srcY < 0) p.srcY += 2048;
    p.transform = static_cast<int>(w1 >> 24);
    p.width = static_cast<int>((w1 >> 12) & 0xFFF);
    p.height = static_cast<int>(w1 & 0xFFF);
    // The cast to 16 bits restores the sign: -90 degrees is stored as 0xFFA6 and comes back as
    // -90.
    p.rotation = static_cast<int16_t>(static_cast<uint32_t>(w[2]) >> 16);
    p.opacity = static_cast<int16_t>(w[2] & 0xFFFF);
    p.scaleX = static_cast<int16_t>(static_cast<uint32_t>(w[3]) >> 16);
    p.scaleY = static_cast<int16_t>(w[3] & 0xFFFF);
    return p;
}

// Position word of a frame pair: dx, dy from -512 to 511.
inline int32_t positionWord(int dx, int dy) { return ((dx + 512) & 0x3FF) << 10 | ((dy + 512) & 0x3FF); }

struct FramePair {
    int dx = 0, dy = 0;
    int piece = 0;
};

// A frame's values; a key-frame word (when given) is appended as the odd last value.
inline std::vector<int32_t> makeFrame(const std::vector<FramePair>& pairs, bool withKeyWord = false,
                                      int32_t keyWord = 0) {
    std::vector<int32_t> values;
    // A pair at dx 0, dy 0 with piece 7 adds 524800 (512 << 10 | 512) and then 7. Pairs alone give
    // an even count, which is what lets an odd one reveal the key word.
    for (const FramePair& p : pairs) {
        values.push_back(positionWord(p.dx, p.dy));
        values.push_back(p.piece);
    }
    if (withKeyWord) values.push_back(keyWord);
    return values;
}

}  // namespace content
