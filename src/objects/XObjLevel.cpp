// The numbers of a world object from a row of a monster level table (the
// story table and the challenge table), the hero's growth at a level-up,
// and the stage bookkeeping when a monster dies.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "anim/CCED_Sprite.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "shell/BaseSence.h"
#include "world/CombatBonuses.h"
#include "world/CombatMath.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/TableCells.h"

using combat::at;
using combat::put;

namespace {

// Gives a world object its fighting numbers from one table row, grows the hero at a level-up, and
// settles the stage's counters when a monster dies. setLevel and setLevelRandom both end in
// applyLevel, differing in the table and in some constants. applyLevel writes the row first, adds
// worn pieces or mode scaling on top, and copies stats[1] into stats[0] after such a change. It
// also saves two values in state[33] and state[34] that the death methods put back. A death then
// lowers the stage's monster count, and the next wave, script or result waits until that count is
// used up.
constexpr int kMaxLevel = 360;
constexpr int kMaxBehaviours = 10;   // one per timer pair of the object
constexpr int kPrisonRow = 163;

// Undoes the sign of a byte that was read as signed: -56 becomes 200, while values from 0 up pass
// unchanged.
int byteValue(int v) { return v < 0 ? v + 256 : v; }

// One entry comes out for each split part, and text that is no number becomes 0 through atoi, so a
// bad part does not shift the entries behind it.
std::vector<int> numbers(const std::string& text, char separator) {
    std::vector<std::string> parts;
    Catdisp::splitString(text, separator, parts);
    std::vector<int> out;
    out.reserve(parts.size());
    for (const std::string& p : parts) out.push_back(std::atoi(p.c_str()));
    return out;
}

// The size step's scale: larger for 1-10, smaller above 10.
float sizeScale(int step) {
    // Step 4 gives 1.2 and step 10 gives 1.5, the largest; step 11 drops to 0.95 and step 14 gives
    // 0.8. Steps below 1 keep the normal size.
    if (step < 1) return 1.0f;
    if (step <= 10) return 1.0f + 0.05f * static_cast<float>(step);
    return 1.0f - 0.05f * static_cast<float>(step - 10);
}

// Behaviour records from the monster's list text (column 40).
void buildBehaviours(XObj& o, const std::string& text) {
    if (text.empty() || !disp) return;
    std::vector<std::string> lists;
    Catdisp::splitString(text, '%', lists);
    std::vector<std::vector<int>> L(5);
    // The text holds up to five lists parted by '%', with '/' between the numbers. From "3/7%1/2",
    // L[0] is {3, 7} and L[1] is {1, 2}; lists that are absent stay empty and read as 0 through
    // listAt.
    for (size_t k = 0; k < 5 && k < lists.size(); ++k) L[k] = numbers(lists[k], '/');
    // The first list alone decides how many records are built. The cap keeps u within the timer
    // pairs written at the end of the loop.
    const int n = std::min<int>(kMaxBehaviours, static_cast<int>(L[0].size()));
    if (o.behaviours) {
        // The records are allocated one by one, so they have to go before the array that holds the
        // only pointers to them.
        for (int i = 0; i < GTW::arrayCount(o.behaviours); ++i) delete[] o.behaviours[i];
        delete[] o.behaviours;
    }
    o.behaviours = new int8_t*[static_cast<size_t>(n)];
    auto listAt = [&](int k, int u) { return u < static_cast<int>(L[k].size()) ? L[k][u] : 0; };
    for (int u = 0; u < n; ++u) {
        // The first list's entry is a row of the behaviour table, whose text is itself a '%' list.
        // The object's lists supply bytes 1 to 4 and that shared text supplies the others.
        const std::vector<int> N = numbers(tableText(disp->vecBehaviour, L[0][u], 0), '%');
        auto num = [&](int i) { return i < static_cast<int>(N.size()) ? N[i] : 0; };
        // The parentheses zero the 32 bytes. Numbers 1 to 24 of the behaviour text land four
        // places higher, in bytes 5 to 28, to leave room for the object's own four.
        int8_t* r = new int8_t[32]();
        r[0] = static_cast<int8_t>(num(0));
        for (int k = 1; k <= 4; ++k) r[k] = static_cast<int8_t>(listAt(k, u));
        for (int i = 1; i <= 24; ++i) r[4 + i] = static_cast<int8_t>(num(i));
        r[29] = 0;
        r[30] = static_cast<int8_t>(num(25));
        r[31] = static_cast<int8_t>(num(26));
        eng::log("sound frame %d, sound index %d,", r[30], r[31]);
        disp->setMonsterSound(r[31]);
        o.behaviours[u] = r;
        o.behaviourTimers[u][0] = 0;
        // Byte 28 is number 24 of the behaviour text; a 4 there starts the second timer at 120,
        // while the first starts at 0.
        o.behaviourTimers[u][1] = r[28] * 30;
    }
}

// The hero's worn pieces: records, affixes and their stats.
void applyWornPieces(XObj& o, XPlayer* hero, bool withSets) {
    if (!disp || !hero) return;
    GTW::Vector* eq = disp->vecEquip;
    for (int k = 0; k < 8; ++k) {
        // Worn ids count from 1 and table rows from 0, hence w - 1 in the lookups; 0 means an
        // empty slot.
        const int w = at(o.attrs, 15 + k);
        int16_t* rec = hero->equipSlots[k];
        rec[0] = static_cast<int16_t>(w);
        rec[1] = 0;
        rec[2] = 1;
        rec[3] = static_cast<int16_t>(tableInt(eq, w - 1, 1));
        for (int e = 4; e <= 9; ++e) rec[e] = 0;
        rec[10] = static_cast<int16_t>(tableInt(eq, w - 1, 22));
        rec[11] = static_cast<int16_t>(tableInt(eq, w - 1, 36));
        rec[12] = static_cast<int16_t>(tableInt(eq, w - 1, 37));
        short ids[4] = {0, 0, 0, 0};
        // For an empty slot the ids stay 0, so the loop below writes zeros over whatever affixes
        // the slot record held before.
        if (w != 0) Games::getTempAffix(tableInt(eq, w - 1, 21), tableText(eq, w - 1, 38), ids);
        for (int a = 0; a < 4; ++a) {
            rec[13 + a] = ids[a];
            rec[17 + a] = 0;
            if (ids[a] > 0) {
                const int x = tableInt(disp->vecAffix, ids[a], 2), y = tableInt(disp->vecAffix, ids[a], 3);
                // The two table columns may come in either order. With 8 and 5 the roll is 5 +
                // getRand(4), which covers 5 to 8 with both ends included.
                const int lo = std::min(x, y), hi = std::max(x, y);
                rec[17 + a] = static_cast<int16_t>(lo + Games::getRand(hi - lo + 1));
            }
        }
    }
    // This pass adds to the numbers instead of setting them, so applyLevel must have written
    // stats[1] and attributes 6 to 9 and 12 from the row before the call.
    for (int k = 0; k < 8; ++k) {
        const int w = at(o.attrs, 15 + k);
        if (w == 0) continue;
        auto col = [&](int c) { return tableInt(eq, w - 1, c); };
        put(o.attrs, 12, at(o.attrs, 12) + col(9));
        o.stats[3] += col(8);
        put(o.attrs, 5, at(o.attrs, 5) + col(2));
        o.stats[1] += col(2);
        for (int a = 0; a < 3; ++a) put(o.attrs, 6 + a, at(o.attrs, 6 + a) + col(3 + a));
        put(o.attrs, 9, at(o.attrs, 9) + col(6));
        // Column 6 counts twice: a value of 3 adds 3 to attribute 9 and 30 to stats[1].
        o.stats[1] += 10 * col(6);
        put(hero->attrs, 26, at(hero->attrs, 26) + col(7));
        put(hero->attrs, 6, at(hero->attrs, 6) + 10 * col(7));
        for (int b = 0; b < 9; ++b) put(o.bonuses, b, at(o.bonuses, b) + col(10 + b));
    }
    // The story path passes false and stops here; only the challenge path goes on to the sets.
    if (!withSets) return;
    // Set bonuses: at most four distinct sets among the worn pieces.
    int sets[4] = {0, 0, 0, 0}, worn[4] = {0, 0, 0, 0};
    int nSets = 0;
    for (int k = 0; k < 8; ++k) {
        const int w = at(o.attrs, 15 + k);
        const int set = w ? tableInt(eq, w - 1, 25) : 0;
        if (set <= 0) continue;
        int i = 0;
        while (i < nSets && sets[i] != set) ++i;
        // The search found no match, so this is a new set. Sets 7, 7 and 9 give sets {7, 9} and
        // worn {2, 1}; a fifth distinct set is skipped because the arrays hold four.
        if (i == nSets) {
            if (nSets == 4) continue;
            sets[nSets++] = set;
        }
        ++worn[i];
    }
    // A second walk is needed because a piece can be judged only after the whole count is known.
    // Each piece tests its own threshold in column 24 and adds its own nine values, so three
    // pieces of a set that needs three contribute three times. Empty slots have set 0 and match
    // nothing, as only positive sets were stored.
    for (int k = 0; k < 8; ++k) {
        const int w = at(o.attrs, 15 + k);
        const int set = w ? tableInt(eq, w - 1, 25) : 0;
        for (int i = 0; i < nSets; ++i)
            if (set == sets[i] && worn[i] >= tableInt(eq, w - 1, 24))
                for (int b = 0; b < 9; ++b) put(o.bonuses, b, at(o.bonuses, b) + tableInt(eq, w - 1, 26 + b));
    }
}

// Holds a value to the 16-bit range, so 20000 doubled becomes 32767 instead of wrapping to a
// negative number. The 64-bit parameter lets callers form the product before it is cut.
int16_t asShort(int64_t v) { return static_cast<int16_t>(std::max<int64_t>(-32768, std::min<int64_t>(32767, v))); }

}  // namespace

