// Frame lists from arbitrary bytes, then the frame helpers over every frame.
#include <cstddef>
#include <cstdint>

#include "FuzzCanvas.h"
#include "gtw/InputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Catdisp* c = fuzzCanvas();
    GTW::InputStream in;
    in.openFromBuffer(data, static_cast<int>(size));
    // The first byte is the frame count asked for, 0 to 255; the rest of the input is the frames
    // themselves.
    int frames = in.readUByte();
    c->readFramesFrom(&in, frames);
    in.closeinputStream();
    if (frames <= 0) return 0;
    short* sequence = new short[frames];
    // Position f holds frame f, so the helpers that go through a sequence reach the same frame as
    // those given f directly.
    for (int f = 0; f < frames; f++) sequence[f] = static_cast<short>(f);
    for (int f = 0; f < frames; f++) {
        c->getKeyFrameData(f);
        short out[4] = {};
        c->getFrameRect(0, 0, f, out, -1);
        c->Fin_getFrame(sequence, nullptr, 0, 0, f, 0, out);
        // The returned array belongs to the caller, so it is deleted at once.
        delete[] c->Fin_getFrameWH(sequence, nullptr, 0, 0, f, -1);
        c->getUIImageId(sequence, f, 0);
        // Called without a Graphics; f & 1 alternates its flag between even and odd frames.
        c->drawFrame(nullptr, sequence, 0, 0, f, -1, nullptr, 255, false, f & 1, 0, 0);
    }
    delete[] sequence;
    return 0;
}
