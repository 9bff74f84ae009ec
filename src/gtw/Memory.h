#pragma once
// Array headers of the process-wide allocator and the helpers built on them.
//
// Every array made with new[] carries an ArrayHeader right in front of its
// first element: two 32-bit words, both holding the byte size n that was
// asked for. The game asks an array for its length instead of passing
// lengths around, so arrayCount() is used everywhere.
//
// Texts: a text array is an array of char* (one pointer per text), made with
// new char*[count] whether a reader fills it element by element or it is
// written out by hand. Its count is therefore n / sizeof(char*), like any
// other array of plain values. Arrays of class objects with destructors get
// a compiler-specific count word in front of their elements, so arrayCount()
// refuses them at compile time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace GTW {

struct ArrayHeader {
    uint32_t byteSize;      // n, the size asked of new[]
    uint32_t byteSizeCopy;  // n again
};
static_assert(sizeof(ArrayHeader) == 8, "the array header is two 32-bit words");

// The header in front of an array made with new[]; p must not be null.
inline ArrayHeader arrayHeaderOf(const void* p) {
    ArrayHeader h;
    std::memcpy(&h, static_cast<const unsigned char*>(p) - sizeof(ArrayHeader), sizeof h);
    return h;
}

// Byte size recorded for an array made with new[]; 0 for null.
inline uint32_t arrayByteSize(const void* p) { return p ? arrayHeaderOf(p).byteSize : 0; }

// Element count of an array made with new T[k] (T a plain value: integers,
// floats, pointers, trivially destructible structs); 0 for null.
template <typename T>
inline int arrayCount(const T* p) {
    static_assert(!std::is_void<T>::value, "give the element type");
    static_assert(std::is_trivially_destructible<T>::value,
                  "arrays of objects with destructors have no portable count; use arrays of pointers");
    return p ? static_cast<int>(arrayHeaderOf(p).byteSize / sizeof(T)) : 0;
}

// A zero-filled block of n bytes from the C library (release with free);
// null when the C library has none.
void* splash_MALLOC_Ex(size_t n);

}  // namespace GTW
