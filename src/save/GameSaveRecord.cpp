/*
 * Carries a game between the live objects and a slot file. capture copies values out of Catdisp,
 * Games, the hero and the pet; write puts them out in a fixed order; read takes them back in that
 * order and gives up at the first unsound field; apply builds a new hero and pet and spreads the
 * values over the running game. The stream holds no field names, so write and readBody must change
 * together. nVersion picks between two layouts of the profile blocks. apply copies some lists
 * without testing their length, so it relies on the sizes readBody has checked.
 */
#include "save/GameSaveRecord.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "gtw/ShortRecords.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "save/SaveFieldReader.h"
#include "save/SettingsRecord.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/TableCells.h"

// These blocks go to the file as they lie in memory. A changed struct would shift each later field
// in old slots, so a size change stops the build here.
static_assert(sizeof(GameSaveRecord::stageProgress) == 2400, "raw block of 2400 bytes");
static_assert(sizeof(GameSaveRecord::petRecords) == 4080, "raw block of 4080 bytes");
static_assert(sizeof(GameSaveRecord::nBattlePet) == 16, "raw block of 16 bytes");
static_assert(sizeof(GameSaveRecord::enchantGroups) == 48, "raw block of 48 bytes");
static_assert(sizeof(Catdisp::legacyBlock) == sizeof(GameSaveRecord::legacyBlock), "legacy block of 1080 bytes");

namespace {

using Shorts = GameSaveRecord::Shorts;

// apply sends the hero to this spot at the end, wherever the slot was saved.
constexpr int kResumeMap = kTownMap, kResumeCol = 8, kResumeRow = 17;
constexpr int kEntryTimer = 500;
constexpr int kLevelAttr = 27;

// A null array and an empty one both come out as an empty list, written as a count of 0.
Shorts shortsOf(const int16_t* a, int n) { return a && n > 0 ? Shorts(a, a + n) : Shorts(); }
Shorts shortsOf(const int16_t* a) { return shortsOf(a, GTW::arrayCount(a)); }

std::vector<Shorts> recordsOf(int16_t* const* records, int count) {
    std::vector<Shorts> out;
    for (int i = 0; records && i < count; ++i) out.push_back(shortsOf(records[i]));
    return out;
}

std::vector<Shorts> recordsOf(GTW::Vector* list) {
    std::vector<Shorts> out;
    for (int i = 0; list && i < list->size(); ++i) out.push_back(shortsOf(static_cast<int16_t*>(list->elementAt(i))));
    return out;
}

// The caller owns the result. An empty list gives null, and shorts beyond the stored ones are
// zero.
int16_t* newShorts(const Shorts& v, int atLeast = 0) {
    const size_t n = std::max(v.size(), static_cast<size_t>(atLeast));
    if (n == 0) return nullptr;
    int16_t* a = new int16_t[n]();
    if (!v.empty()) std::memcpy(a, v.data(), v.size() * sizeof(int16_t));
    return a;
}

// A new record array of 'length' entries: the stored ones first, then zeroed records of 'width'.
void takeRecords(int16_t**& records, int& count, const std::vector<Shorts>& stored, int length, int width) {
    GTW::freeShortRecords(records, count);
    if (length <= 0) return;
    records = new int16_t*[static_cast<size_t>(length)];
    // Stored records past the wanted length are dropped: 12 stored for a length of 10 lose the
    // last two.
    for (int i = 0; i < length; ++i)
        records[i] = i < static_cast<int>(stored.size()) ? newShorts(stored[static_cast<size_t>(i)]) : new int16_t[width]();
    count = length;
}

// Only for lists whose elements are int16_t arrays; vecWords mixes char and int arrays and must
// not come here.
void freeList(GTW::Vector*& list) {
    if (!list) return;
    for (int i = 0; i < list->size(); ++i) delete[] static_cast<int16_t*>(list->elementAt(i));
    delete list;
    list = nullptr;
}

GTW::Vector* newList(const std::vector<Shorts>& records) {
    GTW::Vector* list = new GTW::Vector();
    for (const Shorts& r : records) list->addElement(newShorts(r));
    return list;
}

void writeShorts(GTW::OutputStream& out, const Shorts& v) {
    out.writeShort(static_cast<int>(v.size()));
    for (int16_t e : v) out.writeShort(e);
}

// With shortCount false the count is one byte, and readRecords takes it as signed: 127 records
// come back, 128 would read as -128 and be refused.
void writeRecords(GTW::OutputStream& out, const std::vector<Shorts>& records, bool shortCount) {
    if (shortCount) out.writeShort(static_cast<int>(records.size()));
    else out.writeByte(static_cast<int>(records.size()));
    for (const Shorts& r : records) writeShorts(out, r);
}

// The length must fit one byte. Larger blocks, such as the 4080 bytes of pet records, go out
// without a length.
void writeBytes(GTW::OutputStream& out, const void* bytes, int n) {
    out.writeByte(n);
    out.writeArray(bytes, n);
}

// Counted records: n (a signed byte or a short, never negative), then n short records.
bool readRecords(SaveFieldReader& r, std::vector<Shorts>& out, bool shortCount, int width) {
    int n = 0;
    if (shortCount) {
        int16_t v = 0;
        if (!r.shortValue(v)) return false;
        n = v;
    } else {
        int8_t v = 0;
        if (!r.signedByte(v)) return false;
        n = v;
    }
    // Tested before the cast, since -1 as size_t would ask for an enormous list.
    if (n < 0) return false;
    out.assign(static_cast<size_t>(n), Shorts());
    for (Shorts& rec : out) {
        if (!r.shortRecord(rec)) return false;
        // A width of 0 accepts records of different lengths; a set width protects later copies
        // that rely on the size.
        if (width > 0 && rec.size() != static_cast<size_t>(width)) return false;
    }
    return true;
}

bool fail(const char* row) {
    eng::log("game slot: %s is short or unsound", row);
    return false;
}

}  // namespace

