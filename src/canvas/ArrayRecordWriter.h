#pragma once
// The writing half of the counted-array record, shared by the game's save
// stream (Catdisp::writeData) and the content toolkit's growable writer: any
// stream with writeShort, writeInt, writeByte, writeArray and writeUTF.
#include <cstdint>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Memory.h"

namespace canvas {

template <typename Out>
void writeArrayRecord(Out& out, const void* array, int type) {
    if (type < ARRAY_TEXT || type > ARRAY_BYTE) return;
    int count = Catdisp::dataCount(array, type);
    if (count > 32767) {
        // The stored count is 16 bits: a longer array cannot be written whole.
        eng::log("writeData: array of %d elements does not fit a 16-bit count", count);
        count = 0;
    }
    out.writeShort(count);
    switch (type) {
        case ARRAY_TEXT: {
            char* const* texts = static_cast<char* const*>(array);
            for (int i = 0; i < count; i++) out.writeUTF(texts[i] ? texts[i] : "");
            break;
        }
        case ARRAY_INT: {
            const int32_t* v = static_cast<const int32_t*>(array);
            for (int i = 0; i < count; i++) out.writeInt(v[i]);
            break;
        }
        case ARRAY_SHORT: {
            const int16_t* v = static_cast<const int16_t*>(array);
            for (int i = 0; i < count; i++) out.writeShort(v[i]);
            break;
        }
        case ARRAY_BYTE:
            out.writeArray(array, count);
            break;
    }
}

}  // namespace canvas
