#pragma once
// "resDataSets.bin": game tables with named fields. Number fields are packed
// into the rows' integers by their declared widths; the descriptors follow.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct TableField {
    std::string name;
    bool isText = false;
    int width = 32;  // bits of a number field; 32 = a whole signed integer
};

struct TableCell {
    TableCell(int v = 0) : number(v) {}
    TableCell(const char* t) : text(t) {}
    TableCell(std::string t) : text(std::move(t)) {}
    int number = 0;
    std::string text;
};

struct DataTable {
    std::vector<TableField> fields;
    std::vector<std::vector<TableCell>> rows;  // one cell per field
    // Looks a field up by name; -1 when absent.
    int field(const std::string& name) const;
};

// Where each field lies: descriptor words and the row array sizes.
struct TableLayout {
    std::vector<int32_t> descriptors;
    int texts = 0;
    int ints = 0;
};

TableLayout layoutTable(const DataTable& table);
// Descriptor word: kind (0 text), column, shift, width.
inline int32_t makeDescriptor(int kind, int column, int shift, int width) {
    return static_cast<int32_t>((static_cast<uint32_t>(width & 0xFF) << 24) |
                                (static_cast<uint32_t>(shift & 0xFF) << 16) |
                                (static_cast<uint32_t>(column & 0xFF) << 8) | static_cast<uint32_t>(kind & 0xFF));
}

// Writes the tables one after the other; offsets[i] is where table i starts.
std::vector<uint8_t> writeDataSets(const std::vector<DataTable>& tables, std::vector<int32_t>& offsets);

}  // namespace content
