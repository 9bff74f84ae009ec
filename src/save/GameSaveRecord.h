#pragma once
// The contents of a game slot "gameSave1".."gameSave3", field by field in
// file order. A slot is read whole into this struct and every count checked
// against what the layout implies before anything of the running game is
// touched; only a sound record is applied (reset the game, then rebuild it).
#include <array>
#include <cstdint>
#include <vector>

#include "canvas/Catdisp.h"
#include "objects/XObjSaveRecord.h"
#include "world/Games.h"

namespace GTW {
class InputStream;
class OutputStream;
}  // namespace GTW

struct GameSaveRecord {
    static constexpr int kVersion = 1002;
    static constexpr int kOldVersion = 1000;
    static constexpr int kEquipSlots = 8;
    static constexpr int kEquipShorts = 21;
    static constexpr int kGoodsShorts = 5;
    static constexpr int kPetGoodsShorts = 5;
    static constexpr int kCombineShorts = 7;
    static constexpr int kGameBytes = 2;
    static constexpr int kOldStageBytes = 1200;
    static constexpr int kOldPetBytes = 2448;
    using Shorts = std::vector<int16_t>;

    int32_t nHeroIndex = 0;
    int32_t nSaveSlot = 0;
    std::vector<int32_t> statusWords;
    std::vector<std::vector<int8_t>> mapStates;   // per map; empty = no array
    std::vector<TaskRecord> tasks;
    XObjSaveRecord hero;
    XObjSaveRecord pet;
    uint8_t isPetOut = 0;
    uint8_t guideFlag11 = 0;
    std::vector<Shorts> quickSlots;
    std::vector<Shorts> equipSlots;
    std::vector<Shorts> bag;
    std::vector<Shorts> cards;
    std::vector<Shorts> goodsSlots;
    std::vector<Shorts> petPieceSlots;
    std::vector<Shorts> combineSlots;
    int16_t nSpecialItemCount = 0;
    int16_t nEquipCount = 0;
    std::vector<int32_t> nExp;
    int32_t nCombineExp = 0, nCombineExpNext = 0;
    int16_t nLevelUps = 0, nKeptShort2 = 0;
    Shorts levelShorts;
    int16_t nLevelShort = 0;
    Shorts levelShorts2;
    uint8_t visitedMaps[kVisitedMapCount] = {};
    uint8_t titleFlags[kTitleFlagCount] = {};
    int16_t nScriptCounter = 0;
    int16_t nScreenCounterA = 0, nScreenValueA = 0, nScreenValueB = 0, nScreenCounterB = 0, nScreenCounterC = 0;
    int16_t nBagCapacity = 0;
    uint8_t nBagUsed = 0;
    int32_t nSouls = 0;
    uint8_t nKeptByte = 0;
    uint8_t nCurMap = 0;
    std::vector<std::array<int8_t, 4>> villagePoints;
    uint8_t nVillage = 0;
    int8_t nResumeMusic = 0, nResumeMusic2 = 0;
    uint8_t isKeptGameFlag = 0;
    int8_t gameBytes[kGameBytes] = {};
    int32_t nGameStatus = 0;
    int8_t nGameReturnStatus = 0;
    uint8_t bFlyCrossMap = 0;
    int16_t guideShort10 = 0;
    uint8_t scriptFlags[kScriptFlagCount] = {};
    int32_t nScriptTimer = 0;
    uint8_t isScriptMark = 0;
    int32_t isScriptMark13 = 0;
    uint8_t nCombineLevel = 0;
    uint8_t isEventsOpen = 0;
    int32_t nVersion = kVersion;
    int32_t nStageTicks = 0;
    int16_t nKeptGameShort = 0;
    int32_t guideInts[5] = {};
    StageProgress stageProgress[200];
    PetRecord petRecords[60];
    int32_t nBattlePet[4] = {};
    uint8_t legacyBlock[1080] = {};   // layout 1000 only
    uint8_t isSkillUnlocked = 0, isMoveGuideSeen = 0, isAttackUnlocked = 0, isBurstUnlocked = 0,
            isStageGuideSeen = 0, isNoSave = 0;
    uint8_t isResultExtra = 0;
    int32_t nLastBagIndex = 0;
    int32_t nTrainings = 0;
    EnchantGroupState enchantGroups[6];

    // The running game as it is now (hero and pet must exist).
    static GameSaveRecord capture(const Catdisp& canvas, const Games& game);
    // Rows 1-72 in file order.
    void write(GTW::OutputStream& out) const;
    // Reads the whole record; false (and a log line) at the first field that
    // is short or whose count the layout does not allow.
    bool read(GTW::InputStream& in, int fileBytes);
    // Resets the running game and rebuilds it from the record: a new hero and
    // pet, their inventory and progress, the canvas's per-game records.
    // slot 1-3: its summaries in the settings stand in for a hero index or map
    // that the record itself does not hold soundly.
    void apply(Catdisp& canvas, Games& game, int slot) const;

private:
    bool readBody(class SaveFieldReader& r);
};
