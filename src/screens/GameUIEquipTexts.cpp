// Texts that describe an equipment piece, rarity colours, and the comparison
// of a bag piece with the worn piece of its kind.
#include <cstdio>
#include <string>

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ItemRecord.h"
#include "objects/EquipSuit.h"
#include "world/Games.h"
#include "world/TableCells.h"

using namespace item;

namespace {

// Turns equipment table rows and item records into display texts, and measures a bag piece against
// the worn piece of the same kind. For the comparison, sumPiece reduces either piece to one
// PieceSums, compareItem stores the differences in the nDiff members, and drawCompareGoods draws
// the hero's values with those differences added. Table columns are addressed by number
// throughout. Affix lookups go through the shared disp, so without it they get a null table.
constexpr int kFirstStatColumn = 2, kLastStatColumn = 18;
constexpr int kFirstRateColumn = 10;   // columns 10-18 are rates shown with "%"
constexpr int kAffixStatNames = 18;

const std::string& affixStatName(int type) {
    static const std::string none;
    return type >= 0 && type < kAffixStatNames ? GameText::strAttrShort[type] : none;
}

}  // namespace

// Columns 2 to 18 map to strAttrName entries 0 to 16, so column 10 uses name 8. Zero stats get no
// line.
void GameUI::getEquipMentBaseInfo(int row, std::string& text) {
    text.clear();
    for (int c = kFirstStatColumn; c <= kLastStatColumn; ++c) {
        const int v = equipInt(row, c);
        if (v != 0) text += GameText::strAttrName[c - kFirstStatColumn] + " + " + std::to_string(v) + "\n";
    }
}

void GameUI::getEquipBase(int row, std::string& text) {
    text.clear();
    for (int c = kFirstStatColumn; c <= kLastStatColumn; ++c) {
        const int v = equipInt(row, c);
        if (v == 0) continue;
        text += "\n" + GameText::strAttrName[c - kFirstStatColumn] + " + " + std::to_string(v);
        // The percent sign only changes the text; the table holds rates as plain integers.
        if (c >= kFirstRateColumn) text += "%";
    }
}

// The three outputs are reset before the null check, so a null record yields empty texts and a
// count of 0. Names are joined without a separator, while each filled affix slot gets its own line
// in text.
void GameUI::getEquipMentAddInfo(const int16_t* record, std::string& names, int& count, std::string& text) {
    names.clear();
    text.clear();
    count = 0;
    if (!record) return;
    for (int k = 0; k < kAffixSlots; ++k) {
        const int id = record[kAffixIds + k];
        if (id <= 0) continue;
        names += getAffixName(id);
        text += affixStatName(getAffixType(id)) + " + " + std::to_string(record[kAffixValues + k]) + "\n";
        ++count;
    }
}

void GameUI::getEquipAdd(const int16_t* record, std::string& text, int& count) {
    std::string names;
    getEquipMentAddInfo(record, names, count, text);
}

std::string GameUI::getAffixName(int id) {
    std::string name = tableText(disp ? disp->vecAffix : nullptr, id, 0);
    // A missing name becomes one space, so a filled slot still adds something to the joined names.
    return name.empty() ? " " : name;
}

int GameUI::getAffixType(int id) { return tableInt(disp ? disp->vecAffix : nullptr, id, 1); }

// Column 21 selects how the possible affixes are described before a piece exists; addGoods reads
// the same column when it rolls them. Values outside 1 to 5 leave the text empty.
void GameUI::getEquipTempValue(int row, std::string& text) {
    text.clear();
    const int type = equipInt(row, 21);
    if (type == 1 || type == 2) {
        text = "random 0~" + std::to_string(type) + " status";
    } else if (type == 3) {
        text = std::string("random 0~") + "4" + "status";
    } else if (type == 4) {
        text = std::string("random 3~") + "4" + "status";
    } else if (type == 5) {
        static const char* const kRolls[6][4] = {
            {"CRI", "DOT", "PRE", "L.STE"}, {"CRI", "HP", "DOD", "MF"},  {"PRE", "HP", "DOD", "MF"},
            {"L.STE", "HP", "DOD", "MF"},   {"ATK", "HP", "DOD", "MF"},  {"STUN", "FRE", "CRI", "SLOW"},
        };
        const int kind = equipInt(row, 1);
        // Kinds count from 1, so kind 1 reads kRolls[0]; kinds without a row in the table leave
        // the text empty.
        if (kind < 1 || kind > 6) return;
        for (const char* stat : kRolls[kind - 1]) text += std::string(stat) + " + ???\n";
    }
}

