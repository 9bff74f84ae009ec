/*
 * Turns a ceds::File into bytes, lists such bytes as text, and builds small files from a few
 * numbers. writeCeds puts out the pieces, then the name and tick unit, then the actions with their
 * frames. The format has no field tags, so order and widths must agree with ceds::read, which
 * dumpCeds uses to parse. dumpCedsFile wraps that listing with reading from disk.
 */
#include "content/CedsWriter.h"

#include <cstdarg>
#include <cstdio>

#include "content/ByteWriter.h"
#include "content/Dump.h"
#include "gtw/InputStream.h"

namespace content {
namespace {

// Declared apart from its body to carry the attribute, which lets the compiler check the arguments
// from the third on against the format in the second.
void appendf(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string& out, const char* fmt, ...) {
    char line[256];
    va_list args;
    va_start(args, fmt);
    // Keeps at most 255 characters and the closing zero; the rest of a longer line is dropped.
    std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    out += line;
}

}  // namespace

std::vector<uint8_t> writeCeds(const ceds::File& file) {
    ByteWriter w;
    w.writeShort(static_cast<int>(file.pieces.size()));
    for (const ceds::PieceRecord& p : file.pieces) {
        w.writeShort(p.pictureId);
        w.writeShort(p.srcX);
        w.writeShort(p.srcY);
        w.writeShort(p.srcW);
        w.writeShort(p.srcH);
        w.writeShort(p.rotation);
        w.writeFloat(p.scaleX);
        w.writeFloat(p.scaleY);
        w.writeShort(p.opacity);
    }
    w.writeUTF(file.name);
    w.writeShort(file.unused1);
    w.writeShort(file.unused2);
    w.writeByte(file.tickUnit);
    w.writeShort(static_cast<int>(file.actions.size()));
    for (const ceds::ActionRecord& a : file.actions) {
        w.writeUTF(a.name);
        w.writeShort(static_cast<int>(a.frames.size()));
        for (const ceds::FrameRecord& f : a.frames) {
            w.writeByte(f.ticks);
            // Each list has its own one-byte count, so an empty one still writes a 0 and the
            // reader stays in step.
            for (const auto* boxes : {&f.boxesA, &f.boxesB}) {
                w.writeByte(static_cast<int>(boxes->size()));
                for (const ceds::BoxRecord& b : *boxes) {
                    w.writeShort(b.x);
                    w.writeShort(b.y);
                    w.writeShort(b.w);
                    w.writeShort(b.h);
                }
            }
            w.writeShort(static_cast<int>(f.placed.size()));
            for (const ceds::PlacedPiece& p : f.placed) {
                w.writeShort(p.piece);
                w.writeFloat(p.x);
                w.writeFloat(p.y);
            }
        }
    }
    return w.take();
}

bool dumpCeds(const std::vector<uint8_t>& bytes, std::string& out) {
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    ceds::File file;
    // A failed read does not end the function: what file holds by then is still listed, a closing
    // note is added and false is returned.
    bool sound = ceds::read(in, file);
    in.closeinputStream();
    appendf(out, "ceds \"%s\" tick unit %d, %zu pieces, %zu actions\n", file.name.c_str(), file.tickUnit,
            file.pieces.size(), file.actions.size());
    for (size_t i = 0; i < file.pieces.size(); ++i) {
        const ceds::PieceRecord& p = file.pieces[i];
        appendf(out, "  piece %zu: picture %d rect (%d, %d, %d, %d) rotation %d scale (%g, %g) opacity %d\n", i,
                p.pictureId, p.srcX, p.srcY, p.srcW, p.srcH, p.rotation, p.scaleX, p.scaleY, p.opacity);
    }
    for (size_t i = 0; i < file.actions.size(); ++i) {
        const ceds::ActionRecord& a = file.actions[i];
        appendf(out, "  action %zu \"%s\": %zu frames\n", i, a.name.c_str(), a.frames.size());
        for (size_t k = 0; k < a.frames.size(); ++k) {
            const ceds::FrameRecord& f = a.frames[k];
            appendf(out, "    frame %zu: %d ticks, %zu A boxes, %zu B boxes, pieces", k, f.ticks, f.boxesA.size(),
                    f.boxesB.size());
            // The pieces continue the frame's line, which is why the newline is added only after
            // this loop.
            for (const ceds::PlacedPiece& p : f.placed) appendf(out, " %d@(%g, %g)", p.piece, p.x, p.y);
            out += '\n';
        }
    }
    if (!sound) out += "  damaged or short file: listing stops here\n";
    return sound;
}

bool dumpCedsFile(const std::string& path, std::ostream& out) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) {
        out << "cannot read " << path << "\n";
        return false;
    }
    std::string listing;
    bool sound = dumpCeds(bytes, listing);
    out << listing;
    return sound;
}

// With 2 actions and 3 frames this gives "action0" and "action1" of three frames each, all showing
// the one piece at (0, 0). Source position, rotation, scale and opacity keep the defaults of
// PieceRecord. ticks is narrowed to 8 bits, so it should lie in 0 to 255.
ceds::File makeSimpleCeds(int pictureId, int w, int h, int actions, int frames, int tickUnit, int ticks) {
    ceds::File file;
    ceds::PieceRecord piece;
    piece.pictureId = static_cast<int16_t>(pictureId);
    piece.srcW = static_cast<int16_t>(w);
    piece.srcH = static_cast<int16_t>(h);
    file.pieces.push_back(piece);
    file.name = "simple";
    file.tickUnit = static_cast<int8_t>(tickUnit);
    for (int a = 0; a < actions; ++a) {
        ceds::ActionRecord action;
        action.name = "action" + std::to_string(a);
        for (int f = 0; f < frames; ++f) {
            ceds::FrameRecord frame;
            frame.ticks = static_cast<uint8_t>(ticks);
            frame.placed.push_back({0, 0.0f, 0.0f});
            action.frames.push_back(frame);
        }
        file.actions.push_back(action);
    }
    return file;
}

}  // namespace content
