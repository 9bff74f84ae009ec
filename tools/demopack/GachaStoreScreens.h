#pragma once
// Screen sets of the gacha (36, 53-57 and frame 2 of 17), the suit store and
// the gacha's money (14), the seven-day sign-in (27) and the leaderboard (61),
// the "star_bomb.plist" burst with its texture, the gamble table, the store's
// equipment and set rows and the sign-in's pets (see GachaStoreScreens.cpp).
struct DemoPack;

void addGachaStoreScreens(DemoPack& demo);
// The gamble table and the rows of the store and the sign-in, appended to the
// hero's and the bag's tables; runs after addItemTables.
void addGachaStoreTables(DemoPack& demo);
