#pragma once
// The contents of a ".cedS" sprite-animation file as plain records: picture
// pieces, then named actions made of frames that place pieces and carry two
// box lists. Read by CCED_Sprite and written and dumped by the content tools.
#include <cstdint>
#include <string>
#include <vector>

namespace GTW {
class InputStream;
}

namespace ceds {

// Picture id of the marker piece that is never drawn.
constexpr int kInvisiblePicture = 207;

struct PieceRecord {
    int16_t pictureId = 0;
    int16_t srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int16_t rotation = 0;  // degrees
    float scaleX = 1, scaleY = 1;
    int16_t opacity = 255;
};

struct BoxRecord {
    int16_t x = 0, y = 0, w = 0, h = 0;
};

struct PlacedPiece {
    int16_t piece = 0;  // index into the file's pieces
    float x = 0, y = 0; // file coordinates, y down
};

struct FrameRecord {
    uint8_t ticks = 1;  // in units of the file's tick unit
    std::vector<BoxRecord> boxesA, boxesB;
    std::vector<PlacedPiece> placed;
};

struct ActionRecord {
    std::string name;
    std::vector<FrameRecord> frames;
};

struct File {
    std::vector<PieceRecord> pieces;
    std::string name;
    int16_t unused1 = 0, unused2 = 0;
    int8_t tickUnit = 1;
    std::vector<ActionRecord> actions;
};

// Reads a whole file from the stream's position. Every count is checked
// against the bytes that remain, so a short or damaged file never reads past
// its buffer: reading stops at the first record that does not fit, keeps the
// sound records before it and answers false.
bool read(GTW::InputStream& in, File& out);

}  // namespace ceds