// Shared by setLevel (story table) and setLevelRandom (challenge table).
static void applyLevel(XObj& o, int level, int row, bool levelUp, bool challenge) {
    // State entries up to 99 are written below, so an object with a shorter state array is left
    // untouched, as is kind 50.
    if (!o.frames || o.nKind == 50 || !o.stats || !o.attrs || !o.state || o.stateCount() <= 99) return;
    Games* g = o.games;
    XPlayer* hero = g ? g->player : nullptr;
    GTW::Vector* T = disp ? (challenge ? disp->vecRandomMonsterLevel : disp->vecMonsterLevel) : nullptr;
    auto col = [&](int r, int c) { return tableInt(T, r, c); };
    const int mode = disp ? disp->nStageMode : 0;
    const bool heroSide = o.state[13] == 1;
    put(o.attrs, 27, level);

    // Both paths end with this step: a level-up passes the row remembered in nMonsterRow, a full
    // setup the row it was given.
    auto sizeAndSpecial = [&](int r) {
        put(o.state, 94, col(r, 44));
        // The hero and pets do not take their size from the table. Their sprite is set to 1.2
        // during the hero's burst and to 1 otherwise, and fScale is not touched.
        if (&o != static_cast<XObj*>(hero) && !o.isPet()) {
            const float z = sizeScale(col(r, 44));
            o.fScale = z;
            if (o.sprite) o.sprite->setScale(z);
        } else if (o.sprite) {
            o.sprite->setScale(hero && hero->isBurst ? 1.2f : 1.0f);
        }
        put(o.state, 98, col(r, 43));
        put(o.state, 99, col(r, 45));
        // The flag is only raised here; endSpecial lowers it when a monster dies.
        if (o.state[99] > 0) o.isSpecialActive = 1;
    };

    // A level-up adds growth to the current numbers and returns before the table row is applied,
    // so the row argument has no effect and worn pieces are not added a second time.
    if (levelUp) {
        // A call for level 361 stores 360 and returns without growth, so the numbers stop rising
        // at the cap.
        if (level > kMaxLevel) {
            put(o.attrs, 27, kMaxLevel);
            return;
        }
        if (g) {
            // Hero index 1 uses the second growth record and other indexes use the first. stats[1]
            // rises by growth[0], while stats[0] stays as it was.
            const int8_t* growth = g->heroGrowth[g->nHeroIndex == 1 ? 1 : 0];
            o.stats[1] += growth[0];
            o.stats[3] += growth[2];
            put(o.attrs, 12, at(o.attrs, 12) + growth[3]);
            put(o.bonuses, 0, at(o.bonuses, 0) + growth[4]);
            put(o.bonuses, 1, at(o.bonuses, 1) + growth[5]);
        }
        if (hero) {
            hero->judgeRedPoint(0);
            BaseSence::umengLevel(hero->heroLevel());
        }
        sizeAndSpecial(o.nMonsterRow);
        return;
    }
    // A level below 1 asks for one near the hero's. A hero of level 20 gives 19 plus the roll, and
    // the result is held within 1 to 360.
    if (o.attrs[27] < 1) {
        const int base = hero ? hero->heroLevel() : 1;
        put(o.attrs, 27, std::max(1, std::min(kMaxLevel, base - 1 + GTW::getRand3(5))));
    }

    o.nMonsterRow = static_cast<int16_t>(row);
    const int r = row;
    put(o.state, 74, col(r, 11));
    put(o.state, 75, col(r, 12));
    o.fFrameTime *= static_cast<float>(col(r, 12));
    // state[33] and state[34] keep copies of entries 75 and 24 as set up here. endSpecial copies
    // them back, so a change to either original must be matched in its copy.
    o.state[33] = o.state[75];
    put(o.state, 24, col(r, 13) * (o.nKind == 2 ? 2 : 1));
    o.state[34] = o.state[24];
    o.state[32] = 0;

    if (heroSide) {
        // These eight ids are what applyWornPieces reads further down. byteValue is needed since
        // an id above 127 can arrive as a negative byte.
        for (int k = 0; k < 8; ++k) put(o.attrs, 15 + k, byteValue(col(r, 14 + k)));
    } else {
        o.state[52] = 0;
        o.state[15] = static_cast<int8_t>(challenge ? 50 : 30);
        put(o.attrs, 16, col(r, 42));
        // Slot i reads three columns from 14 + 3 * i on, so slot 2 uses 20, 21 and 22. In the
        // story, mode 1 fills slots up to 7 and other modes stop at 5.
        const int slots = challenge ? 4 : (mode == 1 ? 8 : 6);
        const int adjust = challenge ? 0 : mode == 1 ? 2 : mode == 2 ? 5 : 0;
        for (int i = 0; i < slots; ++i) {
            // Columns 26 to 31, where slots 4 and 5 would read, hold two versions of one slot, one
            // for each hero choice. Slot 4 is filled after the loop from the version that fits,
            // and slot 5 is not written.
            if (i == 5) continue;
            if (i == 4 && !challenge) continue;   // the class slot below
            put(o.state, 53 + i, col(r, 14 + 3 * i));
            put(o.attrs, 17 + i, byteValue(col(r, 15 + 3 * i)));
            put(o.state, 16 + i, col(r, 16 + 3 * i) + adjust);
        }
        // Hero index 1 takes columns 29 to 31 and the others 26 to 28. Both versions end up in the
        // same three places of slot 4.
        const int c0 = g && g->nHeroIndex == 1 ? 29 : 26;
        put(o.state, 57, col(r, c0));
        put(o.attrs, 21, byteValue(col(r, c0 + 1)));
        put(o.state, 20, col(r, c0 + 2) + adjust);
    }

    // One number packs four digits: 1234 puts 1, 2, 3 and 4 into state[25] to state[28]. A 3 in
    // state[27] marks a boss in destory, and a 4 in state[25] makes offsetMove refuse to push the
    // object.
    const int digits = static_cast<int16_t>(col(r, 1));
    o.state[25] = static_cast<int8_t>(digits / 1000);
    o.state[26] = static_cast<int8_t>(digits % 1000 / 100);
    o.state[27] = static_cast<int8_t>(digits % 100 / 10);
    o.state[28] = static_cast<int8_t>(digits % 10);
    o.state[41] = o.state[26];

    buildBehaviours(o, tableText(T, r, 40));

    if (&o == static_cast<XObj*>(hero) && hero->skills) {
        for (int i = 0; i < hero->nSkillCount; ++i) {
            int16_t* s = hero->skills[i];
            // Entries 0 to 4 are written below, so a missing or shorter skill record is passed
            // over.
            if (!s || GTW::arrayCount(s) < 5) continue;
            s[0] = static_cast<int16_t>(GamesData::SkillType(i));
            s[1] = 0;
            s[3] = static_cast<int16_t>(tableInt(disp ? disp->vecSkill : nullptr, i, 1));
            s[2] = s[4] = static_cast<int8_t>(tableInt(disp ? disp->vecSkill : nullptr, i, 4));
        }
    }

    // Row 163 (the hero's prison) always has 6 HP: six strikes break it.
    o.stats[1] = r == kPrisonRow ? 6 : col(r, 2);
    for (int k = 0; k < 4; ++k) put(o.attrs, 6 + k, col(r, 3 + k));
    // The first three base values repeat columns 4 to 6, which attributes 7 to 9 have just
    // received. They are stored apart because applyWornPieces raises those attributes next.
    if (heroSide && hero) {
        for (int k = 0; k < 3; ++k) hero->baseAttrs[k] = col(r, 4 + k);
        hero->baseAttrs[3] = at(o.attrs, 26);
    }
    put(o.attrs, 26, col(r, 7));
    o.stats[4] = asShort(col(r, 8));
    put(o.attrs, 12, col(r, 10));
    if (heroSide) applyWornPieces(o, hero, challenge);
    else o.stats[5] = col(r, 9);

    put(o.attrs, 14, col(r, 38));
    o.nCritRate = static_cast<int8_t>(col(r, 39));
    o.nTitle = static_cast<uint8_t>(col(r, 43));
    // This has to follow the worn pieces, which raise stats[1]; copied earlier, stats[0] would
    // start below the maximum.
    o.stats[0] = o.stats[1];
    put(o.attrs, 4, 0);

    // The name label: a new one replaces the old.
    if (o.nameLabel) o.nameLabel->release();
    o.nameLabel = eng::Label::create(tableText(T, r, 0), "Arial", ggg ? ggg->gsize : GTW::Graphics::kDefaultTextSize);
    // This hold is the one released when a later call replaces the label.
    if (o.nameLabel) o.nameLabel->retain();
    o.nEliteValue = 0;

    // Story mode 1 strengthens monsters. Past map 56, a stats[4] of 100 becomes 200 and a stats[1]
    // of 1000 becomes 2000; on earlier maps they become 120 and 1300.
    if (!heroSide && !challenge && mode == 1) {
        if (g && g->nCurMap > 56) {
            o.stats[4] = asShort(static_cast<int64_t>(o.stats[4]) * 2);
            o.stats[5] = asShort(static_cast<int64_t>(o.stats[5]) * 2);
            // The rate stops at 100: 40 becomes 80, and 51 or more becomes 100, which still fits
            // the signed byte.
            o.nCritRate = static_cast<int8_t>(o.nCritRate <= 50 ? o.nCritRate * 2 : 100);
            o.stats[1] = combat::clampInt(static_cast<int64_t>(o.stats[1]) * 2);
        } else {
            o.stats[4] = asShort(static_cast<int64_t>(o.stats[4] * 1.2));
            o.stats[5] = asShort(static_cast<int64_t>(o.stats[5] * 1.2));
            o.nCritRate = static_cast<int8_t>(std::min(100, static_cast<int>(o.nCritRate * 1.2)));
            o.stats[1] = combat::clampInt(static_cast<int64_t>(o.stats[1] * 1.3));
        }
        // stats[1] has just been scaled, so the earlier copy is out of date and must be made
        // again.
        o.stats[0] = o.stats[1];
        o.nEliteValue = col(r, 3);
    }
    // In these challenge modes the floor replaces the row's stats. Mode 1 uses the floor already
    // stored in the game, while modes 2 and 3 set it to 20, 60 or 120 by challenge level.
    if (!heroSide && challenge && disp && disp->nChallengeMode >= 1 && disp->nChallengeMode <= 3 && g) {
        if (disp->nChallengeMode != 1) {
            const int lv = disp->nChallengeLevel;
            g->nChallengeFloor = lv == 0 ? 20 : lv == 1 ? 60 : 120;
        }
        const int f = g->nChallengeFloor;
        // Floor 60 gives 126 here, 180 for stats[5] and 18000 for stats[1].
        o.stats[4] = asShort(static_cast<int64_t>(f * 2.1));
        o.stats[5] = asShort(static_cast<int64_t>(f) * 3);
        o.stats[1] = combat::clampInt(static_cast<int64_t>(f) * 300);
        put(o.attrs, 14, 0);
        put(o.attrs, 15, GTW::getRand3(5) + f / 10 + 1);
        // A boss grows with the square of the floor: at 60 that is 60 * 60 * 20 + 1000 = 73000.
        // This also overrides the rolled attribute 15 with 0.
        if (o.state[27] == 3) {
            o.stats[1] = combat::clampInt(static_cast<int64_t>(f) * f * 20 + 1000);
            put(o.attrs, 15, 0);
        }
        o.stats[0] = o.stats[1];
    }
    sizeAndSpecial(r);
}

