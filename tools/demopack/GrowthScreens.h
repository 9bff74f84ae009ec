#pragma once
// Screen content of the crafting, enchanting, pet, skill, talent and task
// screens: their frames of the main set, frames of the digit set 2, the
// selection ring set 15, the arrow set 34 and the owned mark of set 59.
struct DemoPack;

void addGrowthScreens(DemoPack& demo);
