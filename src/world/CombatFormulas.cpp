// The stat formulas of world objects and the small rule helpers of the
// game's tables: talents, the skill index tables, passive-skill values,
// equipment affixes and the card draw.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Random.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/CombatBonuses.h"
#include "world/CombatMath.h"
#include "world/Games.h"
#include "world/TableCells.h"

using combat::at;

namespace {

// The attack factor of the first talent: (level / 100 + 1) in whole numbers.
float firstTalentFactor() {
    // The division drops the remainder: levels 0 to 99 give 1, 100 gives 2 and 250 gives 3.
    // Without a canvas the factor is 1.
    const int level = disp ? disp->nTalentLevel[0] : 0;
    return static_cast<float>(level / 100 + 1);
}

// Converting a float outside the int range is undefined, so the ends are cut first. 2147483520 is
// the largest float below 2^31. NaN is the one value unequal to itself and becomes 0.
int truncFloat(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(v);
}

int truncDouble(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(v);
}

// The class and enchant tail of the hero's attack.
int heroTail(Games* g, int a) {
    // The class bonus is added before the percentage, so the enchantment raises it too: 200 with a
    // class bonus of 20 and an enchant value of 25 gives 220 * 1.25 = 275.
    a = combat::clampInt(static_cast<int64_t>(a) + combat::heroClassAtk(g));
    const float factor = static_cast<float>(combat::enchantValue(g, 8)) / 100.0f + 1.0f;
    return truncFloat(static_cast<float>(a) * factor);
}

const PetRecord* firstBattlePet() {
    if (!disp) return nullptr;
    // The slot is checked against the array's real size, so a negative or too large number means
    // no pet.
    const int slot = disp->nBattlePet[0];
    if (slot < 0 || slot >= static_cast<int>(sizeof disp->petRecords / sizeof disp->petRecords[0])) return nullptr;
    return &disp->petRecords[slot];
}

// One rolled attack of the hero. It rewrites stats[4] and stats[5] on each call as 90 and 110
// percent of stats[3]: 100 gives 90 and 110. The flat bonuses are added to the roll before any
// factor, so the talent, the tripling, the boost and the class and enchant tail all build on them.
int heroRoll(Games* g, XObj* h) {
    int* s = h->stats;
    if (!s) return 0;
    // Kept in 32 bits: a large attack must not turn the range negative.
    s[4] = combat::clampInt(static_cast<int64_t>(s[3]) * 9 / 10);
    s[5] = combat::clampInt(static_cast<int64_t>(s[3]) * 11 / 10);
    int64_t a = static_cast<int64_t>(s[4]) + GTW::getRand2(1, s[5] - s[4]) + combat::heroAddAtk(g) + at(h->attrs, 7) +
                combat::petAttack(g) + combat::suitAttack(g) + combat::heroAddDmg(g);
    int v = truncFloat(static_cast<float>(combat::clampInt(a)) * firstTalentFactor());
    // The talent level is the chance in a hundred: at level 5 a roll under 5 triples the value.
    // The 64-bit product is clamped, so it cannot wrap.
    if (Games::getRand(100) < (disp ? disp->nTalentLevel[2] : 0)) v = combat::clampInt(static_cast<int64_t>(v) * 3);
    const XPlayer* p = g->player;
    if (p && p->isAtkBoost) v = truncDouble(static_cast<double>(v) * 1.15);
    return heroTail(g, v);
}

int skillScore(Games* g, XObj* h) {
    const XPlayer* p = g->player;
    if (!p || !p->skills) return 0;
    const int k = g->nSkillsPerHero, c = g->nHeroIndex;
    int sum = 0;
    // Each hero owns a block of k rows, and the last row of the block is left out. With k 12 and
    // hero 1 the rows are 12 to 22.
    for (int i = 0; i + 1 < k; ++i) {
        const int r = i + k * c;
        if (r < 0 || r >= p->nSkillCount || !p->skills[r]) continue;
        const int level = at(p->skills[r], 1);
        int factor = 0;
        switch (at(p->skills[r], 5)) {
            case 1: case 3: case 10: case 11: case 12: factor = 10; break;
            case 15: case 20: case 21: case 22: case 25: factor = 50; break;
            case 30: case 35: case 40: case 41: case 42: factor = 100; break;
            case 45: factor = 200; break;
            default: break;
        }
        // A skill of level 3 with 20 in column 5 adds 3 * 50 = 150; values not listed above add
        // nothing.
        sum += level * factor;
    }
    (void)h;
    return sum;
}

}  // namespace

