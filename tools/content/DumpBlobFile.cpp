// Dump of "resFiles.bin": each blob's size and first bytes.
#include <cstdio>

#include "content/Dump.h"
#include "gtw/InputStream.h"

namespace content {

// The file holds no blob count, so blobs are read one after the other, each a 16-bit size and then
// its bytes, until nothing remains or a read fails.
bool dumpBlobFile(const std::string& path, std::ostream& out) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    for (int n = 0; in.remaining() > 0 && !in.isFailed(); n++) {
        int at = in.getIndex();
        int size = in.readShort();
        out << "blob " << n << " at " << at << ": " << size << " bytes";
        // Reads all the bytes though only 16 are printed, because the next blob's size follows the
        // last one.
        for (int i = 0; i < size && !in.isFailed(); i++) {
            int b = in.readUByte();
            if (i < 16) {
                // Holds exactly a space, two digits and the closing zero.
                char hex[4];
                std::snprintf(hex, sizeof hex, " %02x", b);
                out << hex;
            }
        }
        out << (size > 16 ? " ...\n" : "\n");
    }
    bool ok = !in.isFailed();
    if (!ok) out << "(the file ends early)\n";
    in.closeinputStream();
    return ok;
}

}  // namespace content
