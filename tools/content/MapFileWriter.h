#pragma once
// Map files ("resmap" + number + ".bin"): a writer for fixtures and the demo
// pack, a cell-word builder and a readable dump.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace content {

struct MapScript {
    std::vector<std::string> texts;
    std::vector<int32_t> words;
};

struct MapFile {
    std::string name;
    std::vector<int16_t> pictureIds;
    std::vector<int16_t> pictureIds2;
    MapScript script0;
    int8_t header[12] = {1, 0, 8, 16, 24, 28, 48, 0, 48, 0, 48, 48};
    int32_t layerMasks[5] = {0xFF, 0xFF, 0xFF, 0xF, 0xF};
    std::vector<int16_t> shapeWords;          // collision value v names word v - 1 (padded to pairs)
    std::vector<int16_t> buildingClasses;
    std::vector<int16_t> npcClasses;
    std::vector<MapScript> scripts;           // scripts 1..S
    int cols = 0, rows = 0;
    std::vector<int32_t> cells;               // row by row

    // Counts written in place of the real ones (fixtures of damaged files);
    // unset (INT32_MIN) writes the true count.
    int shapeCountOverride = INT32_MIN;
    int scriptCountOverride = INT32_MIN;

    // A cell word of the five layer values with this header's shifts and masks.
    int32_t cellWord(int collision, int building, int npc, int spawn, int spare = 0) const;
    // cols x rows cells of the given word.
    void fill(int cols, int rows, int32_t word);
    int32_t& cell(int col, int row) { return cells[static_cast<size_t>(row * cols + col)]; }
};

std::vector<uint8_t> writeMapFile(const MapFile& map);

// A 32-bit script word: kind, condition, opcode, operands.
inline int32_t scriptWord(int kind, int condition, int op, int operands) {
    return static_cast<int32_t>((static_cast<uint32_t>(kind & 15) << 28) | (static_cast<uint32_t>(condition & 15) << 24) |
                                (static_cast<uint32_t>(op & 15) << 20) | (static_cast<uint32_t>(operands) & 0xFFFFF));
}
// The two words of a map change to (map, col, row, dir) for that trigger kind.
std::vector<int32_t> mapChangeWords(int kind, int map, int col, int row, int dir);

// Header, counts and an ASCII picture of the collision layer with the
// objects over it; false when the bytes are not a readable map file.
bool dumpMapFile(const std::vector<uint8_t>& bytes, std::ostream& out);
// The same for a file on disk; and whether a file name is a map file's.
bool dumpMapFilePath(const std::string& path, std::ostream& out);
bool isMapFileName(const std::string& fileName);

}  // namespace content