// Gives stat n of an object, with separate rules for the hero, the pet and the rest. A null object
// or an unknown n gives 0. Stats 11, 13 and 14 call back into this method for simpler stats, and
// those must not ask for them in turn, or the calls would never end.
int Games::CalculationFormula(int n, XObj* obj) {
    if (!obj) return 0;
    XObj* h = reinterpret_cast<XObj*>(player);
    const bool isH = obj == h && h;
    const bool isP = obj->isPet();
    const int16_t* b = obj->bonuses;
    const int16_t* a = obj->attrs;
    switch (n) {
        case 0:
            // The steady attack, with no roll in it, so repeated calls agree while the inputs stay
            // the same. The battle pet's attack is not in this sum, though heroRoll includes it.
            if (isH) {
                const int64_t sum = static_cast<int64_t>(at(a, 7)) + at(obj->stats, 3) + combat::heroAddAtk(this) +
                                    combat::suitAttack(this) + combat::heroAddDmg(this);
                return heroTail(this, truncFloat(static_cast<float>(combat::clampInt(sum)) * firstTalentFactor()));
            }
            if (isP) return at(a, 7) * 2 + at(obj->stats, 4);
            return 0;
        case 1:
            // The pet shares the hero's defence bonuses on top of its own attribute 12.
            if (isH || isP) return at(a, 12) + combat::heroAddDef(this) + combat::enchantValue(this, 15);
            return at(a, 12);
        case 2:
            if (isH)
                return combat::heroAddCri(this) + obj->nCritRate + at(b, 0) + combat::suitCriRate(this) +
                       combat::heroAddCriDmg(this) + combat::enchantValue(this, 13);
            if (isP) {
                const PetRecord* pet = firstBattlePet();
                return pet ? pet->nCrit : 0;
            }
            return obj->nCritRate + at(b, 0);
        case 3: return isH ? at(b, 4) : at(a, 7);
        case 4: return isH ? at(b, 6) + combat::suitHpDrain(this) + combat::enchantValue(this, 16) : at(b, 6);
        case 5: return isH ? at(b, 1) + combat::heroAddMiss(this) + combat::enchantValue(this, 12) : at(a, 8);
        case 6: return at(b, 3) + combat::enchantValue(this, 7);
        case 7: return at(b, 8) + combat::enchantValue(this, 3);
        case 8: return isH ? at(b, 2) + combat::suitStunRate(this) : at(b, 2);
        case 9: return at(b, 5) + combat::enchantValue(this, 6);
        case 10:
            if (isH) return heroRoll(this, obj);
            if (isP || !obj->stats) return 0;
            // The + 1 brings the upper bound into the range: 90 and 110 ask for getRand(21).
            return obj->stats[4] + getRand(obj->stats[5] - obj->stats[4] + 1);
        case 11: {
            int r;
            if (isH) {
                // Negative defence counts as none: the divisor would reach 0.
                const double x = std::max(0, CalculationFormula(1, obj) + combat::petDef(this));
                // A curve that flattens out: a defence of 500 gives 50 / 1.6 = 31.25, cut to 31.
                // It nears 83 however large x grows, so the limit of 99 below only matters for
                // other objects.
                r = truncDouble((x * 0.001 * 100) / (x * 0.0012 + 1));
            } else {
                r = std::max(0, at(a, 12));
            }
            return std::min(r, 99);
        }
        case 12: return at(b, 7);
        case 13: {
            if (!h) return 0;
            const int64_t f0 = CalculationFormula(0, h), f1 = CalculationFormula(1, h), f2 = CalculationFormula(2, h),
                          f3 = CalculationFormula(3, h), f5 = CalculationFormula(5, h), f16 = CalculationFormula(16, h),
                          f17 = CalculationFormula(17, h), f15 = CalculationFormula(15, h);
            // The brackets divide in whole numbers, so stats 2 and 3 count only from 10000 up.
            // With f0 1000, f2 2500, f3 0 and f16 25 the product is 1000 * 1 * 3 * 1 = 3000. The
            // 64-bit sum is clamped on return.
            const int64_t v = f0 * ((f2 + 10000) / 10000) * (f16 / 10 + 1) * ((f3 + 10000) / 10000) + f5 / 1000 +
                              f1 / 5 + at(h->stats, 1) + static_cast<int64_t>(at(h->attrs, 27)) * 10 + f17 + f15;
            return combat::clampInt(v);
        }
        case 14: {
            if (!h) return 0;
            int64_t v = static_cast<int64_t>(CalculationFormula(0, h)) + CalculationFormula(1, h) + at(h->stats, 1);
            for (int k = 0; k < 6; ++k)
                for (int e = 17; e <= 20; ++e) {
                    // Columns 17 to 20 of the six slots are added; negative entries are passed
                    // over so that they cannot lower the score.
                    const int x = player->equipSlots[k][e];
                    if (x >= 0) v += x;
                }
            return combat::clampInt(v);
        }
        case 15: {
            if (!catdisp) return 0;
            int v = 0;
            for (int i = 0; i < 35; ++i) {
                const PetRecord& p = catdisp->petRecords[i];
                // An owned pet of level 12 and evolve 3 adds 360.
                if (p.isOwned) v += p.nLevel * p.nEvolve * 10;
            }
            return v;
        }
        case 16:
            return combat::heroAddCriHurt(this) + combat::suitCriDmg(this) + combat::heroAddCriDmg(this);
        case 17: return h ? skillScore(this, h) : 0;
        default: return 0;
    }
}

