/*
 * Adds the pet's HP to the hero and takes the recorded amount off again. With a maximum of 1000
 * and a bonus of 150, both HP values become 1150, and remove brings both back to 1000. Since apply
 * calls remove first, a pet that now gives nothing still clears the old bonus.
 */
#include "screens/StagePetBonus.h"

#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

namespace stagePetBonus {

void apply(Games* game) {
    if (!game) return;
    remove(game);
    XPlayer* hero = game->player;
    const int bonus = game->pet ? game->pet->addPlayerHP() : 0;
    if (!hero || !hero->stats || bonus <= 0) return;
    hero->stats[1] += bonus;
    hero->stats[0] = hero->stats[1];
    hero->nPetHpBonus = bonus;
}

void remove(Games* game) {
    XPlayer* hero = game ? game->player : nullptr;
    if (!hero) return;
    if (hero->nPetHpBonus > 0 && hero->stats) {
        hero->stats[1] -= hero->nPetHpBonus;
        hero->stats[0] = hero->stats[1];
    }
    hero->nPetHpBonus = 0;
}

}  // namespace stagePetBonus
