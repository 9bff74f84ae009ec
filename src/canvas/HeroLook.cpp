/*
 * Lets other code read the hero's class, worn weapon and look ids and hand over replacement
 * picture ids without touching the player object; each function first checks the pointers it needs
 * and has a fallback.
 */
#include "canvas/HeroLook.h"

#include "objects/XPlayer.h"
#include "world/Games.h"

namespace canvas {

int heroWornWeaponValue(Games* game) { return (game && game->player) ? game->player->equipSlots[0][0] : -1; }

int heroClass(Games* game) { return game ? game->nHeroIndex : -1; }

bool heroLookIds(Games* game, int& row0, int& row1) {
    row0 = row1 = 0;
    if (!game || !game->player) return false;
    row0 = game->player->nLookIdA;
    row1 = game->player->nLookIdB;
    return true;
}

void heroReplaceUI(Games* game, int16_t* fromIds, int16_t* toIds) {
    if (game && game->player) game->player->replaceUI(fromIds, toIds);
}

}  // namespace canvas
