// The generic list: order of elements, removal rules and world-object deletion.
#include <gtest/gtest.h>

#include <vector>

#include "gtw/Vector.h"
#include "objects/XObj.h"

namespace {

// The cells serve as distinct addresses to store in lists; their values are never read.
int gCell[8];
void* at(int i) { return &gCell[i]; }

std::vector<void*> contents(const GTW::Vector& v) {
    std::vector<void*> out;
    for (int i = 0; i < v.size(); ++i) out.push_back(v.elementAt(i));
    return out;
}

// A negative number puts a null entry into the list.
GTW::Vector listOf(std::initializer_list<int> cells) {
    GTW::Vector v;
    for (int c : cells) v.addElement(c < 0 ? nullptr : at(c));
    return v;
}

TEST(Vector, Operations) {
    struct Case {
        const char* what;
        std::initializer_list<int> start;
        void (*apply)(GTW::Vector&);
        std::vector<void*> expected;
    };
    const Case cases[] = {
        {"insert at 0 of three", {1, 2, 3}, [](GTW::Vector& v) { v.insertElementAt(at(0), 0); },
         {at(0), at(1), at(2), at(3)}},
        {"insert at size appends", {1, 2}, [](GTW::Vector& v) { v.insertElementAt(at(5), 2); }, {at(1), at(2), at(5)}},
        {"remove at moves later ones down", {1, 2, 3}, [](GTW::Vector& v) { v.removeElementAt(1); }, {at(1), at(3)}},
        {"remove of a pointer there twice takes the first", {1, 2, 1},
         [](GTW::Vector& v) { v.removeElement(at(1)); }, {at(2), at(1)}},
        {"remove of an absent pointer changes nothing", {1, 2}, [](GTW::Vector& v) { v.removeElement(at(7)); },
         {at(1), at(2)}},
        {"remove all", {1, 2}, [](GTW::Vector& v) { v.removeAllElements(); }, {}},
        {"trim does nothing", {1}, [](GTW::Vector& v) { v.trimToSize(); }, {at(1)}},
    };
    // A fresh list for each row, so no operation sees what an earlier one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GTW::Vector v = listOf(c.start);
        c.apply(v);
        EXPECT_EQ(contents(v), c.expected);
    }
}

TEST(Vector, LookupsAndGrowth) {
    GTW::Vector v;
    EXPECT_EQ(v.size(), 0);
    EXPECT_EQ(v.elementIndex(at(0)), -1);
    // Far more entries than distinct pointers: growth must keep the order, and a lookup must find
    // the first of many equal entries. Entry 999 is cell 7, entry 517 is cell 5.
    for (int i = 0; i < 1000; ++i) v.addElement(at(i % 8));
    ASSERT_EQ(v.size(), 1000);
    EXPECT_EQ(v.firstElement(), at(0));
    EXPECT_EQ(v.lastElement(), at(999 % 8));
    EXPECT_EQ(v.elementAt(517), at(517 % 8));
    EXPECT_EQ(v.elementIndex(at(3)), 3);
    v.removeAllElements();
    v.addElement(at(4));  // still usable after emptying
    EXPECT_EQ(v.elementIndex(at(4)), 0);
}

int gAlive = 0;
// Counts its living objects, which makes a deletion by the list visible.
struct Probe : XObj {
    Probe() { ++gAlive; }
    ~Probe() override { --gAlive; }
};

TEST(Vector, RemoveAllKeepsWorldObjectsXObjRemoveAllDeletesThem) {
    gAlive = 0;
    Probe* kept = new Probe;
    {
        GTW::Vector v;
        v.addElement(kept);
        v.removeAllElements();
        // The list dropped the pointer without deleting the object. Its destructor may not delete
        // it either, as the object is used again below.
        EXPECT_EQ(gAlive, 1);
    }
    GTW::Vector v;
    v.addElement(kept);
    v.addElement(nullptr);  // skipped
    v.addElement(new Probe);
    // Two probes are alive here. Deleting through XObj reaches the Probe destructor because it is
    // virtual, and brings the count to 0.
    v.XObjremoveAllElements();
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(v.size(), 0);
}

#ifndef NDEBUG
TEST(VectorDeathTest, BadIndexesAreCaughtInDebugBuilds) {
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which is more reliable when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GTW::Vector v;
    EXPECT_DEATH(v.firstElement(), "out of range");
    v.addElement(at(0));
    // With one entry, index 1 equals the size: insertElementAt accepts such an index, reading does
    // not.
    EXPECT_DEATH(v.elementAt(1), "out of range");
    EXPECT_DEATH(v.removeElementAt(-1), "out of range");
}
#endif

}  // namespace
