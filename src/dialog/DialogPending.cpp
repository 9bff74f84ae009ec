/*
 * Carries out the dialog's crafting and pet actions on the screen instances, turning a missing
 * game into no action or -1.
 */
#include "dialog/DialogPending.h"

#include "canvas/Catdisp.h"
#include "screens/UI_Combining.h"
#include "screens/UI_Pet.h"
#include "world/TableCells.h"

namespace DialogPending {

bool isCombiningBusy(Games*) { return GameUI::nUIStatus != 0; }

// A recipe row outside the recipe table makes nothing.
void directCraft(Games* game, int price, int wornIndex, int recipe, int experience) {
    // disp is tested before its recipe table is read; valid recipe rows run from 0 to the row
    // count minus 1.
    if (!game || !disp || recipe < 0 || recipe >= Catdisp::dataSetRows(disp->vecCombine)) return;
    UI_Combining::getInstance(game)->directCraft(price, wornIndex, recipe, experience);
}

int petScreenPrice(Games* game) { return game ? UI_Pet::getInstance(game)->nMaxLevelCost : -1; }
int petScreenChosenPet(Games* game) {
    if (!game) return -1;
    const int pet = UI_Pet::getInstance(game)->nSelectedPet;
    // An out-of-range choice gives the same -1 as a missing game, so a caller needs only one test.
    return pet >= 0 && pet < UI_Pet::PET_COUNT ? pet : -1;
}
void petScreenRefresh(Games* game, int pet) {
    if (game) UI_Pet::getInstance(game)->getPetInfo(pet);
}

}  // namespace DialogPending
