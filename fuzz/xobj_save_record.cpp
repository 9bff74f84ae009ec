// libFuzzer target: one world object's save record from arbitrary bytes. The
// reader must refuse any count the object arrays cannot take and never read
// outside the buffer. On its first run (an empty corpus folder) it writes a
// sound full record with the game's own writer as the seed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "SeedCorpus.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/OutputStream.h"
#include "objects/XObjSaveRecord.h"
#include "save/SaveFieldReader.h"

namespace {

XObjSaveRecord soundFullRecord() {
    XObjSaveRecord r;
    r.isFull = true;
    r.stats.assign(6, 100);
    r.attrs.assign(28, 3);
    r.magicFrames.assign(2, 1);
    r.state.assign(111, 1);
    r.attackBoxes = {0, 0, 10, 10};
    r.bodyBox = {0, 0, 8, 8};
    r.bonuses.assign(15, 0);
    r.skills.assign(XObjSaveRecord::kHeroSkillRecords, XObjSaveRecord::SkillRecord{1, 2, 3, 4, 5, 6, 7});
    r.behaviours.assign(2, std::vector<int8_t>(XObjSaveRecord::kBehaviourBytes, 2));
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzseed::seedEmptyFolders(
        *argc, *argv, "full-object", [](GTW::OutputStream& out) { soundFullRecord().write(out); },
        [](GTW::InputStream& in, int bytes) {
            SaveFieldReader reader(in, bytes);
            return XObjSaveRecord().read(reader);
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    GTW::InputStream in;
    if (!in.openFromBuffer(data, static_cast<int>(size))) return 0;
    SaveFieldReader reader(in, static_cast<int>(size));
    XObjSaveRecord record;
    if (record.read(reader)) {
        // What a sound record promises the object arrays.
        if (record.state.size() != 14 && record.state.size() != 111) __builtin_trap();
        if (record.attackBoxes.size() % 4 != 0) __builtin_trap();
        for (const auto& b : record.behaviours)
            if (b.size() != static_cast<size_t>(XObjSaveRecord::kBehaviourBytes)) __builtin_trap();
    }
    in.closeinputStream();
    return 0;
}
