/*
 * Writes counted arrays through the game's own record writer and saves finished bytes to disk.
 * Each record method copies its vector into a temporary new[] array, passes it on with a type tag,
 * then frees it. An empty vector is passed as null.
 */
#include "content/ByteWriter.h"

#include <cstdio>
#include <cstring>

#include "canvas/ArrayRecordWriter.h"

namespace content {

namespace {

// new[] arrays as the game's readers make them, so the game's record writer
// can take its counts from their array headers.
template <typename T>
T* toArray(const std::vector<T>& values) {
    if (values.empty()) return nullptr;
    T* a = new T[values.size()];
    std::memcpy(a, values.data(), values.size() * sizeof(T));
    return a;
}

}  // namespace

void ByteWriter::writeShortRecord(const std::vector<int16_t>& values) {
    int16_t* a = toArray(values);
    canvas::writeArrayRecord(*this, a, ARRAY_SHORT);
    delete[] a;
}

void ByteWriter::writeIntRecord(const std::vector<int32_t>& values) {
    int32_t* a = toArray(values);
    canvas::writeArrayRecord(*this, a, ARRAY_INT);
    delete[] a;
}

void ByteWriter::writeByteRecord(const std::vector<int8_t>& values) {
    int8_t* a = toArray(values);
    canvas::writeArrayRecord(*this, a, ARRAY_BYTE);
    delete[] a;
}

void ByteWriter::writeTextRecord(const std::vector<std::string>& texts) {
    char** a = texts.empty() ? nullptr : new char*[texts.size()];
    for (size_t i = 0; i < texts.size(); i++) {
        // One byte more than the text, for the closing zero that memcpy takes from c_str().
        a[i] = new char[texts[i].size() + 1];
        std::memcpy(a[i], texts[i].c_str(), texts[i].size() + 1);
    }
    canvas::writeArrayRecord(*this, a, ARRAY_TEXT);
    Catdisp::freeData(a, ARRAY_TEXT);
}

bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes what is still buffered and can fail by itself, so its result counts. It
    // stands first in the expression so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace content
