// The monster level table: row 0 a spare, rows 1 and 2 the two heroes at
// level 1, row 3 the melee monster of the first stage (its map number), then
// an archer that fires bolts, an elite and a boss.
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/CombatTables.h"
#include "demopack/DemoPack.h"

namespace {

using content::DataTable;
using content::TableCell;

constexpr int kColumns = 46;

// Columns read by the level set-up (the rest stay 0).
struct LevelRow {
    std::string name;
    int digits;                  // 1: four digits, the second and third of which are the rank
    int hp, mana, attack, dodge, bleedResist, statusResist;
    int minDamage, maxDamage, defence;
    int sight, animFactor, speed;  // sight in cells; speed is doubled for monsters
    int skill[3];                // attack mode: skill id, value (damage factor), level
    int experience, critRate;
    std::string behaviours;      // lists of the behaviour rows and their values
    int gold, title, size;
};

std::vector<TableCell> cells(const LevelRow& r) {
    std::vector<TableCell> c(kColumns, TableCell(0));
    c[0] = TableCell(r.name);
    c[1] = r.digits;
    c[2] = r.hp;
    c[3] = r.mana;
    c[4] = r.attack;
    c[5] = r.dodge;
    c[6] = r.bleedResist;
    c[7] = r.statusResist;
    c[8] = r.minDamage;
    c[9] = r.maxDamage;
    c[10] = r.defence;
    c[11] = r.sight;
    c[12] = r.animFactor;
    c[13] = r.speed;
    c[14] = r.skill[0];
    c[15] = r.skill[1];
    c[16] = r.skill[2];
    c[38] = r.experience;
    c[39] = r.critRate;
    c[40] = TableCell(r.behaviours);
    c[42] = r.gold;
    c[43] = r.title;
    c[44] = r.size;
    return c;
}

}  // namespace

DataTable monsterLevelTable() {
    DataTable t;
    for (int f = 0; f < kColumns; ++f) t.fields.push_back({"monster_level_" + std::to_string(f), f == 0 || f == 40, 32});
    // ---- demo integration: sight, speed and behaviour lists the AI fights with ----
    // A behaviour list "rows%distances%alignments%chances%priorities": behaviour row 0 (a melee
    // strike) within 2 cells, always, so a monster that sees the hero comes and strikes him.
    const std::string melee = "0%2%0%100%1";
    const std::vector<LevelRow> rows = {
        {"-", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, {0, 0, 0}, 0, 0, "", 0, 0, 0},
        // The heroes: HP, rage, attack, dodge, resistances; defence and speed.
        {"Swordsman", 0, 1200, 100, 60, 0, 0, 0, 40, 0, 30, 0, 1, 6, {0, 0, 0}, 0, 5, "", 0, 0, 0},
        {"Mage", 0, 900, 100, 75, 0, 0, 0, 50, 0, 20, 0, 1, 6, {0, 0, 0}, 0, 8, "", 0, 0, 0},
        // Monsters of the first stage: a plain rank, attack modes with factor 10.
        {"Slime", 1000, 260, 0, 0, 0, 0, 0, 18, 26, 10, 12, 1, 6, {1, 10, 1}, 30, 5, melee, 40, 0, 0},
        {"Archer", 1000, 180, 0, 0, 0, 0, 0, 14, 20, 5, 14, 1, 6, {39, 10, 1}, 40, 5, melee, 55, 0, 0},
        {"Brute", 1020, 900, 0, 0, 0, 10, 10, 30, 42, 30, 12, 1, 5, {1, 10, 1}, 120, 10, "0/3%2/2%0/0%100/60%1/2", 150, 0, 4},
        {"Ogre chief", 1030, 4000, 0, 0, 0, 30, 30, 45, 60, 60, 14, 1, 5, {1, 10, 1}, 600, 15, "0/1/3%2/2/2%0/0/0%100/60/40%1/2/3", 800, 1, 8},
    };
    // ---- end demo integration ----
    for (const LevelRow& r : rows) t.rows.push_back(cells(r));
    return t;
}

void addCombatTables(DemoPack& demo) { demo.pack.tables[DS_MONSTER_LEVEL] = monsterLevelTable(); }
