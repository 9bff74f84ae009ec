#pragma once
// "res.bin": offset tables, texts, areas, pieces, sprite classes, the screen
// block and the replaceable picture rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct SpriteClass {
    int32_t word = 0;  // bits 4-9: class kind
    std::vector<std::vector<int16_t>> sequences;
};

struct ScreenBlock {
    uint8_t mode = 0;
    int16_t width = 0, height = 0;  // stored only; the game takes the window size
    std::vector<int8_t> keyRemap;   // pairs (key code, replacement)
};

// Offset tables of the index, by number.
enum OffsetTable : int {
    OT_UNUSED = 0,
    OT_DATA_SETS = 1,
    OT_BLOBS = 2,
    OT_PICTURES = 3,
    OT_UI_SETS = 4,
    OT_MAPS = 5,
    OT_FRAMES = 6,
    OT_COUNT = 7,
};

struct ResourceIndex {
    std::vector<std::vector<int32_t>> offsetTables = std::vector<std::vector<int32_t>>(OT_COUNT);
    std::string testText;
    std::vector<std::string> texts;
    std::vector<int32_t> globalScript;
    std::vector<int32_t> areas;
    std::vector<int16_t> shorts;
    std::vector<std::array<int32_t, 4>> pieces;
    std::vector<SpriteClass> classes;
    bool hasClassCount = false;  // write classCount instead of classes.size() (0 = 256, -1 = 255)
    int16_t classCount = 0;
    bool withScreenBlock = true;
    ScreenBlock screen;
    std::vector<std::vector<int16_t>> replaceRows;
};

std::vector<uint8_t> writeResourceIndex(const ResourceIndex& index);

}  // namespace content
