// Boxes and anchor points of pieces and frames, and digits drawn over a frame.
#include <algorithm>

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"

namespace {

// A position word holds x in bits 10 to 19 and y in bits 0 to 9, each stored with 512 added. A
// stored x of 522 means 10 to the right, 500 means 12 to the left.
int frameDx(int pos) { return ((pos >> 10) & 0x3FF) - 512; }
int frameDy(int pos) { return (pos & 0x3FF) - 512; }

short* sequenceOf(short* sequence, GTW::Vector* set) {
    // An explicit sequence takes priority over the set's own, which is element 1. The pointer is
    // borrowed and must not be freed.
    if (sequence) return sequence;
    if (!set || set->size() < 2) return nullptr;
    return static_cast<short*>(set->elementAt(1));
}

// Slot of a frame index in a sequence (negative indexes wrap), -1 when empty.
int slotOf(short* sequence, int index) {
    int len = GTW::arrayCount(sequence);
    if (len <= 0) return -1;
    int slot = index % len;
    // The C++ remainder keeps the sign: index -1 with length 4 gives -1, which becomes slot 3.
    return slot < 0 ? slot + len : slot;
}

}  // namespace

void Catdisp::getItemRect(int x, int y, int piece, short* out) {
    const int* w = pieceAt(piece);
    if (!w || !out) return;
    // The second word of a piece holds its width in bits 12 to 23 and its height in bits 0 to 11.
    int pw = (static_cast<uint32_t>(w[1]) >> 12) & 0xFFF;
    int ph = w[1] & 0xFFF;
    out[0] = static_cast<short>(x - pw / 2);
    out[1] = static_cast<short>(y - ph / 2);
    // Adding the full width to the left edge keeps odd sizes exact: width 5 at x 100 spans 98 to
    // 103.
    out[2] = static_cast<short>(x - pw / 2 + pw);
    out[3] = static_cast<short>(y - ph / 2 + ph);
}

void Catdisp::getFrameRect(int x, int y, int frameId, short* out, int piece) {
    int n = 0;
    int* frame = frameAt(frameId, &n);
    if (!frame || !out) return;
    int pairs = n / 2;
    // A negative piece means the whole frame. One past the last pair gives an empty range and
    // leaves out untouched.
    int first = piece < 0 ? 0 : piece;
    int last = piece < 0 ? pairs : std::min(piece + 1, pairs);
    bool any = false;
    short box[4], acc[4] = {0, 0, 0, 0};
    for (int i = first; i < last; i++) {
        if (!pieceAt(frame[2 * i + 1])) continue;
        getItemRect(x + frameDx(frame[2 * i]), y + frameDy(frame[2 * i]), frame[2 * i + 1], box);
        if (!any) {
            // The first box replaces the zeros; merging with them would stretch the result to the
            // point (0, 0).
            std::copy(box, box + 4, acc);
            any = true;
        } else {
            acc[0] = std::min(acc[0], box[0]);
            acc[1] = std::min(acc[1], box[1]);
            acc[2] = std::max(acc[2], box[2]);
            acc[3] = std::max(acc[3], box[3]);
        }
    }
    if (any) std::copy(acc, acc + 4, out);
}

void Catdisp::getItemRect(int x, int y, GTW::Vector* set, int frameIndex, short* out) {
    short* seq = sequenceOf(nullptr, set);
    int slot = slotOf(seq, frameIndex);
    if (slot < 0) return;
    getFrameRect(x, y, seq[slot], out, -1);
}

// Computes the overlap and writes it into b, so b is changed even when the result is false.
// {0,0,10,10} with {5,5,20,20} leaves {5,5,10,10}; boxes that only share an edge do not overlap.
bool Catdisp::isUnionRect(short* a, short* b) {
    b[0] = std::max(a[0], b[0]);
    b[2] = std::min(a[2], b[2]);
    if (b[0] >= b[2]) return false;
    b[1] = std::max(a[1], b[1]);
    b[3] = std::min(a[3], b[3]);
    return b[1] < b[3];
}

int Catdisp::Fin_getFrame(short* sequence, GTW::Vector* set, int x, int y, int frameIndex, int k, short* out) {
    short* seq = sequenceOf(sequence, set);
    int slot = slotOf(seq, frameIndex);
    if (slot < 0 || !out) return 0;
    int n = 0;
    int* frame = frameAt(seq[slot], &n);
    // Halving n drops the odd trailing word that getKeyFrameData reads, so it is not taken for a
    // pair.
    if (!frame || k < 0 || k >= n / 2) return 0;
    out[0] = static_cast<short>(x + frameDx(frame[2 * k]));
    out[1] = static_cast<short>(y + frameDy(frame[2 * k]));
    return 1;
}

short* Catdisp::Fin_getFrameWH(short* sequence, GTW::Vector* set, int x, int y, int frameIndex, int piece) {
    short* seq = sequenceOf(sequence, set);
    int slot = slotOf(seq, frameIndex);
    if (slot < 0) return nullptr;
    int n = 0;
    int* frame = frameAt(seq[slot], &n);
    if (!frame || n / 2 == 0 || piece >= n / 2) return nullptr;
    // Starts at zero because getFrameRect writes nothing when no piece exists; the size is then 0
    // by 0.
    short box[4] = {0, 0, 0, 0};
    getFrameRect(x, y, seq[slot], box, piece);
    // The caller owns this array and must release it with delete[].
    short* wh = new short[2];
    wh[0] = static_cast<short>(box[2] - box[0]);
    wh[1] = static_cast<short>(box[3] - box[1]);
    return wh;
}

void Catdisp::Fin_GetXY(GTW::Graphics* g, GTW::Vector* set, int x, int y, int frameIndex, std::string& digits,
                        short* clip) {
    short* seq = sequenceOf(nullptr, set);
    int slot = slotOf(seq, frameIndex);
    if (slot < 0) return;
    int n = 0;
    int* frame = frameAt(seq[slot], &n);
    if (!frame) return;
    // Digit i takes the position of pair i, so digits beyond the number of pairs are not drawn,
    // though they still count in length below.
    int count = std::min(static_cast<int>(digits.size()), n / 2);
    int length = static_cast<int>(digits.size());
    for (int i = 0; i < count; i++) {
        const int* w = pieceAt(frame[2 * i + 1]);
        if (!w) continue;
        int pw = (static_cast<uint32_t>(w[1]) >> 12) & 0xFFF;
        int pid = static_cast<int>(static_cast<uint32_t>(w[0]) >> 22);
        int style = 7;
        switch (pid) {
            case 2: style = 10; break;
            case 5: style = 11; break;
            case 423: style = 31; break;
            case 424: style = 30; break;
            case 426: style = 32; break;
            default: break;
        }
        std::string one(1, digits[i]);
        // Each digit moves left by 7 plus half the width of the whole number: width 20 and 3
        // digits give 7 + 30 = 37.
        drawString(g, x + frameDx(frame[2 * i]) - 7 - (pw * length) / 2, y + frameDy(frame[2 * i]), one, false, clip,
                   style, pw, 255);
    }
}