// ---- talents and index tables ----

int Games::TalentNeedLevel(int i) { return disp ? tableInt(disp->vecTalent, i, 2) : 0; }

int Games::getTalentValue(int, int, int) { return 0; }

// Entry 0 belongs to p 6, so p 10 gives 29. A 0 means no index, both for the gaps in the table and
// for a p outside 6 to 20.
int Games::getSkillCDIndex(int p) {
    static const int kTable[15] = {26, 28, 28, 0, 29, 0, 0, 0, 0, 36, 35, 0, 37, 0, 38};
    return p >= 6 && p <= 20 ? kTable[p - 6] : 0;
}

// This table starts at p 7, one later than the one above. It agrees with that one for 7, 8 and 15,
// but p 10 gives 0 here.
int Games::getSkillTakeMPIndex(int p) {
    static const int kTable[9] = {28, 28, 0, 0, 0, 0, 0, 0, 36};
    return p >= 7 && p <= 15 ? kTable[p - 7] : 0;
}

// Ids run from 93 to 151: 93 gives 8, 108 gives 500 and 151 gives 12. The table and both limits
// have to change together.
int Games::getPassiveSkillValue(int id) {
    static const int kTable[59] = {8,  15, 28, 70, 8,  15, 28, 70,  8,   15, 28, 70, 50, 100, 150,
                                   500, 50, 100, 150, 350, 5, 10, 30, 5,  10, 30, 5,  10, 30, 5,
                                   10, 30, 1,  2,  5,  7,  1,  2,  5,  7,  1,  3,  6,  1,  2,
                                   5,  7,  3,  5,  10, 3,  6,  10, 3,  4,  20, 40, 7,  12};
    return id >= 93 && id <= 151 ? kTable[id - 93] : 0;
}

// ---- affixes ----

int Games::getAffixNum(int quality) {
    // For rolls of 0 to 99, quality 1 gives one affix in 30 of 100 cases; quality 2 gives none,
    // one or two in 50, 30 and 20; quality 3 gives one to four in 25 each. The roll is drawn even
    // where the quality alone decides.
    const int r = getRand(100);
    switch (quality) {
        case 1: return r > 69 ? 1 : 0;
        case 2: return r <= 49 ? 0 : r <= 79 ? 1 : 2;
        case 3: return r < 25 ? 1 : r < 50 ? 2 : r <= 74 ? 3 : 4;
        case 4:
        case 5: return 4;
        default: return 0;
    }
}

// Picks count of the n values without taking a place twice. All four cells of out are cleared
// first, so unused ones read 0, and a count outside 0 to 4 leaves only zeros.
void Games::randSelect(int* values, int count, int n, short* out) {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (count > 4 || count < 0 || !values) return;
    if (count < n) {
        for (int i = 0; i < count; ++i) {
            const int left = n - i;
            const int j = GTW::getRand1() % left;
            out[i] = static_cast<short>(values[j]);
            // Closes the gap left by the pick, which changes the caller's array. From 5, 8, 9 a
            // pick of 8 leaves 5, 9 for the next draw, made over one place fewer.
            for (int k = j; k + 1 < left; ++k) values[k] = values[k + 1];
        }
        return;
    }
    for (int i = 0; i < count && i < n; ++i) out[i] = static_cast<short>(values[i]);
}

