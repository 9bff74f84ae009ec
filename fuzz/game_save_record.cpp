// libFuzzer target: a game slot record read whole from arbitrary bytes (the
// hero's and the pet's object records inside it). On its first run (an empty
// corpus folder) it writes a sound slot with the game's own writer as the seed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "SeedCorpus.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/OutputStream.h"
#include "save/GameSaveRecord.h"

namespace {

XObjSaveRecord fullObject(int skills) {
    XObjSaveRecord r;
    r.isFull = true;
    r.stats.assign(6, 100);
    r.attrs.assign(28, 3);
    r.state.assign(111, 1);
    r.bodyBox = {0, 0, 8, 8};
    r.bonuses.assign(15, 0);
    r.skills.assign(static_cast<size_t>(skills), XObjSaveRecord::SkillRecord{1, 2, 3, 4, 5, 6, 7});
    return r;
}

// A slot the reader takes whole (a record of this size is too big for the stack).
std::unique_ptr<GameSaveRecord> soundSlot() {
    auto r = std::make_unique<GameSaveRecord>();
    r->statusWords.assign(3, 0);
    r->mapStates = {{1, 2, 3}, {}};
    r->tasks.assign(2, TaskRecord());
    r->hero = fullObject(XObjSaveRecord::kHeroSkillRecords);
    r->pet = fullObject(0);
    r->quickSlots.assign(2, GameSaveRecord::Shorts{1, 2});
    r->equipSlots.assign(GameSaveRecord::kEquipSlots, GameSaveRecord::Shorts(GameSaveRecord::kEquipShorts, 0));
    r->bag.assign(1, GameSaveRecord::Shorts(GameSaveRecord::kEquipShorts, 1));
    r->goodsSlots.assign(1, GameSaveRecord::Shorts(GameSaveRecord::kGoodsShorts, 1));
    r->petPieceSlots.assign(1, GameSaveRecord::Shorts(GameSaveRecord::kPetGoodsShorts, 1));
    r->combineSlots.assign(1, GameSaveRecord::Shorts(GameSaveRecord::kCombineShorts, 1));
    r->nExp.assign(2, 0);
    r->levelShorts.assign(4, 1);
    r->levelShorts2.assign(4, 1);
    r->villagePoints.assign(1, {1, 2, 3, 4});
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzseed::seedEmptyFolders(
        *argc, *argv, "gameSave1", [](GTW::OutputStream& out) { soundSlot()->write(out); },
        [](GTW::InputStream& in, int bytes) { return std::make_unique<GameSaveRecord>()->read(in, bytes); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    GTW::InputStream in;
    if (!in.openFromBuffer(data, static_cast<int>(size))) return 0;
    auto record = std::make_unique<GameSaveRecord>();
    (void)record->read(in, static_cast<int>(size));
    in.closeinputStream();
    return 0;
}
