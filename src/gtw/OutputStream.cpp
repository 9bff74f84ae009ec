/*
 * Collects a save record in memory and touches the disk only on close. The typed writes reserve
 * their bytes through room(), which moves the shared index forward or marks the stream failed,
 * after which nothing more is stored. Callers open, write and then close; closing an open stream
 * releases the buffer whether or not the save worked. Destroying an open stream frees the buffer
 * without saving it.
 */
#include "gtw/OutputStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "gtw/FileAccess.h"
#include "gtw/SaveFiles.h"

namespace GTW {

namespace {

// The folder part of a path ("." when it has none), to sync it after a rename.
std::string folderOf(const std::string& path) {
    // The last slash decides: "/a/b" gives "/a", while "/b" gives "/" rather than an empty path.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes bytes to path through a temporary file in the same folder, synced
// and renamed over the old file. On failure the old file is untouched.
bool replaceFile(const std::string& path, const uint8_t* bytes, size_t n, int& error) {
    const std::string temporary = path + ".tmp";
    error = 0;
    // Keeps the error of the first failing step, since later steps and the cleanup may overwrite
    // errno; EIO stands in when a step fails without setting it.
    auto check = [&error](bool step) {
        if (!step && error == 0) error = errno ? errno : EIO;
        return step;
    };
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!check(f != nullptr)) return false;
    bool ok = check(std::fwrite(bytes, 1, n, f) == n);
    // The step comes before "&& ok" so that it runs even after a failure; for fclose this is what
    // releases the handle.
    ok = check(std::fflush(f) == 0) && ok;
    ok = check(::fsync(::fileno(f)) == 0) && ok;
    ok = check(std::fclose(f) == 0) && ok;
    // Renaming waits until the temporary is synced and closed, so the final name does not point at
    // half-written data.
    if (ok) ok = check(std::rename(temporary.c_str(), path.c_str()) == 0);
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here no longer risks the data.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

OutputStream::~OutputStream() { delete[] data; }

int OutputStream::openoutputStream(const char* name) {
    delete[] data;
    data = new uint8_t[SAVE_FILE_SIZE];
    index = 0;
    failed = false;
    fileName = writablePath() + (name ? name : "");
    return 1;
}

int OutputStream::closeoutputStream() {
    if (!data) {
        eng::log("closeoutputStream Error ,%s: not open", fileName.c_str());
        return 0;
    }
    int result = 1;
    if (failed) {
        eng::log("closeoutputStream Error ,%s: the record does not fit %d bytes; file kept", fileName.c_str(),
                 SAVE_FILE_SIZE);
        result = 0;
    } else if (int error = 0; !replaceFile(fileName, data, SAVE_FILE_SIZE, error)) {
        eng::log("closeoutputStream Error ,%s: %s; file kept", fileName.c_str(), std::strerror(error));
        result = 0;
    }
    delete[] data;
    data = nullptr;
    return result;
}

uint8_t* OutputStream::room(int n) {
    // Comparing n with the space left, not index + n with the size, keeps a huge n from
    // overflowing. At index 409598, n = 2 fits and n = 3 fails.
    if (!data || failed || n < 0 || n > SAVE_FILE_SIZE - index) {
        failed = true;
        return nullptr;
    }
    uint8_t* p = data + index;
    index += n;
    return p;
}

void OutputStream::writeUByte(int v) {
    if (uint8_t* p = room(1)) p[0] = static_cast<uint8_t>(v);
}

void OutputStream::writeByte(int v) { writeUByte(v); }

void OutputStream::writeBoolean(bool v) { writeUByte(v ? 1 : 0); }

void OutputStream::writeUShort(int v) {
    if (uint8_t* p = room(2)) {
        // High byte first: 0x1234 is stored as 12 34, and bits above the low 16 are dropped.
        p[0] = static_cast<uint8_t>(v >> 8);
        p[1] = static_cast<uint8_t>(v);
    }
}

void OutputStream::writeShort(int v) { writeUShort(v); }

void OutputStream::writeUInt(uint32_t v) {
    if (uint8_t* p = room(4)) {
        p[0] = static_cast<uint8_t>(v >> 24);
        p[1] = static_cast<uint8_t>(v >> 16);
        p[2] = static_cast<uint8_t>(v >> 8);
        p[3] = static_cast<uint8_t>(v);
    }
}

void OutputStream::writeInt(int v) { writeUInt(static_cast<uint32_t>(v)); }

void OutputStream::writeArray(const void* source, int n) {
    if (n == 0) return;
    if (!source) {
        failed = true;
        return;
    }
    if (uint8_t* p = room(n)) std::memcpy(p, source, static_cast<size_t>(n));
}

void OutputStream::writeText(const char* bytes, size_t n) {
    if (n > 0xFFFF) {
        eng::log("writeUTF: a text of %zu bytes does not fit its 16-bit count", n);
        failed = true;
        return;
    }
    // room(0) tests for an open, unfailed stream without moving the index. Count and bytes are
    // checked together, so a text that does not fit leaves no stray count behind.
    if (!room(0) || static_cast<int>(n) + 2 > SAVE_FILE_SIZE - index) {
        failed = true;
        return;
    }
    writeUShort(static_cast<int>(n));
    writeArray(bytes, static_cast<int>(n));
}

void OutputStream::writeUTF(const char* text) { writeText(text ? text : "", text ? std::strlen(text) : 0); }

void OutputStream::writeUTF(const std::string& text) { writeText(text.data(), text.size()); }

}  // namespace GTW
