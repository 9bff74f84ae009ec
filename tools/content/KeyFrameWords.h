#pragma once
// Encoding of a frame's combat boxes as the game decodes them: the key-frame
// word (the odd last value of a frame), the body-box area word and the pairs
// of attack-box area words.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;   // relative to the feet, facing right
};

constexpr int kNoAttackArea = 2047;
constexpr int kNoBodyArea = 255;

// Bits 28-31 flags, 14-27 the first attack-box area word, 0-13 the body-box area word.
inline int32_t keyFrameWord(int flags, int attackArea, int bodyArea) {
    return static_cast<int32_t>((static_cast<uint32_t>(flags & 15) << 28) |
                                (static_cast<uint32_t>(attackArea & 0x3FFF) << 14) |
                                static_cast<uint32_t>(bodyArea & 0x3FFF));
}

// Four bytes, each the value plus 128: left, top, right, bottom (highest first).
inline int32_t bodyAreaWord(const Box& b) {
    auto byte = [](int v) { return static_cast<uint32_t>((v + 128) & 0xFF); };
    return static_cast<int32_t>(byte(b.left) << 24 | byte(b.top) << 16 | byte(b.right) << 8 | byte(b.bottom));
}

// Two words per box, each two 10-bit fields plus 512; the box count sits in
// bits 27-31 of the first word.
inline std::vector<int32_t> attackAreaWords(const std::vector<Box>& boxes) {
    auto field = [](int v) { return static_cast<uint32_t>((v + 512) & 0x3FF); };
    std::vector<int32_t> words;
    for (size_t k = 0; k < boxes.size(); ++k) {
        uint32_t a = field(boxes[k].left) << 16 | field(boxes[k].top);
        const uint32_t b = field(boxes[k].right) << 16 | field(boxes[k].bottom);
        if (k == 0) a |= static_cast<uint32_t>(boxes.size() & 31) << 27;
        words.push_back(static_cast<int32_t>(a));
        words.push_back(static_cast<int32_t>(b));
    }
    return words;
}

}  // namespace content
