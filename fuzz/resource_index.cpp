// "res.bin" from arbitrary bytes, then every look-up into what it read.
#include <cstddef>
#include <cstdint>

#include "FuzzCanvas.h"
#include "gtw/InputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Catdisp* c = fuzzCanvas();
    GTW::InputStream in;
    in.openFromBuffer(data, static_cast<int>(size));
    // The look-ups below run whether or not this reading succeeded.
    c->readResourceIndexFrom(&in);
    in.closeinputStream();
    // Starts at -1 so that a negative index is tried too.
    for (int t = -1; t < 8; t++) c->resOffset(t, 0);
    for (int i = -1; i < 4; i++) {
        c->resText(i);
        c->getArea(i);
        c->pieceAt(i);
        c->getKeyFrameData(i);
        // Zeroed anew for each i, so getItemRect does not start from the previous round's
        // rectangle.
        short box[4] = {};
        c->getItemRect(0, 0, i, box);
        c->getFrameRect(0, 0, i, box, -1);
    }
    c->replaceUI(0, 1);
    c->replaceUI(1, 9);
    return 0;
}
