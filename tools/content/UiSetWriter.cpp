/*
 * Serialises the screen sets back to back and notes the writer's size before each one, so
 * offsets[i] is where sets[i] starts.
 */
#include "content/UiSetWriter.h"

#include "content/ByteWriter.h"

namespace content {

std::vector<uint8_t> writeUiSets(const std::vector<UiSet>& sets, std::vector<int32_t>& offsets) {
    ByteWriter w;
    offsets.clear();
    for (const UiSet& set : sets) {
        offsets.push_back(w.size());
        w.writeShortRecord(set.pictures);
        w.writeShortRecord(set.second);
        w.writeShortRecord(set.sequence);
    }
    return w.take();
}

}  // namespace content