// Column 36 is the class bit mask that OccupationLimit tests. Only the single bits 1, 2 and 4 have
// their own caption here.
void GameUI::getEquipClass(int row, std::string& text) {
    switch (equipInt(row, 36)) {
    case 1: text = "Warrior"; break;
    case 2: text = "Boxer"; break;
    case 4: text = "职业：神术狙击手"; break;
    default: text = "All"; break;
    }
}

int GameUI::getItemColor(int rarity) {
    static const int kColours[5] = {0x5F321D, 0x077A22, 0x0057B0, 0xC100D8, 0xEE3E00};
    // Rarities outside 0 to 4 fall back to white instead of reading past the table.
    return rarity >= 0 && rarity < 5 ? kColours[rarity] : 0xFFFFFF;
}

namespace {

// What one piece adds to the compared stats.
struct PieceSums {
    int hp = 0, mp = 0, atk = 0, def = 0;
    // Indexed by affix type, the number that getAffixType returns.
    int affix[kAffixStatNames] = {};
};

// The row is passed separately because r[kId] means different things: a bag record holds the row
// itself, a worn record the row plus one.
PieceSums sumPiece(const int16_t* r, int row) {
    PieceSums s;
    if (!r || row < 0) return s;
    const int level = r[kRefine];
    const int bonus = level > 0 ? equipInt(row, 42) * level : 0;
    // The refine bonus raises only a base stat the piece already has. With 4 in column 42 and
    // refine level 3 the bonus is 12: a base of 50 becomes 62, while a base of 0 stays 0.
    auto withBonus = [bonus](int v) { return v > 0 ? v + bonus : v; };
    for (int k = 0; k < kAffixSlots; ++k) {
        const int id = r[kAffixIds + k], value = r[kAffixValues + k];
        if (id <= 0 || value <= 0) continue;
        const int type = GameUI::getAffixType(id);
        if (type >= 0 && type < kAffixStatNames) s.affix[type] += value;
    }
    // Affix type 7 counts tenfold, as in applyAffixStat: type 3 with 20 and type 7 with 2 add 40
    // to hp.
    s.hp = withBonus(equipInt(row, 2)) + s.affix[3] + 10 * s.affix[7];
    s.mp = s.affix[4] + 10 * s.affix[8];
    s.atk = withBonus(equipInt(row, 8)) + equipInt(row, 4) + s.affix[0];
    s.def = withBonus(equipInt(row, 9)) + s.affix[1];
    return s;
}

}  // namespace

void GameUI::compareItem(const int16_t* record) {
    // Clearing comes before the null check, so compareItem(nullptr) is the way to drop an earlier
    // comparison.
    nDiffHp = nDiffMp = nDiffAtk = nDiffDef = nDiffCri = nDiffDodge = nDiffPierce = 0;
    nDiffStun = nDiffFreeze = nDiffBleed = nDiffSteal = nDiffSlow = nDiffMf = 0;
    XPlayer* hero = games ? games->player : nullptr;
    if (!record || !hero) return;
    const PieceSums a = sumPiece(record, record[kId]);
    const int slot = record[kKind] - 1;
    PieceSums b;
    // Worn ids are the row plus one and 0 marks an empty slot, so worn id 13 reads row 12. With
    // nothing worn b stays all zero and the whole piece counts as gain.
    if (slot >= 0 && slot < 8 && hero->equipSlots[slot][kId] > 0)
        b = sumPiece(hero->equipSlots[slot], hero->equipSlots[slot][kId] - 1);
    nDiffHp = a.hp - b.hp;
    nDiffMp = a.mp - b.mp;
    nDiffAtk = a.atk - b.atk;
    nDiffDef = a.def - b.def;
    nDiffCri = a.affix[9] - b.affix[9];
    nDiffDodge = a.affix[10] - b.affix[10];
    nDiffStun = a.affix[11] - b.affix[11];
    nDiffFreeze = a.affix[12] - b.affix[12];
    nDiffPierce = a.affix[13] - b.affix[13];
    nDiffBleed = a.affix[14] - b.affix[14];
    nDiffSteal = a.affix[15] - b.affix[15];
    nDiffSlow = a.affix[16] - b.affix[16];
    nDiffMf = a.affix[17] - b.affix[17];
}

