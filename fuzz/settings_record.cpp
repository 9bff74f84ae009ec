// libFuzzer target: the settings file record read field by field from
// arbitrary bytes, once with the file size equal to the buffer and once with
// a file on disk that claims to be shorter than the buffer. On its first run
// (an empty corpus folder) it writes a whole record with the game's own
// writer as the seed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "SeedCorpus.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/OutputStream.h"
#include "save/SettingsRecord.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzseed::seedEmptyFolders(
        *argc, *argv, "gameSet",
        [](GTW::OutputStream& out) {
            SettingsRecord record;
            record.labels[0] = "Lv 12";
            record.labels[1] = "Lv 3";
            record.write(out);
        },
        [](GTW::InputStream& in, int bytes) { return SettingsRecord().read(in, bytes) == SettingsRecord::F_COUNT; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    const int n = static_cast<int>(size);
    for (int fileBytes : {n, n / 2}) {
        GTW::InputStream in;
        if (!in.openFromBuffer(data, n)) return 0;
        SettingsRecord record;
        const int fields = record.read(in, fileBytes);
        if (fields < 0 || fields > SettingsRecord::F_COUNT) __builtin_trap();
        volatile size_t sum = record.labels[0].size() + record.labels[1].size() + record.labels[2].size();
        (void)sum;
        in.closeinputStream();
    }
    return 0;
}
