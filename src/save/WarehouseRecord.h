#pragma once
// The contents of "gameWarehouse": a 16-bit count, then that many counted
// arrays of shorts (the warehouse item records).
#include <cstdint>
#include <vector>

class Games;
namespace GTW {
class InputStream;
class OutputStream;
}  // namespace GTW

struct WarehouseRecord {
    std::vector<std::vector<int16_t>> items;

    static WarehouseRecord capture(const Games& game);
    void write(GTW::OutputStream& out) const;
    // Reads the whole record; false when any count is negative or empty, or
    // any byte lies beyond fileBytes (the size of the file on disk).
    bool read(GTW::InputStream& in, int fileBytes);
    // Replaces Games::vecWarehouse with these records, freeing the old ones.
    void applyTo(Games& game) const;
};
