#include "gtw/InputStream.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "gtw/FileAccess.h"
#include "gtw/Memory.h"
#include "gtw/SaveFiles.h"

namespace GTW {

namespace {

// Reads up to SAVE_FILE_SIZE bytes of a save file into a new zero-filled
// buffer; a shorter file leaves the rest 0. Null when the file cannot be opened.
uint8_t* readSaveFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    uint8_t* buffer = new uint8_t[SAVE_FILE_SIZE];
    std::fread(buffer, 1, SAVE_FILE_SIZE, f);
    std::fclose(f);
    return buffer;
}

}  // namespace

// A new open forgets the previous buffer without releasing it: the buffer is
// released only by closeinputStream, and a caller may still hold it.
void InputStream::reset() {
    data = nullptr;
    length = 0;
    index = 0;
    size = 0;
    failed = false;
}

int InputStream::openinputStream(const char* name) {
    reset();
    if (!name) return 0;
    if (!isSaveFileName(name)) {
        std::vector<uint8_t> bytes;
        if (!readPackagedFile(name, bytes) || bytes.size() > 0x7FFFFFFF) {
            eng::log("openinputStream Error ,%s", name);
            return 0;
        }
        data = new uint8_t[bytes.size()];
        if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
        length = size = static_cast<int>(bytes.size());
        return 1;
    }
    data = readSaveFile(writablePath() + name);
    if (!data) {
        eng::log("load old game setting and game saving");
        data = readSaveFile(writablePath() + name);
        if (!data) return 0;
    }
    size = SAVE_FILE_SIZE;  // the length field stays 0 for a save file
    return 1;
}

int InputStream::openFromBuffer(const void* bytes, int n) {
    reset();
    if (n < 0 || (n > 0 && !bytes)) return 0;
    data = new uint8_t[static_cast<size_t>(n)];
    if (n > 0) std::memcpy(data, bytes, static_cast<size_t>(n));
    length = size = n;
    return 1;
}

void InputStream::closeinputStream() {
    delete[] data;
    data = nullptr;
    index = 0;
    size = 0;
}

bool InputStream::take(int n) {
    if (n >= 0 && n <= size - index) return true;
    failed = true;
    index = size;
    return false;
}

int InputStream::readUByte() {
    if (!take(1)) return 0;
    return data[index++];
}

int InputStream::readByte() { return static_cast<int8_t>(readUByte()); }

bool InputStream::readBoolean() { return readUByte() != 0; }

int InputStream::readUShort() {
    if (!take(2)) return 0;
    const int v = (data[index] << 8) | data[index + 1];
    index += 2;
    return v;
}

int InputStream::readShort() { return static_cast<int16_t>(readUShort()); }

uint32_t InputStream::readUInt() {
    if (!take(4)) return 0;
    const uint8_t* p = data + index;
    index += 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

int InputStream::readInt() { return static_cast<int>(readUInt()); }

float InputStream::readFloat() {
    const uint32_t bits = readUInt();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void InputStream::readArray(void* destination, int n) {
    if (n <= 0 || !destination) {
        if (n < 0) failed = true;
        return;
    }
    const int available = size - index < n ? size - index : n;
    if (available > 0) std::memcpy(destination, data + index, static_cast<size_t>(available));
    if (available < n) {
        std::memset(static_cast<uint8_t*>(destination) + available, 0, static_cast<size_t>(n - available));
        failed = true;
    }
    index += available;
}

void InputStream::skipinputStream(int n) {
    if (take(n)) index += n;
}

// Reads the 16-bit count of a text and checks that its bytes are there.
// Answers 1 when count bytes follow (count may be 0), 0 when the stream ran out.
int InputStream::readTextCount(int& count) {
    count = readUShort();
    if (failed || !take(count)) {
        count = 0;
        return 0;
    }
    return 1;
}

char* InputStream::readUTF() {
    int n;
    if (!readTextCount(n) || n == 0) return nullptr;
    char* text = new char[static_cast<size_t>(n) + 1];
    std::memcpy(text, data + index, static_cast<size_t>(n));
    index += n;
    return text;
}

char* InputStream::readUTFChar() {
    int n;
    readTextCount(n);
    char* text = static_cast<char*>(splash_MALLOC_Ex(static_cast<size_t>(n) + 1));
    if (!text) {
        index += n;
        return nullptr;
    }
    if (n > 0) std::memcpy(text, data + index, static_cast<size_t>(n));
    index += n;
    return text;
}

std::unique_ptr<std::string> InputStream::readString() {
    int n;
    if (!readTextCount(n) || n == 0) return nullptr;
    auto text = std::make_unique<std::string>(reinterpret_cast<const char*>(data + index), static_cast<size_t>(n));
    index += n;
    return text;
}

void InputStream::skipString() {
    const int n = readShort();
    if (!failed) skipinputStream(n);
}

}  // namespace GTW
