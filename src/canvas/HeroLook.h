#pragma once
// What the frame drawing and the picture cache need of the hero's equipment
// look: the look indexes the hero chose from its worn pieces, and the hero's
// sprite rebuilt with the replaced pictures.
#include <cstdint>

class Games;

namespace canvas {

// First value of the hero's first worn-equipment record (0 = no weapon worn);
// -1 when the game has no hero with worn records.
int heroWornWeaponValue(Games* game);
// Hero class (0 or 1); -1 when there is no running game.
int heroClass(Games* game);
// The hero's look indexes of replaceable rows 0 and 1; false without a hero.
bool heroLookIds(Games* game, int& row0, int& row1);
// Hands the default and chosen picture ids to the hero's sprite.
void heroReplaceUI(Games* game, int16_t* fromIds, int16_t* toIds);

}  // namespace canvas
