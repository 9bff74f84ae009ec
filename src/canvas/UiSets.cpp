// Screen animation sets of "resUI.bin": picture ids A, frame sequence C and a
// second id list B, kept in the order A, C, B.
#include "canvas/CanvasLog.h"
#include "canvas/Catdisp.h"
#include "gtw/InputStream.h"
#include "gtw/Vector.h"

namespace {
constexpr int kUiTable = 4;
}

int Catdisp::resLoadUI(int id, GTW::Vector* set, bool withPictures) {
    if (!set) return 0;
    // The old set is freed before anything can fail, so a return of 0 leaves the set empty and not
    // with stale pictures.
    freeUI(set, 0);
    int offset = resOffset(kUiTable, id);
    if (offset < 0) {
        CANVAS_LOG_ONCE("resLoadUI: no screen animation set %d in the index", id);
        return 0;
    }
    GTW::InputStream in;
    if (!in.openinputStream("resUI.bin")) return 0;
    in.skipinputStream(offset);
    // The file stores A, B, C, while the set keeps A, C, B, so the reads and the addElement calls
    // differ in order on purpose.
    int16_t* ids = static_cast<int16_t*>(loadData(&in, 0, ARRAY_SHORT));
    int16_t* ids2 = static_cast<int16_t*>(loadData(&in, 0, ARRAY_SHORT));
    int16_t* sequence = static_cast<int16_t*>(loadData(&in, 0, ARRAY_SHORT));
    // One check covers the three reads. The set does not own the arrays yet, so a damaged entry
    // has to delete them here.
    bool damaged = in.isFailed();
    in.closeinputStream();
    if (damaged) {
        eng::log("resUI.bin: screen animation set %d is damaged; it stays unloaded", id);
        delete[] ids;
        delete[] ids2;
        delete[] sequence;
        return 0;
    }
    set->addElement(ids);
    set->addElement(sequence);
    set->addElement(ids2);
    resetDib(ids, nullptr, withPictures ? 3 : 1, false);
    return 1;
}

void Catdisp::freeUI(GTW::Vector* set, int mode) {
    if (!set || set->size() == 0) return;
    int16_t* ids = static_cast<int16_t*>(set->elementAt(0));
    int16_t* ids2 = set->size() > 2 ? static_cast<int16_t*>(set->elementAt(2)) : nullptr;
    // resetDib works from the id lists, so it has to run before the loop deletes them.
    resetDib(ids, ids2, mode, false);
    for (int i = 0; i < set->size(); i++) delete[] static_cast<int16_t*>(set->elementAt(i));
    set->removeAllElements();
}
