// The process-wide allocator: zero-filled blocks, array headers, every form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "gtw/Memory.h"
#include "gtw/alloc/AllocationCounter.h"

namespace {

bool allZero(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

// Defeats the optimiser so that new/delete pairs are not elided.
template <typename T>
T* keep(T* p) {
    asm volatile("" : : "g"(p) : "memory");
    return p;
}

TEST(GlobalAllocator, BlocksComeBackZeroFilledEvenAfterReuse) {
    for (int round = 0; round < 4; ++round) {
        char* single = keep(static_cast<char*>(::operator new(200)));
        unsigned char* array = keep(new unsigned char[200]);
        EXPECT_TRUE(allZero(single, 200));
        EXPECT_TRUE(allZero(array, 200));
        std::memset(single, 0xAB, 200);  // the next round likely gets these blocks back
        std::memset(array, 0xCD, 200);
        ::operator delete(single);
        delete[] array;
    }
    struct Plain {
        int a;
        void* p;
        char text[16];
    };
    Plain* plain = keep(new Plain);  // default-initialised: no constructor writes it
    EXPECT_TRUE(allZero(plain, sizeof *plain));
    delete plain;
}

TEST(GlobalAllocator, ArrayHeaderHoldsByteSizeTwice) {
    int32_t* ints = keep(new int32_t[10]);
    const GTW::ArrayHeader h = GTW::arrayHeaderOf(ints);
    EXPECT_EQ(h.byteSize, 40u);
    EXPECT_EQ(h.byteSizeCopy, 40u);
    delete[] ints;
}

TEST(GlobalAllocator, ArrayCounts) {
    int32_t* ints = keep(new int32_t[10]);
    char* bytes = keep(new char[7]);
    int16_t* shorts = keep(new int16_t[5]);
    char* empty = keep(new char[0]);
    int32_t* emptyInts = keep(new int32_t[0]);
    EXPECT_EQ(GTW::arrayCount(ints), 10);
    EXPECT_EQ(GTW::arrayCount(bytes), 7);
    EXPECT_EQ(GTW::arrayCount(shorts), 5);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GTW::arrayCount(empty), 0);
    EXPECT_EQ(GTW::arrayCount(emptyInts), 0);
    EXPECT_EQ(GTW::arrayCount(static_cast<int32_t*>(nullptr)), 0);
    EXPECT_EQ(GTW::arrayByteSize(nullptr), 0u);
    delete[] ints;
    delete[] bytes;
    delete[] shorts;
    delete[] empty;
    delete[] emptyInts;
}

TEST(GlobalAllocator, TextArraysAreArraysOfPointers) {
    // A reader's array and a hand-built one are made the same way.
    char** read = keep(new char*[3]);
    for (int i = 0; i < 3; ++i) {
        read[i] = new char[4];
        std::memcpy(read[i], "abc", 4);
    }
    char** handBuilt = keep(new char*[3]{const_cast<char*>("a"), const_cast<char*>("b"), const_cast<char*>("c")});
    EXPECT_EQ(GTW::arrayCount(read), 3);
    EXPECT_EQ(GTW::arrayCount(handBuilt), 3);
    EXPECT_EQ(GTW::arrayCount(read[0]), 4);
    for (int i = 0; i < 3; ++i) delete[] read[i];
    delete[] read;
    delete[] handBuilt;
}

TEST(GlobalAllocator, ArraysKeepTheDefaultAlignment) {
    for (size_t n : {1u, 7u, 8u, 24u, 4096u}) {
        auto* p = keep(new unsigned char[n]);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << n;
        delete[] p;
    }
    auto* ld = keep(new long double[3]);
    ld[2] = 1.5L;  // UBSan flags a misaligned store
    EXPECT_EQ(GTW::arrayCount(ld), 3);
    delete[] ld;
}

TEST(GlobalAllocator, OverAlignedFormsAreAlignedZeroedAndHeaded) {
    struct alignas(64) Wide {
        unsigned char bytes[64];
    };
    Wide* one = keep(new Wide);
    Wide* many = keep(new Wide[3]);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(one) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(many) % 64, 0u);
    EXPECT_TRUE(allZero(one, sizeof *one));
    EXPECT_TRUE(allZero(many, 3 * sizeof *many));
    EXPECT_EQ(GTW::arrayCount(many), 3);
    delete one;
    delete[] many;
    void* raw = ::operator new[](100, std::align_val_t{128}, std::nothrow);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(raw) % 128, 0u);
    EXPECT_EQ(GTW::arrayByteSize(raw), 100u);
    ::operator delete[](raw, std::align_val_t{128}, std::nothrow);
}