// Reads the live game without changing it. g.player and g.pet are dereferenced without a test, so
// both must exist.
GameSaveRecord GameSaveRecord::capture(const Catdisp& c, const Games& g) {
    GameSaveRecord s;
    const XPlayer& p = *g.player;
    s.nHeroIndex = g.nHeroIndex;
    s.nSaveSlot = g.nSaveSlot;
    s.statusWords.assign(g.statusRecord.words, g.statusRecord.words + 3);
    for (int i = 0; g.mapStates && i < g.nMapCount; ++i) {
        const int8_t* st = g.mapStates[i];
        int n = GTW::arrayCount(st);
        // The length goes out as one byte, so 256 or more cannot be told. Such a map is stored
        // empty, and apply then leaves it with no state array.
        if (n > 255) {
            eng::log("saveGame: map %d has %d state bytes, more than a slot holds; saved without", i, n);
            n = 0;
        }
        s.mapStates.emplace_back(st, st + n);
    }
    s.tasks.assign(g.taskRecords, g.taskRecords + kTaskCount);
    s.hero = XObjSaveRecord::capture(p, p.skills, p.nSkillCount);
    // The pet's bonus is taken off the maximum in stats[1], then the current value in stats[0] is
    // held to it. With a bonus of 30, 150 of 150 is saved as 120 of 120, and 100 of 150 as 100 of
    // 120. Left in, the bonus would become part of the hero's own maximum.
    if (p.nPetHpBonus != 0 && s.hero.stats.size() > 1) {
        s.hero.stats[1] -= p.nPetHpBonus;
        s.hero.stats[0] = std::min(s.hero.stats[0], s.hero.stats[1]);
    }
    s.pet = XObjSaveRecord::capture(*g.pet, nullptr, 0);
    s.isPetOut = p.isPetOut;
    s.guideFlag11 = p.guideFlag11;
    for (const auto& slot : p.quickSlots) s.quickSlots.push_back(shortsOf(slot, kQuickSlotShorts));
    for (const auto& slot : p.equipSlots) s.equipSlots.push_back(shortsOf(slot, kEquipShorts));
    s.bag = recordsOf(p.vecBag);
    s.cards = recordsOf(p.vecCards);
    s.goodsSlots = recordsOf(p.goodsSlots, p.nGoodsSlotCount);
    s.petPieceSlots = recordsOf(p.petPieceSlots, p.nPetPieceSlotCount);
    s.combineSlots = recordsOf(p.combineSlots, p.nCombineSlotCount);
    s.nSpecialItemCount = p.nSpecialItemCount;
    s.nEquipCount = p.nEquipCount;
    s.nExp.assign(p.nExp, p.nExp + 2);
    s.nCombineExp = p.nCombineExp;
    s.nCombineExpNext = p.nCombineExpNext;
    s.nLevelUps = p.nLevelUps;
    s.nKeptShort2 = p.nKeptShort2;
    s.levelShorts = shortsOf(p.levelShorts, 4);
    s.nLevelShort = p.nLevelShort;
    s.levelShorts2 = shortsOf(p.levelShorts2, 4);
    std::memcpy(s.visitedMaps, g.visitedMaps, sizeof s.visitedMaps);
    std::memcpy(s.titleFlags, g.titleFlags, sizeof s.titleFlags);
    s.nScriptCounter = g.nScriptCounter;
    s.nScreenCounterA = g.nScreenCounterA;
    s.nScreenValueA = g.nScreenValueA;
    s.nScreenValueB = g.nScreenValueB;
    s.nScreenCounterB = g.nScreenCounterB;
    s.nScreenCounterC = g.nScreenCounterC;
    s.nBagCapacity = p.nBagCapacity;
    s.nBagUsed = static_cast<uint8_t>(p.nBagUsed);
    s.nSouls = p.nSouls;
    s.nKeptByte = p.nKeptByte;
    s.nCurMap = static_cast<uint8_t>(g.nCurMap);
    // readBody takes the count as a signed byte, so more than 127 points would come back negative
    // and fail the load; the surplus is left out.
    s.villagePoints.assign(p.villagePoints.begin(),
                           p.villagePoints.begin() + std::min<size_t>(p.villagePoints.size(), 127));
    s.nVillage = p.nVillage;
    // Stored one above the value and read back as stored.
    s.nResumeMusic = static_cast<int8_t>(c.nResumeMusic + 1);
    s.nResumeMusic2 = c.nResumeMusic2;
    s.isKeptGameFlag = c.isKeptGameFlag;
    // The smaller length wins, so a short live array is not read past its end.
    if (c.gameBytes)
        std::memcpy(s.gameBytes, c.gameBytes, std::min<size_t>(kGameBytes, GTW::arrayCount(c.gameBytes)));
    s.nGameStatus = g.getStatus();
    s.nGameReturnStatus = c.nGameReturnStatus;
    s.bFlyCrossMap = GamesData::bFlyCrossMap;
    s.guideShort10 = p.guideShort10;
    std::memcpy(s.scriptFlags, g.scriptFlags, sizeof s.scriptFlags);
    s.nScriptTimer = g.nScriptTimer;
    s.isScriptMark = g.isScriptMark;
    s.isScriptMark13 = g.isScriptMark13;
    s.nCombineLevel = g.nCombineLevel;
    s.isEventsOpen = c.isEventsOpen;
    // capture marks its records with the current layout and does not fill legacyBlock, so the
    // older branch of write is for a record that read has filled from an older slot.
    s.nVersion = kVersion;
    s.nStageTicks = g.nStageTicks;
    s.nKeptGameShort = static_cast<int16_t>(c.nKeptGameShort);
    std::memcpy(s.guideInts, p.guideInts, sizeof s.guideInts);
    std::memcpy(s.stageProgress, c.stageProgress, sizeof s.stageProgress);
    std::memcpy(s.petRecords, c.petRecords, sizeof s.petRecords);
    std::memcpy(s.nBattlePet, c.nBattlePet, sizeof s.nBattlePet);
    s.isSkillUnlocked = c.isSkillUnlocked;
    s.isMoveGuideSeen = c.isMoveGuideSeen;
    s.isAttackUnlocked = c.isAttackUnlocked;
    s.isBurstUnlocked = c.isBurstUnlocked;
    s.isStageGuideSeen = c.isStageGuideSeen;
    s.isNoSave = c.isNoSave;
    s.isResultExtra = g.isResultExtra;
    s.nLastBagIndex = g.nLastBagIndex;
    s.nTrainings = c.nTrainings;
    std::memcpy(s.enchantGroups, c.enchantGroups, sizeof s.enchantGroups);
    return s;
}

