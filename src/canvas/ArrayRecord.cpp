// The counted array of every packed data file and save file: a signed 16-bit
// count (absent when the layout fixes it), then the elements.
#include <cstring>

#include "canvas/ArrayRecordWriter.h"
#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"

namespace {

// Smallest stored size of one element; used to refuse counts the rest of the
// stream cannot hold before anything is allocated.
int minElementBytes(int type) {
    // For texts this is only a lower bound, so a count that passes can still run out of data;
    // loadData tests the stream again after reading.
    switch (type) {
        case ARRAY_TEXT: return 2;
        case ARRAY_INT: return 4;
        case ARRAY_SHORT: return 2;
        default: return 1;
    }
}

// Allocated with new[] like the texts read from a stream, so freeData can release every entry the
// same way.
char* emptyText() {
    char* t = new char[1];
    t[0] = 0;
    return t;
}

}  // namespace

void* Catdisp::loadData(GTW::InputStream* in, int count, int type) {
    if (!in) return nullptr;
    // A count below 1 means the count is stored in the stream. It is read as signed, so a negative
    // one is refused on the next line.
    if (count < 1) count = in->readShort();
    if (in->isFailed() || count <= 0 || type < ARRAY_TEXT || type > ARRAY_BYTE) return nullptr;
    // Multiplied in 64 bits so that a large count cannot overflow. For example, 1000 ints need
    // 4000 bytes and are refused when 3999 remain.
    if (static_cast<long long>(count) * minElementBytes(type) > in->remaining()) {
        eng::log("loadData: %d elements of type %d pass the end of the stream", count, type);
        in->skipinputStream(in->remaining() + 1);  // leaves the stream failed
        return nullptr;
    }
    void* result = nullptr;
    switch (type) {
        case ARRAY_TEXT: {
            char** texts = new char*[count];
            for (int i = 0; i < count; i++) {
                char* t = in->readUTF();
                texts[i] = t ? t : emptyText();
            }
            result = texts;
            break;
        }
        case ARRAY_INT: {
            int32_t* v = new int32_t[count];
            for (int i = 0; i < count; i++) v[i] = in->readInt();
            result = v;
            break;
        }
        case ARRAY_SHORT: {
            int16_t* v = new int16_t[count];
            for (int i = 0; i < count; i++) v[i] = static_cast<int16_t>(in->readShort());
            result = v;
            break;
        }
        case ARRAY_BYTE: {
            int8_t* v = new int8_t[count];
            in->readArray(v, count);
            result = v;
            break;
        }
    }
    // Every slot has been filled by now, even after a failed read, so freeData can walk the whole
    // array. Callers get a complete array or null.
    if (in->isFailed()) {
        eng::log("loadData: stream ended inside an array of %d elements", count);
        freeData(result, type);
        return nullptr;
    }
    return result;
}

void Catdisp::writeData(GTW::OutputStream* out, void* array, int type) {
    if (out) canvas::writeArrayRecord(*out, array, type);
}

// The type must be the one the array was loaded with: the pointer is untyped, and the type selects
// the matching delete[].
void Catdisp::freeData(void* array, int type) {
    if (!array) return;
    switch (type) {
        case ARRAY_TEXT: {
            char** texts = static_cast<char**>(array);
            // The count comes from the allocation itself, so it has to be taken before the table
            // is released.
            int n = GTW::arrayCount(texts);
            for (int i = 0; i < n; i++) delete[] texts[i];
            delete[] texts;
            break;
        }
        case ARRAY_INT: delete[] static_cast<int32_t*>(array); break;
        case ARRAY_SHORT: delete[] static_cast<int16_t*>(array); break;
        case ARRAY_BYTE: delete[] static_cast<int8_t*>(array); break;
        default: break;
    }
}

int Catdisp::dataCount(const void* array, int type) {
    if (!array) return 0;
    switch (type) {
        case ARRAY_TEXT: return GTW::arrayCount(static_cast<char* const*>(array));
        case ARRAY_INT: return GTW::arrayCount(static_cast<const int32_t*>(array));
        case ARRAY_SHORT: return GTW::arrayCount(static_cast<const int16_t*>(array));
        // Elements are one byte each, so the byte size is the count.
        case ARRAY_BYTE: return static_cast<int>(GTW::arrayByteSize(array));
        default: return 0;
    }
}
