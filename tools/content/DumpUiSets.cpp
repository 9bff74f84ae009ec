// Dump of "resUI.bin": each set's picture ids, second list and frame sequence.
#include "canvas/Catdisp.h"
#include "content/Dump.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

namespace content {

bool dumpUiSets(const std::string& path, std::ostream& out) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    std::vector<int32_t> offsets = siblingOffsets(path, 4);
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    static const char* kLists[3] = {"pictures", "second", "sequence"};
    // With no offsets the sets are read back to back until the bytes run out; with them, the
    // table's length sets how many are read. Either way a failed stream stops the loop.
    for (int id = 0; (offsets.empty() ? in.remaining() > 0 : id < static_cast<int>(offsets.size())) && !in.isFailed();
         id++) {
        if (!offsets.empty()) {
            // Each offset counts from the start of the buffer, so the skip has to be made on a
            // freshly opened stream.
            in.closeinputStream();
            in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
            in.skipinputStream(offsets[id]);
        }
        out << "set " << id << ":";
        for (const char* list : kLists) {
            int16_t* v = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
            out << " " << list << " [";
            for (int i = 0; i < GTW::arrayCount(v); i++) out << (i ? " " : "") << v[i];
            out << "]";
            delete[] v;
        }
        out << "\n";
    }
    // The flag is taken before the stream closes, and a failure leaves the sets already printed in
    // the output.
    bool ok = !in.isFailed();
    if (!ok) out << "(the file ends early)\n";
    in.closeinputStream();
    return ok;
}

}  // namespace content
