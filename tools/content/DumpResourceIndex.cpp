// Dump of "res.bin".
#include "canvas/Catdisp.h"
#include "content/Dump.h"
#include "content/Pieces.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

namespace content {

namespace {

// Values with runs of one value shortened to "value x count".
template <typename T>
void printValues(std::ostream& out, const T* v, int n) {
    // Four or more equal values become one entry, so 7 7 7 7 prints as "7 x4". Shorter runs are
    // printed value by value, as the short form would save little.
    for (int i = 0; i < n;) {
        int run = 1;
        while (i + run < n && v[i + run] == v[i]) run++;
        out << (i ? " " : "") << static_cast<int>(v[i]);
        if (run > 3) {
            out << " x" << run;
            i += run;
        } else {
            i++;
        }
    }
}

// Turns line breaks into a visible \n so that each text keeps to one line of the listing.
std::string escaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; p++) {
        if (*p == '\n') out += "\\n";
        else out += *p;
    }
    return out;
}

// Reads one counted integer array from the stream's current position and prints it, so calls must
// follow the order of the records in the file.
void printIntRecord(std::ostream& out, const char* label, GTW::InputStream& in) {
    int32_t* v = static_cast<int32_t*>(Catdisp::loadData(&in, 0, ARRAY_INT));
    out << label << " [" << GTW::arrayCount(v) << "]: ";
    printValues(out, v, GTW::arrayCount(v));
    out << "\n";
    delete[] v;
}

}  // namespace

// The parts of the index follow one another with no offsets between them, so every part must be
// read in full and in this order, even where little of it is printed. A failed read is reported at
// the end, after what could be listed.
bool dumpResourceIndex(const std::string& path, std::ostream& out) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    uint32_t flags = static_cast<uint32_t>(in.readInt());
    // The top byte is the signed table count and bit 23 tells whether a screen block follows
    // later: 0x07800000 means 7 tables and a screen block.
    int tables = static_cast<int8_t>(flags >> 24);
    bool screen = (flags & 0x800000) != 0;
    out << "flags 0x" << std::hex << flags << std::dec << ": " << tables << " offset tables, screen block "
        << (screen ? "present" : "absent") << "\n";
    for (int t = 0; t < tables; t++) printIntRecord(out, ("offset table " + std::to_string(t)).c_str(), in);
    char* test = in.readUTF();
    out << "test text: \"" << (test ? test : "") << "\"\n";
    delete[] test;
    char** texts = static_cast<char**>(Catdisp::loadData(&in, 0, ARRAY_TEXT));
    out << "texts [" << GTW::arrayCount(texts) << "]\n";
    for (int i = 0; i < GTW::arrayCount(texts); i++) out << "  " << i << ": \"" << escaped(texts[i]) << "\"\n";
    Catdisp::freeData(texts, ARRAY_TEXT);
    printIntRecord(out, "global script", in);
    printIntRecord(out, "areas", in);
    int16_t* shorts = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
    out << "short table [" << GTW::arrayCount(shorts) << "]: ";
    printValues(out, shorts, GTW::arrayCount(shorts));
    out << "\n";
    delete[] shorts;
    int pieces = in.readShort();
    out << "pieces [" << pieces << "]\n";
    for (int p = 0; p < pieces && !in.isFailed(); p++) {
        // A piece is always four integers; decodePiece() unpacks them into the fields printed
        // here.
        int32_t w[4];
        for (int32_t& word : w) word = in.readInt();
        Piece d = decodePiece(w);
        out << "  " << p << ": picture " << d.picture << " src (" << d.srcX << ", " << d.srcY << ") " << d.width
            << "x" << d.height << " transform " << d.transform << " rotation " << d.rotation << " opacity "
            << d.opacity << " scale " << d.scaleX << "% " << d.scaleY << "%\n";
    }
    int classes = in.readShort();
    int stored = classes;
    // A count of zero or below wraps by 256: a stored 0 means 256 classes and -56 means 200.
    // Anything still negative after that counts as none. The stored value is printed too, so the
    // wrap can be seen.
    if (classes <= 0) classes += 256;
    if (classes < 0) classes = 0;
    out << "sprite classes [" << classes << "] (stored " << stored << ")\n";
    for (int c = 0; c < classes && !in.isFailed(); c++) {
        // Each class is one word, a signed byte with the number of sequences, and then the
        // sequences. The kind is bits 4 to 9 of the word, so 0x125 has kind 18.
        int word = in.readInt();
        int k = in.readByte();
        out << "  " << c << ": word 0x" << std::hex << word << std::dec << " kind " << ((word >> 4) & 0x3F) << ", "
            << k << " sequences\n";
        for (int i = 0; i < k; i++) {
            int16_t* seq = static_cast<int16_t*>(Catdisp::loadData(&in, 0, ARRAY_SHORT));
            out << "    [";
            printValues(out, seq, GTW::arrayCount(seq));
            out << "]\n";
            delete[] seq;
        }
    }
    // These bytes exist only when the flag is set; reading them regardless would shift the rows
    // that follow.
    if (screen) {
        int mode = in.readByte();
        int w = in.readShort(), h = in.readShort();
        int d = in.readByte();
        out << "screen block: mode " << mode << ", stored size " << w << "x" << h << ", " << d << " key pairs:";
        for (int i = 0; i < d && !in.isFailed(); i++) {
            // Read in a statement of its own so that the first key of the pair is surely taken
            // before the second.
            int from = in.readByte();
            out << " " << from << "->" << in.readByte();
        }
        out << "\n";
    }
    // A negative row count is shown as 0, and the loop below then reads nothing.
    int rows = in.readShort();
    out << "replaceable rows [" << (rows > 0 ? rows : 0) << "]\n";
    for (int r = 0; r < rows && !in.isFailed(); r++) {
        int n = in.readShort();
        out << "  " << r << ":";
        for (int i = 0; i < n && !in.isFailed(); i++) out << " " << in.readShort();
        out << "\n";
    }
    // Only a read past the end makes the result false; bytes left over are mentioned but still
    // count as success.
    bool ok = !in.isFailed();
    if (!ok) out << "(the file ends early)\n";
    else if (in.remaining() > 0) out << "(" << in.remaining() << " bytes after the index)\n";
    in.closeinputStream();
    return ok;
}

}  // namespace content
