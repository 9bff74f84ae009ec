// Process-wide replacement of the allocation functions.
//
// Every block comes from calloc, so every allocation is zero-filled: the game
// relies on it instead of initialising members one by one.
//
// Arrays (operator new[]) carry the ArrayHeader of gtw/Memory.h, the two
// 32-bit words holding the requested byte size n, directly in front of the
// address handed out. To keep that address aligned like any other allocation
// (16 bytes here, or the asked alignment), the header sits at the end of a
// prefix of kArrayPrefix bytes (or of the alignment, when larger):
//
//     [ guard word ][ n ][ n ][ array bytes ... ]
//     ^ calloc block          ^ answered address
//
// The guard word lets the array release notice, in debug builds, a pointer
// that did not come from new[] before it frees the wrong address.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gtw/Memory.h"
#include "gtw/alloc/AllocationCounter.h"

namespace {

std::atomic<uint64_t> gAllocations{0};
std::atomic<uint64_t> gReleases{0};

constexpr size_t kArrayPrefix = 16;
static_assert(kArrayPrefix >= sizeof(uint64_t) + sizeof(GTW::ArrayHeader), "room for guard and header");
static_assert(kArrayPrefix % alignof(std::max_align_t) == 0, "arrays keep the default alignment");
constexpr uint64_t kArrayGuard = 0x4152524159484452ull;

// No object may be larger than PTRDIFF_MAX; such a size is refused before the C library sees it.
constexpr size_t kLargestBlock = static_cast<size_t>(PTRDIFF_MAX);

// Only blocks really handed out are counted, so that the live count stays exact.
void* counted(void* block) {
    if (block) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void* zeroedOrNull(size_t n) {
    if (n > kLargestBlock) return nullptr;
    return counted(std::calloc(n ? n : 1, 1));
}

void* zeroedAlignedOrNull(size_t n, size_t alignment) {
    if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
    // aligned_alloc wants a size that is a multiple of the alignment.
    size_t rounded = n ? n : 1;
    if (rounded > kLargestBlock || alignment > kLargestBlock) return nullptr;
    rounded = (rounded + alignment - 1) / alignment * alignment;
    void* p = counted(std::aligned_alloc(alignment, rounded));
    if (p) std::memset(p, 0, rounded);
    return p;
}

// Keeps asking as the standard says: the new-handler may free memory; none left means bad_alloc.
template <typename Try>
void* untilAllocated(Try attempt) {
    for (;;) {
        if (void* p = attempt()) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

size_t arrayPrefix(size_t alignment) { return alignment > kArrayPrefix ? alignment : kArrayPrefix; }

// Turns a raw block into an array: guard and header in the prefix; answers the array address.
void* placeHeader(void* block, size_t prefix, size_t n) {
    if (!block) return nullptr;
    unsigned char* array = static_cast<unsigned char*>(block) + prefix;
    const uint32_t n32 = static_cast<uint32_t>(n);  // 32-bit words: no game array comes near 4 GiB
    const GTW::ArrayHeader header{n32, n32};
    std::memcpy(array - sizeof header, &header, sizeof header);
    std::memcpy(array - sizeof header - sizeof kArrayGuard, &kArrayGuard, sizeof kArrayGuard);
    return array;
}

void* blockOfArray(void* array, size_t prefix) {
    unsigned char* a = static_cast<unsigned char*>(array);
#ifndef NDEBUG
    uint64_t guard;
    std::memcpy(&guard, a - sizeof(GTW::ArrayHeader) - sizeof guard, sizeof guard);
    if (guard != kArrayGuard) {
        std::fprintf(stderr, "delete[] of %p: not an array made by new[] (or its header was overwritten)\n", array);
        std::abort();
    }
#endif
    return a - prefix;
}

bool arraySizeFits(size_t n, size_t prefix) { return n <= SIZE_MAX - prefix; }

void* newArray(size_t n) {
    if (!arraySizeFits(n, kArrayPrefix)) throw std::bad_alloc();
    return placeHeader(untilAllocated([n] { return zeroedOrNull(n + kArrayPrefix); }), kArrayPrefix, n);
}

void* newArrayNothrow(size_t n) noexcept {
    try {
        return newArray(n);
    } catch (...) {
        return nullptr;
    }
}

void* newArrayAligned(size_t n, size_t alignment) {
    const size_t prefix = arrayPrefix(alignment);
    if (!arraySizeFits(n, prefix)) throw std::bad_alloc();
    return placeHeader(untilAllocated([n, prefix, alignment] { return zeroedAlignedOrNull(n + prefix, alignment); }),
                       prefix, n);
}

// Every release goes through here, so that allocations minus releases is the live block count.
void releaseBlock(void* block) noexcept {
    if (!block) return;
    gReleases.fetch_add(1, std::memory_order_relaxed);
    std::free(block);
}

void deleteArray(void* array, size_t prefix) noexcept {
    if (array) releaseBlock(blockOfArray(array, prefix));
}

}  // namespace

namespace GTW {
uint64_t allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
int64_t liveAllocationCount() {
    return static_cast<int64_t>(gAllocations.load(std::memory_order_relaxed) - gReleases.load(std::memory_order_relaxed));
}
}  // namespace GTW

// ---- single objects ----
void* operator new(size_t n) { return untilAllocated([n] { return zeroedOrNull(n); }); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { releaseBlock(p); }
void operator delete(void* p, size_t) noexcept { releaseBlock(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { releaseBlock(p); }

// ---- arrays ----
void* operator new[](size_t n) { return newArray(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return newArrayNothrow(n); }
void operator delete[](void* p) noexcept { deleteArray(p, kArrayPrefix); }
void operator delete[](void* p, size_t) noexcept { deleteArray(p, kArrayPrefix); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { deleteArray(p, kArrayPrefix); }

// ---- over-aligned forms, replaced too so that they are zero-filled, counted and headed alike ----
void* operator new(size_t n, std::align_val_t a) {
    const size_t alignment = static_cast<size_t>(a);
    return untilAllocated([n, alignment] { return zeroedAlignedOrNull(n, alignment); });
}
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return operator new(n, a);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p, std::align_val_t) noexcept { releaseBlock(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { releaseBlock(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { releaseBlock(p); }

void* operator new[](size_t n, std::align_val_t a) { return newArrayAligned(n, static_cast<size_t>(a)); }
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return newArrayAligned(n, static_cast<size_t>(a));
    } catch (...) {
        return nullptr;
    }
}
void operator delete[](void* p, std::align_val_t a) noexcept { deleteArray(p, arrayPrefix(static_cast<size_t>(a))); }
void operator delete[](void* p, size_t, std::align_val_t a) noexcept {
    deleteArray(p, arrayPrefix(static_cast<size_t>(a)));
}
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept {
    deleteArray(p, arrayPrefix(static_cast<size_t>(a)));
}
