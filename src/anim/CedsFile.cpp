/*
 * Decodes the file front to back: the picture pieces, a name, two shorts and the tick unit, then
 * the actions with their frames. Each helper asks fits for the bytes of what comes next before it
 * reads or sizes a vector, and a false answer passes up through readFrame and readAction to read.
 * Pieces come first, so they survive a fault in the actions.
 */
#include "anim/CedsFile.h"

#include <memory>

#include "gtw/InputStream.h"

namespace ceds {
namespace {

// Bytes a record of each kind takes in the file.
constexpr int kPieceBytes = 2 * 6 + 4 * 2 + 2;  // id, rect, rotation; two floats; opacity
constexpr int kBoxBytes = 4 * 2;
constexpr int kPlacedBytes = 2 + 4 + 4;

// bytes is a long long so that count times record size cannot overflow. A stream that has already
// failed fits nothing, not even 0 bytes.
bool fits(GTW::InputStream& in, long long bytes) { return !in.isFailed() && bytes <= in.remaining(); }

bool readText(GTW::InputStream& in, std::string& out) {
    if (!fits(in, 2)) return false;
    std::unique_ptr<char[]> text(in.readUTF());
    if (in.isFailed()) return false;
    out = text ? text.get() : "";
    return true;
}

bool readBoxes(GTW::InputStream& in, std::vector<BoxRecord>& boxes) {
    if (!fits(in, 1)) return false;
    int n = in.readUByte();
    // Checked before resize: a count of 3 needs 24 bytes. The one-byte count limits a list to 255
    // boxes.
    if (!fits(in, static_cast<long long>(n) * kBoxBytes)) return false;
    boxes.resize(n);
    for (BoxRecord& b : boxes) {
        b.x = static_cast<int16_t>(in.readShort());
        b.y = static_cast<int16_t>(in.readShort());
        b.w = static_cast<int16_t>(in.readShort());
        b.h = static_cast<int16_t>(in.readShort());
    }
    return true;
}

bool readFrame(GTW::InputStream& in, FrameRecord& f) {
    if (!fits(in, 1)) return false;
    f.ticks = static_cast<uint8_t>(in.readUByte());
    if (!readBoxes(in, f.boxesA) || !readBoxes(in, f.boxesB)) return false;
    if (!fits(in, 2)) return false;
    int k = in.readShort();
    if (k < 0 || !fits(in, static_cast<long long>(k) * kPlacedBytes)) return false;
    f.placed.resize(k);
    for (PlacedPiece& p : f.placed) {
        p.piece = static_cast<int16_t>(in.readShort());
        p.x = in.readFloat();
        p.y = in.readFloat();
    }
    return true;
}

bool readAction(GTW::InputStream& in, ActionRecord& a) {
    if (!readText(in, a.name) || !fits(in, 2)) return false;
    // The five bytes below are one for ticks, one for each of the two box counts and two for the
    // placement count.
    int n = in.readShort();
    // A frame takes at least five bytes, which bounds the count before any allocation.
    if (n < 0 || !fits(in, static_cast<long long>(n) * 5)) return false;
    a.frames.reserve(n);
    for (int i = 0; i < n; ++i) {
        FrameRecord f;
        if (!readFrame(in, f)) return false;
        a.frames.push_back(std::move(f));
    }
    return true;
}

}  // namespace

bool read(GTW::InputStream& in, File& out) {
    // Clears whatever out held, so after a failure it has only records of this file.
    out = File();
    if (!fits(in, 2)) return false;
    int p = in.readShort();
    if (p < 0 || !fits(in, static_cast<long long>(p) * kPieceBytes)) return false;
    out.pieces.resize(p);
    for (PieceRecord& r : out.pieces) {
        r.pictureId = static_cast<int16_t>(in.readShort());
        r.srcX = static_cast<int16_t>(in.readShort());
        r.srcY = static_cast<int16_t>(in.readShort());
        r.srcW = static_cast<int16_t>(in.readShort());
        r.srcH = static_cast<int16_t>(in.readShort());
        r.rotation = static_cast<int16_t>(in.readShort());
        r.scaleX = in.readFloat();
        r.scaleY = in.readFloat();
        r.opacity = static_cast<int16_t>(in.readShort());
    }
    // The sum covers the two shorts, the tick unit and the action count read next.
    if (!readText(in, out.name) || !fits(in, 2 + 2 + 1 + 2)) return false;
    out.unused1 = static_cast<int16_t>(in.readShort());
    out.unused2 = static_cast<int16_t>(in.readShort());
    out.tickUnit = static_cast<int8_t>(in.readByte());
    int a = in.readShort();
    // An action takes at least four bytes (empty name, frame count).
    if (a < 0 || !fits(in, static_cast<long long>(a) * 4)) return false;
    out.actions.reserve(a);
    for (int i = 0; i < a; ++i) {
        ActionRecord action;
        bool sound = readAction(in, action);
        // The action being read is dropped whole, even if some of its frames were sound; earlier
        // actions stay in out.
        if (!sound) return false;
        out.actions.push_back(std::move(action));
    }
    return true;
}

}  // namespace ceds