// The unnamed third argument is ignored here and in setLevelRandom.
void XObj::setLevel(int level, int row, int, bool levelUp) { applyLevel(*this, level, row, levelUp, false); }

void XObj::setLevelRandom(int level, int row, int, bool levelUp) { applyLevel(*this, level, row, levelUp, true); }

// ---- deaths ----

namespace {

// The exit opens in either case. With the result panel on, the result is prepared before it is
// flagged as shown; otherwise the stage is just marked as cleared.
void winStage(Games* g) {
    g->setTransportOpen();
    if (disp && disp->isResultPanelOn) {
        combat::prepareStoryResult(g);
        g->isResultShown = 1;
        g->nResultFlash = 32;
        g->nResultFlashRepeats = 3;
    } else if (disp) {
        disp->isStageCleared = 1;
    }
}

// Queues a kind 2 script record for the dead boss and switches the game to script status, so what
// follows the fight is left to that script.
void startBossScript(XObj& o, int script) {
    Games* g = o.games;
    if (g->triggerQueue)
        g->triggerQueue->addElement(new GameShare(o.state[8], 2, g->getSetNPCStatus(-1, script, 0, false), &o));
    if (disp) disp->nGameReturnStatus = GS_PLAY;
    g->setStatus(GS_SCRIPT);
    o.setAction(o.state[9], o.state[11], 0, false);
    o.state[7] = kNoRow;
}

// A dying object's own reset: the special action ends, speed and animation factor return.
void endSpecial(XObj& o) {
    o.isSpecialActive = 0;
    for (int& p : o.specialPhase) p = 0;
    // Puts back the values applyLevel saved, undoing what a special action may have changed.
    o.state[24] = o.state[34];
    o.state[75] = o.state[33];
    XPlayer* hero = o.games->player;
    if (o.nKind == 28 && hero && hero->isMinionOut) {
        hero->isMinionOut = 0;
        hero->nMinionCount = 0;
    }
}

// The object is not deleted, only taken out of play: drawHit, for one, skips an object whose
// state[7] is kNoRow.
void vanish(XObj& o) {
    o.setAction(o.state[9], o.state[11], 0, false);
    o.state[7] = kNoRow;
}

}  // namespace

