/*
 * Stores the list in one new[] block described by three pointers, so size and capacity are plain
 * differences. Adding and inserting call grow when used meets reserved; that moves the block,
 * while removals only shift the tail and keep the room. An empty list may have no block at all,
 * with all three pointers null.
 */
#include "gtw/Vector.h"

#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "objects/XObj.h"

namespace GTW {

namespace {

#ifndef NDEBUG
[[noreturn]] void badIndex(const char* operation, int i, int size) {
    eng::log("GTW::Vector::%s: index %d out of range (size %d)", operation, i, size);
    std::abort();
}
// Expands size() in place, so it only works inside the methods of Vector; with NDEBUG the
// arguments are not evaluated.
#define GTW_VECTOR_CHECK(op, cond, i) \
    do {                              \
        if (!(cond)) badIndex(op, i, size()); \
    } while (0)
#else
#define GTW_VECTOR_CHECK(op, cond, i) ((void)0)
#endif

}  // namespace

Vector::~Vector() { delete[] start; }

Vector::Vector(Vector&& other) noexcept : start(other.start), used(other.used), reserved(other.reserved) {
    // The source must forget the block, or both destructors would free it; it remains usable as an
    // empty list.
    other.start = other.used = other.reserved = nullptr;
}

Vector& Vector::operator=(Vector&& other) noexcept {
    // Without this test a self-move would free the list's own block and lose its elements.
    if (this != &other) {
        delete[] start;
        start = other.start;
        used = other.used;
        reserved = other.reserved;
        other.start = other.used = other.reserved = nullptr;
    }
    return *this;
}

void* Vector::elementAt(int i) const {
    GTW_VECTOR_CHECK("elementAt", i >= 0 && i < size(), i);
    return start[i];
}

void* Vector::firstElement() const {
    GTW_VECTOR_CHECK("firstElement", size() > 0, 0);
    return start[0];
}

void* Vector::lastElement() const {
    GTW_VECTOR_CHECK("lastElement", size() > 0, -1);
    return used[-1];
}

int Vector::elementIndex(const void* p) const {
    for (void** it = start; it != used; ++it)
        if (*it == p) return static_cast<int>(it - start);
    return -1;
}

void Vector::grow() {
    const size_t count = static_cast<size_t>(used - start);
    const size_t capacity = static_cast<size_t>(reserved - start);
    // The first block has 8 slots, later ones double (16, 32, ...), so a run of appends copies
    // little per element.
    const size_t larger = capacity ? capacity * 2 : 8;
    void** fresh = new void*[larger];
    // With no elements start may be null, which memcpy must not be given even for zero bytes.
    if (count) std::memcpy(fresh, start, count * sizeof(void*));
    delete[] start;
    start = fresh;
    used = fresh + count;
    reserved = fresh + larger;
}

void Vector::addElement(void* p) {
    if (used == reserved) grow();
    *used++ = p;
}

void Vector::insertElementAt(void* p, int i) {
    GTW_VECTOR_CHECK("insertElementAt", i >= 0 && i <= size(), i);
    // Room comes first: grow replaces start, and the shift below needs a free slot at the end.
    // With 5 elements and i = 2, three pointers move to slots 3 to 5.
    if (used == reserved) grow();
    std::memmove(start + i + 1, start + i, static_cast<size_t>(size() - i) * sizeof(void*));
    start[i] = p;
    ++used;
}

void Vector::removeElementAt(int i) {
    GTW_VECTOR_CHECK("removeElementAt", i >= 0 && i < size(), i);
    std::memmove(start + i, start + i + 1, static_cast<size_t>(size() - i - 1) * sizeof(void*));
    --used;
}

void Vector::removeElement(const void* p) {
    const int i = elementIndex(p);
    if (i >= 0) removeElementAt(i);
}

void Vector::removeAllElements() { used = start; }

void Vector::XObjremoveAllElements() {
    // Detach the elements first: a destructor that touches this list then
    // sees it empty and cannot disturb the loop.
    void** items = start;
    void** end = used;
    void** capacityEnd = reserved;
    start = used = reserved = nullptr;
    for (void** it = items; it != end; ++it)
        if (*it) deleteXObj(static_cast<XObj*>(*it));
    // Still null means no destructor added to this list, so the old block can serve again.
    // Otherwise the list already has a new block with the late additions, which stay, and only the
    // old block is freed.
    if (start == nullptr) {
        start = used = items;  // keep the reserved room, as removeAllElements does
        reserved = capacityEnd;
    } else {
        delete[] items;
    }
}

}  // namespace GTW
