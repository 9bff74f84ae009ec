#pragma once
// What the dialog's actions hand to the crafting and pet screens.
class Games;

namespace DialogPending {

// Crafting screen (UI_Combining): busy while its sub-state is not 0; the
// confirmed direct craft of recipe row `recipe`.
bool isCombiningBusy(Games* game);
void directCraft(Games* game, int price, int wornIndex, int recipe, int experience);

// Pet screen (UI_Pet): the price of a "max level" purchase in diamonds, the
// chosen pet, and refilling its detail panel.
int petScreenPrice(Games* game);
int petScreenChosenPet(Games* game);
void petScreenRefresh(Games* game, int pet);

}  // namespace DialogPending
