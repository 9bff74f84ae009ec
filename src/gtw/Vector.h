#pragma once
// The one list type of the game logic: a growable array of untyped pointers.
// The list never owns its elements, except that XObjremoveAllElements deletes
// them as world objects. Indexes are checked in debug builds (a bad index
// logs and aborts); release builds trust the caller.

namespace GTW {

class Vector {
public:
    Vector() = default;
    ~Vector();
    Vector(const Vector&) = delete;
    Vector& operator=(const Vector&) = delete;
    Vector(Vector&& other) noexcept;
    Vector& operator=(Vector&& other) noexcept;

    int size() const { return static_cast<int>(used - start); }
    void* elementAt(int i) const;
    void* firstElement() const;
    void* lastElement() const;
    // Index of the first element equal to p, or -1.
    int elementIndex(const void* p) const;

    void addElement(void* p);
    // Inserts before position i; i == size() appends.
    void insertElementAt(void* p, int i);
    void removeElementAt(int i);
    // Removes the first element equal to p; nothing when absent.
    void removeElement(const void* p);
    // Empties the list; the elements are not deleted.
    void removeAllElements();
    // Deletes every non-null element as a world object (virtual destructor), then empties the list.
    void XObjremoveAllElements();
    void trimToSize() {}

private:
    void grow();

    void** start = nullptr;
    void** used = nullptr;      // end of the used part
    void** reserved = nullptr;  // end of the reserved part
};

}  // namespace GTW
