// The game tables of "resDataSets.bin" and their cell access.
//
// A DataSet is a Vector of 2 + 2R elements: field names (texts), descriptors
// (ints), then per row its texts and its ints.
#include <cstring>

#include "canvas/CanvasLog.h"
#include "canvas/Catdisp.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"

namespace {

constexpr int kDataSetTable = 1;

// Element i of a set is a text array when i is even, an int array when odd.
void* loadElement(GTW::InputStream& in, int count, int type) {
    // An empty array becomes a null element, which is still added so that later positions stay
    // right. The zero must not reach loadData, because readFramesFrom passes 0 there and still
    // expects an array.
    return count > 0 ? Catdisp::loadData(&in, count, type) : nullptr;
}

// The copy is allocated with new[] and belongs to the set; a later write to the same cell releases
// it with delete[].
char* copyText(const std::string& s) {
    char* t = new char[s.size() + 1];
    std::memcpy(t, s.data(), s.size());
    t[s.size()] = 0;
    return t;
}

}  // namespace

void Catdisp::freeDataSet(GTW::Vector* set) {
    if (!set) return;
    // The index parity gives the element type, so each array is released as the type it was loaded
    // with. The Vector itself stays usable for another load.
    for (int i = 0; i < set->size(); i++) freeData(set->elementAt(i), (i & 1) ? ARRAY_INT : ARRAY_TEXT);
    set->removeAllElements();
}

// Two header elements come first, then two per row: 12 elements make 5 rows.
int Catdisp::dataSetRows(GTW::Vector* set) { return (set && set->size() >= 2) ? (set->size() - 2) / 2 : 0; }

int Catdisp::resLoadData(int id, GTW::Vector* set) {
    if (!set) return 0;
    // The old contents go before the lookup, so any failure below leaves the set empty rather than
    // holding stale rows.
    freeDataSet(set);
    int offset = resOffset(kDataSetTable, id);
    if (offset < 0) {
        eng::log("resLoadData: no data set %d in the index", id);
        return 0;
    }
    GTW::InputStream in;
    if (!in.openinputStream("resDataSets.bin")) return 0;
    in.skipinputStream(offset);
    int ok = readDataSet(&in, set);
    in.closeinputStream();
    if (!ok) eng::log("resDataSets.bin: data set %d is damaged; it stays unloaded", id);
    return ok;
}

int Catdisp::readDataSet(GTW::InputStream* in, GTW::Vector* set) {
    // The read order is the file layout: field and row counts, names, descriptors, then the text
    // and number counts that apply to each row.
    int fields = in->readShort();
    int rows = in->readShort();
    set->addElement(loadElement(*in, fields, ARRAY_TEXT));
    set->addElement(loadElement(*in, fields, ARRAY_INT));
    int texts = in->readShort();
    int ints = in->readShort();
    for (int r = 0; r < rows && !in->isFailed(); r++) {
        set->addElement(loadElement(*in, texts, ARRAY_TEXT));
        set->addElement(loadElement(*in, ints, ARRAY_INT));
    }
    if (in->isFailed()) {
        // A partly read set is emptied, so Fin_LoadData sees size 0 and tries it again on its next
        // call.
        freeDataSet(set);
        return 0;
    }
    return 1;
}

// Only reading a number field gives a meaningful return value. Text comes back through the text
// argument, and writes, text reads and rejected calls return 0.
int Catdisp::vecGetSetData(GTW::Vector* set, int row, int field, int value, std::string* text, bool write) {
    if (!set || row < 0 || 2 * row + 3 >= set->size()) return 0;
    const int32_t* descriptors = static_cast<const int32_t*>(set->elementAt(1));
    if (field < 0 || field >= GTW::arrayCount(descriptors)) return 0;
    // A descriptor packs four bytes: 0x05080201 means kind 1, column 2, shift 8, width 5.
    uint32_t d = static_cast<uint32_t>(descriptors[field]);
    int kind = d & 0xFF;
    int column = (d >> 8) & 0xFF;
    int shift = (d >> 16) & 0xFF;
    int width = (d >> 24) & 0xFF;

    if (kind == 0) {
        char** cells = static_cast<char**>(set->elementAt(2 * row + 2));
        if (column >= GTW::arrayCount(cells)) {
            CANVAS_LOG_ONCE("vecGetSetData: text column %d beyond the row (field %d)", column, field);
            return 0;
        }
        if (!text) return 0;
        if (write) {
            delete[] cells[column];
            cells[column] = copyText(*text);
        } else {
            *text = cells[column];
        }
        return 0;
    }

    int32_t* cells = static_cast<int32_t*>(set->elementAt(2 * row + 3));
    // A shift of 32 or more has no bits to read; bits past 31 of a wide field simply are not there.
    if (column >= GTW::arrayCount(cells) || shift >= 32) {
        CANVAS_LOG_ONCE("vecGetSetData: bad number field %d (column %d, shift %d, width %d)", field, column, shift,
                        width);
        return 0;
    }
    int32_t& cell = cells[column];
    const bool whole = width >= 32;
    // Widths 0 and 32 or more are handled apart because shifting a 32-bit value by 32 or by a
    // negative amount is undefined in C++. Width 5 gives 0x1F.
    const uint32_t mask = whole ? 0xFFFFFFFFu : (width == 0) ? 0u : (0xFFFFFFFFu >> (32 - width));
    if (write) {
        if (whole) {
            cell = value;
        } else {
            uint32_t bits = static_cast<uint32_t>(cell);
            // Only the field's own bits change. Writing 9 at shift 8, width 5 into 0xFFFF clears
            // 0x1F00 and sets 0x900, giving 0xE9FF. Values too large for the field lose their
            // upper bits.
            bits = (bits & ~(mask << shift)) | ((static_cast<uint32_t>(value) & mask) << shift);
            cell = static_cast<int32_t>(bits);
        }
        return 0;
    }
    // Arithmetic shift: a negative cell keeps its sign above the field.
    return static_cast<int>(static_cast<uint32_t>(cell >> shift) & mask);
}

void Catdisp::Fin_LoadData() {
    static const int kResident[] = {33, 2, 4, 5, 6, 12, 11, 13, 59, 49, 40, 41, 42, 43, 23,
                                    30, 31, -33, 26, 63, 14, 17, 37, 38, 50, 44, 47, 51, 52};
    for (int id : kResident) {
        // -33 stands for the second copy of set 33.
        GTW::Vector* set = id == -33 ? vecUI33b : uiSetById(id);
        // Filled sets are skipped, so a repeated call loads only what is empty, such as the sets
        // Fin_freeData released.
        if (set && set->size() == 0) resLoadUI(id < 0 ? -id : id, set, false);
    }
    for (int id = 0; id < DS_COUNT; id++) {
        GTW::Vector* set = dataSetById(id);
        if (set && set->size() == 0) resLoadData(id, set);
    }
}

void Catdisp::Fin_freeData() {
    // Sets 2, 4, 5 and 6 are in the resident list of Fin_LoadData and return with it; 60 is not.
    static const int kReleased[] = {60, 2, 5, 4, 6};
    for (int id : kReleased) freeUI(uiSetById(id), 0);
    static const int kReloaded[] = {0, 1, 2, 3, 4, 5, 6, 7, 13};
    for (int id : kReloaded) freeDataSet(dataSetById(id));
}
