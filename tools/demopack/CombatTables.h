#pragma once
// The demo monster level table (heroes' rows 1 and 2, the first stage's monsters).
#include "content/DataSetWriter.h"

struct DemoPack;

content::DataTable monsterLevelTable();
void addCombatTables(DemoPack& demo);

// Rows of the table.
constexpr int kDemoHeroRowA = 1, kDemoHeroRowB = 2;
constexpr int kDemoSlimeRow = 3, kDemoArcherRow = 4, kDemoBruteRow = 5, kDemoBossRow = 6;
