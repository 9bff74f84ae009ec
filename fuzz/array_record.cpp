// Counted arrays of every type read from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogToStderr(false);
    GTW::InputStream in;
    in.openFromBuffer(data, static_cast<int>(size));
    while (in.remaining() > 0 && !in.isFailed()) {
        int type = in.readUByte() % 5;
        int given = in.readUByte() % 4;  // 0: count stored, else given
        void* array = Catdisp::loadData(&in, given, type);
        Catdisp::dataCount(array, type);
        Catdisp::freeData(array, type);
    }
    in.closeinputStream();
    return 0;
}
