#include "screens/StagePetBonus.h"

#include "canvas/Catdisp.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

namespace stagePetBonus {

void apply(Games* game) {
    if (!game || !game->catdisp) return;
    remove(game);
    XPlayer* hero = game->player;
    const int bonus = game->pet ? game->pet->addPlayerHP() : 0;
    if (!hero || !hero->stats || bonus <= 0) return;
    hero->stats[1] += bonus;
    hero->stats[0] = hero->stats[1];
    game->catdisp->nPetHpApplied = bonus;
}

void remove(Games* game) {
    if (!game || !game->catdisp) return;
    Catdisp* c = game->catdisp;
    XPlayer* hero = game->player;
    if (c->nPetHpApplied > 0 && hero && hero->stats) {
        hero->stats[1] -= c->nPetHpApplied;
        hero->stats[0] = hero->stats[1];
    }
    c->nPetHpApplied = 0;
}

}  // namespace stagePetBonus
