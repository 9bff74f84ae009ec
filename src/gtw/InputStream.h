#pragma once
// Big-endian reader over one buffer holding a whole file.
//
// Packaged assets come whole from the engine's file utilities; save files
// ("gameSet", ...) from the writable folder as one SAVE_FILE_SIZE block.
// Reads are bounded: reading past the end yields zeros and marks the stream
// failed (sticky until the next open), never touching memory outside the buffer.
#include <cstdint>
#include <memory>
#include <string>

namespace GTW {

class InputStream {
public:
    InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    // Releases nothing: the buffer goes only with closeinputStream.
    virtual ~InputStream() {}

    virtual uint8_t* getData() { return data; }
    virtual int getLenght() { return length; }
    virtual int getIndex() { return index; }

    // Reads the whole file; 1 on success, 0 (and a log line) on failure.
    int openinputStream(const char* name);
    // Copies n bytes into a buffer of the stream's own (tests, fuzzers, tools).
    // The length field is n. Answers 1, or 0 for a negative n or null bytes with n > 0.
    int openFromBuffer(const void* bytes, int n);
    // Releases the buffer and sets the index to 0.
    void closeinputStream();

    // Set once a read or skip went past the end; cleared by the next open.
    bool isFailed() const { return failed; }
    // Bytes left from the index to the end of the buffer.
    int remaining() const { return size - index; }

    int readUByte();
    int readByte();
    bool readBoolean();
    int readUShort();
    int readShort();
    uint32_t readUInt();
    int readInt();
    float readFloat();
    // Copies the next n bytes; bytes past the end read as 0.
    void readArray(void* destination, int n);
    void skipinputStream(int n);

    // Text: unsigned 16-bit byte count, then UTF-8 bytes.
    // New zero-terminated new[] array (release with delete[]); null for count 0.
    char* readUTF();
    // Same, but a splash_MALLOC_Ex block (release with free), an empty text for count 0.
    char* readUTFChar();
    // The text as a string object; null for count 0.
    std::unique_ptr<std::string> readString();
    // Skips a text whose count is a signed 16-bit value.
    void skipString();

private:
    bool take(int n);  // true when n bytes are there; else fails and moves to the end
    int readTextCount(int& count);
    void reset();

    uint8_t* data = nullptr;  // new[] array, owned
    int length = 0;           // byte count of a packaged file; 0 for a save file
    int index = 0;
    int size = 0;             // bytes in data
    bool failed = false;
};

}  // namespace GTW
