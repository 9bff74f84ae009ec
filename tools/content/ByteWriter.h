#pragma once
// A growable big-endian writer for the content toolkit. The game's save
// stream is fixed at one save-file size; packed resource files can be larger.
// It writes the same encodings (and shares the counted-array record with the
// game through canvas::writeArrayRecord).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace content {

class ByteWriter {
public:
    void writeByte(int v) { bytes_.push_back(static_cast<uint8_t>(v)); }
    void writeUByte(int v) { writeByte(v); }
    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeShort(int v) {
        writeByte(v >> 8);
        writeByte(v);
    }
    void writeUShort(int v) { writeShort(v); }
    void writeInt(int v) {
        uint32_t u = static_cast<uint32_t>(v);
        writeByte(static_cast<int>(u >> 24));
        writeByte(static_cast<int>(u >> 16));
        writeByte(static_cast<int>(u >> 8));
        writeByte(static_cast<int>(u));
    }
    void writeUInt(uint32_t v) { writeInt(static_cast<int>(v)); }
    // The float's IEEE bits as an int.
    void writeFloat(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        writeUInt(bits);
    }
    void writeArray(const void* source, int n) {
        const uint8_t* p = static_cast<const uint8_t*>(source);
        bytes_.insert(bytes_.end(), p, p + n);
    }
    // 16-bit byte count, then the UTF-8 bytes.
    void writeUTF(const char* text) { writeUTF(std::string(text ? text : "")); }
    void writeUTF(const std::string& text) {
        writeShort(static_cast<int>(text.size()));
        writeArray(text.data(), static_cast<int>(text.size()));
    }
    // Counted arrays, in the game's record form.
    void writeShortRecord(const std::vector<int16_t>& values);
    void writeIntRecord(const std::vector<int32_t>& values);
    void writeTextRecord(const std::vector<std::string>& texts);
    void writeByteRecord(const std::vector<int8_t>& values);

    int size() const { return static_cast<int>(bytes_.size()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>&& take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Writes a file whole; false (and a message on stderr) on failure.
bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace content
