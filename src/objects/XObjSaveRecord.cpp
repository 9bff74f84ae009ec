/*
 * Moves a world object into a flat record, a record into a byte stream, and both steps back again.
 * capture() copies the object's arrays and values, write() sends them out in a fixed order, read()
 * takes them in that same order and checks the array sizes, and applyTo() gives an object new
 * arrays made from the record. The number of state bytes decides whether the longer second part is
 * present. The stream holds no field names, so a change to the order or width of a field in
 * write() needs the same change in read().
 */
#include "objects/XObjSaveRecord.h"

#include <cstring>

#include "canvas/Catdisp.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/OutputStream.h"
#include "objects/XObj.h"
#include "save/SaveFieldReader.h"
#include "shell/BaseSence.h"
#include "world/TableCells.h"

namespace {

// The length is not passed in: arrayCount() finds it from the array itself, so the pointer must
// come from new[]. A count of zero gives an empty vector.
template <typename T>
std::vector<T> copyOf(const T* array) {
    const int n = GTW::arrayCount(array);
    return n > 0 ? std::vector<T>(array, array + n) : std::vector<T>();
}

// A new[] array holding the values (null for none), so its count is in its header.
template <typename T>
T* newArrayOf(const std::vector<T>& v) {
    // An empty vector becomes null, so an object array that was null when captured is null again
    // after applyTo(), and one of zero length also comes back as null.
    if (v.empty()) return nullptr;
    T* a = new T[v.size()];
    std::memcpy(a, v.data(), v.size() * sizeof(T));
    return a;
}

// The count goes first as a short, then the elements. read() takes this back with shortRecord().
void writeShorts(GTW::OutputStream& out, const std::vector<int16_t>& v) {
    out.writeShort(static_cast<int>(v.size()));
    for (int16_t e : v) out.writeShort(e);
}

// The count has one byte here, which is enough for the longest block read() accepts, the 111 state
// bytes.
void writeBlock(GTW::OutputStream& out, const std::vector<int8_t>& v) {
    out.writeByte(static_cast<int>(v.size()));
    if (!v.empty()) out.writeArray(v.data(), static_cast<int>(v.size()));
}

// Returns false so that read() can log the reason and give up in one statement.
bool fail(const char* what) {
    eng::log("object record: %s", what);
    return false;
}

}  // namespace

// The skill records come in as arguments because they are not fields of the object. Everything is
// copied, so the record stays valid when the object changes or goes away.
XObjSaveRecord XObjSaveRecord::capture(const XObj& o, int16_t* const* skillRecords, int skillCount) {
    XObjSaveRecord r;
    r.isFull = o.isFull != 0;
    r.stats = copyOf(o.stats);
    r.attrs = copyOf(o.attrs);
    r.magicFrames = copyOf(o.magicFrames);
    r.state = copyOf(o.state);
    r.attackBoxes = copyOf(o.attackBoxes);
    r.bodyBox = copyOf(o.bodyBox);
    r.nFrameHeight = o.nFrameHeight;
    r.nFrameWidth = o.nFrameWidth;
    r.nSpriteId = o.nSpriteId;
    r.nType = o.nType;
    r.nMonsterRow = o.nMonsterRow;
    r.bonuses = copyOf(o.bonuses);
    for (int i = 0; skillRecords && i < skillCount; ++i) {
        // Starts as seven zeros: a null slot is stored as zeros, a shorter array is padded with
        // them, and a longer one is cut after seven.
        SkillRecord rec{};
        if (skillRecords[i]) {
            const int n = GTW::arrayCount(skillRecords[i]);
            std::memcpy(rec.data(), skillRecords[i], sizeof(int16_t) * static_cast<size_t>(n < kSkillShorts ? n : kSkillShorts));
        }
        // Pushed for null slots too, so that the index in the record stays equal to the skill's
        // slot.
        r.skills.push_back(rec);
    }
    const int behaviourCount = GTW::arrayCount(o.behaviours);
    for (int i = 0; i < behaviourCount; ++i) r.behaviours.push_back(copyOf(o.behaviours[i]));
    r.nCritRate = o.nCritRate;
    r.isSavedFlagB = r.isSavedFlagBAgain = o.isSavedFlagB != 0;
    r.nSavedByte = o.nSavedByte;
    r.nCoolDown1 = o.nCoolDown1;
    r.nCoolDown2 = o.nCoolDown2;
    r.nCoolDown3 = o.nCoolDown3;
    r.isSavedFlagC = o.isSavedFlagC != 0;
    r.isSavedFlagA = o.isSavedFlagA != 0;
    r.nSavedValue = o.nSavedValue;
    std::memcpy(r.nSavedShorts, o.nSavedShorts, sizeof r.nSavedShorts);
    r.nTitle = o.nTitle;
    r.isBlocking = o.isBlocking != 0;
    return r;
}

