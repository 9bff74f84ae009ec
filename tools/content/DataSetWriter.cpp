/*
 * Packs tables of named fields into one byte stream and records where each table starts.
 * layoutTable() first gives every field a place, either a text column or a bit range in one of the
 * row's integers. writeDataSets() then writes the names and those descriptors ahead of the rows,
 * and places each cell by the same descriptors, so header and data cannot disagree.
 */
#include "content/DataSetWriter.h"

#include "content/ByteWriter.h"

namespace content {

int DataTable::field(const std::string& name) const {
    for (size_t i = 0; i < fields.size(); i++)
        if (fields[i].name == name) return static_cast<int>(i);
    return -1;
}

TableLayout layoutTable(const DataTable& table) {
    TableLayout layout;
    int shift = 32;  // bits used of the current packed integer (32 = start a new one)
    for (const TableField& f : table.fields) {
        if (f.isText) {
            layout.descriptors.push_back(makeDescriptor(0, layout.texts++, 0, 0));
            continue;
        }
        // A width outside 1 to 31 means a whole integer, so packed fields below have at least one
        // bit.
        int width = f.width >= 32 || f.width <= 0 ? 32 : f.width;
        if (width == 32) {
            layout.descriptors.push_back(makeDescriptor(1, layout.ints++, 0, 32));
            // Without this the next narrow field would be packed into the whole integer just
            // handed out.
            shift = 32;  // the next packed field starts an integer of its own
            continue;
        }
        // A field never spans two integers. Widths 10, 20 and 5 get shifts 0 and 10 in the first
        // integer; then 30 + 5 exceeds 32, so the third starts a second integer at shift 0.
        if (shift + width > 32) {
            layout.ints++;
            shift = 0;
        }
        layout.descriptors.push_back(makeDescriptor(1, layout.ints - 1, shift, width));
        shift += width;
    }
    return layout;
}

std::vector<uint8_t> writeDataSets(const std::vector<DataTable>& tables, std::vector<int32_t>& offsets) {
    ByteWriter w;
    offsets.clear();
    for (const DataTable& table : tables) {
        offsets.push_back(w.size());
        TableLayout layout = layoutTable(table);
        w.writeShort(static_cast<int>(table.fields.size()));
        w.writeShort(static_cast<int>(table.rows.size()));
        for (const TableField& f : table.fields) w.writeUTF(f.name);
        for (int32_t d : layout.descriptors) w.writeInt(d);
        w.writeShort(layout.texts);
        w.writeShort(layout.ints);
        for (const auto& row : table.rows) {
            // Cells missing from a short row stay empty text or 0, and cells beyond the last field
            // are ignored.
            std::vector<std::string> texts(layout.texts);
            std::vector<uint32_t> ints(layout.ints, 0);
            for (size_t i = 0; i < table.fields.size() && i < row.size(); i++) {
                uint32_t d = static_cast<uint32_t>(layout.descriptors[i]);
                int column = (d >> 8) & 0xFF, shift = (d >> 16) & 0xFF, width = (d >> 24) & 0xFF;
                if (table.fields[i].isText) {
                    texts[column] = row[i].text;
                } else if (width >= 32) {
                    ints[column] = static_cast<uint32_t>(row[i].number);
                } else {
                    // The mask keeps a value out of its neighbours' bits: width 5 gives 0x1F, so
                    // 33 is stored as 1 and -1 as 31.
                    uint32_t mask = 0xFFFFFFFFu >> (32 - width);
                    ints[column] |= (static_cast<uint32_t>(row[i].number) & mask) << shift;
                }
            }
            for (const std::string& t : texts) w.writeUTF(t);
            for (uint32_t v : ints) w.writeInt(static_cast<int>(v));
        }
    }
    return w.take();
}

}  // namespace content
