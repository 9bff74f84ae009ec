/*
 * Holds the settings as plain values between the canvas, the game and the "gameSet" file. On
 * saving, capture copies the live values in and write puts them out in a fixed order; on loading,
 * read fills the record and returns how many leading fields were sound, and apply copies just
 * those back. The file carries no field names, so write, the F_ numbering and the cases in read
 * must agree on order and width. A change to one field usually means touching all four methods.
 */
#include "save/SettingsRecord.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "canvas/Catdisp.h"
#include "gtw/InputStream.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "save/SaveFieldReader.h"
#include "world/Games.h"

// These five blocks go between canvas and file as whole memory images, and the memcpy calls below
// take their size from one side only. A canvas array that grew would shift every later field and
// overrun a copy, so a size change stops the build here. The first block is 800 bytes, which is
// 200 counters of 4 bytes.
static_assert(sizeof(Catdisp::stageCounters) == SettingsRecord::kStageCounters * 4, "raw block of 800 bytes");
static_assert(sizeof(Catdisp::mainTaskRecords) == SettingsRecord::kMainTaskBytes, "raw block of 48 bytes");
static_assert(sizeof(Catdisp::dailyTaskRecords) == SettingsRecord::kDailyTaskBytes, "raw block of 96 bytes");
static_assert(sizeof(Catdisp::dailyTaskCounters) == SettingsRecord::kDailyCounterBytes, "raw block of 12 bytes");
static_assert(sizeof(Catdisp::dailyRecords) == SettingsRecord::kDailyRecordBytes, "raw block of 224 bytes");

namespace {

// Copies n bytes into a canvas byte array, remaking it when it is missing or
// of another size.
void assignByteArray(int8_t*& array, const int8_t* bytes, int n) {
    // The array is reused when its size fits. Otherwise it is freed and replaced through the
    // reference, so a pointer to the old array taken earlier must not be used after apply.
    if (!array || GTW::arrayCount(array) != n) {
        delete[] array;
        array = new int8_t[n];
    }
    std::memcpy(array, bytes, n);
}

void copyByteArray(int8_t* out, const int8_t* array, int n) {
    // Cleared first so that a missing or short source still gives n defined bytes: a source of 3
    // with n = 5 yields its 3 bytes and two zeros. A longer source is cut at n.
    std::memset(out, 0, n);
    if (array) std::memcpy(out, array, std::min(n, GTW::arrayCount(array)));
}

}  // namespace

// Takes a snapshot by copying, with nothing of the canvas or game changed; labels must point to
// three strings.
SettingsRecord SettingsRecord::capture(const Catdisp& c, const Games& g, const std::string labels[3]) {
    SettingsRecord r;
    r.isMusicOn = c.isMusicOn != 0;
    r.nVolumeLevel = c.nVolumeLevel;
    r.isSoundOn = c.isSoundOn != 0;
    r.nEffectLevel = c.nEffectLevel;
    for (int i = 0; i < 3; ++i) r.labels[i] = labels[i];
    copyByteArray(r.bonusLevels, c.bonusLevels, kBonusLevels);
    copyByteArray(r.settingBytes, c.settingBytes, kSettingBytes);
    r.nSettingShort = g.nSettingShort;
    std::memcpy(r.slotSummaries, g.slotSummaries, sizeof r.slotSummaries);
    std::memcpy(r.optionLevels, g.optionLevels, sizeof r.optionLevels);
    r.nDiamond = c.nDiamond;
    r.nGold = c.nGold;
    r.nSettingByte = g.nSettingByte;
    r.nSettingShort2 = g.nSettingShort2;
    r.isSettingFlag = c.isSettingFlag != 0;
    r.isSettingFlag2 = c.isSettingFlag2 != 0;
    r.nSignInDay = c.nSignInDay;
    r.nSavedDay = c.nSavedDay;
    std::memcpy(r.stageCounters, c.stageCounters, sizeof r.stageCounters);
    std::memcpy(r.mainTaskRecords, c.mainTaskRecords, sizeof r.mainTaskRecords);
    std::memcpy(r.dailyTaskRecords, c.dailyTaskRecords, sizeof r.dailyTaskRecords);
    std::memcpy(r.dailyTaskCounters, c.dailyTaskCounters, sizeof r.dailyTaskCounters);
    // The address is taken because the daily records are copied as one block of bytes, which
    // requires them to stay plain data without pointers or strings.
    std::memcpy(r.dailyRecords, &c.dailyRecords, sizeof r.dailyRecords);
    return r;
}