void XObjSaveRecord::write(GTW::OutputStream& out) const {
    out.writeBoolean(isFull);
    out.writeShort(static_cast<int>(stats.size()));
    for (int32_t v : stats) out.writeInt(v);
    writeShorts(out, attrs);
    writeShorts(out, magicFrames);
    writeBlock(out, state);
    writeShorts(out, attackBoxes);
    writeBlock(out, bodyBox);
    out.writeShort(nFrameHeight);
    out.writeShort(nFrameWidth);
    out.writeInt(nSpriteId);
    out.writeInt(nType);
    // A light object, with 14 state bytes, skips straight to the blocking flag at the end.
    if (hasFullPart()) {
        out.writeShort(nMonsterRow);
        writeShorts(out, bonuses);
        // This count is a full int while the behaviour count below is a byte. read() depends on
        // these widths.
        out.writeInt(static_cast<int>(skills.size()));
        for (const SkillRecord& rec : skills) {
            // The records go as they lie in memory (little-endian shorts).
            out.writeByte(kSkillShorts);
            out.writeArray(rec.data(), static_cast<int>(sizeof rec));
        }
        out.writeByte(static_cast<int>(behaviours.size()));
        for (const auto& b : behaviours) writeBlock(out, b);
        out.writeByte(nCritRate);
        out.writeBoolean(isSavedFlagB != 0);
        out.writeByte(nSavedByte);
        out.writeBoolean(isSavedFlagBAgain != 0);
        out.writeShort(nCoolDown1);
        out.writeShort(nCoolDown2);
        out.writeShort(nCoolDown3);
        out.writeBoolean(isSavedFlagC != 0);
        out.writeBoolean(isSavedFlagA != 0);
        out.writeShort(nSavedValue);
        for (int16_t v : nSavedShorts) out.writeShort(v);
        out.writeByte(nTitle);
    }
    out.writeBoolean(isBlocking != 0);
}

// Fills the fields as it goes, so after a false return the record is partly overwritten and must
// not be applied.
bool XObjSaveRecord::read(SaveFieldReader& in) {
    uint8_t full = 0;
    if (!in.byte(full)) return fail("cut before the full flag");
    isFull = full != 0;
    if (!in.intRecord(stats) || !in.shortRecord(attrs) || !in.shortRecord(magicFrames) || !in.byteBlock(state))
        return fail("cut in the arrays");
    // An exact match is wanted here. Once both sizes are checked, the looser test in hasFullPart()
    // gives the same answer.
    const bool fullPart = state.size() == static_cast<size_t>(kObjStateFull);
    if (!fullPart && state.size() != static_cast<size_t>(kObjStateLight)) return fail("state bytes neither 14 nor 111");
    if (attrs.size() != static_cast<size_t>(fullPart ? kObjAttrsFull : kObjAttrsLight))
        return fail("attribute count does not match the state bytes");
    // A full object must have its 6 stats. A light one may have either 6 or none.
    if (fullPart ? stats.size() != static_cast<size_t>(kObjStatsCount)
                 : !(stats.empty() || stats.size() == static_cast<size_t>(kObjStatsCount)))
        return fail("stat count is not 6");
    if (!in.shortRecord(attackBoxes) || !in.byteBlock(bodyBox)) return fail("cut in the boxes");
    // For example 12 shorts are three boxes, while 10 shorts leave half a box and are refused.
    if (attackBoxes.size() % 4 != 0) return fail("attack boxes are not 4 shorts each");
    if (!bodyBox.empty() && bodyBox.size() != static_cast<size_t>(kBodyBoxBytes)) return fail("body box is not 4 bytes");
    if (!in.shortValue(nFrameHeight) || !in.shortValue(nFrameWidth) || !in.intValue(nSpriteId) || !in.intValue(nType))
        return fail("cut in the frame values");
    // Emptied first so that a light record read into a used struct does not keep the skills and
    // behaviours of the one before.
    skills.clear();
    behaviours.clear();
    if (fullPart) {
        if (!in.shortValue(nMonsterRow) || !in.shortRecord(bonuses)) return fail("cut in the bonuses");
        if (bonuses.size() != static_cast<size_t>(kObjBonusesCount)) return fail("bonus count is not 15");
        int32_t k = 0;
        if (!in.intValue(k)) return fail("cut before the skill count");
        // Checked before the resize, so a damaged count cannot ask for a huge or negative size.
        if (k != 0 && k != kHeroSkillRecords) return fail("skill count neither 0 nor 167");
        skills.resize(static_cast<size_t>(k));
        for (SkillRecord& rec : skills) {
            int8_t m = 0;
            // The stored length must be 7 before the raw bytes are taken, because they go straight
            // into an array of fixed size.
            if (!in.signedByte(m) || m != kSkillShorts || !in.raw(rec.data(), static_cast<int>(sizeof rec)))
                return fail("skill record unsound");
        }
        int8_t b = 0;
        if (!in.signedByte(b) || b < 0 || b > kBehaviourTimers) return fail("behaviour count out of 0-10");
        behaviours.resize(static_cast<size_t>(b));
        for (auto& block : behaviours)
            if (!in.byteBlock(block) || block.size() != static_cast<size_t>(kBehaviourBytes))
                return fail("behaviour record is not 32 bytes");
        uint8_t crit = 0;
        if (!in.byte(crit) || !in.byte(isSavedFlagB) || !in.byte(nSavedByte) || !in.byte(isSavedFlagBAgain) ||
            !in.shortValue(nCoolDown1) || !in.shortValue(nCoolDown2) || !in.shortValue(nCoolDown3) ||
            !in.byte(isSavedFlagC) || !in.byte(isSavedFlagA) || !in.shortValue(nSavedValue))
            return fail("cut in the per-object values");
        // Read through an unsigned byte and turned back to signed, so a stored 0xFF becomes -1
        // again.
        nCritRate = static_cast<int8_t>(crit);
        for (int16_t& v : nSavedShorts)
            if (!in.shortValue(v)) return fail("cut in the saved shorts");
        if (!in.byte(nTitle)) return fail("cut before the title");
    }
    if (!in.byte(isBlocking)) return fail("cut before the blocking flag");
    return true;
}

