/*
 * Packs blobs back to back into one buffer and reports where each begins.
 */
#include "content/BlobFileWriter.h"

#include "content/ByteWriter.h"

namespace content {

std::vector<uint8_t> writeBlobFile(const std::vector<std::vector<uint8_t>>& blobs, std::vector<int32_t>& offsets) {
    ByteWriter w;
    offsets.clear();
    for (const auto& blob : blobs) {
        // Taken before the size is written, so it points at the size field.
        offsets.push_back(w.size());
        w.writeShort(static_cast<int>(blob.size()));
        w.writeArray(blob.data(), static_cast<int>(blob.size()));
    }
    return w.take();
}

}  // namespace content
