#include "demopack/GrowthTables.h"

#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"

using content::DataTable;
using content::TableCell;
using content::TableField;

namespace {

DataTable intTable(const std::string& prefix, int columns) {
    DataTable t;
    for (int c = 0; c < columns; ++c) t.fields.push_back({prefix + "_" + std::to_string(c), false, 32});
    return t;
}

// Widens a table to `columns` integer columns (new cells 0).
void widen(DataTable& t, const std::string& prefix, int columns) {
    while (static_cast<int>(t.fields.size()) < columns) {
        t.fields.push_back({prefix + "_" + std::to_string(t.fields.size()), false, 32});
        for (auto& r : t.rows) r.push_back(TableCell(0));
    }
}

// Turns column c into a text column (cells emptied).
void makeText(DataTable& t, int c) {
    if (c >= static_cast<int>(t.fields.size()) || t.fields[c].isText) return;
    t.fields[c].isText = true;
    for (auto& r : t.rows) r[c] = TableCell(std::string());
}

// Recipes: twelve rows a suit (six pieces of hero 1, six of hero 2). Column 0
// the product kind (1 equipment), 1 its equipment row, 3-11 three
// requirements (kind, id, count), 12 experience, 13 gold, 15 diamonds, 17
// the direct craft's diamonds.
DataTable recipeTable(int equipRows) {
    DataTable t = intTable("combine", 18);
    for (int r = 0; r < kDemoRecipes; ++r) {
        const int suit = r / 12, piece = r % 6;
        std::vector<TableCell> cells(18, TableCell(0));
        cells[0] = 1;
        cells[1] = equipRows > 0 ? (suit * 6 + piece) % equipRows : 0;
        cells[3] = 2;                       // goods
        cells[4] = piece % kDemoMaterialRows;
        cells[5] = 1 + suit % 3;
        cells[6] = 2;
        cells[7] = (piece + 1) % kDemoMaterialRows;
        cells[8] = 2;
        cells[9] = piece == 5 ? 4 : 0;     // the sixth piece also takes souls
        cells[11] = piece == 5 ? 10 : 0;
        cells[12] = 10 + 5 * suit;
        cells[13] = 100 * (suit + 1);
        cells[15] = suit >= 3 ? 2 : 0;
        cells[17] = 20 + 5 * suit;
        t.rows.push_back(cells);
    }
    return t;
}

// Task rows: one per daily variant, reward kind and amount.
DataTable taskTable() {
    DataTable t = intTable("task", 4);
    t.fields[0].isText = true;
    for (int i = 0; i < 6; ++i)
        t.rows.push_back({TableCell("Daily task " + std::to_string(i + 1)), i, i < 3 ? 0 : 1, i < 3 ? 1000 : 5});
    return t;
}

}  // namespace

void addGrowthTables(DemoPack& demo) {
    auto& tables = demo.pack.tables;
    tables[DS_COMBINE] = recipeTable(static_cast<int>(tables[DS_EQUIP].rows.size()));
    tables[DS_TASK] = taskTable();

    // ---- growth screens: extensions of the hero's tables ----
    // Goods 7-12: the six stages where a material drops.
    DataTable& goods = tables[DS_GOODS];
    widen(goods, "goods", 13);
    for (size_t g = 0; g < goods.rows.size(); ++g)
        for (int k = 0; k < 6; ++k) goods.rows[g][7 + k] = TableCell(static_cast<int>((g + k) % 8));

    // Enchant rows 3g + s: 2/3 upgrade diamonds and gold, 4-9 its materials,
    // 10/11 the evolution's prices, 12-17 its materials.
    DataTable& enchant = tables[DS_ENCHANT];
    widen(enchant, "enchant", 18);
    for (size_t r = 0; r < enchant.rows.size() && r < 18; ++r) {
        const int stage = static_cast<int>(r % 3);
        auto& row = enchant.rows[r];
        row[2] = stage;                    // diamonds of an upgrade
        row[3] = 500 * (stage + 1);        // gold of an upgrade
        for (int k = 0; k < 3; ++k) {
            row[4 + 2 * k] = k;            // goods rows 0-2
            row[5 + 2 * k] = k == 0 ? 1 : 0;
            row[12 + 2 * k] = 2 + k;       // goods rows 2-4
            row[13 + 2 * k] = k == 0 ? 2 : 0;
        }
        row[10] = 5 * (stage + 1);
        row[11] = 2000 * (stage + 1);
    }

    // Skills of both heroes: 5 gold of a level, 6 diamonds of the top level,
    // 7 the description (column 43, the value per level, stays the hero's: combat reads it).
    DataTable& skills = tables[DS_SKILL];
    makeText(skills, 7);
    for (size_t r = 0; r < skills.rows.size() && r < 34; ++r) {
        auto& row = skills.rows[r];
        const int i = static_cast<int>(r % 17);
        row[5] = 200 + 100 * i;
        row[6] = 10 + i;
        row[7] = TableCell(std::string(i < 10 ? "Strikes the foes ahead.\nStronger at every level."
                                              : "Always on.\nGrows with every level."));
    }

    // Pets: 0 name and description, 2-5 their two skills, 10 souls to summon,
    // 11 souls a level, 15/16 stat icons, 21 diamonds to summon (13, the stars, stays
    // the hero's: it is also the pets' critical base).
    DataTable& pets = tables[DS_PET];
    makeText(pets, 3);
    makeText(pets, 5);
    for (size_t p = 0; p < pets.rows.size() && p < 34; ++p) {
        auto& row = pets.rows[p];
        const int n = static_cast<int>(p);
        row[0] = TableCell("Pet " + std::to_string(n + 1) + "\nA loyal companion.");
        row[2] = n % 4;
        row[3] = TableCell(std::string("Bite: hits the nearest foe/bite"));
        row[4] = 4 + n % 4;
        row[5] = TableCell(std::string("Guard: shields the hero/guard"));
        row[10] = 10;
        row[11] = 20;
        row[15] = 1;
        row[16] = 2;
        row[21] = 50 + 10 * (n % 5);
    }
    // ---- end growth screens ----
}
