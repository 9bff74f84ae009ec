/*
 * Writes map files from a MapFile and turns map bytes back into a text report. The writer emits
 * its fields in one fixed order, with counts ahead of the lists they describe, while the dump
 * fills a MapFileData through readMapFile and prints from that. Both sides rely on header bytes 1
 * to 5 being the bit shifts that belong to the five layer masks: cellWord packs a cell with them
 * and layer unpacks it.
 */
#include "content/MapFileWriter.h"

#include <climits>
#include <fstream>
#include <iterator>

#include "content/ByteWriter.h"
#include "content/ScriptAssembler.h"
#include "gtw/InputStream.h"
#include "world/MapFile.h"
#include "world/MapGeometry.h"

namespace content {

namespace {

void writeShorts(ByteWriter& w, const std::vector<int16_t>& values) {
    w.writeShort(static_cast<int>(values.size()));
    for (int16_t v : values) w.writeShort(v);
}

void writeScript(ByteWriter& w, const MapScript& s) {
    w.writeShort(static_cast<int>(s.texts.size()));
    for (const std::string& t : s.texts) w.writeUTF(t);
    w.writeShort(static_cast<int>(s.words.size()));
    for (int32_t v : s.words) w.writeInt(v);
}

}  // namespace

// With the default header and masks, cellWord(1, 2, 3, 4) gives 0x04030201: the shifts are 0, 8,
// 16, 24 and 28.
int32_t MapFile::cellWord(int collision, int building, int npc, int spawn, int spare) const {
    const int values[5] = {collision, building, npc, spawn, spare};
    uint32_t word = 0;
    for (int k = 0; k < 5; ++k) {
        const uint32_t mask = static_cast<uint32_t>(layerMasks[k]);
        // Masking before the shift drops the high bits of an oversized value instead of letting
        // them reach a neighbouring layer. The & 31 keeps the shift within the width of the word,
        // even for a negative header byte.
        word |= (static_cast<uint32_t>(values[k]) & mask) << (header[1 + k] & 31);
    }
    return static_cast<int32_t>(word);
}

// Replaces all earlier cells. The size is stored along with them because cell() needs cols to find
// the start of a row.
void MapFile::fill(int c, int r, int32_t word) {
    cols = c;
    rows = r;
    cells.assign(static_cast<size_t>(c * r), word);
}

std::vector<uint8_t> writeMapFile(const MapFile& map) {
    ByteWriter w;
    w.writeUTF(map.name);
    writeShorts(w, map.pictureIds);
    writeShorts(w, map.pictureIds2);
    writeScript(w, map.script0);
    for (int8_t b : map.header) w.writeByte(b);
    for (int32_t m : map.layerMasks) w.writeInt(m);
    // The file counts shape words in pairs: an odd list is padded with a 0 word.
    std::vector<int16_t> shapeWords = map.shapeWords;
    if (shapeWords.size() % 2 != 0) shapeWords.push_back(0);
    // Three shape words are padded to four and counted as 2. An override changes only the number
    // written; the words themselves still follow in full.
    const int shapes = map.shapeCountOverride != INT_MIN ? map.shapeCountOverride
                                                          : static_cast<int>(shapeWords.size() / 2);
    w.writeShort(shapes);
    for (int16_t v : shapeWords) w.writeShort(v);
    writeShorts(w, map.buildingClasses);
    writeShorts(w, map.npcClasses);
    // script0 has already been written above and is not part of this count.
    w.writeShort(map.scriptCountOverride != INT_MIN ? map.scriptCountOverride : static_cast<int>(map.scripts.size()));
    for (const MapScript& s : map.scripts) writeScript(w, s);
    w.writeUByte(map.cols);
    w.writeUByte(map.rows);
    // The cells carry no count of their own, so their number must equal cols times rows for a
    // reader to find the end.
    for (int32_t c : map.cells) w.writeInt(c);
    return w.take();
}

// Map and column are stored plus 1, the row and direction as they are. Map 3, column 4, row 5,
// direction 2 gives the operands 4096 (4 << 10) and 267286 (262144 + 5120 + 20 + 2). Both words
// use opcode 1 and condition 0, with the target map first.
std::vector<int32_t> mapChangeWords(int kind, int map, int col, int row, int dir) {
    const int target = ((map + 1) & 255) << 10;
    const int change = (1 << 18) | (((col + 1) & 255) << 10) | ((row & 255) << 2) | (dir & 3);
    return {scriptWord(kind, 0, 1, target), scriptWord(kind, 0, 1, change)};
}

namespace {

// The reverse of cellWord: shift down, then mask. The word is unsigned so that a set top bit is
// not copied downwards by the shift.
int layer(const MapFileData& m, int col, int row, int k) {
    const uint32_t word = static_cast<uint32_t>(m.cells[row][col]);
    return static_cast<int>((word >> (m.header[1 + k] & 31)) & static_cast<uint32_t>(m.layerMasks[k]));
}

// The first match wins, in the order NPC, building, spawn marker, so a cell holding several
// objects shows only one of them. The collision shape appears only where there is no object.
char cellChar(const MapFileData& m, int col, int row) {
    if (layer(m, col, row, 2) != 0) return 'N';
    if (layer(m, col, row, 1) != 0) return 'B';
    if (layer(m, col, row, 3) != 0) return 'S';
    const int v = layer(m, col, row, 0);
    // Value 0 names no shape word and is drawn as blocked.
    if (v == 0) return '#';
    const int index = v - 1;
    if (index >= m.nShapeWords) return '?';
    // The low four bits hold one bit per quarter of the cell. A shape word of 0x35 leaves 5 and
    // prints as '5'; the two extremes, 0 and 15, have their own signs.
    const int quarters = m.collisionShapes[index] & 15;
    if (quarters == 15) return '#';
    if (quarters == 0) return '.';
    static const char kHex[] = "0123456789abcdef";
    return kHex[quarters];
}

template <typename T>
void list(std::ostream& out, const char* label, const T* values, int n) {
    out << label << " (" << n << "):";
    for (int i = 0; i < n; ++i) out << ' ' << values[i];
    out << '\n';
}

}  // namespace

namespace {

// Every script with its owner, its texts and its words, one a line.
void dumpScripts(const MapFileData& m, std::ostream& out) {
    for (int i = 0; i < m.nScriptCount; ++i) {
        // A missing count table reads as zero, so the loops below do not touch the text and word
        // arrays.
        const int words = m.scriptWordCounts ? m.scriptWordCounts[i] : 0;
        const int texts = m.scriptTextCounts ? m.scriptTextCounts[i] : 0;
        out << "script " << i << " (" << (i == 0 ? std::string("the map's system script") : "NPC " + std::to_string(i))
            << "): " << words << " words, " << texts << " texts\n";
        for (int t = 0; t < texts; ++t) {
            const char* text = m.scriptTexts[i] ? m.scriptTexts[i][t] : nullptr;
            std::string shown = text ? text : "";
            // Line breaks are shown as a backslash and an n to keep each text on one line.
            // Stepping by 2 moves past the pair just inserted.
            for (size_t p = 0; (p = shown.find('\n', p)) != std::string::npos; p += 2) shown.replace(p, 1, "\\n");
            out << "  text " << t << ": \"" << shown << "\"\n";
        }
        for (int w = 0; w < words; ++w) out << "  " << w << ": " << disassembleWord(m.scriptWords[i][w]) << '\n';
    }
}

}  // namespace

bool dumpMapFile(const std::vector<uint8_t>& bytes, std::ostream& out) {
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    MapFileData m;
    const bool ok = readMapFile(in, m);
    in.closeinputStream();
    if (!ok) {
        out << "not a readable map file\n";
        return false;
    }
    out << "name: " << m.name << '\n';
    out << "header:";
    for (int8_t b : m.header) out << ' ' << static_cast<int>(b);
    out << "\nlayout " << static_cast<int>(m.header[0]) << ", tile " << static_cast<int>(m.header[10]) << 'x'
        << static_cast<int>(m.header[11]);
    const CellSize cell = cellSizeForLayout(m.header[0], m.header[10], m.header[11]);
    out << ", collision cell " << cell.w << 'x' << cell.h << '\n';
    out << "layer masks:";
    for (int32_t v : m.layerMasks) out << ' ' << v;
    out << '\n';
    list(out, "collision shape words", m.collisionShapes, m.nShapeWords);
    list(out, "building classes", m.classTables[0], m.nClassCount[0]);
    list(out, "NPC classes", m.classTables[1], m.nClassCount[1]);
    out << "scripts: " << m.nScriptCount << " (1 + " << m.nScriptCount - 1 << " further)\n";
    out << "size: " << m.cols << " columns x " << m.rows << " rows\n";
    int buildings = 0, npcs = 0, markers = 0;
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.cols; ++c) {
            // The totals are taken from the drawn characters, so an object hidden behind a
            // higher-ranking one in the same cell is not counted.
            const char ch = cellChar(m, c, r);
            buildings += ch == 'B';
            npcs += ch == 'N';
            markers += ch == 'S';
            out << ch;
        }
        out << '\n';
    }
    out << "objects: " << buildings << " buildings, " << npcs << " NPCs, " << markers << " markers\n";
    out << "key: # blocked, . walkable, 1-e blocked quarters, B building, N NPC, S spawn marker\n";
    dumpScripts(m, out);
    return true;
}

// The fixed parts take 10 characters, so a longer name has at least one more between them, and the
// first non-digit after "resmap" must be the dot. In "resmap12.bin" that is position 8, which
// equals 12 - 4.
bool isMapFileName(const std::string& f) {
    return f.size() > 10 && f.compare(0, 6, "resmap") == 0 && f.compare(f.size() - 4, 4, ".bin") == 0 &&
           f.find_first_not_of("0123456789", 6) == f.size() - 4;
}

bool dumpMapFilePath(const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << "cannot open " << path << '\n';
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return dumpMapFile(bytes, out);
}

}  // namespace content
