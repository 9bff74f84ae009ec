// Blobs of "resFiles.bin" read one after another from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogToStderr(false);
    GTW::InputStream in;
    in.openFromBuffer(data, static_cast<int>(size));
    while (in.remaining() > 0 && !in.isFailed()) delete[] Catdisp::readBlob(&in);
    in.closeinputStream();
    return 0;
}
