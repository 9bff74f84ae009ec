// The battle pets' HP bonus belongs to one stage: it is added to the hero's
// maximum HP when a stage or challenge starts and taken off on every way out.
// The amount actually added is kept on the hero (XPlayer::nPetHpBonus), so it
// comes off exactly once, and the slot file stores the hero without it.
#pragma once

class Games;

namespace stagePetBonus {

// Adds the battle pets' HP bonus to the hero's maximum HP (HP := maximum).
// A bonus still on from an earlier stage is taken off first, so it never piles up.
void apply(Games* game);
// Takes the added amount off again (HP := maximum); nothing when none is on.
void remove(Games* game);

}  // namespace stagePetBonus
