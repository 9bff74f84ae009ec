// "res.bin", the resource index, and the raw blobs of "resFiles.bin".
#include <string>

#include "canvas/CanvasLog.h"
#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "gtw/Image.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

std::string hanziTest;

namespace {

constexpr int kScreenBlockFlag = 0x800000;
constexpr int kPictureTable = 3;
constexpr int kBlobTable = 2;

// The window size in pixels as the engine reports it (the design size).
void windowSize(int& w, int& h) {
    eng::Size size = eng::Display::getInstance()->designResolution();
    w = static_cast<int>(size.width);
    h = static_cast<int>(size.height);
}

}  // namespace

// Returns 1 only after a complete read; 0 covers both a missing and a damaged file.
int Catdisp::readResourceIndex() {
    GTW::InputStream in;
    if (!in.openinputStream("res.bin")) {
        eng::log("res.bin is missing: the resource tables stay empty");
        return 0;
    }
    int ok = readResourceIndexFrom(&in);
    in.closeinputStream();
    if (!ok) eng::log("res.bin is damaged: the tables after the cut stay empty");
    return ok;
}

// The blocks have no markers, so they must be read in exactly this order, even those whose values
// are dropped. Old tables are freed first. The new pointer arrays are zero-filled and their counts
// set before the rows are read, so after a cut stream freeResourceIndex can still walk them.
int Catdisp::readResourceIndexFrom(GTW::InputStream* stream) {
    GTW::InputStream& in = *stream;
    freeResourceIndex();
    freePictureTable();

    // The top byte is the signed number of offset tables, and bit 23 tells whether a screen block
    // follows later: 0x04800000 means 4 tables and a screen block.
    int flags = in.readInt();
    int tables = static_cast<int8_t>(flags >> 24);
    if (tables < 0) {
        eng::log("res.bin: negative offset-table count %d", tables);
        tables = 0;
    }
    nResOffsetTables = tables;
    if (tables > 0) {
        nResOffsets = new int*[tables]();
        for (int t = 0; t < tables; t++) nResOffsets[t] = static_cast<int*>(loadData(&in, 0, ARRAY_INT));
    }

    // The length of offset table 3 fixes the range of picture ids, so it sizes both the image
    // array and the reference counts.
    nPictureCount = resOffsetCount(kPictureTable);
    if (nPictureCount > 0) {
        imgPictures = new GTW::Image*[nPictureCount]();
        nPicRefs = new int[nPictureCount]();
    }
    eng::log("drawImg len %d", nPictureCount);
    eng::log("nImgCount len %d", nPictureCount);

    char* test = in.readUTF();
    hanziTest = test ? test : "";
    delete[] test;
    strTexts = static_cast<char**>(loadData(&in, 0, ARRAY_TEXT));
    nGlobalScript = static_cast<int*>(loadData(&in, 0, ARRAY_INT));
    nAreas = static_cast<int*>(loadData(&in, 0, ARRAY_INT));
    nResShorts = static_cast<int16_t*>(loadData(&in, 0, ARRAY_SHORT));

    int pieces = in.readShort();
    if (pieces > 0) {
        nImagePieces = static_cast<int*>(loadData(&in, 4 * pieces, ARRAY_INT));
        // The count stays 0 if the data did not load, so the bound check in getUIImageId then
        // rejects every piece.
        nImagePieceCount = nImagePieces ? pieces : 0;
    }

    readFrames();

    int classes = in.readShort();
    // Zero or negative counts are raised by 256, so 0 means 256 classes and -56 means 200. The
    // failure check below keeps a cut stream from being taken for 256 classes.
    if (classes <= 0) classes += 256;
    if (classes < 0 || in.isFailed()) classes = 0;
    if (classes > 0) {
        nClassCount = classes;
        nClassIds = new int[classes]();
        nClassFrames = new int16_t**[classes]();
        for (int c = 0; c < classes && !in.isFailed(); c++) {
            nClassIds[c] = in.readInt();
            int k = in.readByte();
            if (k <= 0) continue;
            nClassFrames[c] = new int16_t*[k]();
            for (int i = 0; i < k; i++) nClassFrames[c][i] = static_cast<int16_t*>(loadData(&in, 0, ARRAY_SHORT));
        }
    }

    if (flags & kScreenBlockFlag) {
        nScreenMode = static_cast<uint8_t>(in.readByte());
        in.readShort();  // stored width and height: the window's size replaces them
        in.readShort();
        int w = 0, h = 0;
        windowSize(w, h);
        nScreenWidth = static_cast<int16_t>(w);
        nScreenHeight = static_cast<int16_t>(h);
        nWindowWidth = w;
        nWindowHeight = h;
        if (w == 854 && h == 640) {
            nPanelOffsetX = 20;
            nPanelOffsetY = 50;
        }
        int pairs = in.readByte();
        if (pairs > 0) nKeyRemap = static_cast<int8_t*>(loadData(&in, 2 * pairs, ARRAY_BYTE));
    }

    int rows = in.readShort();
    if (rows > 0 && !in.isFailed()) {
        nReplaceRowCount = rows;
        nReplaceRows = new int16_t*[rows]();
        // Each row starts at choice 0, which replaceUI takes as the current column at the first
        // change.
        nReplaceChoice = new int16_t[rows]();
        for (int r = 0; r < rows && !in.isFailed(); r++) {
            int n = in.readShort();
            if (n > 0) nReplaceRows[r] = static_cast<int16_t*>(loadData(&in, n, ARRAY_SHORT));
        }
    }

    return in.isFailed() ? 0 : 1;
}

