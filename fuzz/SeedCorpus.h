#pragma once
// Seeds of the save-record fuzz targets. On a first run the corpus folder is
// empty, so the target writes one sound record with the game's own writer,
// checks that the reader takes it back whole, and stores it there.
#include <dirent.h>

#include <cstdio>
#include <string>

#include "gtw/InputStream.h"
#include "gtw/OutputStream.h"

namespace fuzzseed {

// True when 'dir' is not a folder (nothing to seed) or already holds a file.
inline bool holdsAFile(const char* dir) {
    DIR* d = opendir(dir);
    if (!d) return true;
    bool any = false;
    while (dirent* e = readdir(d)) any = any || e->d_name[0] != '.';
    closedir(d);
    return any;
}

// For every empty corpus folder among the fuzzer's arguments: 'write' puts a
// record into an output stream, 'readsBack' (input stream, byte count) must
// take it whole, and the bytes are stored in the folder as 'fileName'.
template <class Write, class ReadsBack>
void seedEmptyFolders(int argc, char** argv, const char* fileName, Write write, ReadsBack readsBack) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' || holdsAFile(arg)) continue;
        GTW::OutputStream out;
        out.openoutputStream("fuzz-seed");
        write(out);
        // The writer and the reader must agree on the seed, or the run means little.
        GTW::InputStream in;
        in.openFromBuffer(out.getData(), out.getIndex());
        if (!readsBack(in, out.getIndex()) || in.remaining() != 0) __builtin_trap();
        in.closeinputStream();
        if (FILE* f = std::fopen((std::string(arg) + "/" + fileName).c_str(), "wb")) {
            std::fwrite(out.getData(), 1, static_cast<size_t>(out.getIndex()), f);
            std::fclose(f);
        }
    }
}

}  // namespace fuzzseed