void XObj::destory() {
    // The hero and the pet have deaths of their own.
    if (!games || !state || stateCount() <= 99 || isHero() || isPet() || !disp) return;
    endSpecial(*this);
    Catdisp* c = disp;
    // Minions are not part of nRemainMonsters, so their deaths must not lower it.
    const bool minion = nKind == 28;
    const bool boss = state[27] == 3;
    if (c->nStageKind == 6) {
        vanish(*this);
        if (!minion) --c->nRemainMonsters;
        if (c->nRemainMonsters > 0) return;
        // The wave number comes from the monster that died last. After wave 2 this asks for wave
        // 3; wave 5 ends in a win, or in script 5 if that last one was a boss.
        const int wave = state[8];
        if (wave < 5) {
            games->refreshNextObj(wave + 1);
        } else if (wave == 5 && !boss) {
            winStage(games);
        } else if (wave == 5) {
            startBossScript(*this, 5);
            XPlayer* hero = games->player;
            if (hero && hero->isMinionOut) hero->isMinionOut = 0;
            for (int i = 0; games->vecNpcs && i < games->vecNpcs->size(); ++i) {
                XObj* o = static_cast<XObj*>(games->vecNpcs->elementAt(i));
                if (o && o->nKind == 28) o->setAction(0, 0, 5, false);
            }
        }
        // Stage kind 6 is settled completely above and must not reach the general wave counting.
        return;
    }
    // Ordinary monsters, and bosses without a script number in state[8], are counted down. A boss
    // with a script skips this block and leaves the count alone.
    if (state[8] < 1 || !boss) {
        vanish(*this);
        hideSprite();
        if (!minion) --c->nRemainMonsters;
        if (c->nRemainMonsters > 0) return;
        if (c->nRemainWaves <= 0 && c->nStageKind != 3 && c->nStageKind != 6) {
            winStage(games);
        } else if (c->nRemainWaves > 0) {
            // Lowered before the test below: with 1 wave left it becomes 0 and stage kind 5 brings
            // the boss, with 3 left it becomes 2 and a plain wave comes.
            --c->nRemainWaves;
            if (c->nStageKind == 2) games->reflashNpcs();
            else if (c->nStageKind == 5) {
                if (c->nRemainWaves > 0) games->refreshWithoutBoss();
                else games->refreshBoss();
            }
        }
        // Stage kind 3 goes by sections: clearing one unlocks the next, and the last one wins the
        // stage only while it is locked.
        if (c->nStageKind == 3) {
            if (c->nSection < c->nLastSection) {
                ++c->nSection;
                c->isSectionLocked = 0;
            } else if (c->isSectionLocked) {
                winStage(games);
            }
        }
        return;
    }
    c->isBossFight = 0;
    startBossScript(*this, state[8]);
}

// The challenge counterpart of destory, without waves or boss scripts. Once the count is used up,
// modes 2 and 3 show the result, and other modes restore normal speed and start a delay of 30.
void XObj::destoryRandom() {
    if (!games || !state || stateCount() <= 99 || isHero() || isPet() || !disp) return;
    endSpecial(*this);
    vanish(*this);
    if (nKind != 28) --disp->nRemainMonsters;
    if (disp->nRemainMonsters > 0) return;
    if (disp->nChallengeMode == 2 || disp->nChallengeMode == 3) {
        combat::prepareChallengeResult(games);
        games->isResultShown = 1;
        games->nResultFlash = 32;
        games->nResultFlashRepeats = 3;
        disp->nGameReturnStatus = GS_PLAY;
    } else {
        games->setGlobalSpeed(1.0f);
        games->nDirectMapDelay = 30;
    }
}
