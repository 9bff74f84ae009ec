#pragma once
// Bounded field reader of the save files (settings and game slots): every read
// first checks that its bytes lie within the file on disk and the stream's
// buffer, so a short or damaged file fails a read instead of yielding made-up zeros.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gtw/InputStream.h"

class SaveFieldReader {
public:
    SaveFieldReader(GTW::InputStream& in, int fileBytes) : in_(in), fileBytes_(fileBytes) {}

    bool has(long long n) const {
        return !in_.isFailed() && n >= 0 && in_.getIndex() + n <= fileBytes_ && n <= in_.remaining();
    }
    bool boolean(bool& v) {
        if (!has(1)) return false;
        v = in_.readBoolean();
        return true;
    }
    bool byte(uint8_t& v) {
        if (!has(1)) return false;
        v = static_cast<uint8_t>(in_.readUByte());
        return true;
    }
    bool signedByte(int8_t& v) {
        if (!has(1)) return false;
        v = static_cast<int8_t>(in_.readByte());
        return true;
    }
    bool shortValue(int16_t& v) {
        if (!has(2)) return false;
        v = static_cast<int16_t>(in_.readShort());
        return true;
    }
    bool intValue(int32_t& v) {
        if (!has(4)) return false;
        v = in_.readInt();
        return true;
    }
    bool raw(void* out, int n) {
        if (!has(n)) return false;
        in_.readArray(out, n);
        return true;
    }
    // A text: a 16-bit byte count, then that many bytes of UTF-8.
    bool text(std::string& v) {
        if (!has(2)) return false;
        int n = (in_.getData()[in_.getIndex()] << 8) | in_.getData()[in_.getIndex() + 1];
        if (!has(2 + n)) return false;
        std::unique_ptr<char[]> bytes(in_.readUTF());
        v = bytes ? std::string(bytes.get(), n) : std::string();
        return !in_.isFailed();
    }
    // A counted array of shorts whose count must equal n.
    bool shorts(int16_t* out, int n) {
        if (!has(2)) return false;
        int count = in_.readShort();
        if (count != n || !has(2LL * n)) return false;
        for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(in_.readShort());
        return true;
    }
    // An array record of shorts: a 16-bit count (0 or less = no array), then the elements.
    bool shortRecord(std::vector<int16_t>& v) {
        int16_t count = 0;
        if (!shortValue(count)) return false;
        v.clear();
        if (count <= 0) return true;
        if (!has(2LL * count)) return false;
        v.resize(static_cast<size_t>(count));
        for (int16_t& e : v) e = static_cast<int16_t>(in_.readShort());
        return true;
    }
    // The same with 32-bit elements.
    bool intRecord(std::vector<int32_t>& v) {
        int16_t count = 0;
        if (!shortValue(count)) return false;
        v.clear();
        if (count <= 0) return true;
        if (!has(4LL * count)) return false;
        v.resize(static_cast<size_t>(count));
        for (int32_t& e : v) e = in_.readInt();
        return true;
    }
    // A byte block: a signed byte count (never negative here), then the bytes.
    bool byteBlock(std::vector<int8_t>& v) {
        int8_t count = 0;
        if (!signedByte(count) || count < 0 || !has(count)) return false;
        v.assign(static_cast<size_t>(count), 0);
        if (count > 0) in_.readArray(v.data(), count);
        return true;
    }
    // A byte block read into an array of n: a longer block keeps its first n
    // bytes and the rest is skipped, a shorter one leaves the tail 0.
    bool bytesFitting(int8_t* out, int n) {
        int8_t count = 0;
        if (!signedByte(count) || count < 0 || !has(count)) return false;
        const int kept = count < n ? count : n;
        std::memset(out, 0, static_cast<size_t>(n));
        if (kept > 0) in_.readArray(out, kept);
        if (count > kept) in_.skipinputStream(count - kept);
        return true;
    }
    // A byte block whose count must be exactly n.
    bool bytes(void* out, int n) {
        int8_t count = 0;
        if (!signedByte(count) || count != n) return false;
        return raw(out, n);
    }

private:
    GTW::InputStream& in_;
    int fileBytes_;
};
