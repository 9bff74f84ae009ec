#pragma once
// How a world object writes itself into a game slot and reads itself back.
// The record is read whole into this struct and checked against the sizes
// the object arrays must have; only a sound record is applied, to a freshly
// constructed object. Positions, sprites and the frame table are not saved.
#include <array>
#include <cstdint>
#include <vector>

class XObj;
class SaveFieldReader;
namespace GTW {
class OutputStream;
}

struct XObjSaveRecord {
    static constexpr int kHeroSkillRecords = 167;
    static constexpr int kSkillShorts = 7;
    static constexpr int kBehaviourBytes = 32;
    static constexpr int kBodyBoxBytes = 4;
    using SkillRecord = std::array<int16_t, kSkillShorts>;

    bool isFull = false;
    std::vector<int32_t> stats;
    std::vector<int16_t> attrs;
    std::vector<int16_t> magicFrames;
    std::vector<int8_t> state;
    std::vector<int16_t> attackBoxes;
    std::vector<int8_t> bodyBox;
    int16_t nFrameHeight = 0, nFrameWidth = 0;
    int32_t nSpriteId = 0;
    int32_t nType = 0;
    // Only for a full object (more than 14 state bytes):
    int16_t nMonsterRow = 0;
    std::vector<int16_t> bonuses;
    std::vector<SkillRecord> skills;
    std::vector<std::vector<int8_t>> behaviours;
    int8_t nCritRate = 0;
    uint8_t isSavedFlagB = 0;
    uint8_t nSavedByte = 0;
    uint8_t isSavedFlagBAgain = 0;   // the same field, stored twice
    int16_t nCoolDown1 = 0, nCoolDown2 = 0, nCoolDown3 = 0;
    uint8_t isSavedFlagC = 0;
    uint8_t isSavedFlagA = 0;
    int16_t nSavedValue = 0;
    int16_t nSavedShorts[6] = {};
    uint8_t nTitle = 0;
    // Always last:
    uint8_t isBlocking = 0;

    bool hasFullPart() const { return state.size() > 14; }

    // The object as it is now; skills are the hero's records (null and 0 for other objects).
    static XObjSaveRecord capture(const XObj& obj, int16_t* const* skillRecords, int skillCount);
    void write(GTW::OutputStream& out) const;
    // Reads one record and checks every count (14 or 111 state bytes, 6 stats,
    // 28 or 3 attributes, 167 or 0 skill records of 7 shorts, at most 10
    // behaviour records of 32 bytes). false for a short or unsound record.
    bool read(SaveFieldReader& in);
    // Rebuilds a freshly constructed object from the record; the skill
    // records replace skillRecords/skillCount (the hero's).
    void applyTo(XObj& obj, int16_t**& skillRecords, int& skillCount) const;
    void applyTo(XObj& obj) const;
};