// The order of these calls is the file layout. A field added or removed in the middle moves
// everything after it, and files already on disk would then be read at the wrong places.
void SettingsRecord::write(GTW::OutputStream& out) const {
    out.writeBoolean(isMusicOn);
    out.writeByte(nVolumeLevel);
    out.writeBoolean(isSoundOn);
    out.writeBoolean(nEffectLevel != 0);
    for (const std::string& label : labels) out.writeUTF(label);
    // The count goes out as one byte and read takes it back as a signed one, refusing negatives,
    // so a block written this way can hold at most 127 elements.
    out.writeByte(kBonusLevels);
    out.writeArray(bonusLevels, kBonusLevels);
    out.writeByte(kSettingBytes);
    out.writeArray(settingBytes, kSettingBytes);
    out.writeShort(nSettingShort);
    // Rows go out in index order while read expects level, hero, map, so the SUMMARY_ indexes must
    // run in that order. The leading 3 is checked on reading, and another count ends the read.
    for (const auto& summary : slotSummaries) {
        out.writeShort(3);
        for (int16_t v : summary) out.writeShort(v);
    }
    out.writeByte(kOptionLevels);
    out.writeArray(optionLevels, kOptionLevels);
    out.writeInt(nDiamond);
    out.writeInt(nGold);
    out.writeByte(nSettingByte);
    out.writeShort(nSettingShort2);
    out.writeBoolean(isSettingFlag);
    out.writeBoolean(isSettingFlag2);
    out.writeInt(nSignInDay);
    out.writeInt(nSavedDay);
    // From here on the blocks have no count in front; both sides rely on the fixed sizes asserted
    // at the top.
    out.writeArray(stageCounters, sizeof stageCounters);
    out.writeArray(mainTaskRecords, kMainTaskBytes);
    out.writeArray(dailyTaskRecords, kDailyTaskBytes);
    out.writeArray(dailyTaskCounters, kDailyCounterBytes);
    out.writeArray(dailyRecords, kDailyRecordBytes);
}

// fileBytes is the size on disk and bounds every field, so a truncated file ends the read at the
// first field that does not fit.
int SettingsRecord::read(GTW::InputStream& in, int fileBytes) {
    // Fields are read one by one; reading stops at the first that is not sound.
    SaveFieldReader r(in, fileBytes);
    // The option levels land here first and reach optionLevels only once their block has been
    // read.
    int8_t optionBytes[kOptionLevels] = {};
    // One entry per field, in file order; reading stops at the first failure.
    const auto step = [&](int field) -> bool {
        switch (field) {
            case F_MUSIC_ON: return r.boolean(isMusicOn);
            case F_VOLUME_LEVEL: return r.byte(nVolumeLevel);
            case F_SOUND_ON: return r.boolean(isSoundOn);
            case F_EFFECT_LEVEL: return r.byte(nEffectLevel);
            case F_LABEL1: return r.text(labels[0]);
            case F_LABEL2: return r.text(labels[1]);
            case F_LABEL3: return r.text(labels[2]);
            // A stored count that differs from the array size is accepted here. With room for 4, a
            // block of 6 keeps 4 bytes and skips 2, so the next field still starts in the right
            // place; a block of 2 leaves the last two at 0.
            case F_BONUS_LEVELS: return r.bytesFitting(bonusLevels, kBonusLevels);
            case F_SETTING_BYTES: return r.bytesFitting(settingBytes, kSettingBytes);
            case F_SETTING_SHORT: return r.shortValue(nSettingShort);
            case F_SUMMARY_LEVEL: return r.shorts(slotSummaries[SUMMARY_LEVEL], 3);
            case F_SUMMARY_HERO: return r.shorts(slotSummaries[SUMMARY_HERO], 3);
            case F_SUMMARY_MAP: return r.shorts(slotSummaries[SUMMARY_MAP], 3);
            case F_OPTION_LEVELS:
                if (!r.bytesFitting(optionBytes, kOptionLevels)) return false;
                std::memcpy(optionLevels, optionBytes, kOptionLevels);
                return true;
            case F_DIAMOND: return r.intValue(nDiamond);
            case F_GOLD: return r.intValue(nGold);
            case F_SETTING_BYTE: return r.byte(nSettingByte);
            case F_SETTING_SHORT2: return r.shortValue(nSettingShort2);
            case F_SETTING_FLAG: return r.boolean(isSettingFlag);
            case F_SETTING_FLAG2: return r.boolean(isSettingFlag2);
            case F_SIGN_IN_DAY: return r.intValue(nSignInDay);
            case F_SAVED_DAY: return r.intValue(nSavedDay);
            // All or nothing: if 500 bytes are left for this 800-byte block, the read fails before
            // copying and stageCounters stays as it was.
            case F_STAGE_COUNTERS: return r.raw(stageCounters, sizeof stageCounters);
            case F_MAIN_TASKS: return r.raw(mainTaskRecords, kMainTaskBytes);
            case F_DAILY_TASKS: return r.raw(dailyTaskRecords, kDailyTaskBytes);
            case F_DAILY_COUNTERS: return r.raw(dailyTaskCounters, kDailyCounterBytes);
            case F_DAILY_RECORDS: return r.raw(dailyRecords, kDailyRecordBytes);
            default: return false;
        }
    };
    // A failed step does not advance the counter, so the index of the failed field is also the
    // number of sound ones. If the gold cannot be read, the result is F_GOLD: apply then sets the
    // diamonds and everything earlier, but neither the gold nor what follows.
    int field = 0;
    while (field < F_COUNT && step(field)) ++field;
    return field;
}

