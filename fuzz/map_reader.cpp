// libFuzzer target: the map reader on arbitrary bytes. It must refuse or
// read, never read outside the buffer, and leave nothing behind.
#include <cstddef>
#include <cstdint>

#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "world/MapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    GTW::InputStream in;
    if (!in.openFromBuffer(data, static_cast<int>(size))) return 0;
    MapFileData map;
    if (readMapFile(in, map)) {
        // Touch what was read: every row holds its columns. The sum wraps
        // (unsigned), whatever the cells hold.
        volatile uint32_t sum = 0;
        for (int r = 0; r < map.rows; ++r)
            for (int c = 0; c < map.cols; ++c) sum = sum + static_cast<uint32_t>(map.cells[r][c]);
    }
    in.closeinputStream();
    in.openFromBuffer(data, static_cast<int>(size));
    (void)readMapScriptCount(in);
    in.closeinputStream();
    return 0;
}
