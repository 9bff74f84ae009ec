// Game tables: loading, cell access through descriptors, and the reload rule.
#include "canvas/CanvasFixture.h"
#include "gtw/Vector.h"

namespace {

using content::makeDescriptor;

// Table with hand-made descriptors over one text and two integers per row.
content::DataTable cellTable() {
    content::DataTable t;
    // "whole" fills one integer by itself, while the two 8-bit fields are packed together into
    // another. The -5 in the first row serves later tests as the sign of a value fresh from the
    // file.
    t.fields = {{"name", true, 0}, {"whole", false, 32}, {"top", false, 8}, {"low", false, 8}};
    t.rows = {{"first", -5, 0, 0}, {"second", 0, 0, 0}};
    return t;
}

}  // namespace

// A loaded set is a flat vector: element 0 holds the field names, element 1 the descriptors, and
// then each row adds its texts and its integers. Row r therefore has its integers at 2 * r + 3,
// and two rows make six elements. The tests change descriptors and cells directly in that memory.
class DataSets : public CanvasFixture {
protected:
    Catdisp* loadCells() {
        content::ContentPack pack;
        // Every table gets the same content, so that Fin_LoadData later finds data for each set.
        for (int id = 0; id < content::ContentPack::kDataSets; id++) pack.tables[id] = cellTable();
        Catdisp* c = build(pack);
        EXPECT_EQ(c->resLoadData(DS_SKILL, c->vecSkill), 1);
        return c;
    }
    // The integer cells of row r.
    int32_t* ints(Catdisp* c, int r) { return static_cast<int32_t*>(c->vecSkill->elementAt(2 * r + 3)); }
    int32_t* descriptors(Catdisp* c) { return static_cast<int32_t*>(c->vecSkill->elementAt(1)); }
};

TEST_F(DataSets, LoadedSetHoldsNamesDescriptorsAndRows) {
    Catdisp* c = loadCells();
    ASSERT_EQ(c->vecSkill->size(), 2 + 2 * 2);
    EXPECT_EQ(Catdisp::dataSetRows(c->vecSkill), 2);
    char** names = static_cast<char**>(c->vecSkill->elementAt(0));
    EXPECT_STREQ(names[3], "low");
    // Packed by width: "top" and "low" share the second integer.
    EXPECT_EQ(descriptors(c)[1], makeDescriptor(1, 0, 0, 32));
    EXPECT_EQ(descriptors(c)[2], makeDescriptor(1, 1, 0, 8));
    EXPECT_EQ(descriptors(c)[3], makeDescriptor(1, 1, 8, 8));
    std::string text;
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 1, 0, 0, &text, false), 0);
    EXPECT_EQ(text, "second");
}

TEST_F(DataSets, NumberFieldsByWidthAndShift) {
    Catdisp* c = loadCells();
    int32_t* d = descriptors(c);
    // This changes column 1 only. Field 1 lives in column 0 and so still reads -5.
    ints(c, 0)[1] = static_cast<int32_t>(0xF2345678u);
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 1, 0, nullptr, false), -5);  // width 32 keeps the sign

    d[2] = makeDescriptor(1, 1, 24, 8);
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 2, 0, nullptr, false), 0xF2);  // not sign-extended
    d[3] = makeDescriptor(1, 1, 4, 8);
    // Only the low 8 bits of 300 (0x12C) fit the field, which leaves 0x2C, or 44. They go into
    // bits 4 to 11 and the other bits of the cell stay as they were. A write answers 0, not the
    // value stored.
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 3, 300, nullptr, true), 0);
    EXPECT_EQ(static_cast<uint32_t>(ints(c, 0)[1]), (0xF2345678u & ~0xFF0u) | (44u << 4));
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 3, 0, nullptr, false), 44);
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 1, -123456, nullptr, true), 0);
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 1, 0, nullptr, false), -123456);
}

// Fields whose bits run past bit 31 read what is there: (cell >> s) & mask, the shift arithmetic.
TEST_F(DataSets, FieldsReachingPastTheTopBitReadWhatIsThere) {
    Catdisp* c = loadCells();
    int32_t* d = descriptors(c);
    // In the first case only four bits remain above the shift, so the 8-bit field reads 7. With
    // the top bit set, the arithmetic shift fills the gap with ones, and the same field reads
    // 0xFF.
    const struct {
        uint32_t cell;
        int shift, width;
        int expected;
    } cases[] = {
        {0x72345678u, 28, 8, 7},
        {0xF2345678u, 28, 8, 0xFF},         // sign bits fill the top of the field
        {0xF2345678u, 24, 16, 0xFFF2},
        {0xF2345678u, 4, 32, static_cast<int>(0xFF234567u)},  // whole width with a shift
        {0x80000000u, 31, 1, 1},
        {0x12345678u, 31, 0, 0},            // no width, no bits
    };
    for (const auto& k : cases) {
        ints(c, 0)[1] = static_cast<int32_t>(k.cell);
        d[2] = makeDescriptor(1, 1, k.shift, k.width);
        EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 2, 0, nullptr, false), k.expected)
            << std::hex << k.cell << " shift " << std::dec << k.shift << " width " << k.width;
    }
    // A write keeps the bits that fit below bit 32.
    ints(c, 0)[1] = 0x72345678;
    d[2] = makeDescriptor(1, 1, 28, 8);
    // Only the low four bits of 0xA5 have room above bit 28, so the top digit 7 becomes 5 and the
    // rest of the cell is kept.
    c->vecGetSetData(c->vecSkill, 0, 2, 0xA5, nullptr, true);
    EXPECT_EQ(static_cast<uint32_t>(ints(c, 0)[1]), 0x52345678u);
}

