// libFuzzer target: the settings file record read field by field from
// arbitrary bytes, once with the file size equal to the buffer and once with
// a file on disk that claims to be shorter than the buffer. On its first run
// (an empty corpus folder) it writes a whole record with the game's own
// writer as the seed.
#include <dirent.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/OutputStream.h"
#include "save/SettingsRecord.h"

namespace {

bool holdsAFile(const char* dir) {
    DIR* d = opendir(dir);
    if (!d) return true;  // not a folder: nothing to seed
    bool any = false;
    while (dirent* e = readdir(d)) any = any || e->d_name[0] != '.';
    closedir(d);
    return any;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const char* arg = (*argv)[i];
        if (arg[0] == '-' || holdsAFile(arg)) continue;
        SettingsRecord record;
        record.labels[0] = "Lv 12";
        record.labels[1] = "Lv 3";
        GTW::OutputStream out;
        out.openoutputStream("fuzz-seed");
        record.write(out);
        // The writer and the reader must agree on the seed, or the run means little.
        GTW::InputStream in;
        in.openFromBuffer(out.getData(), out.getIndex());
        if (SettingsRecord().read(in, out.getIndex()) != SettingsRecord::F_COUNT || in.remaining() != 0) __builtin_trap();
        in.closeinputStream();
        if (FILE* f = std::fopen((std::string(arg) + "/gameSet").c_str(), "wb")) {
            std::fwrite(out.getData(), 1, static_cast<size_t>(out.getIndex()), f);
            std::fclose(f);
        }
    }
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
