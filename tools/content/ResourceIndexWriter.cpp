/*
 * Serialises a ResourceIndex into one byte vector, section after section in a fixed order. The
 * leading int announces how many offset tables follow and whether a screen block comes later, so
 * it must agree with what is written after it.
 */
#include "content/ResourceIndexWriter.h"

#include "content/ByteWriter.h"

namespace content {

std::vector<uint8_t> writeResourceIndex(const ResourceIndex& index) {
    ByteWriter w;
    // The table count sits in the top byte: seven tables with a screen block give 0x07800000.
    int flags = (static_cast<int>(index.offsetTables.size()) & 0xFF) << 24;
    if (index.withScreenBlock) flags |= 0x800000;
    w.writeInt(flags);
    for (const auto& table : index.offsetTables) w.writeIntRecord(table);
    w.writeUTF(index.testText);
    w.writeTextRecord(index.texts);
    w.writeIntRecord(index.globalScript);
    w.writeIntRecord(index.areas);
    w.writeShortRecord(index.shorts);
    w.writeShort(static_cast<int>(index.pieces.size()));
    for (const auto& piece : index.pieces)
        for (int32_t word : piece) w.writeInt(word);
    // The reader adds 256 to a count of 0 or less, so no classes is stored as -256.
    int classCount = index.classes.empty() ? -256 : static_cast<int>(index.classes.size());
    // A forced classCount replaces only the number; the classes in the list are still all written.
    w.writeShort(index.hasClassCount ? index.classCount : classCount);
    for (const SpriteClass& c : index.classes) {
        w.writeInt(c.word);
        w.writeByte(static_cast<int>(c.sequences.size()));
        for (const auto& seq : c.sequences) w.writeShortRecord(seq);
    }
    if (index.withScreenBlock) {
        w.writeByte(index.screen.mode);
        w.writeShort(index.screen.width);
        w.writeShort(index.screen.height);
        // The count is in pairs although the bytes go out singly, so keyRemap needs an even
        // length.
        w.writeByte(static_cast<int>(index.screen.keyRemap.size() / 2));
        for (int8_t b : index.screen.keyRemap) w.writeByte(b);
    }
    w.writeShort(static_cast<int>(index.replaceRows.size()));
    for (const auto& row : index.replaceRows) {
        w.writeShort(static_cast<int>(row.size()));
        for (int16_t id : row) w.writeShort(id);
    }
    return w.take();
}

}  // namespace content
