// The world object's record in a game slot: its two shapes (light and full)
// and the counts a reader must refuse.
#include <gtest/gtest.h>

#include <functional>

#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "objects/XObj.h"
#include "objects/XObjSaveRecord.h"
#include "save/SaveFieldReader.h"
#include "world/CanvasWorldFixture.h"

namespace {

// Holds its own copy of the bytes, so they outlive the stream that produced them.
struct Written {
    std::vector<uint8_t> bytes;
};

// Copies from the start of the stream's data up to its write index, before the stream goes out of
// scope.
Written writeRecord(const XObjSaveRecord& r) {
    GTW::OutputStream out;
    out.openoutputStream("probe");
    r.write(out);
    return {std::vector<uint8_t>(out.getData(), out.getData() + out.getIndex())};
}

// Returns the verdict of read() itself. The reader is told the exact byte count, and the stream is
// closed whether the record was accepted or refused.
bool readRecord(const Written& w, XObjSaveRecord& r) {
    GTW::InputStream in;
    in.openFromBuffer(w.bytes.data(), static_cast<int>(w.bytes.size()));
    SaveFieldReader reader(in, static_cast<int>(w.bytes.size()));
    const bool sound = r.read(reader);
    in.closeinputStream();   // the stream keeps its buffer until closed
    return sound;
}

using ObjectRecord = CanvasWorld;

// Pins the light shape by its size: the sum below comes to 56 bytes, including 2 + 6 for three
// attributes and 1 + 14 for the state bytes.
TEST_F(ObjectRecord, ALightObjectWritesTwelveItems) {
    XObj o;
    o.init(false);
    o.nType = 0x35;
    XObjSaveRecord r = XObjSaveRecord::capture(o, nullptr, 0);
    const Written w = writeRecord(r);
    // flag, 3 empty-or-short arrays, 14 state bytes, boxes (4 shorts, 4 bytes), sizes, sprite, type, blocking.
    EXPECT_EQ(w.bytes.size(), 1u + 2 + (2 + 6) + 2 + 15 + (2 + 8) + 5 + 4 + 4 + 4 + 1);
    XObjSaveRecord back;
    ASSERT_TRUE(readRecord(w, back));
    XObj loaded;
    back.applyTo(loaded);
    EXPECT_EQ(GTW::arrayCount(loaded.state), 14);
    EXPECT_EQ(GTW::arrayCount(loaded.attrs), 3);
    // The kind is not among the items counted above, so this 3 was not read from a field of its
    // own.
    EXPECT_EQ(loaded.nKind, 3);
}

// An empty skill or behaviour list in the record means "leave the object's own alone", not "clear
// it".
TEST_F(ObjectRecord, AFullObjectWithoutSkillsOrBehavioursKeepsItsOwn) {
    XObj o;
    o.init(true);
    o.stats[5] = -7;
    o.nMonsterRow = 0;
    XObjSaveRecord r = XObjSaveRecord::capture(o, nullptr, 0);
    XObjSaveRecord back;
    ASSERT_TRUE(readRecord(writeRecord(r), back));
    EXPECT_TRUE(back.skills.empty());
    XObj loaded;
    // Allocated with new[] because arrayCount is later asked for its length from the pointer
    // alone. The 3 in the last byte is the mark that must survive applyTo.
    loaded.behaviours = new int8_t*[1]{new int8_t[32]()};
    loaded.behaviours[0][31] = 3;
    back.applyTo(loaded);
    EXPECT_EQ(loaded.stats[5], -7);
    ASSERT_EQ(GTW::arrayCount(loaded.behaviours), 1);
    EXPECT_EQ(loaded.behaviours[0][31], 3);
    ASSERT_NE(loaded.nameLabel, nullptr);
}

// The mark sits in the second record, so the number of records and their order are both checked.
TEST_F(ObjectRecord, BehaviourRecordsRoundTrip) {
    XObj o;
    o.init(true);
    o.behaviours = new int8_t*[2]{new int8_t[32](), new int8_t[32]()};
    o.behaviours[1][0] = 9;
    XObjSaveRecord back;
    ASSERT_TRUE(readRecord(writeRecord(XObjSaveRecord::capture(o, nullptr, 0)), back));
    XObj loaded;
    back.applyTo(loaded);
    ASSERT_EQ(GTW::arrayCount(loaded.behaviours), 2);
    EXPECT_EQ(loaded.behaviours[1][0], 9);
}

TEST_F(ObjectRecord, CountsTheObjectArraysCannotHaveAreRefused) {
    XObj o;
    o.init(true);
    const XObjSaveRecord sound = XObjSaveRecord::capture(o, nullptr, 0);
    // Each entry spoils one count of a record that is otherwise sound. Three attributes are valid
    // in a light object, so that case shows that the counts must also agree with each other.
    const std::vector<std::pair<const char*, std::function<void(XObjSaveRecord&)>>> cases = {
        {"5 stats", [](XObjSaveRecord& r) { r.stats.resize(5); }},
        {"27 attributes", [](XObjSaveRecord& r) { r.attrs.resize(27); }},
        {"3 attributes with 111 state bytes", [](XObjSaveRecord& r) { r.attrs.resize(3); }},
        {"20 state bytes", [](XObjSaveRecord& r) { r.state.resize(20); }},
        {"14 bonuses", [](XObjSaveRecord& r) { r.bonuses.resize(14); }},
        {"a body box of 3", [](XObjSaveRecord& r) { r.bodyBox.resize(3); }},
        {"attack boxes of 5 shorts", [](XObjSaveRecord& r) { r.attackBoxes.resize(5); }},
        {"166 skill records", [](XObjSaveRecord& r) { r.skills.resize(166); }},
        {"11 behaviour records",
         [](XObjSaveRecord& r) { r.behaviours.assign(11, std::vector<int8_t>(32)); }},
        {"a behaviour record of 31 bytes", [](XObjSaveRecord& r) { r.behaviours.assign(1, std::vector<int8_t>(31)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A fresh copy for each case keeps the defects from adding up, so a refusal can be traced
        // to the one edit.
        XObjSaveRecord bad = sound;
        c.second(bad);
        XObjSaveRecord back;
        EXPECT_FALSE(readRecord(writeRecord(bad), back));
    }
    XObjSaveRecord back;
    // Without this check, a reader that refused everything would pass the loop above.
    EXPECT_TRUE(readRecord(writeRecord(sound), back)) << "the unchanged record reads";
}

}  // namespace
