// Frame lists of "resFrame.bin", the key-frame word and the area table.
#include "canvas/CanvasLog.h"
#include "canvas/Catdisp.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"

namespace {
constexpr int kFrameTable = 6;
}

int Catdisp::readFrames() {
    int frames = resOffsetCount(kFrameTable);
    if (frames <= 0) return 1;
    GTW::InputStream in;
    if (!in.openinputStream("resFrame.bin")) {
        // Still builds the table, with empty slots, so frame ids stay in range while there is
        // nothing to draw.
        readFramesFrom(nullptr, frames);
        eng::log("resFrame.bin is missing: no frame is drawn");
        return 0;
    }
    // Only the offset of frame 0 is used. The frames are then read one after another, so none may
    // be skipped.
    in.skipinputStream(resOffset(kFrameTable, 0));
    int ok = readFramesFrom(&in, frames);
    in.closeinputStream();
    if (!ok) eng::log("resFrame.bin is damaged: the frames after the cut are empty");
    return ok;
}

int Catdisp::readFramesFrom(GTW::InputStream* in, int frames) {
    // The old arrays must go while the old count is still known.
    for (int f = 0; f < nFrameTableCount; f++) delete[] nFrames[f];
    delete[] nFrames;
    nFrames = nullptr;
    nFrameTableCount = 0;
    if (frames <= 0) return 1;
    // Every frame slot exists, empty until read.
    nFrames = new int*[frames]();
    nFrameTableCount = frames;
    if (!in) return 0;
    for (int f = 0; f < frames && !in->isFailed(); f++) nFrames[f] = static_cast<int*>(loadData(in, 0, ARRAY_INT));
    return in->isFailed() ? 0 : 1;
}

// The frame still belongs to the table, and the pointer is valid until the next readFramesFrom. An
// id in range can also give null, for a frame that was not read.
int* Catdisp::frameAt(int frameId, int* n) const {
    if (frameId < 0 || frameId >= nFrameTableCount || !nFrames) {
        if (n) *n = 0;
        return nullptr;
    }
    int* frame = nFrames[frameId];
    if (n) *n = GTW::arrayCount(frame);
    return frame;
}

const int* Catdisp::pieceAt(int piece) const {
    if (piece < 0 || piece >= nImagePieceCount) return nullptr;
    // Each piece takes four ints, so piece 3 starts at int 12.
    return nImagePieces + 4 * piece;
}

int Catdisp::pieceCount() const { return nImagePieceCount; }

int Catdisp::getKeyFrameData(int frameId) {
    if (frameId < 0 || frameId >= nFrameTableCount) {
        CANVAS_LOG_ONCE("getKeyFrameData: no frame %d", frameId);
        return -1;
    }
    int n = 0;
    int* frame = frameAt(frameId, &n);
    // Pairs fill an even number of words, so an odd count means a key-frame word at the end: with
    // 7 words it is word 6.
    return (frame && (n & 1)) ? frame[n - 1] : -1;
}

int Catdisp::getArea(int index) {
    if (index < 0 || index >= GTW::arrayCount(nAreas)) return 0;
    return nAreas[index];
}
