// Dump of "resFrame.bin": with the "res.bin" beside it the frame count and the
// skipped bytes come from its offset table 6, otherwise frames are read to the end.
#include "canvas/Catdisp.h"
#include "content/Dump.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

namespace content {

bool dumpFrameFile(const std::string& path, std::ostream& out) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    std::vector<int32_t> table = siblingOffsets(path, 6);
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    int frames = table.empty() ? -1 : static_cast<int>(table.size());
    if (!table.empty()) in.skipinputStream(table[0]);
    out << "frames [" << (frames < 0 ? std::string("to the end") : std::to_string(frames)) << "]\n";
    for (int f = 0; (frames < 0 ? in.remaining() > 0 : f < frames) && !in.isFailed(); f++) {
        int32_t* v = static_cast<int32_t*>(Catdisp::loadData(&in, 0, ARRAY_INT));
        int n = GTW::arrayCount(v);
        out << "  " << f << ":";
        for (int i = 0; i + 1 < n; i += 2)
            out << " (" << (((v[i] >> 10) & 0x3FF) - 512) << ", " << ((v[i] & 0x3FF) - 512) << ") piece " << v[i + 1]
                << ";";
        if (n & 1) out << " key word 0x" << std::hex << v[n - 1] << std::dec;
        out << "\n";
        delete[] v;
    }
    bool ok = !in.isFailed();
    if (!ok) out << "(the file ends early)\n";
    in.closeinputStream();
    return ok;
}

}  // namespace content
