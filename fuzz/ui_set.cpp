// One screen animation set from arbitrary bytes (three counted short lists),
// counted into the picture cache and asked for its frames.
#include <cstddef>
#include <cstdint>

#include "FuzzCanvas.h"
#include "gtw/InputStream.h"
#include "gtw/Vector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Catdisp* c = fuzzCanvas();
    GTW::InputStream in;
    in.openFromBuffer(data, static_cast<int>(size));
    GTW::Vector set;
    // The stream's order is ids, ids2, sequence, but the set below takes ids, sequence, ids2, so
    // the second and third lists change places.
    int16_t* ids = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
    int16_t* ids2 = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
    int16_t* sequence = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
    in.closeinputStream();
    set.addElement(ids);
    set.addElement(sequence);
    set.addElement(ids2);
    c->resetDib(ids, nullptr, 1, false);
    // The range is fixed, not taken from the lists' lengths, so frames below zero are asked for
    // too.
    for (int f = -2; f < 8; f++) {
        short out[4] = {};
        c->Fin_getFrame(nullptr, &set, 0, 0, f, 0, out);
        c->getItemRect(0, 0, &set, f, out);
        // The returned array belongs to the caller; delete[] accepts null.
        delete[] c->Fin_getFrameWH(nullptr, &set, 0, 0, f, -1);
        c->drawUI(nullptr, &set, 0, 0, f, -1, nullptr, 255, 0);
    }
    // Must follow the loop, which still uses the set.
    c->freeUI(&set, 0);
    return 0;
}
