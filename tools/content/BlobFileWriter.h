#pragma once
// "resFiles.bin": raw blobs, each a signed 16-bit size and that many bytes.
#include <cstdint>
#include <vector>

namespace content {

std::vector<uint8_t> writeBlobFile(const std::vector<std::vector<uint8_t>>& blobs, std::vector<int32_t>& offsets);

}  // namespace content
