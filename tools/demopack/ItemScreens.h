#pragma once
// Screen sets of the status, bag, options, pause and death screens, the affix
// table, and item rows to try the bag with (see ItemScreens.cpp).
struct DemoPack;

void addItemScreens(DemoPack& demo);
// The affix table and the bag's rows appended to the hero's equipment, goods
// and suit tables; runs after addHeroTables.
void addItemTables(DemoPack& demo);

// Rows the tests refer to: first appended equipment row and its neighbours.
constexpr int kDemoBagFirstEquip = 16;   // Oak Sword, then Dragon Helm, Dragon Mail, Boxer Gloves, Titan Crown
constexpr int kDemoBagGoods = 6;         // Slime Jelly, price 33