int Catdisp::resOffsetCount(int table) const {
    if (table < 0 || table >= nResOffsetTables || !nResOffsets) return 0;
    return GTW::arrayCount(nResOffsets[table]);
}

// Gives -1 for a bad table or index, which resLoadRes takes as a missing blob.
int Catdisp::resOffset(int table, int i) const {
    if (i < 0 || i >= resOffsetCount(table)) return -1;
    return nResOffsets[table][i];
}

// The returned text belongs to the table, so callers must not free it or keep it past
// freeResourceIndex.
const char* Catdisp::resText(int n) const {
    if (n < 0 || n >= GTW::arrayCount(strTexts)) return "";
    return strTexts[n];
}

// Looks the start of blob n up in offset table 2, then opens the file anew and skips to it.
// Nothing here keeps the result, so a second call reads the blob again and the caller has to
// release the array. A blob cut short is logged, but what was read is still returned.
int8_t* Catdisp::resLoadRes(int n) {
    int offset = resOffset(kBlobTable, n);
    if (offset < 0) {
        CANVAS_LOG_ONCE("resLoadRes: no blob %d", n);
        return nullptr;
    }
    GTW::InputStream in;
    if (!in.openinputStream("resFiles.bin")) return nullptr;
    in.skipinputStream(offset);
    int8_t* blob = readBlob(&in);
    if (in.isFailed()) eng::log("resFiles.bin: blob %d passes the end of the file", n);
    in.closeinputStream();
    return blob;
}

// A blob starts with its own length; zero or less gives null without reading further.
int8_t* Catdisp::readBlob(GTW::InputStream* in) {
    int size = in->readShort();
    return size > 0 ? static_cast<int8_t*>(loadData(in, size, ARRAY_BYTE)) : nullptr;
}

// Deletes the images whatever their reference counts say. It relies on nPictureCount still
// describing the old table, so it must run before a new count is set.
void Catdisp::freePictureTable() {
    for (int i = 0; i < nPictureCount; i++) delete imgPictures[i];
    delete[] imgPictures;
    delete[] nPicRefs;
    imgPictures = nullptr;
    nPicRefs = nullptr;
    nPictureCount = 0;
}

// Each loop uses the count that belongs to its array, so a count is reset only after its rows are
// gone. Null pointers and zero counts at the end let the method run again on empty tables, as it
// does before a first read.
void Catdisp::freeResourceIndex() {
    for (int t = 0; t < nResOffsetTables; t++) delete[] nResOffsets[t];
    delete[] nResOffsets;
    nResOffsets = nullptr;
    nResOffsetTables = 0;
    freeData(strTexts, ARRAY_TEXT);
    strTexts = nullptr;
    delete[] nGlobalScript;
    nGlobalScript = nullptr;
    delete[] nAreas;
    nAreas = nullptr;
    delete[] nResShorts;
    nResShorts = nullptr;
    delete[] nImagePieces;
    nImagePieces = nullptr;
    nImagePieceCount = 0;
    for (int f = 0; f < nFrameTableCount; f++) delete[] nFrames[f];
    delete[] nFrames;
    nFrames = nullptr;
    nFrameTableCount = 0;
    for (int c = 0; c < nClassCount; c++) {
        int16_t** seqs = nClassFrames[c];
        // A class does not store how many sequences it has, so the number is asked from the array
        // itself.
        for (int i = 0; i < GTW::arrayCount(seqs); i++) delete[] seqs[i];
        delete[] seqs;
    }
    delete[] nClassFrames;
    delete[] nClassIds;
    nClassFrames = nullptr;
    nClassIds = nullptr;
    nClassCount = 0;
    delete[] nKeyRemap;
    nKeyRemap = nullptr;
    for (int r = 0; r < nReplaceRowCount; r++) delete[] nReplaceRows[r];
    delete[] nReplaceRows;
    delete[] nReplaceChoice;
    nReplaceRows = nullptr;
    nReplaceChoice = nullptr;
    nReplaceRowCount = 0;
}
