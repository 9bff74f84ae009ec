#pragma once
// "resFrame.bin": skipped leading bytes, then one counted int array per frame.
#include <cstdint>
#include <vector>

namespace content {

struct FrameFile {
    int skipBytes = 0;  // zero bytes written before the first frame
    std::vector<std::vector<int32_t>> frames;
};

std::vector<uint8_t> writeFrameFile(const FrameFile& file);
// Offset table 6 of the index: entry 0 the bytes to skip, one entry per frame.
std::vector<int32_t> frameOffsetTable(const FrameFile& file);

}  // namespace content