namespace {

constexpr int kCompareFrame = 12;
constexpr int kDigitStep = 10;
constexpr int kStyleSame = 14, kStyleWorse = 17, kStyleBetter = 18;

// One value row: the stat with its difference, marked better or worse.
void drawCompared(Catdisp* c, GTW::Graphics* g, int x, int y, int value, int diff, bool mainStat) {
    char text[24];
    const int style = diff > 0 ? kStyleBetter : (diff < 0 ? kStyleWorse : kStyleSame);
    const char* arrow = diff == 0 ? "" : (mainStat ? "@" : "$@");
    // Prints the value as it would be after the swap: 120 with a difference of -15 shows 105.
    std::snprintf(text, sizeof text, "%d%s", value + diff, arrow);
    c->drawString(g, x, y, text, false, nullptr, style, kDigitStep, 255);
}

}  // namespace

void GameUI::drawCompareGoods(GTW::Graphics* g) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!disp || !hero || !hero->isFull) return;
    if (nUIStatus == 1) {
        if (nSelectIndex >= 0 && nSelectIndex < listSize(tempGoods)) {
            const int16_t* r = tempGoods[nSelectIndex];
            // Kinds above 8 are stacked goods with no equipment row. OccupationLimit returns 1
            // when the hero may wear the piece.
            if (r[kKind] <= 8 && OccupationLimit(r[kId])) compareItem(r);
        }
    } else {
        compareItem(nullptr);
    }
    // This writes to the hero although the method draws: stats[0] may not exceed stats[1].
    if (hero->stats[0] > hero->stats[1]) hero->stats[0] = hero->stats[1];

    const int cx = disp->nScreenWidth / 2, cy = disp->nScreenHeight / 2;
    short p[2] = {0, 0};
    // Every call reuses p, so an anchor's rows must be drawn before the next anchor is asked for.
    auto anchor = [&](int k) { return disp->Fin_getFrame(nullptr, disp->vecUI60, cx, cy, kCompareFrame, k, p) != 0; };
    auto formula = [&](int n) { return games->CalculationFormula(n, hero); };
    if (anchor(1)) {
        drawCompared(disp, g, p[0] + 20, p[1] - 8, formula(0), nDiffAtk, true);
        drawCompared(disp, g, p[0] + 20, p[1] + 17, formula(1), nDiffDef, true);
    }
    if (anchor(15)) {
        const std::string level = std::to_string(Catdisp::getUserFakeLevel(hero->heroLevel()));
        disp->drawString(g, p[0] + 20, p[1] - 8, level, false, nullptr, kStyleSame, kDigitStep, 255);
    }
    if (anchor(12)) drawCompared(disp, g, p[0] + 20, p[1] - 8, hero->stats[1] + EquipSuit::getInstance(games)->addHp(), nDiffHp, true);
    if (anchor(3)) {
        drawCompared(disp, g, p[0] + 20, p[1] - 8, formula(2), nDiffCri, false);
        drawCompared(disp, g, p[0] + 20, p[1] + 17, formula(3), nDiffPierce, false);
        drawCompared(disp, g, p[0] + 20, p[1] + 42, formula(4), nDiffSteal, false);
    }
    if (anchor(6)) {
        drawCompared(disp, g, p[0] + 20, p[1] - 8, formula(5), nDiffDodge, false);
        drawCompared(disp, g, p[0] + 20, p[1] + 17, formula(6), nDiffFreeze, false);
        disp->drawUI(g, disp->vecUI2, p[0], p[1], 16, 33, nullptr, 255, 0);
        drawCompared(disp, g, p[0] + 20, p[1] + 42, formula(7), nDiffMf, false);
    }
    if (anchor(8)) {
        drawCompared(disp, g, p[0] + 20, p[1] - 8, formula(8), nDiffStun, false);
        drawCompared(disp, g, p[0] + 20, p[1] + 17, formula(9), nDiffBleed, false);
    }
}
