/*
 * Chooses a dump by file name and supplies the file and path helpers that the dumps share.
 * dumpFile() compares the bare name with the list from dumpFormats() and hands the full path to
 * the first match, since a dump may need the folder to find the "res.bin" beside its file.
 * siblingOffsets() reads that index through the other helpers.
 */
#include <fstream>
#include <iterator>

#include "canvas/Catdisp.h"
#include "content/CedsWriter.h"  // front end
#include "content/Dump.h"
#include "content/MapFileWriter.h"  // world
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

namespace content {

namespace {
bool named(const std::string& file, const char* name) { return file == name; }
}  // namespace

const std::vector<DumpFormat>& dumpFormats() {
    // Built on the first call and kept, so the returned reference stays valid. Order matters if
    // two entries match one name, because the earlier one wins.
    static const std::vector<DumpFormat> formats = {
        // ---- formats: one line each ----
        {"resource index", [](const std::string& f) { return named(f, "res.bin"); }, dumpResourceIndex},
        {"frame lists", [](const std::string& f) { return named(f, "resFrame.bin"); }, dumpFrameFile},
        {"game tables", [](const std::string& f) { return named(f, "resDataSets.bin"); }, dumpDataSets},
        {"screen animation sets", [](const std::string& f) { return named(f, "resUI.bin"); }, dumpUiSets},
        {"blobs", [](const std::string& f) { return named(f, "resFiles.bin"); }, dumpBlobFile},
        {"sprite animations", [](const std::string& f) { return f.size() > 5 && f.compare(f.size() - 5, 5, ".cedS") == 0; }, dumpCedsFile},  // front end
        {"map files", isMapFileName, dumpMapFilePath},  // world
        // ---- end formats ----
    };
    return formats;
}

// The chosen dump's answer is final: when it fails, no later format is tried.
bool dumpFile(const std::string& path, std::ostream& out) {
    const std::string name = fileNameOf(path);
    for (const DumpFormat& f : dumpFormats())
        if (f.matches(name)) return f.dump(path, out);
    out << "no dump format for " << name << "\n";
    return false;
}

// False means the file could not be opened; an empty file gives true and no bytes.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

std::string fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the slash, so "a/b/resUI.bin" with "res.bin" gives "a/b/res.bin"; a path without a slash
// gives the name alone.
std::string siblingPath(const std::string& path, const std::string& name) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// A missing "res.bin", a table number past the last one and a table of length zero all give an
// empty result, which callers take as having no offsets.
std::vector<int32_t> siblingOffsets(const std::string& path, int table) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(siblingPath(path, "res.bin"), bytes)) return {};
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    // The count is the signed top byte of the first word: 0x07800000 gives 7, and a top byte of
    // 0x80 or more gives a negative count, so no table is read.
    int tables = static_cast<int8_t>(static_cast<uint32_t>(in.readInt()) >> 24);
    std::vector<int32_t> result;
    for (int t = 0; t < tables && !in.isFailed(); t++) {
        // Records vary in length, so the earlier tables must be read to reach the wanted one.
        int32_t* v = static_cast<int32_t*>(Catdisp::loadData(&in, 0, ARRAY_INT));
        if (t == table) result.assign(v, v + GTW::arrayCount(v));
        delete[] v;
    }
    in.closeinputStream();
    return result;
}

}  // namespace content