// For callers that have no skill records to fill. If the record does hold some, the other overload
// allocates them into these locals, and they are freed here.
void XObjSaveRecord::applyTo(XObj& o) const {
    int16_t** none = nullptr;
    int count = 0;
    applyTo(o, none, count);
    for (int i = 0; i < count; ++i) delete[] none[i];
    delete[] none;
}

// The caller owns the skill arrays: the old ones are freed here and the new ones are left in its
// two variables.
void XObjSaveRecord::applyTo(XObj& o, int16_t**& skillRecords, int& skillCount) const {
    // Runs before the record's values go in, so that they overwrite whatever init() puts into the
    // same fields.
    o.init(isFull);
    delete[] o.stats;
    o.stats = newArrayOf(stats);
    delete[] o.attrs;
    o.attrs = newArrayOf(attrs);
    delete[] o.magicFrames;
    o.magicFrames = newArrayOf(magicFrames);
    delete[] o.state;
    o.state = newArrayOf(state);
    delete[] o.attackBoxes;
    o.attackBoxes = newArrayOf(attackBoxes);
    delete[] o.bodyBox;
    o.bodyBox = newArrayOf(bodyBox);
    o.nFrameHeight = nFrameHeight;
    o.nFrameWidth = nFrameWidth;
    o.nSpriteId = nSpriteId;
    o.nType = nType;
    // The kind is not stored by itself but taken from bits 4 to 9 of the type. For nType 4848, the
    // shift gives 303 and the mask leaves 47.
    o.nKind = (nType >> 4) & 63;
    // A light record leaves the fields below, and the caller's skill records, as they were.
    if (hasFullPart()) {
        o.nMonsterRow = nMonsterRow;
        delete[] o.bonuses;
        o.bonuses = newArrayOf(bonuses);
        if (skillRecords) {
            for (int i = 0; i < skillCount; ++i) delete[] skillRecords[i];
            delete[] skillRecords;
        }
        skillRecords = nullptr;
        skillCount = static_cast<int>(skills.size());
        if (skillCount > 0) {
            skillRecords = new int16_t*[static_cast<size_t>(skillCount)];
            for (int i = 0; i < skillCount; ++i) {
                // Each slot gets an array of seven shorts, so one that was null at capture comes
                // back as seven zeros.
                skillRecords[i] = new int16_t[kSkillShorts];
                std::memcpy(skillRecords[i], skills[static_cast<size_t>(i)].data(), sizeof(SkillRecord));
            }
        }
        // No behaviour records in the file: the object keeps its own.
        if (!behaviours.empty()) {
            // The inner arrays have to go before the outer one, and their number is known only
            // from the outer one.
            const int old = GTW::arrayCount(o.behaviours);
            for (int i = 0; i < old; ++i) delete[] o.behaviours[i];
            delete[] o.behaviours;
            o.behaviours = new int8_t*[behaviours.size()];
            for (size_t i = 0; i < behaviours.size(); ++i) o.behaviours[i] = newArrayOf(behaviours[i]);
        }
        o.nCritRate = nCritRate;
        o.isSavedFlagB = isSavedFlagB != 0;
        o.nSavedByte = nSavedByte;
        // The second stored copy is applied last, so its value is the one that stays.
        o.isSavedFlagB = isSavedFlagBAgain != 0;
        o.nCoolDown1 = nCoolDown1;
        o.nCoolDown2 = nCoolDown2;
        o.nCoolDown3 = nCoolDown3;
        o.isSavedFlagC = isSavedFlagC != 0;
        o.isSavedFlagA = isSavedFlagA != 0;
        o.nSavedValue = nSavedValue;
        std::memcpy(o.nSavedShorts, nSavedShorts, sizeof o.nSavedShorts);
        o.nTitle = nTitle;
        // The name label shows the monster table's text for the saved row.
        if (disp) {
            const std::string name = tableText(disp->vecMonsterLevel, nMonsterRow, 0);
            const float size = ggg ? ggg->gsize : GTW::Graphics::kDefaultTextSize;
            if (o.nameLabel) o.nameLabel->release();
            o.nameLabel = eng::Label::create(name, "Arial", size);
            // Holds the new label for as long as the object points to it. The release() above is
            // the other half of this pair for the label being replaced.
            if (o.nameLabel) o.nameLabel->retain();
        }
    }
    o.isBlocking = isBlocking != 0;
}
