#pragma once
// The contents of the settings file "gameSet", field by field in file order.
// The record is read whole into a temporary first, so that a short or
// damaged file changes nothing it cannot vouch for: only the leading fields
// that were read soundly are applied to the canvas and the running game.
#include <cstdint>
#include <string>

class Catdisp;
class Games;
namespace GTW {
class InputStream;
class OutputStream;
}  // namespace GTW

// Which array of the slot summaries holds what (each has one entry per slot).
enum SlotSummaryKind : int {
    SUMMARY_LEVEL = 0,  // hero level
    SUMMARY_HERO = 1,   // hero index
    SUMMARY_MAP = 2,    // map of the last save
};

struct SettingsRecord {
    // Field numbers in file order; a count of sound fields is one past the last one read well.
    enum Field : int {
        F_MUSIC_ON, F_VOLUME_LEVEL, F_SOUND_ON, F_EFFECT_LEVEL,
        F_LABEL1, F_LABEL2, F_LABEL3,
        F_BONUS_LEVELS, F_SETTING_BYTES, F_SETTING_SHORT,
        F_SUMMARY_LEVEL, F_SUMMARY_HERO, F_SUMMARY_MAP,
        F_OPTION_LEVELS, F_DIAMOND, F_GOLD, F_SETTING_BYTE, F_SETTING_SHORT2,
        F_SETTING_FLAG, F_SETTING_FLAG2, F_SIGN_IN_DAY, F_SAVED_DAY,
        F_STAGE_COUNTERS, F_MAIN_TASKS, F_DAILY_TASKS, F_DAILY_COUNTERS, F_DAILY_RECORDS,
        F_COUNT
    };

    static constexpr int kBonusLevels = 8;
    static constexpr int kSettingBytes = 12;
    static constexpr int kOptionLevels = 2;
    static constexpr int kStageCounters = 200;
    static constexpr int kMainTaskBytes = 48;
    static constexpr int kDailyTaskBytes = 96;
    static constexpr int kDailyCounterBytes = 12;
    static constexpr int kDailyRecordBytes = 224;

    bool isMusicOn = true;
    uint8_t nVolumeLevel = 1;
    bool isSoundOn = true;
    uint8_t nEffectLevel = 1;  // stored as a boolean
    std::string labels[3];
    int8_t bonusLevels[kBonusLevels] = {};
    int8_t settingBytes[kSettingBytes] = {};
    int16_t nSettingShort = 0;
    int16_t slotSummaries[3][3] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};  // [SlotSummaryKind][slot]
    uint8_t optionLevels[kOptionLevels] = {50, 50};
    int32_t nDiamond = 0;
    int32_t nGold = 0;
    uint8_t nSettingByte = 0;
    int16_t nSettingShort2 = 1;
    bool isSettingFlag = false;
    bool isSettingFlag2 = false;
    int32_t nSignInDay = 0;
    int32_t nSavedDay = 0;
    // Raw blocks: copied as they lie in memory.
    int32_t stageCounters[kStageCounters] = {};
    uint8_t mainTaskRecords[kMainTaskBytes] = {};
    uint8_t dailyTaskRecords[kDailyTaskBytes] = {};
    uint8_t dailyTaskCounters[kDailyCounterBytes] = {};
    uint8_t dailyRecords[kDailyRecordBytes] = {};

    // The values the canvas, the running game and the slot labels hold now.
    static SettingsRecord capture(const Catdisp& canvas, const Games& game, const std::string labels[3]);

    // Writes fields 1-27 in file order.
    void write(GTW::OutputStream& out) const;

    // Reads fields in file order until the first one that is not sound (a
    // count other than the layout's, or bytes beyond fileBytes, the size of
    // the file on disk). Answers the number of leading fields read soundly;
    // F_COUNT for a whole record.
    int read(GTW::InputStream& in, int fileBytes);

    // Applies the first 'fields' fields.
    void apply(int fields, Catdisp& canvas, Games& game, std::string labels[3]) const;
};
