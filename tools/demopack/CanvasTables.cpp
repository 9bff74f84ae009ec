// The game tables that no content family builds itself, few rows each: every
// table gets its own builder so the engineers who give a table its real
// columns move it to their own file. The hero's tables are in HeroTables.cpp.
#include <string>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"

namespace {

using content::DataTable;
using content::TableCell;
using content::TableField;

// A table of `fields` columns: field 0 a name text, the last eight small
// 8-bit numbers packed into shared integers, the others whole integers.
DataTable genericTable(const std::string& prefix, int fields, int rows) {
    DataTable t;
    for (int f = 0; f < fields; f++) {
        TableField field;
        field.name = prefix + "_" + std::to_string(f);
        field.isText = (f == 0);
        field.width = (f >= fields - 8) ? 8 : 32;
        t.fields.push_back(field);
    }
    for (int r = 0; r < rows; r++) {
        std::vector<TableCell> row;
        for (int f = 0; f < fields; f++) {
            if (f == 0) row.emplace_back(prefix + " " + std::to_string(r));
            else row.emplace_back((f >= fields - 8) ? (r + f) % 256 : 10 * r + f);
        }
        t.rows.push_back(row);
    }
    return t;
}

// Monster behaviour rows [objects]: column 0 is a list of numbers separated by
// '%': the attack kind, then the bytes the attack copies into the monster (its
// cool-down, the row it strikes with, ..., the follow-up mode -1 = none).
DataTable behaviourTable() {
    DataTable t;
    t.fields.push_back({"behaviour", true, 0});
    auto row = [](int kind, int cooldown, int strikeRow) {
        std::string text = std::to_string(kind) + "%" + std::to_string(cooldown) + "%" + std::to_string(strikeRow);
        for (int i = 3; i <= 26; ++i) text += i == 17 ? "%-1" : "%0";
        return text;
    };
    t.rows.push_back({TableCell(row(1, 20, 10))});   // 0: melee, the attack row's key frame strikes
    t.rows.push_back({TableCell(row(1, 30, 10))});   // 1: a slower melee
    t.rows.push_back({TableCell(row(0, 15, 0))});    // 2: a pause
    t.rows.push_back({TableCell(row(1, 10, 10))});   // 3: a quick melee
    return t;
}

}  // namespace

void addCanvasTables(DemoPack& demo) {
    auto& tables = demo.pack.tables;
    tables[DS_BEHAVIOUR] = behaviourTable();
    tables[DS_COMBINE] = genericTable("combine", 24, 4);
    tables[DS_TASK] = genericTable("task", 16, 4);
    tables[DS_UNUSED] = DataTable();  // never loaded
    tables[DS_STAGE] = genericTable("stage", 40, 8);
    tables[DS_AFFIX] = genericTable("affix", 16, 4);
    tables[DS_MAP_INFO] = genericTable("map_info", 16, 4);
    tables[DS_GAMBLE] = genericTable("gamble", 16, 6);
    tables[DS_RANDOM_MONSTER_LEVEL] = genericTable("random_monster_level", 24, 10);
    tables[DS_RANDOM_STAGE] = genericTable("random_stage", 16, 4);
}
