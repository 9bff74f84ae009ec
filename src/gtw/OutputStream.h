#pragma once
// Big-endian writer of a save file: one zero-filled SAVE_FILE_SIZE buffer,
// written whole to the writable folder when the stream is closed.
//
// Writes are bounded: a write that would pass the buffer writes nothing and
// marks the stream failed (sticky); a failed stream is not saved. The file is
// replaced safely: a temporary file in the same folder is written, flushed,
// synced and renamed over the old one, so a failed save leaves the old file whole.
#include <cstdint>
#include <string>

namespace GTW {

class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    virtual ~OutputStream();

    virtual uint8_t* getData() { return data; }
    virtual std::string getFileName() { return fileName; }
    virtual int getIndex() { return index; }

    // New zero-filled buffer; the file name is the writable folder + name. Answers 1.
    int openoutputStream(const char* name);
    // Writes the whole buffer to the file (safe replace) and releases the buffer.
    // 1 when the file was written; 0 (and a log line) when the stream failed,
    // was not open, or any step of the write failed; the old file then stays.
    int closeoutputStream();

    // Set once a write did not fit the buffer; cleared by the next open.
    bool isFailed() const { return failed; }

    void writeUByte(int v);
    void writeByte(int v);
    void writeBoolean(bool v);
    void writeUShort(int v);
    void writeShort(int v);
    void writeUInt(uint32_t v);
    void writeInt(int v);
    void writeArray(const void* source, int n);
    // 16-bit byte length, then the bytes; null writes an empty text.
    // A text longer than 65535 bytes fails the stream.
    void writeUTF(const char* text);
    void writeUTF(const std::string& text);

private:
    uint8_t* room(int n);  // where n bytes go, or null (stream failed)
    void writeText(const char* bytes, size_t n);

    uint8_t* data = nullptr;  // new[] array of SAVE_FILE_SIZE bytes, owned
    std::string fileName;
    int index = 0;
    bool failed = false;
};

}  // namespace GTW