// Field order and widths are the file format. Each field here has its partner in readBody at the
// same place, and one added or moved on one side alone shifts whatever follows it.
void GameSaveRecord::write(GTW::OutputStream& out) const {
    out.writeInt(nHeroIndex);
    out.writeInt(nSaveSlot);
    out.writeShort(static_cast<int>(statusWords.size()));
    for (int32_t w : statusWords) out.writeInt(w);
    out.writeShort(static_cast<int>(mapStates.size()));
    for (const auto& st : mapStates) {
        // readBody takes this length unsigned, so 200 bytes come back as 200; the task count below
        // is read as signed.
        out.writeByte(static_cast<int>(st.size()));
        if (!st.empty()) out.writeArray(st.data(), static_cast<int>(st.size()));
    }
    out.writeByte(static_cast<int>(tasks.size()));
    for (const TaskRecord& t : tasks) {
        // Gathered field by field, so the file does not depend on how TaskRecord is laid out;
        // readBody unpacks the same order.
        const int8_t bytes[5] = {t.state, t.kind, t.target, t.required, t.current};
        out.writeArray(bytes, 5);
    }
    hero.write(out);
    pet.write(out);
    out.writeBoolean(isPetOut != 0);
    out.writeBoolean(guideFlag11 != 0);
    writeRecords(out, quickSlots, false);
    writeRecords(out, equipSlots, false);
    writeRecords(out, bag, true);
    writeRecords(out, cards, true);
    writeRecords(out, goodsSlots, true);
    writeRecords(out, petPieceSlots, true);
    writeRecords(out, combineSlots, true);
    out.writeShort(nSpecialItemCount);
    out.writeShort(nEquipCount);
    out.writeShort(static_cast<int>(nExp.size()));
    for (int32_t v : nExp) out.writeInt(v);
    out.writeInt(nCombineExp);
    out.writeInt(nCombineExpNext);
    out.writeShort(nLevelUps);
    out.writeShort(nKeptShort2);
    writeShorts(out, levelShorts);
    out.writeShort(nLevelShort);
    writeShorts(out, levelShorts2);
    writeBytes(out, visitedMaps, kVisitedMapCount);
    writeBytes(out, titleFlags, kTitleFlagCount);
    out.writeShort(nScriptCounter);
    out.writeShort(nScreenCounterA);
    out.writeShort(nScreenValueA);
    out.writeShort(nScreenValueB);
    out.writeShort(nScreenCounterB);
    out.writeShort(nScreenCounterC);
    out.writeShort(nBagCapacity);
    out.writeByte(nBagUsed);
    out.writeInt(nSouls);
    out.writeByte(nKeptByte);
    out.writeByte(nCurMap);
    out.writeByte(static_cast<int>(villagePoints.size()));
    for (const auto& v : villagePoints) out.writeArray(v.data(), 4);
    out.writeByte(nVillage);
    out.writeByte(nResumeMusic);
    out.writeByte(nResumeMusic2);
    out.writeByte(isKeptGameFlag);
    writeBytes(out, gameBytes, kGameBytes);
    out.writeInt(nGameStatus);
    out.writeByte(nGameReturnStatus);
    out.writeBoolean(bFlyCrossMap != 0);
    out.writeShort(guideShort10);
    writeBytes(out, scriptFlags, kScriptFlagCount);
    out.writeInt(nScriptTimer);
    out.writeBoolean(isScriptMark != 0);
    out.writeInt(isScriptMark13);
    out.writeByte(nCombineLevel);
    out.writeBoolean(isEventsOpen != 0);
    // Written ahead of the profile blocks, because the reader needs it to know their sizes.
    out.writeInt(nVersion);
    out.writeInt(nStageTicks);
    out.writeShort(nKeptGameShort);
    out.writeArray(guideInts, sizeof guideInts);
    // The older layout takes shorter blocks and has the pets on both sides of the legacy block.
    // Both copies are written from the same array, so it does not matter that the reader keeps the
    // second.
    if (nVersion == kOldVersion) {
        out.writeArray(stageProgress, kOldStageBytes);
        out.writeArray(petRecords, kOldPetBytes);
        out.writeArray(legacyBlock, sizeof legacyBlock);
        out.writeArray(petRecords, kOldPetBytes);
        out.writeArray(nBattlePet, sizeof nBattlePet);
    } else {
        out.writeArray(stageProgress, sizeof stageProgress);
        out.writeArray(petRecords, sizeof petRecords);
        out.writeArray(nBattlePet, sizeof nBattlePet);
    }
    out.writeBoolean(isSkillUnlocked != 0);
    out.writeBoolean(isMoveGuideSeen != 0);
    out.writeBoolean(isAttackUnlocked != 0);
    out.writeBoolean(isBurstUnlocked != 0);
    out.writeBoolean(isStageGuideSeen != 0);
    out.writeBoolean(isNoSave != 0);
    out.writeBoolean(isResultExtra != 0);
    out.writeInt(nLastBagIndex);
    out.writeInt(nTrainings);
    out.writeArray(enchantGroups, sizeof enchantGroups);
}