TEST(GlobalAllocator, NothrowAndSizedFormsPairUp) {
    int* a = keep(new (std::nothrow) int[6]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GTW::arrayCount(a), 6);
    ::operator delete[](a, std::nothrow);
    int* b = keep(new (std::nothrow) int);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(*b, 0);
    ::operator delete(b, std::nothrow);
#ifdef __cpp_sized_deallocation
    void* c = ::operator new[](24);
    ::operator delete[](c, 24);
    void* d = ::operator new(24);
    ::operator delete(d, 24);
#endif
}

TEST(GlobalAllocator, ZeroByteAllocationsAreDistinctAndFreeable) {
    void* a = ::operator new(0);
    void* b = ::operator new(0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    ::operator delete(a);
    ::operator delete(b);
}

TEST(GlobalAllocator, ImpossibleSizesThrowOrAnswerNull) {
    volatile size_t hugeSize = SIZE_MAX - 4;  // volatile: no compile-time size warning
    const size_t huge = hugeSize;
    EXPECT_THROW(keep(::operator new[](huge)), std::bad_alloc);
    EXPECT_EQ(::operator new[](huge, std::nothrow), nullptr);
    EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
}

TEST(GlobalAllocator, ArraysOfClassObjectsConstructAndDestroy) {
    // The compiler keeps its own element count in front of these; delete[]
    // must still free from the header in front of that.
    auto* texts = keep(new std::string[3]);
    texts[0] = "a text long enough to leave the small-string buffer";
    texts[2] = "x";
    delete[] texts;
    auto owned = std::make_unique<std::vector<std::string>[]>(4);
    owned[3].push_back("y");
}

TEST(GlobalAllocator, CountsEveryAllocation) {
    const uint64_t before = GTW::allocationCount();
    void* a = ::operator new(8);
    void* b = ::operator new[](8);
    void* c = ::operator new(8, std::nothrow);
    const uint64_t after = GTW::allocationCount();
    ::operator delete(a);
    ::operator delete[](b);
    ::operator delete(c);
    EXPECT_EQ(after - before, 3u);
}

// The leak watch of the soak run: every form given back lowers the live count
// again, and a refused request is not counted as a block.
TEST(GlobalAllocator, LiveCountReturnsWhenEverythingIsGivenBack) {
    const int64_t before = GTW::liveAllocationCount();
    void* a = ::operator new(8);
    void* b = ::operator new[](8);
    void* c = ::operator new(64, std::align_val_t(64));
    void* d = ::operator new[](64, std::align_val_t(64));
    volatile size_t tooLarge = SIZE_MAX - 1;  // volatile: the compiler would warn about the constant
    void* refused = ::operator new(tooLarge, std::nothrow);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(GTW::liveAllocationCount() - before, 4);
    ::operator delete(a);
    ::operator delete[](b);
    ::operator delete(c, std::align_val_t(64));
    ::operator delete[](d, std::align_val_t(64));
    EXPECT_EQ(GTW::liveAllocationCount(), before);
}

#ifndef NDEBUG
// An address 16 bytes into a single block: where an array would start. Out of
// line so that the compiler does not warn about the deliberate mismatch.
__attribute__((noinline)) void* insideASingleBlock() {
    static void* volatile block = nullptr;
    block = ::operator new(64);
    return static_cast<char*>(block) + 16;
}

TEST(GlobalAllocatorDeathTest, ArrayReleaseOfASingleBlockIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ::operator delete[](insideASingleBlock());
        },
        "not an array made by new");
}
#endif

}  // namespace
