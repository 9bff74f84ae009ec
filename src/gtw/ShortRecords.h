#pragma once
// Arrays of fixed-width 16-bit records, as the hero keeps its goods, pet
// pieces, recipes and skills: a pointer array with one short array per record.
#include <cstddef>
#include <cstdint>

namespace GTW {

// 'count' zero-filled records of 'width' shorts; null for a count of 0 or less.
inline int16_t** newShortRecords(int count, int width) {
    if (count <= 0) return nullptr;
    int16_t** records = new int16_t*[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) records[i] = new int16_t[static_cast<size_t>(width)]();
    return records;
}

// Frees the records and the pointer array; leaves null and a count of 0.
inline void freeShortRecords(int16_t**& records, int& count) {
    if (records) {
        for (int i = 0; i < count; ++i) delete[] records[i];
        delete[] records;
    }
    records = nullptr;
    count = 0;
}

}  // namespace GTW
