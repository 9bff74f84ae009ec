/*
 * Implements the render device without drawing: textures become table entries, and drawing calls
 * become Command records in call order. The record holds one frame, since beginFrame() empties it,
 * while the frame, draw and texture counters keep running. Pictures pass through a small raw
 * format that encodeRaw() writes and decodeImage() reads back.
 */
#include "engine/RecordingRenderDevice.h"

#include <cstring>

namespace eng {

RecordingRenderDevice::RecordingRenderDevice(int outputWidth, int outputHeight)
    : width_(outputWidth), height_(outputHeight) {
    commands_.reserve(1024);
}

TextureId RecordingRenderDevice::createTexture(const Bitmap& pixels, PixelFormat format) {
    // Ids only count upwards, so the id of a destroyed texture is not handed out again.
    TextureId id = nextId_++;
    textures_[id] = {pixels.width, pixels.height, format, false};
    ++created_;
    return id;
}

TextureId RecordingRenderDevice::createTargetTexture(int width, int height) {
    TextureId id = nextId_++;
    textures_[id] = {width, height, PixelFormat::RGBA8888, true};
    ++created_;
    return id;
}

void RecordingRenderDevice::destroyTexture(TextureId id) { textures_.erase(id); }

// Puts the number together byte by byte, so the result does not depend on the host's byte order or
// on alignment.
static uint32_t readU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool RecordingRenderDevice::decodeImage(const std::vector<uint8_t>& bytes, Bitmap& out) {
    // The size test comes first: the tag and both dimensions take 12 bytes, which are read without
    // further checks.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RAWI", 4) != 0) return false;
    const uint32_t w = readU32(bytes.data() + 4), h = readU32(bytes.data() + 8);
    // The limit also keeps the byte count below at 2^30 or less, so the multiplication cannot
    // overflow even a 32-bit size_t.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    const size_t n = size_t(w) * h * 4;
    // Surplus bytes after the pixels are accepted and ignored.
    if (bytes.size() - 12 < n) return false;
    out.width = int(w);
    out.height = int(h);
    out.rgba.assign(bytes.begin() + 12, bytes.begin() + 12 + long(n));
    return true;
}

void RecordingRenderDevice::record(const Command& c) {
    // Callers raise their counters before coming here, so those go on counting with recording off.
    if (recording_) commands_.push_back(c);
}

void RecordingRenderDevice::beginFrame(const Viewport& viewport) {
    viewport_ = viewport;
    ++frames_;
    // Must come before the record() call below, so that BeginFrame is the first entry of the new
    // frame.
    commands_.clear();
    Command c;
    c.kind = Kind::BeginFrame;
    record(c);
}

void RecordingRenderDevice::drawQuad(const QuadCmd& cmd) {
    ++draws_;
    Command c;
    c.kind = Kind::Quad;
    c.quad = cmd;
    record(c);
}

void RecordingRenderDevice::drawFill(const FillCmd& cmd) {
    ++draws_;
    Command c;
    c.kind = Kind::Fill;
    c.fill = cmd;
    record(c);
}

void RecordingRenderDevice::drawLine(const LineCmd& cmd) {
    ++draws_;
    Command c;
    c.kind = Kind::Line;
    c.line = cmd;
    record(c);
}

void RecordingRenderDevice::pushClip(const Rect& designRect) {
    Command c;
    c.kind = Kind::PushClip;
    c.clip = designRect;
    record(c);
}

void RecordingRenderDevice::popClip() {
    Command c;
    c.kind = Kind::PopClip;
    record(c);
}

void RecordingRenderDevice::pushTarget(TextureId target, bool clear, Color4B) {
    Command c;
    c.kind = Kind::PushTarget;
    c.target = target;
    c.clear = clear;
    record(c);
}

void RecordingRenderDevice::popTarget() {
    Command c;
    c.kind = Kind::PopTarget;
    record(c);
}

// The list is kept after the frame ends and can be inspected until the next beginFrame() or
// clearCommands().
void RecordingRenderDevice::endFrame() {
    Command c;
    c.kind = Kind::EndFrame;
    record(c);
}

// Answers a picture of the output size with every byte zero, whatever was drawn.
bool RecordingRenderDevice::readPixels(Bitmap& out) {
    out.width = width_;
    out.height = height_;
    out.rgba.assign(size_t(width_) * size_t(height_) * 4, 0);
    return true;
}

// Returns copies, which stay valid when the next frame clears the list.
std::vector<RecordingRenderDevice::Command> RecordingRenderDevice::commandsOfKind(Kind kind) const {
    std::vector<Command> v;
    for (const auto& c : commands_)
        if (c.kind == kind) v.push_back(c);
    return v;
}

size_t RecordingRenderDevice::countOf(Kind kind) const {
    size_t n = 0;
    for (const auto& c : commands_)
        if (c.kind == kind) ++n;
    return n;
}

std::vector<uint8_t> RecordingRenderDevice::encodeRaw(const Bitmap& b) {
    std::vector<uint8_t> v = {'R', 'A', 'W', 'I'};
    auto put = [&v](uint32_t x) {
        // Lowest byte first: a width of 300 is written as 2C 01 00 00.
        for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
    };
    put(uint32_t(b.width));
    put(uint32_t(b.height));
    v.insert(v.end(), b.rgba.begin(), b.rgba.end());
    return v;
}

Bitmap RecordingRenderDevice::solidBitmap(int width, int height, Color4B color) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.rgba.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        b.rgba[i] = color.r;
        b.rgba[i + 1] = color.g;
        b.rgba[i + 2] = color.b;
        b.rgba[i + 3] = color.a;
    }
    return b;
}

}  // namespace eng