bool GameSaveRecord::read(GTW::InputStream& in, int fileBytes) {
    SaveFieldReader r(in, fileBytes);
    return readBody(r);
}

// Fills the record in the order of write and returns false at the first field that is short or out
// of range. What was read up to then stays in the members, so a failed record must not go to
// apply.
bool GameSaveRecord::readBody(SaveFieldReader& r) {
    if (!r.intValue(nHeroIndex) || !r.intValue(nSaveSlot)) return fail("rows 1-2");
    // apply copies three words from this list without looking at its size.
    if (!r.intRecord(statusWords) || statusWords.size() != 3) return fail("the status record");
    int16_t maps = 0;
    // A negative count is refused before it is turned into a size.
    if (!r.shortValue(maps) || maps < 0) return fail("the map count");
    mapStates.assign(static_cast<size_t>(maps), {});
    for (auto& st : mapStates) {
        uint8_t len = 0;
        // The reader is asked for the bytes before the resize, so a cut file ends here.
        if (!r.byte(len) || !r.has(len)) return fail("the map states");
        st.resize(len);
        if (len) r.raw(st.data(), len);
    }
    int8_t taskCount = 0;
    // The game's task array has kTaskCount places, so more are refused; fewer are fine, and apply
    // resets the rest.
    if (!r.signedByte(taskCount) || taskCount < 0 || taskCount > kTaskCount) return fail("the task count");
    tasks.assign(static_cast<size_t>(taskCount), TaskRecord());
    for (TaskRecord& t : tasks) {
        int8_t b[5];
        if (!r.raw(b, 5)) return fail("the task records");
        t.state = b[0];
        t.kind = b[1];
        t.target = b[2];
        t.required = b[3];
        t.current = b[4];
    }
    // The hero and the pet are full objects; the hero has all its skill records.
    if (!hero.read(r) || !hero.hasFullPart() ||
        hero.skills.size() != static_cast<size_t>(XObjSaveRecord::kHeroSkillRecords))
        return fail("the hero's record");
    // The pet needs its full part as the hero does, but no count of skill records is asked of it.
    if (!pet.read(r) || !pet.hasFullPart()) return fail("the pet's record");
    if (!r.byte(isPetOut) || !r.byte(guideFlag11)) return fail("rows 8-9");
    // Slot count and width are left open here because apply copies only what fits.
    if (!readRecords(r, quickSlots, false, 0)) return fail("the skill slots");
    // Both sizes are exact, since apply copies kEquipSlots whole rows by memcpy and a shorter row
    // would be read past its end.
    if (!readRecords(r, equipSlots, false, kEquipShorts) || equipSlots.size() != kEquipSlots)
        return fail("the worn equipment");
    if (!readRecords(r, bag, true, kEquipShorts)) return fail("the bag");
    if (!readRecords(r, cards, true, 0)) return fail("the skill cards");
    if (!readRecords(r, goodsSlots, true, kGoodsShorts)) return fail("the goods");
    if (!readRecords(r, petPieceSlots, true, kPetGoodsShorts)) return fail("the pet goods");
    if (!readRecords(r, combineSlots, true, kCombineShorts)) return fail("the recipes");
    if (!r.shortValue(nSpecialItemCount) || !r.shortValue(nEquipCount)) return fail("rows 17-18");
    if (!r.intRecord(nExp) || nExp.size() != 2) return fail("the experience record");
    if (!r.intValue(nCombineExp) || !r.intValue(nCombineExpNext) || !r.shortValue(nLevelUps) ||
        !r.shortValue(nKeptShort2))
        return fail("rows 20-23");
    // Exactly four each: apply copies the whole list into the hero's array, and a longer one would
    // run over the end.
    if (!r.shortRecord(levelShorts) || levelShorts.size() != 4 || !r.shortValue(nLevelShort) ||
        !r.shortRecord(levelShorts2) || levelShorts2.size() != 4)
        return fail("rows 24-26");
    if (!r.bytes(visitedMaps, kVisitedMapCount) || !r.bytes(titleFlags, kTitleFlagCount))
        return fail("rows 27-28");
    if (!r.shortValue(nScriptCounter) || !r.shortValue(nScreenCounterA) || !r.shortValue(nScreenValueA) ||
        !r.shortValue(nScreenValueB) || !r.shortValue(nScreenCounterB) || !r.shortValue(nScreenCounterC) ||
        !r.shortValue(nBagCapacity) || !r.byte(nBagUsed) || !r.intValue(nSouls) || !r.byte(nKeptByte) ||
        !r.byte(nCurMap))
        return fail("rows 29-39");
    int8_t points = 0;
    if (!r.signedByte(points) || points < 0) return fail("the return points");
    villagePoints.assign(static_cast<size_t>(points), {});
    for (auto& v : villagePoints)
        if (!r.raw(v.data(), 4)) return fail("the return points");
    uint8_t music = 0, music2 = 0, ret = 0;
    if (!r.byte(nVillage) || !r.byte(music) || !r.byte(music2) || !r.byte(isKeptGameFlag)) return fail("rows 41-44");
    // Read as an unsigned byte and turned back into a signed one, so 255 becomes -1.
    nResumeMusic = static_cast<int8_t>(music);
    nResumeMusic2 = static_cast<int8_t>(music2);
    if (!r.bytes(gameBytes, kGameBytes)) return fail("the game bytes");
    if (!r.intValue(nGameStatus) || !r.byte(ret) || !r.byte(bFlyCrossMap) || !r.shortValue(guideShort10))
        return fail("rows 46-49");
    nGameReturnStatus = static_cast<int8_t>(ret);
    if (!r.bytes(scriptFlags, kScriptFlagCount)) return fail("the script flags");
    if (!r.intValue(nScriptTimer) || !r.byte(isScriptMark) || !r.intValue(isScriptMark13) ||
        !r.byte(nCombineLevel) || !r.byte(isEventsOpen) || !r.intValue(nVersion) || !r.intValue(nStageTicks) ||
        !r.shortValue(nKeptGameShort) || !r.raw(guideInts, sizeof guideInts))
        return fail("rows 51-59");
    // Any version but kOldVersion is read in the current layout. The older blocks are shorter and
    // leave the tail of stageProgress and petRecords as it was.
    if (nVersion == kOldVersion) {
        // The older layout: 100 stage records, 36 pets (twice; the second copy
        // wins), the legacy block, then the battle-pet slots.
        if (!r.raw(stageProgress, kOldStageBytes) || !r.raw(petRecords, kOldPetBytes) ||
            !r.raw(legacyBlock, sizeof legacyBlock) || !r.raw(petRecords, kOldPetBytes) ||
            !r.raw(nBattlePet, sizeof nBattlePet))
            return fail("the profile blocks of layout 1000");
    } else if (!r.raw(stageProgress, sizeof stageProgress) || !r.raw(petRecords, sizeof petRecords) ||
               !r.raw(nBattlePet, sizeof nBattlePet)) {
        return fail("rows 60-62");
    }
    if (!r.byte(isSkillUnlocked) || !r.byte(isMoveGuideSeen) || !r.byte(isAttackUnlocked) ||
        !r.byte(isBurstUnlocked) || !r.byte(isStageGuideSeen) || !r.byte(isNoSave) || !r.byte(isResultExtra) ||
        !r.intValue(nLastBagIndex) || !r.intValue(nTrainings) || !r.raw(enchantGroups, sizeof enchantGroups))
        return fail("rows 63-72");
    return true;
}

