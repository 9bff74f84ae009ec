// The map file reader. Every count is checked against the bytes still in the
// stream before anything is allocated, so a short or damaged file is refused
// without reading outside the buffer or allocating absurd amounts.
#include "world/MapFile.h"

#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "world/MapGeometry.h"

namespace {

// Returns false so that a caller can log the damaged field and refuse the file in one return
// statement. It frees nothing, so whatever the caller holds must be released separately.
bool fail(const char* field) {
    eng::log("map file: %s is damaged or cut short", field);
    return false;
}

// Room for n elements of the given size in what is left of the stream.
bool fits(GTW::InputStream& in, long long n, int elementSize) {
    // n is a long long, so the product is worked out in 64 bits and a large count cannot wrap
    // round to a small one. The n >= 0 test has to stay, because a negative product would pass the
    // comparison.
    return !in.isFailed() && n >= 0 && n * elementSize <= in.remaining();
}

// A count of zero or less is a valid empty array: out stays null and the result is true. When a
// read fails after the allocation, the array is still handed over in out, so the owner of out must
// free it even on false.
bool readShortArray(GTW::InputStream& in, int n, int16_t*& out) {
    out = nullptr;
    if (n <= 0) return true;
    if (!fits(in, n, 2)) return false;
    out = new int16_t[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(in.readShort());
    return !in.isFailed();
}

bool readIntArray(GTW::InputStream& in, int n, int32_t*& out) {
    out = nullptr;
    if (n <= 0) return true;
    if (!fits(in, n, 4)) return false;
    out = new int32_t[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) out[i] = in.readInt();
    return !in.isFailed();
}

// A text array: signed 16-bit count, then that many texts. Every text is
// at least its 2-byte count long, which bounds n before allocating.
bool readTextArray(GTW::InputStream& in, char**& out, int& count) {
    // out and count receive their real values only at the very end. After a failure they are null
    // and 0, so the caller can pass them to freeTexts regardless.
    out = nullptr;
    count = 0;
    const int n = in.readShort();
    if (in.isFailed()) return false;
    if (n <= 0) return true;
    if (!fits(in, n, 2)) return false;
    char** texts = new char*[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) texts[i] = nullptr;
    for (int i = 0; i < n; ++i) {
        char* t = in.readUTF();
        // The array has not been handed to out yet, so this is the only place that can free it:
        // the half-read text, the i texts before it, then the array itself.
        if (in.isFailed()) {
            delete[] t;
            for (int k = 0; k < i; ++k) delete[] texts[k];
            delete[] texts;
            return false;
        }
        if (!t) {   // an empty text: keep a real empty text, never a null entry
            t = new char[1];
            t[0] = 0;
        }
        texts[i] = t;
    }
    out = texts;
    count = n;
    return true;
}

// A negative stored count is treated as 0 and gives a null array with a true result, not a
// refusal.
bool readCountedShorts(GTW::InputStream& in, int16_t*& out, int& count) {
    count = in.readShort();
    if (in.isFailed()) return false;
    if (count < 0) count = 0;
    return readShortArray(in, count, out);
}

bool readCountedInts(GTW::InputStream& in, int32_t*& out, int& count) {
    count = in.readShort();
    if (in.isFailed()) return false;
    if (count < 0) count = 0;
    return readIntArray(in, count, out);
}

// A null array is accepted, which lets the error paths call this whether or not the texts were
// ever read.
void freeTexts(char** texts, int n) {
    if (!texts) return;
    for (int i = 0; i < n; ++i) delete[] texts[i];
    delete[] texts;
}

// Fields 1 to 10 (everything before the further scripts).
bool readHead(GTW::InputStream& in, MapFileData& out, char**& texts0, int& texts0Count, int32_t*& words0,
              int& words0Count) {
    char* name = in.readUTF();
    if (in.isFailed()) {
        delete[] name;
        return fail("map text");
    }
    // The text is copied into the std::string, so the array from readUTF must be deleted here. A
    // null result becomes an empty name.
    out.name = name ? name : "";
    delete[] name;

    // The two picture id counts are read into this throwaway variable, since MapFileData has no
    // field for them.
    int n = 0;
    if (!readCountedShorts(in, out.pictureIds, n)) return fail("picture ids");
    if (!readCountedShorts(in, out.pictureIds2, n)) return fail("second picture ids");
    if (!readTextArray(in, texts0, texts0Count)) return fail("texts of script 0");
    if (!readCountedInts(in, words0, words0Count)) return fail("words of script 0");

    // One check for 12 single bytes and five 4-byte words, 32 bytes in all, covers both loops
    // below. Change it together with them.
    if (!fits(in, 12 + 5 * 4, 1)) return fail("map header");
    for (int i = 0; i < 12; ++i) out.header[i] = static_cast<int8_t>(in.readByte());
    for (int i = 0; i < 5; ++i) out.layerMasks[i] = in.readInt();

    const int shapes = in.readShort();
    if (in.isFailed()) return fail("collision shapes");
    // The file counts shapes, and each shape is two words, so 3 shapes give 6 words to read.
    out.nShapeWords = shapes > 0 ? 2 * shapes : 0;
    if (!readShortArray(in, out.nShapeWords, out.collisionShapes)) return fail("collision shapes");

    for (int t = 0; t < 2; ++t) {
        if (!readCountedShorts(in, out.classTables[t], out.nClassCount[t]))
            return fail(t == 0 ? "building classes" : "NPC classes");
    }
    return true;
}

}  // namespace

// Frees the arrays and nulls their pointers, so a second call, such as the destructor's after an
// explicit release, finds nothing left to do.
void MapFileData::release() {
    delete[] pictureIds;
    delete[] pictureIds2;
    delete[] collisionShapes;
    delete[] classTables[0];
    delete[] classTables[1];
    pictureIds = pictureIds2 = collisionShapes = nullptr;
    classTables[0] = classTables[1] = nullptr;
    // The counts must outlive this loop, because freeTexts needs the number of texts of each
    // script. The null tests allow for a structure that was filled only in part.
    for (int i = 0; i < nScriptCount; ++i) {
        if (scriptTexts) freeTexts(scriptTexts[i], scriptTextCounts ? scriptTextCounts[i] : 0);
        if (scriptWords) delete[] scriptWords[i];
    }
    delete[] scriptTexts;
    delete[] scriptWords;
    delete[] scriptTextCounts;
    delete[] scriptWordCounts;
    scriptTexts = nullptr;
    scriptWords = nullptr;
    scriptTextCounts = scriptWordCounts = nullptr;
    nScriptCount = 0;
    if (cells) {
        for (int r = 0; r < rows; ++r) delete[] cells[r];
        delete[] cells;
    }
    cells = nullptr;
    rows = cols = 0;
}

MapFileData::~MapFileData() { release(); }

// Map 7 gives "resmap7.bin". Even the longest int leaves room in the 32 bytes.
std::string mapFileName(int map) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d%s", "resmap", map, ".bin");
    return name;
}

