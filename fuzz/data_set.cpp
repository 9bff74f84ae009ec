// One game table from arbitrary bytes, then reads and writes of its cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/Vector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogToStderr(false);
    GTW::InputStream in;
    in.openFromBuffer(data, static_cast<int>(size));
    GTW::Vector set;
    if (Catdisp::readDataSet(&in, &set)) {
        int rows = Catdisp::dataSetRows(&set);
        // Starts one row before the table and ends one past it: with 3 rows, r runs from -1 to 3.
        // The cap of 64 bounds the time spent on a long table.
        for (int r = -1; r <= rows && r < 64; r++) {
            for (int f = -1; f < 40; f++) {
                std::string text;
                Catdisp::vecGetSetData(&set, r, f, 0, &text, false);
                Catdisp::vecGetSetData(&set, r, f, 0, nullptr, false);
                // The last argument turns the call into a write; the value differs from cell to
                // cell, such as 65 for row 2, field 3.
                Catdisp::vecGetSetData(&set, r, f, r * 31 + f, &text, true);
            }
        }
    }
    // Runs after a failed read too, so whatever was already put into the set is released.
    Catdisp::freeDataSet(&set);
    in.closeinputStream();
    return 0;
}
