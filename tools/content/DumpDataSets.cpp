// Dump of "resDataSets.bin": every table's cells by field name, read through
// the game's own table reader and cell access.
#include "canvas/Catdisp.h"
#include "content/Dump.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"

namespace content {

// Works with or without a "res.bin" beside the file. With one, its offset table 1 gives both the
// number of tables and their places; without one, tables are read back to back until the bytes run
// out.
bool dumpDataSets(const std::string& path, std::ostream& out) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    std::vector<int32_t> offsets = siblingOffsets(path, 1);
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    bool ok = true;
    for (int id = 0; offsets.empty() ? in.remaining() > 0 : id < static_cast<int>(offsets.size()); id++) {
        if (!offsets.empty()) {
            // Offsets count from the start of the file, so the stream is reopened before each
            // skip.
            in.closeinputStream();
            in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
            in.skipinputStream(offsets[id]);
        }
        GTW::Vector set;
        // A table that cannot be read ends the listing with a false result; the tables before it
        // are already printed.
        if (!Catdisp::readDataSet(&in, &set)) {
            out << "table " << id << ": damaged\n";
            ok = false;
            break;
        }
        // Element 0 of the set holds the field names and element 1 the descriptors, whose count is
        // taken as the number of fields.
        char** names = static_cast<char**>(set.elementAt(0));
        int32_t* descriptors = static_cast<int32_t*>(set.elementAt(1));
        int fields = GTW::arrayCount(descriptors);
        int rows = Catdisp::dataSetRows(&set);
        out << "table " << id << ": " << fields << " fields, " << rows << " rows\n";
        for (int f = 0; f < fields; f++) {
            // From the lowest byte up: kind, column, shift, width. For example 0x050A0101 is a
            // number in column 1, shift 10, width 5.
            uint32_t d = static_cast<uint32_t>(descriptors[f]);
            out << "  field " << f << " \"" << (f < GTW::arrayCount(names) ? names[f] : "") << "\": "
                << ((d & 0xFF) ? "number" : "text") << " column " << ((d >> 8) & 0xFF);
            if (d & 0xFF) out << " shift " << ((d >> 16) & 0xFF) << " width " << ((d >> 24) & 0xFF);
            out << "\n";
        }
        for (int r = 0; r < rows; r++) {
            out << "  row " << r << ":";
            for (int f = 0; f < fields; f++) {
                std::string text;
                // A number comes back as the result and a text through the string; the
                // descriptor's kind byte decides which one is printed.
                int value = Catdisp::vecGetSetData(&set, r, f, 0, &text, false);
                out << " " << (f < GTW::arrayCount(names) ? names[f] : "?") << "=";
                if (static_cast<uint32_t>(descriptors[f]) & 0xFF) out << value;
                else out << "\"" << text << "\"";
            }
            out << "\n";
        }
        // The set is filled anew for each table, so its contents are released at the end of each
        // round.
        Catdisp::freeDataSet(&set);
    }
    in.closeinputStream();
    return ok;
}

}  // namespace content