void SettingsRecord::apply(int fields, Catdisp& c, Games& g, std::string outLabels[3]) const {
    // Runs over the same field numbers as read, so the record's values for unread fields never
    // reach the game. A count of 0 changes nothing.
    for (int field = 0; field < fields && field < F_COUNT; ++field) {
        switch (field) {
            case F_MUSIC_ON: c.isMusicOn = isMusicOn ? 1 : 0; break;
            case F_VOLUME_LEVEL: c.nVolumeLevel = nVolumeLevel; break;
            case F_SOUND_ON: c.isSoundOn = isSoundOn ? 1 : 0; break;
            case F_EFFECT_LEVEL: c.nEffectLevel = nEffectLevel; break;
            case F_LABEL1: outLabels[0] = labels[0]; break;
            case F_LABEL2: outLabels[1] = labels[1]; break;
            case F_LABEL3: outLabels[2] = labels[2]; break;
            // Goes through assignByteArray because the canvas holds this array by pointer, and it
            // may be missing or of another size.
            case F_BONUS_LEVELS: assignByteArray(c.bonusLevels, bonusLevels, kBonusLevels); break;
            case F_SETTING_BYTES: assignByteArray(c.settingBytes, settingBytes, kSettingBytes); break;
            case F_SETTING_SHORT: g.nSettingShort = nSettingShort; break;
            case F_SUMMARY_LEVEL:
            case F_SUMMARY_HERO:
            case F_SUMMARY_MAP: {
                // Turns the field number into a row: F_SUMMARY_LEVEL gives 0, the next two 1 and
                // 2. This holds only while the three F_SUMMARY_ values are consecutive and in the
                // same order as the SUMMARY_ indexes.
                int kind = field - F_SUMMARY_LEVEL;
                std::memcpy(g.slotSummaries[kind], slotSummaries[kind], sizeof g.slotSummaries[kind]);
                break;
            }
            case F_OPTION_LEVELS: std::memcpy(g.optionLevels, optionLevels, sizeof g.optionLevels); break;
            case F_DIAMOND: c.nDiamond = nDiamond; break;
            case F_GOLD: c.nGold = nGold; break;
            case F_SETTING_BYTE: g.nSettingByte = nSettingByte; break;
            case F_SETTING_SHORT2: g.nSettingShort2 = nSettingShort2; break;
            case F_SETTING_FLAG: c.isSettingFlag = isSettingFlag ? 1 : 0; break;
            case F_SETTING_FLAG2: c.isSettingFlag2 = isSettingFlag2 ? 1 : 0; break;
            case F_SIGN_IN_DAY: c.nSignInDay = nSignInDay; break;
            case F_SAVED_DAY: c.nSavedDay = nSavedDay; break;
            case F_STAGE_COUNTERS: std::memcpy(c.stageCounters, stageCounters, sizeof c.stageCounters); break;
            // This copy and the three after it use the record's sizes; the assertions at the top
            // keep them equal to the canvas side.
            case F_MAIN_TASKS: std::memcpy(c.mainTaskRecords, mainTaskRecords, kMainTaskBytes); break;
            case F_DAILY_TASKS: std::memcpy(c.dailyTaskRecords, dailyTaskRecords, kDailyTaskBytes); break;
            case F_DAILY_COUNTERS: std::memcpy(c.dailyTaskCounters, dailyTaskCounters, kDailyCounterBytes); break;
            case F_DAILY_RECORDS: std::memcpy(&c.dailyRecords, dailyRecords, kDailyRecordBytes); break;
            default: break;
        }
    }
}