TEST_F(DataSets, CellsThatDoNotExistAnswerZeroAndWriteNothing) {
    Catdisp* c = loadCells();
    int32_t* d = descriptors(c);
    // All ones in row 0 and zero in row 1, so that a stray write of 77 would show in either row.
    ints(c, 0)[1] = -1;
    struct Case {
        const char* what;
        int row, field;
        int32_t descriptor;  // put into field 2 when not 0
    };
    // The first four cases miss the table itself: rows are 0 and 1, fields 0 to 3. The others use
    // a descriptor that points outside the row's two integers or one text, or has a shift above
    // 31. Such a shift is refused even at width 0.
    const Case cases[] = {
        {"row -1", -1, 1, 0},
        {"row R", 2, 1, 0},
        {"field -1", 0, -1, 0},
        {"field F", 0, 4, 0},
        {"column beyond the ints", 0, 2, makeDescriptor(1, 2, 0, 8)},
        {"shift 32", 0, 2, makeDescriptor(1, 1, 32, 1)},
        {"shift 32 of width 0", 0, 2, makeDescriptor(1, 1, 32, 0)},
        {"shift 40 of width 32", 0, 2, makeDescriptor(1, 1, 40, 32)},
        {"text column beyond the texts", 0, 2, makeDescriptor(0, 1, 0, 0)},
    };
    for (const Case& k : cases) {
        // A replaced descriptor stays for the cases after it, so those that rely on the loaded
        // ones come first.
        if (k.descriptor) d[2] = k.descriptor;
        std::string text = "keep";
        EXPECT_EQ(c->vecGetSetData(c->vecSkill, k.row, k.field, 0, &text, false), 0) << k.what;
        EXPECT_EQ(c->vecGetSetData(c->vecSkill, k.row, k.field, 77, &text, true), 0) << k.what;
        EXPECT_EQ(text, "keep") << k.what;
        EXPECT_EQ(ints(c, 0)[1], -1) << k.what;
        EXPECT_EQ(ints(c, 1)[1], 0) << k.what;
    }
    EXPECT_EQ(c->vecGetSetData(c->vecTalent, 0, 0, 0, nullptr, false), 0);  // never filled
    EXPECT_EQ(c->vecGetSetData(nullptr, 0, 0, 0, nullptr, false), 0);
}

TEST_F(DataSets, TextFields) {
    Catdisp* c = loadCells();
    // A null text pointer is allowed on a text field, for reading and for writing, and answers 0.
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 0, 0, nullptr, false), 0);
    EXPECT_EQ(c->vecGetSetData(c->vecSkill, 0, 0, 0, nullptr, true), 0);
    std::string text = "renamed \xe5\x90\x8d";
    c->vecGetSetData(c->vecSkill, 0, 0, 0, &text, true);
    std::string back;
    c->vecGetSetData(c->vecSkill, 0, 0, 0, &back, false);
    EXPECT_EQ(back, text);
    // back still holds the other text here, so this also shows that a read replaces the string
    // instead of appending to it.
    c->vecGetSetData(c->vecSkill, 1, 0, 0, &back, false);
    EXPECT_EQ(back, "second");
}

TEST_F(DataSets, LeavingTheGameReloadsOnlyTheGameSets) {
    Catdisp* c = loadCells();
    // loadCells filled this one set; emptying it lets Fin_LoadData start with none loaded.
    c->freeDataSet(c->vecSkill);
    c->Fin_LoadData();
    for (int id = 0; id < DS_COUNT; id++) {
        GTW::Vector* set = c->dataSetById(id);
        if (id == DS_UNUSED) {
            EXPECT_EQ(set, nullptr);
            continue;
        }
        ASSERT_EQ(set->size(), 6) << id;
        // Marks the copy in memory. After the free and reload below, -5 means the set was read
        // from its file again and 999 means it was kept.
        c->vecGetSetData(set, 0, 1, 999, nullptr, true);
    }
    c->Fin_freeData();
    c->Fin_LoadData();
    for (int id = 0; id < DS_COUNT; id++) {
        if (id == DS_UNUSED) continue;
        // The sets up to DS_TASK, and DS_PET, are dropped and read again; the remaining ones must
        // survive Fin_freeData with their changes.
        bool reread = id <= DS_TASK || id == DS_PET;
        EXPECT_EQ(c->vecGetSetData(c->dataSetById(id), 0, 1, 0, nullptr, false), reread ? -5 : 999) << id;
    }
}
