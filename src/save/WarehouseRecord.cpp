/*
 * Moves the warehouse items between the running game and a stream, with a plain copy in between.
 * Saving runs capture, then write; loading runs read, then applyTo. A failed read leaves the
 * arrays it got before the bad one in items, so applyTo should follow only a true answer.
 */
#include "save/WarehouseRecord.h"

#include "canvas/Catdisp.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "gtw/Vector.h"
#include "world/Games.h"

WarehouseRecord WarehouseRecord::capture(const Games& game) {
    WarehouseRecord r;
    if (!game.vecWarehouse) return r;
    for (int i = 0; i < game.vecWarehouse->size(); ++i) {
        const auto* item = static_cast<const int16_t*>(game.vecWarehouse->elementAt(i));
        int n = GTW::arrayCount(item);
        r.items.emplace_back(item, item + n);
    }
    return r;
}

void WarehouseRecord::write(GTW::OutputStream& out) const {
    out.writeShort(static_cast<int>(items.size()));
    for (const auto& item : items) {
        out.writeShort(static_cast<int>(item.size()));
        for (int16_t v : item) out.writeShort(v);
    }
}

bool WarehouseRecord::read(GTW::InputStream& in, int fileBytes) {
    items.clear();
    auto has = [&](long long n) { return !in.isFailed() && in.getIndex() + n <= fileBytes && n <= in.remaining(); };
    if (!has(2)) return false;
    int count = in.readShort();
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
        if (!has(2)) return false;
        int n = in.readShort();
        // The size is checked before the array is made: a count of 21 needs 42 bytes still in the
        // file. An array count of 0 fails, while a record count of 0 is a valid empty warehouse.
        if (n <= 0 || !has(2LL * n)) return false;
        std::vector<int16_t> item(n);
        for (int16_t& v : item) v = static_cast<int16_t>(in.readShort());
        items.push_back(std::move(item));
    }
    return true;
}

void WarehouseRecord::applyTo(Games& game) const {
    if (!game.vecWarehouse) game.vecWarehouse = new GTW::Vector();
    GTW::Vector& list = *game.vecWarehouse;
    // The list holds raw pointers, so the old arrays are freed before removeAllElements drops the
    // last way to reach them.
    for (int i = 0; i < list.size(); ++i) Catdisp::freeData(list.elementAt(i), ARRAY_SHORT);
    list.removeAllElements();
    for (const auto& item : items) {
        auto* array = static_cast<int16_t*>(new int16_t[item.size()]);
        for (size_t k = 0; k < item.size(); ++k) array[k] = item[k];
        list.addElement(array);
    }
}
