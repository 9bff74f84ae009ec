/*
 * Serialises a FrameFile as zero padding followed by one int record per frame, and builds the
 * offset table that goes with it.
 */
#include "content/FrameFileWriter.h"

#include "content/ByteWriter.h"

namespace content {

std::vector<uint8_t> writeFrameFile(const FrameFile& file) {
    ByteWriter w;
    for (int i = 0; i < file.skipBytes; i++) w.writeByte(0);
    for (const auto& frame : file.frames) w.writeIntRecord(frame);
    return w.take();
}

std::vector<int32_t> frameOffsetTable(const FrameFile& file) {
    std::vector<int32_t> table(file.frames.size(), 0);
    // With no frames there is no entry 0 to set.
    if (!table.empty()) table[0] = file.skipBytes;
    return table;
}

}  // namespace content