// The slot number counts from 1. The old game is taken down first, then the hero and pet are
// built, and only after that come the values that live in them. The record itself is not changed,
// so it can be applied again.
void GameSaveRecord::apply(Catdisp& c, Games& g, int slot) const {
    g.Fin_AllRest();
    g.isSkipFrame = 0;
    g.nHeroIndex = nHeroIndex;
    g.nSaveSlot = nSaveSlot;
    std::memcpy(g.statusRecord.words, statusWords.data(), sizeof g.statusRecord.words);

    // Every map gets a fresh state array from its file; the stored bytes go
    // into it, never more than it holds.
    g.forgetMapStates();
    c.resLoadTri(true);
    c.isLoadProgress = 1;
    // Only maps known to both sides are filled. With 90 stored and 100 in the game, the last ten
    // keep their fresh states.
    const int maps = std::min(static_cast<int>(mapStates.size()), g.nMapCount);
    if (static_cast<int>(mapStates.size()) != g.nMapCount)
        eng::log("loadGame: slot holds %d maps, the game has %d", static_cast<int>(mapStates.size()), g.nMapCount);
    for (int i = 0; g.mapStates && i < maps; ++i) {
        const auto& st = mapStates[static_cast<size_t>(i)];
        // An empty entry means the map had no state when saved, or more than a slot holds; either
        // way its fresh array is dropped.
        if (st.empty()) {
            delete[] g.mapStates[i];
            g.mapStates[i] = nullptr;
            continue;
        }
        if (!g.mapStates[i]) g.setMapStates(i, static_cast<int>(st.size()));
        // With 12 bytes stored and 10 in the array, 10 are copied; with fewer stored, the rest
        // keep the fresh values.
        const int n = std::min(static_cast<int>(st.size()), GTW::arrayCount(g.mapStates[i]));
        std::memcpy(g.mapStates[i], st.data(), static_cast<size_t>(n));
    }
    // Places without a stored task are reset too, so none from the previous game lives on.
    for (int t = 0; t < kTaskCount; ++t)
        g.taskRecords[t] = t < static_cast<int>(tasks.size()) ? tasks[static_cast<size_t>(t)] : TaskRecord();

    // A new hero and pet; the previous game's objects go with their hero.
    g.isLeaveGame = 0;
    g.deleteWorldObjects();
    deleteXObj(g.player);
    deleteXObj(g.pet);
    XPlayer* p = new XPlayer(&g);
    g.player = p;
    p->games = &g;
    hero.applyTo(*p, p->skills, p->nSkillCount);
    XPet* pt = new XPet(&g);
    g.pet = pt;
    pt->games = &g;
    pet.applyTo(*pt);

    p->isPetOut = isPetOut != 0;
    p->guideFlag11 = guideFlag11 != 0;
    c.Fin_LoadData();

    // Seven slots of seven shorts; a slot file with other sizes fills what fits.
    if (quickSlots.size() != kQuickSlotCount)
        eng::log("loadGame: %d quick slots stored, %d kept", static_cast<int>(quickSlots.size()), kQuickSlotCount);
    for (size_t i = 0; i < quickSlots.size() && i < kQuickSlotCount; ++i)
        for (size_t j = 0; j < quickSlots[i].size() && j < kQuickSlotShorts; ++j) p->quickSlots[i][j] = quickSlots[i][j];
    // Indexed and copied without a test: this needs kEquipSlots rows of full width, which readBody
    // has made sure of.
    for (int i = 0; i < kEquipSlots; ++i)
        std::memcpy(p->equipSlots[i], equipSlots[static_cast<size_t>(i)].data(), sizeof p->equipSlots[i]);
    freeList(p->vecBag);
    p->vecBag = newList(bag);
    freeList(p->vecCards);
    p->vecCards = newList(cards);
    // Words are not part of a slot; the list only has to exist.
    if (!p->vecWords) p->vecWords = new GTW::Vector();
    // The goods array is as long as the tables make it, whatever the slot holds.
    const int goodsLength = Catdisp::dataSetRows(c.vecGoods) + Catdisp::dataSetRows(c.vecSpecialItem);
    eng::log("len is %d", goodsLength);
    // If the tables have grown from 50 to 60 rows since the save, the ten new places start as
    // zeroed records.
    takeRecords(p->goodsSlots, p->nGoodsSlotCount, goodsSlots, goodsLength, kGoodsShorts);
    takeRecords(p->petPieceSlots, p->nPetPieceSlotCount, petPieceSlots, static_cast<int>(petPieceSlots.size()), kPetGoodsShorts);
    takeRecords(p->combineSlots, p->nCombineSlotCount, combineSlots, static_cast<int>(combineSlots.size()), kCombineShorts);

    p->nSpecialItemCount = nSpecialItemCount;
    p->nEquipCount = nEquipCount;
    p->nExp[0] = nExp[0];
    p->nExp[1] = nExp[1];
    p->nCombineExp = nCombineExp;
    p->nCombineExpNext = nCombineExpNext;
    p->nLevelUps = nLevelUps;
    p->nKeptShort2 = nKeptShort2;
    std::copy(levelShorts.begin(), levelShorts.end(), p->levelShorts);
    p->nLevelShort = nLevelShort;
    std::copy(levelShorts2.begin(), levelShorts2.end(), p->levelShorts2);
    std::memcpy(g.visitedMaps, visitedMaps, sizeof g.visitedMaps);
    std::memcpy(g.titleFlags, titleFlags, sizeof g.titleFlags);
    g.nScriptCounter = nScriptCounter;
    g.nScreenCounterA = nScreenCounterA;
    g.nScreenValueA = nScreenValueA;
    g.nScreenValueB = nScreenValueB;
    g.nScreenCounterB = nScreenCounterB;
    g.nScreenCounterC = nScreenCounterC;
    p->nBagCapacity = nBagCapacity;
    p->nBagUsed = nBagUsed;
    p->nSouls = nSouls;
    p->nKeptByte = nKeptByte;
    g.nCurMap = nCurMap;
    p->villagePoints = villagePoints;
    p->nVillage = nVillage;
    c.nResumeMusic = nResumeMusic;
    c.nResumeMusic2 = nResumeMusic2;
    c.isKeptGameFlag = isKeptGameFlag != 0 ? 1 : 0;
    delete[] c.gameBytes;
    c.gameBytes = new int8_t[kGameBytes];
    std::memcpy(c.gameBytes, gameBytes, kGameBytes);
    // The stored nGameStatus is not used: a loaded game starts by entering its map. The stored
    // return status is set afterwards, so that setStatus cannot replace it.
    g.setStatus(GS_ENTER_MAP_FIRST);
    c.nGameReturnStatus = nGameReturnStatus;
    GamesData::bFlyCrossMap = bFlyCrossMap != 0;
    p->guideShort10 = guideShort10;
    std::memcpy(g.scriptFlags, scriptFlags, sizeof g.scriptFlags);
    g.nScriptTimer = nScriptTimer;
    g.isScriptMark = isScriptMark != 0;
    g.isScriptMark13 = isScriptMark13;
    g.nCombineLevel = nCombineLevel;
    c.isEventsOpen = isEventsOpen != 0;
    // Set for any layout other than the current one, not just the older known one.
    g.isOldSave = nVersion != kVersion;
    g.nStageTicks = nStageTicks;
    c.nKeptGameShort = nKeptGameShort;
    std::memcpy(p->guideInts, guideInts, sizeof p->guideInts);
    // Only the older sizes are copied, so stage and pet entries beyond them keep what c already
    // held.
    if (nVersion == kOldVersion) {
        std::memcpy(c.stageProgress, stageProgress, kOldStageBytes);
        std::memcpy(c.petRecords, petRecords, kOldPetBytes);
        std::memcpy(c.legacyBlock, legacyBlock, sizeof c.legacyBlock);
        std::memcpy(c.nBattlePet, nBattlePet, sizeof c.nBattlePet);
        // Pets 32-34 come back as a new game makes them; their evolution stays.
        for (int i = 32; i <= 34; ++i) {
            PetRecord& pr = c.petRecords[i];
            pr.isOwned = 0;
            pr.nLevel = 1;
            pr.nSouls = 0;
            pr.nSkillLv = pr.nDefLv = pr.nAttackLv = pr.nCritLv = 1;
            pr.nModelId = tableInt(c.vecPet, i, 1);
            pr.nPetValue6 = tableInt(c.vecPet, i, 6);
            pr.nBonusKind = tableInt(c.vecPet, i, 8);
            pr.nPetValue12 = tableInt(c.vecPet, i, 12);
            pr.nCritBase = tableInt(c.vecPet, i, 13);
            pr.nPetValue17 = tableInt(c.vecPet, i, 17);
            // Called last, when the level and table values of the record are in place.
            c.setPetAttack(i);
        }
    } else {
        std::memcpy(c.stageProgress, stageProgress, sizeof c.stageProgress);
        std::memcpy(c.petRecords, petRecords, sizeof c.petRecords);
        std::memcpy(c.nBattlePet, nBattlePet, sizeof c.nBattlePet);
    }
    c.isSkillUnlocked = isSkillUnlocked != 0;
    c.isMoveGuideSeen = isMoveGuideSeen != 0;
    c.isAttackUnlocked = isAttackUnlocked != 0;
    c.isBurstUnlocked = isBurstUnlocked != 0;
    c.isStageGuideSeen = isStageGuideSeen != 0;
    c.isNoSave = isNoSave != 0;
    g.isResultExtra = isResultExtra != 0;
    g.nLastBagIndex = nLastBagIndex;
    c.nTrainings = nTrainings;
    std::memcpy(c.enchantGroups, enchantGroups, sizeof c.enchantGroups);

    // The slot's own hero index, map and level win; the settings' summaries
    // (written after the slot) stand in only for values the slot lacks.
    const int s = slot - 1;
    // Only slots 1 to 3 are looked up; for another number the stored values stand as they are.
    if (s >= 0 && s < 3) {
        const int16_t sumHero = g.slotSummaries[SUMMARY_HERO][s];
        const int16_t sumMap = g.slotSummaries[SUMMARY_MAP][s];
        const int16_t sumLevel = g.slotSummaries[SUMMARY_LEVEL][s];
        // Only 0 and 1 are accepted as heroes. A stored 5 with a summary of 1 gives 1; if the
        // summary is out of range too, the stored value stays.
        if ((nHeroIndex != 0 && nHeroIndex != 1) && (sumHero == 0 || sumHero == 1)) g.nHeroIndex = sumHero;
        // With 173 maps, a stored 200 is replaced by a summary of 12, while a stored 150 is kept.
        if (nCurMap >= g.nMapCount && sumMap >= 0 && sumMap < g.nMapCount) g.nCurMap = sumMap;
        if (p->attrs && p->attrs[kLevelAttr] <= 0 && sumLevel > 0) p->attrs[kLevelAttr] = sumLevel;
    }
    p->nEntryTimer = kEntryTimer;
    // The game restarts in the town at column 8, row 17, although nCurMap was restored above.
    if (g.gameShare) g.gameShare->Transport(kResumeMap, kResumeCol, kResumeRow, 0);
}