// The list holds numbers split by slashes, such as 12/15/31, and entries past the thirtieth are
// not used. An empty list or a plain 0 leaves out all zeros.
void Games::getTempAffix(int count, const std::string& list, short* out) {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (list == "0") {
        eng::log("equipment radom is zero. \n");
        return;
    }
    if (list.empty()) return;
    std::string parts[30];
    const int n = std::min(30, Catdisp::splitString(list, '/', parts, 30));
    int values[30] = {};
    for (int i = 0; i < n; ++i) values[i] = std::atoi(parts[i].c_str());
    randSelect(values, count, n, out);
}

// ---- the card draw ----

namespace {

struct CardRow {
    int16_t weight[2];
    int16_t tier;
};

constexpr int kCardRows = 167;

// 82 rows of tier 0, 8 each of tiers 1-3, 61 of tier 4: weights by the pattern of the tiers.
const CardRow* cardProbability() {
    static CardRow rows[kCardRows];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < kCardRows; ++i) {
            CardRow& r = rows[i];
            if (i < 82) {
                r.tier = 0;
                r.weight[0] = i % 2 == 0 ? 8750 : 6500;
                r.weight[1] = i % 2 == 0 ? 5750 : 3500;
            } else {
                r.tier = static_cast<int16_t>(i < 90 ? 1 : i < 98 ? 2 : i < 106 ? 3 : 4);
                // Every fourth row of tier 4 is rare: 109, 113 and so on up to 165.
                const bool rare = r.tier == 4 && (i - 106) % 4 == 3;
                r.weight[0] = rare ? 50 : 150;
                r.weight[1] = rare ? 40 : 200;
            }
        }
        made = true;
    }
    return rows;
}

}  // namespace

int Games::cardTier(int card) { return card >= 0 && card < kCardRows ? cardProbability()[card].tier : -1; }

int Games::cardWeight(int card, int pool) {
    return card >= 0 && card < kCardRows && (pool == 0 || pool == 1) ? cardProbability()[card].weight[pool] : 0;
}

void Games::GettingCard(int pool, bool second, int slot) {
    if (pool < 0 || pool > 1 || slot < 0 || slot > 1) return;
    const CardRow* rows = cardProbability();
    // A weighted draw: the roll falls somewhere in the total, and the first row whose running sum
    // passes it wins. In pool 0 unfiltered, a roll of 8749 gives row 0 and 8750 gives row 1. Both
    // loops must use the same filter, or the total would not fit the sums. Filtered for hero 0,
    // column 1 totals 1600 for tier 1 plus 9800 for tier 4, or 11400.
    auto draw = [&](int column, bool filtered) {
        int total = 0;
        for (int i = 0; i < kCardRows; ++i)
            if (!filtered || rows[i].tier == nHeroIndex + 1 || rows[i].tier == 4) total += rows[i].weight[column];
        const int r = getRand(total);
        if (filtered) eng::log("current totalNum %d, rand %d", total, r);
        int sum = 0;
        for (int i = 0; i < kCardRows; ++i) {
            if (filtered && rows[i].tier != nHeroIndex + 1 && rows[i].tier != 4) continue;
            sum += rows[i].weight[column];
            if (sum > r) return i;
        }
        return 0;
    };
    // Slot 0 is drawn anew on every call, also when slot 1 is asked for. Without second, slot 1
    // keeps the card it already had, and that card fills the record below.
    cards[0] = static_cast<int16_t>(draw(pool, false));
    if (second) cards[slot] = static_cast<int16_t>(draw(1, true));
    const int card = cards[slot];
    int16_t* rec = cardRecords[slot];
    GTW::Vector* t = disp ? disp->vecCard : nullptr;
    const int16_t values[11] = {static_cast<int16_t>(card), static_cast<int16_t>(tableInt(t, card, 1)),
                                static_cast<int16_t>(tableInt(t, card, 3)), 1, 0, 1,
                                static_cast<int16_t>(tableInt(t, card, 5)), 0, 0, 0,
                                static_cast<int16_t>(tableInt(t, card, 6))};
    // The record in cardRecords[slot] needs room for 11 values. It is complete before the hero is
    // given the card.
    std::copy(values, values + 11, rec);
    combat::heroAddCard(this, card);
}
