#include "demopack/HeroTables.h"

#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"
#include "demopack/WorldObjects.h"

namespace {

using content::DataTable;
using content::TableCell;
using content::TableField;

// A table of `columns` whole-integer columns; the listed columns are texts.
DataTable table(const std::string& prefix, int columns, std::vector<int> texts = {0}) {
    DataTable t;
    for (int c = 0; c < columns; ++c) {
        bool isText = false;
        for (int x : texts) isText = isText || x == c;
        t.fields.push_back({prefix + "_" + std::to_string(c), isText, 32});
    }
    return t;
}

// A row of zeros (empty texts) with its name.
std::vector<TableCell> row(const DataTable& t, const std::string& name) {
    std::vector<TableCell> r;
    for (const TableField& f : t.fields) r.push_back(f.isText ? TableCell(std::string()) : TableCell(0));
    r[0] = TableCell(name);
    return r;
}

// ---- skills: 0-33 hero skills, 34-60 burst variants, 150-151 potion passives ----
constexpr int kSkillColumns = 50;
constexpr int kHeroSkills = 17;
constexpr int kPassiveFirst = 10;   // skills 10-16 of a hero never cast

void fillCastColumns(std::vector<TableCell>& r, int index, bool burst) {
    r[14] = 1 + index % 3;            // skill parameters of the cast states
    r[15] = index % 4 == 1 ? 2 : 0;
    r[16] = 1;
    r[17] = 2;
    r[18] = 3;
    r[19] = 4 + index % 2;
    r[20] = 1;
    r[21] = 2;
    r[22] = 3;
    r[23] = 4;
    r[24] = 2;                        // frames of the extra hits
    r[25] = 4;
    r[26] = 6;
    r[27] = burst ? 2 : 1;
    r[28] = 5;
    r[31] = 1 + index % 12;           // status kind of the hits
    r[32] = burst ? 30 : 15;          // status chance in percent
    for (int c = 35; c <= 42; ++c) r[static_cast<size_t>(c)] = c - 34;
    r[46] = 1;
    r[47] = 2;
    r[48] = 3;
}

DataTable skillTable() {
    DataTable t = table("skill", kSkillColumns);
    // Bonus per level of passives 10-16: crit, crit damage / dodge, attack,
    // defence, rage, burst time, attack / crit damage.
    const int passivePerLevel[7] = {50, 10, 15, 12, 2, 1, 8};
    for (int r = 0; r < kDemoSkillRows; ++r) {
        std::vector<TableCell> cells;
        if (r < 2 * kHeroSkills) {
            const int hero = r / kHeroSkills, i = r % kHeroSkills;
            cells = row(t, "Hero " + std::to_string(hero + 1) + " skill " + std::to_string(i + 1));
            cells[1] = r;                              // projectile kind of the cast
            cells[2] = i < 4 ? 1 : 2 * i;              // level required to learn it
            cells[3] = i == 9 ? 50 : (i < kPassiveFirst ? 10 : 0);   // rage cost
            cells[4] = i < kPassiveFirst ? 3 + i % 5 : 0;             // cool-down seconds
            cells[8] = 1;
            if (i < kPassiveFirst) fillCastColumns(cells, i, false);
            cells[30] = i == 15 ? 5 : 10 + i;          // base value (the burst passive's base seconds)
            if (i >= kPassiveFirst) cells[43] = passivePerLevel[i - kPassiveFirst];
            cells[49] = i == 9 ? 1 : 0;                // the ultimate casts in the burst state
        } else if (r <= 60) {
            cells = row(t, "Burst skill " + std::to_string(r));
            cells[1] = r;
            cells[3] = 0;
            cells[4] = 2;
            cells[8] = 2;
            fillCastColumns(cells, r, true);
            cells[49] = r % 17 == 9 ? 1 : 0;
        } else if (r < 150) {
            cells = row(t, "Monster skill " + std::to_string(r));
            cells[1] = r;
            cells[4] = 4;
            cells[8] = 1;
            cells[31] = 1 + r % 12;
            cells[32] = 10;
        } else {
            cells = row(t, r == 150 ? "Healing lore" : "Mana lore");   // potion passives
            cells[43] = r == 150 ? 5 : 4;
        }
        t.rows.push_back(cells);
    }
    return t;
}

// ---- skill cards: one per hero skill ----
DataTable cardTable() {
    DataTable t = table("card", 16);
    for (int r = 0; r < 2 * kHeroSkills; ++r) {
        std::vector<TableCell> cells = row(t, "Card " + std::to_string(r + 1));
        cells[1] = 1 + r % 3;     // card rank
        cells[3] = r;             // skill-table row the card casts
        cells[4] = 1;             // growth of the cast row per level
        cells[5] = 1 + (r * 7) % 40;   // attribute code
        cells[6] = 100;           // experience needed for level 2
        t.rows.push_back(cells);
    }
    return t;
}

// ---- equipment: two sets of six (worn slots 0-5) and four loose pieces ----
constexpr int kEquipColumns = 48;
struct Piece {
    const char* name;
    int slot, hp, attack, defence, quality, look, set, setEffect, fullSetEffect;
    int classes = 3, level = 1;   // one bit per hero class; the level needed to wear it
};
const Piece kPieces[] = {
    {"Iron Sword/a plain blade", 0, 0, 12, 0, 1, 1, 1, 13, 30},
    {"Iron Mail", 1, 40, 0, 6, 1, 1, 1, 13, 30},
    {"Iron Helm", 2, 20, 0, 3, 1, 0, 1, 13, 30},
    {"Iron Boots", 3, 15, 0, 2, 1, 0, 1, 13, 30},
    {"Iron Ring", 4, 0, 3, 0, 1, 0, 1, 13, 30},
    {"Iron Amulet", 5, 10, 2, 1, 1, 0, 1, 13, 30},
    {"Flame Blade/burns", 0, 0, 30, 0, 3, 2, 2, 27, 12},
    {"Flame Robe", 1, 90, 0, 12, 3, 2, 2, 27, 12},
    {"Flame Crown", 2, 45, 0, 6, 3, 0, 2, 27, 12},
    {"Flame Greaves", 3, 30, 0, 5, 3, 0, 2, 27, 12},
    {"Flame Band", 4, 0, 8, 0, 3, 0, 2, 27, 12},
    {"Flame Charm", 5, 25, 5, 2, 3, 0, 2, 27, 12},
    {"Wooden Staff", 0, 0, 8, 0, 2, 3, 3, 0, 0, 2, 1},
    {"Leather Vest", 1, 30, 0, 4, 2, 3, 4, 0, 0, 3, 1},
    {"Hunter Bow", 0, 0, 10, 0, 2, 4, 5, 0, 0, 1, 1},
    {"Scale Armour", 1, 55, 0, 8, 2, 4, 6, 0, 0, 3, 5},
};

DataTable equipTable() {
    DataTable t = table("equip", kEquipColumns, {0, 38});
    for (const Piece& p : kPieces) {
        std::vector<TableCell> cells = row(t, p.name);
        // ---- demo integration: column 1 is the kind (worn slot + 1), 36 the classes, 37 the level ----
        cells[1] = p.slot + 1;
        cells[2] = p.hp;
        cells[8] = p.attack;
        cells[9] = p.defence;
        cells[21] = p.quality;
        cells[22] = 10 * p.quality;   // display values of the bag
        cells[23] = p.look;
        cells[25] = p.set;
        cells[36] = p.classes;
        cells[37] = p.level;
        // ---- end demo integration ----
        cells[38] = TableCell(std::string(p.quality >= 2 ? "1/2/3/4" : "1/2"));
        cells[39] = p.setEffect;
        cells[40] = p.fullSetEffect;
        t.rows.push_back(cells);
    }
    return t;
}

// ---- set effects 0-32: name and value ----
DataTable suitTable() {
    DataTable t = table("suit", 8);
    for (int id = 0; id <= 32; ++id) {
        std::vector<TableCell> cells = row(t, "Set effect " + std::to_string(id));
        cells[1] = id;
        cells[2] = id == 0 ? 0 : 5 + id % 7;   // effect 0 (empty slots) adds nothing
        t.rows.push_back(cells);
    }
    return t;
}

// ---- enchant effects 0-17: value per level ----
DataTable enchantTable() {
    DataTable t = table("enchant", 8);
    for (int e = 0; e < 18; ++e) {
        std::vector<TableCell> cells = row(t, "Enchant " + std::to_string(e));
        cells[1] = e == 9 ? 1 : 2 + e % 4;
        t.rows.push_back(cells);
    }
    return t;
}

// ---- goods: materials with their gathering codes ----
DataTable goodsTable() {
    DataTable t = table("goods", 24);
    const struct {
        const char* name;
        int kind, code, icon;
    } goods[] = {
        {"Copper Ore/ore", 9, 11, 1}, {"Iron Ore/ore", 9, 12, 2}, {"Herb/leaf", 9, 21, 3},
        {"Moon Herb/leaf", 9, 22, 4}, {"Wolf Fang", 10, 31, 5},  {"Quest Seal", 3, 40, 6},
    };
    for (const auto& g : goods) {
        std::vector<TableCell> cells = row(t, g.name);
        cells[2] = g.kind;
        cells[4] = g.code;
        cells[6] = g.icon;
        t.rows.push_back(cells);
    }
    return t;
}

// ---- special items: potions, a blessing bag, a scroll, gems ----
DataTable specialItemTable() {
    DataTable t = table("special_item", 24);
    std::vector<TableCell> hp = row(t, "HP Potion/small");
    hp[1] = 9;
    hp[3] = 20;   // heals 200
    hp[14] = 1;
    std::vector<TableCell> mp = row(t, "MP Potion/small");
    mp[1] = 10;
    mp[3] = 3;
    mp[14] = 2;
    std::vector<TableCell> bag = row(t, "Blessing Bag");
    bag[1] = 14;
    bag[2] = 4; bag[3] = 1000; bag[4] = 60;   // gold
    bag[5] = 2; bag[6] = 10; bag[7] = 50;     // an ore
    bag[8] = 5; bag[9] = 1; bag[10] = 30;     // pieces of pet 1
    bag[14] = 3;
    std::vector<TableCell> scroll = row(t, "Town Scroll");
    scroll[1] = 15;
    scroll[2] = 2; scroll[3] = 8; scroll[4] = 17; scroll[5] = 0;   // map 2, cell (8, 17), facing down
    scroll[14] = 4;
    t.rows = {hp, mp, bag, scroll};
    for (int g = 0; g < 4; ++g) {
        std::vector<TableCell> gem = row(t, "Gem " + std::to_string(g + 1));
        gem[1] = 20 + g;
        gem[14] = 5 + g;
        t.rows.push_back(gem);
    }
    return t;
}

// ---- pets: one of each bonus kind, then more ----
DataTable petTable() {
    DataTable t = table("pet", 32);
    for (int p = 0; p < kDemoPetRows; ++p) {
        std::vector<TableCell> cells = row(t, "Pet " + std::to_string(p + 1) + "/companion");
        cells[1] = kDemoMonsterClass;   // sprite class of the pet
        cells[6] = 10 + p;
        cells[8] = p % 15;              // bonus kind
        cells[10] = 10;                 // souls to own it
        cells[11] = 20;                 // souls for the next level
        cells[12] = 1 + p % 3;
        cells[13] = 2;
        cells[14] = 3 + p % 4;
        cells[17] = 5;
        cells[18] = 2 + p % 3;          // bonus step
        t.rows.push_back(cells);
    }
    return t;
}

}  // namespace

void addHeroTables(DemoPack& demo) {
    auto& tables = demo.pack.tables;
    tables[DS_SKILL] = skillTable();
    tables[DS_CARD] = cardTable();
    tables[DS_EQUIP] = equipTable();
    tables[DS_SUIT] = suitTable();
    tables[DS_ENCHANT] = enchantTable();
    tables[DS_GOODS] = goodsTable();
    tables[DS_SPECIAL_ITEM] = specialItemTable();
    tables[DS_PET] = petTable();
}