// Script 0 lies in the head of the file, before the number of scripts is known, so its texts and
// words wait in local variables. Until they are moved into out, every early return must free them
// as well as release out.
bool readMapFile(GTW::InputStream& in, MapFileData& out) {
    out.release();
    char** texts0 = nullptr;
    int texts0Count = 0;
    int32_t* words0 = nullptr;
    int words0Count = 0;
    if (!readHead(in, out, texts0, texts0Count, words0, words0Count)) {
        freeTexts(texts0, texts0Count);
        delete[] words0;
        out.release();
        return false;
    }
    if (const char* problem = mapHeaderProblem(out.header)) {
        eng::log("map file: header refused (%s)", problem);
        freeTexts(texts0, texts0Count);
        delete[] words0;
        out.release();
        return false;
    }

    int s = in.readShort();
    // Every further script takes at least its two 2-byte counts.
    if (in.isFailed() || (s > 0 && !fits(in, s, 4))) {
        freeTexts(texts0, texts0Count);
        delete[] words0;
        out.release();
        return fail("script count");
    }
    if (s < 0) s = 0;
    // Script 0 was already read with the head, so S = 2 gives three slots: 0, 1 and 2.
    out.nScriptCount = s + 1;
    const size_t slots = static_cast<size_t>(out.nScriptCount);
    out.scriptTexts = new char**[slots];
    out.scriptWords = new int32_t*[slots];
    out.scriptTextCounts = new int[slots];
    out.scriptWordCounts = new int[slots];
    // All slots are emptied before any is filled, so that release() can run when a later script
    // turns out damaged.
    for (size_t i = 0; i < slots; ++i) {
        out.scriptTexts[i] = nullptr;
        out.scriptWords[i] = nullptr;
        out.scriptTextCounts[i] = 0;
        out.scriptWordCounts[i] = 0;
    }
    // Ownership passes to out here. From this point release() frees script 0, and freeing the
    // local pointers too would be a double delete.
    out.scriptTexts[0] = texts0;
    out.scriptTextCounts[0] = texts0Count;
    out.scriptWords[0] = words0;
    out.scriptWordCounts[0] = words0Count;
    for (int i = 1; i <= s; ++i) {
        if (!readTextArray(in, out.scriptTexts[i], out.scriptTextCounts[i]) ||
            !readCountedInts(in, out.scriptWords[i], out.scriptWordCounts[i])) {
            out.release();
            return fail("further scripts");
        }
    }

    const int cols = in.readUByte();
    const int rows = in.readUByte();
    // Both sizes are unsigned bytes, so the largest grid is 255 * 255 cells, or 260100 bytes.
    if (in.isFailed() || !fits(in, static_cast<long long>(cols) * rows, 4)) {
        out.release();
        return fail("cells");
    }
    out.cols = cols;
    out.rows = rows;
    out.cells = new int32_t*[static_cast<size_t>(rows)];
    for (int r = 0; r < rows; ++r) {
        out.cells[r] = new int32_t[static_cast<size_t>(cols) > 0 ? static_cast<size_t>(cols) : 1];
        for (int c = 0; c < cols; ++c) out.cells[r][c] = in.readInt();
    }
    if (in.isFailed()) {
        out.release();
        return fail("cells");
    }
    return true;
}

// Reads the head into a temporary whose destructor frees its arrays. Script 0 is not part of that
// temporary and is freed by hand, before ok is tested, so both outcomes are covered. The header
// values are not checked here.
int readMapScriptCount(GTW::InputStream& in) {
    MapFileData head;
    char** texts0 = nullptr;
    int texts0Count = 0;
    int32_t* words0 = nullptr;
    int words0Count = 0;
    const bool ok = readHead(in, head, texts0, texts0Count, words0, words0Count);
    freeTexts(texts0, texts0Count);
    delete[] words0;
    if (!ok) return -1;
    const int s = in.readShort();
    if (in.isFailed()) return -1;
    return s > 0 ? s : 0;
}
