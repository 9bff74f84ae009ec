#pragma once
// The game tables of the growth screens in the demo pack: the 72 crafting
// recipes and the task rows, plus marked extensions of the hero's tables
// (material source stages, enchant prices, skill prices, pet prices).
struct DemoPack;

void addGrowthTables(DemoPack& demo);

// Rows and values the tests refer to.
constexpr int kDemoRecipes = 72;
constexpr int kDemoMaterialRows = 5;   // goods rows 0-4 are crafting and enchant materials
