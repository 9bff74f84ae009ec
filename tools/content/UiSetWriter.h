#pragma once
// "resUI.bin": screen animation sets, each three counted short arrays:
// the picture ids it uses, a second id list and its frame sequence.
#include <cstdint>
#include <vector>

namespace content {

struct UiSet {
    std::vector<int16_t> pictures;
    std::vector<int16_t> second;
    std::vector<int16_t> sequence;  // frame ids
};

std::vector<uint8_t> writeUiSets(const std::vector<UiSet>& sets, std::vector<int32_t>& offsets);

}  // namespace content
