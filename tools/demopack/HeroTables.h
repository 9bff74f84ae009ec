#pragma once
// The hero's game tables in the demo pack: skills (two heroes of 17 skills,
// their burst variants and the potion passives), skill cards, equipment (two
// sets of six and loose pieces, each with a look), set effects, enchant
// effects, goods, special items (potions, a blessing bag, a scroll) and pets
// of every bonus kind. Each table has its own builder; screens that need more
// rows add them in the builder's row list.
struct DemoPack;

void addHeroTables(DemoPack& demo);

// Rows the tests and the other content refer to.
constexpr int kDemoHpPotion = 0, kDemoMpPotion = 1, kDemoBlessingBag = 2, kDemoScroll = 3;
constexpr int kDemoPetRows = 35;
constexpr int kDemoSkillRows = 152;
