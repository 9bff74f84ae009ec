// libFuzzer target: the ".cedS" sprite-animation reader on arbitrary bytes.
// It must stop at the first record that does not fit, never read outside the
// buffer, and keep only records it read whole.
#include <cstddef>
#include <cstdint>

#include "anim/CedsFile.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    GTW::InputStream in;
    if (!in.openFromBuffer(data, static_cast<int>(size))) return 0;
    ceds::File file;
    (void)ceds::read(in, file);
    in.closeinputStream();
    // Touch what was kept: every frame's boxes and placed pieces.
    volatile long sum = file.tickUnit + static_cast<long>(file.name.size());
    for (const ceds::PieceRecord& p : file.pieces) sum = sum + p.pictureId + p.opacity;
    for (const ceds::ActionRecord& a : file.actions)
        for (const ceds::FrameRecord& f : a.frames) {
            for (const ceds::BoxRecord& b : f.boxesA) sum = sum + b.w;
            for (const ceds::BoxRecord& b : f.boxesB) sum = sum + b.h;
            for (const ceds::PlacedPiece& p : f.placed) sum = sum + p.piece;
        }
    return 0;
}
