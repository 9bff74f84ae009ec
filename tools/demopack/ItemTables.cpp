// The affix table and the rows of the bag screen, appended to the hero's
// tables (a clearly separate extension of their rows).
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"
#include "demopack/ItemScreens.h"

using content::DataTable;
using content::TableCell;

namespace {

// Gives each column a cell of its own type, text or zero, so callers need to set only the columns
// they care about. The name lands in cell 0, so the table must already have a column.
std::vector<TableCell> emptyRow(const DataTable& t, const std::string& name) {
    std::vector<TableCell> r;
    for (const content::TableField& f : t.fields) r.push_back(f.isText ? TableCell(std::string()) : TableCell(0));
    r[0] = TableCell(name);
    return r;
}

// Affixes: name, stat type, lower and upper bound.
DataTable affixTable() {
    DataTable t;
    t.fields = {{"affix_name", true, 0}, {"affix_stat", false, 32}, {"affix_low", false, 32}, {"affix_high", false, 32}};
    const struct {
        const char* name;
        int stat, low, high;
    } rows[] = {{"none", 0, 0, 0},   {"Sharp", 0, 3, 9},    {"Sturdy", 1, 2, 6},  {"Hale", 3, 20, 40},
                {"Keen", 9, 50, 150}, {"Swift", 10, 40, 90}, {"Leech", 15, 10, 30}};
    for (const auto& r : rows) t.rows.push_back({TableCell(r.name), r.stat, r.low, r.high});
    return t;
}

}  // namespace

// Must run before addStageContent, which pads equipment to 168 rows and goods to 32; rows appended
// after that would miss the indices 16 and 6 promised in ItemScreens.h. A second call would append
// everything again.
void addItemTables(DemoPack& demo) {
    auto& tables = demo.pack.tables;
    tables[DS_AFFIX] = affixTable();

    // ---- extension of the hero's equipment rows: the bag screen's pieces ----
    DataTable& equip = tables[DS_EQUIP];
    const int kSuitName = 41;
    // Has to precede the emptyRow calls on this table, which pick the cell type from isText.
    // Existing rows get an empty text so their cells match the new column type; a column that is
    // already text keeps its names.
    if (int(equip.fields.size()) > kSuitName && !equip.fields[kSuitName].isText) {
        equip.fields[kSuitName].isText = true;   // the suit name is a text
        for (auto& row : equip.rows) row[kSuitName] = TableCell(std::string());
    }
    DataTable& suits = tables[DS_SUIT];
    // Taken before the two pushes, so they are the indices the rows will get: with 3 suit rows, 3
    // and 4. Swapping the pushes would swap the texts.
    const int set2Text = int(suits.rows.size()), set6Text = set2Text + 1;
    std::vector<TableCell> two = emptyRow(suits, "ATK + 50 with two Dragon pieces");
    std::vector<TableCell> six = emptyRow(suits, "HP + 900 with all six Dragon pieces");
    suits.rows.push_back(two);
    suits.rows.push_back(six);
    const struct {
        const char* name;
        int kind, attack, defence, hp, classes, level, set, icon;
    } pieces[] = {
        {"Oak Sword/a sturdy blade", 1, 20, 0, 0, 3, 1, 0, 1},
        {"Dragon Helm", 3, 0, 8, 30, 3, 1, 7, 2},
        {"Dragon Mail", 2, 0, 12, 60, 3, 1, 7, 3},
        {"Boxer Gloves", 5, 6, 0, 0, 2, 1, 0, 4},
        {"Titan Crown", 4, 0, 20, 100, 3, 90, 0, 5},
    };
    // Array order fixes the row numbers: starting from 16 rows, Oak Sword becomes 16 and Titan
    // Crown 20.
    for (const auto& p : pieces) {
        std::vector<TableCell> r = emptyRow(equip, p.name);
        r[1] = p.kind;
        r[2] = p.hp;
        r[8] = p.attack;
        r[9] = p.defence;
        r[19] = 1250;
        r[21] = 3;
        r[22] = p.icon;
        r[24] = 2;
        r[25] = p.set;
        // Set 0 means no suit: Dragon Helm (set 7) gets 50 here, Oak Sword 0 and an empty suit
        // name.
        r[26] = p.set ? 50 : 0;
        r[36] = p.classes;
        r[37] = p.level;
        r[38] = TableCell(std::string("1/2/3/4/5/6"));
        r[39] = set2Text;
        r[40] = set6Text;
        r[kSuitName] = TableCell(std::string(p.set ? "Dragon" : ""));
        r[42] = 5;
        r[43] = 100;
        r[44] = 5;
        equip.rows.push_back(r);
    }

    // ---- extension of the hero's goods rows: a stack to sell ----
    DataTable& goods = tables[DS_GOODS];
    std::vector<TableCell> jelly = emptyRow(goods, "Slime Jelly/a sticky jelly that traders buy");
    jelly[2] = 20;
    jelly[3] = 33;
    jelly[6] = 6;
    goods.rows.push_back(jelly);
}
