// Least bodies until the crafting and pet screens are built.
#include "dialog/DialogPending.h"

namespace DialogPending {

bool isCombiningBusy(Games*) { return false; }
void giveCombiningResult(Games*, int, int, void*) {}
void addToTempGoods(Games*, int) {}
// No price is known yet: the purchase is refused until the pet screen sets one.
int petScreenPrice(Games*) { return -1; }
int petScreenChosenPet(Games*) { return -1; }
void petScreenRefresh(Games*, int) {}

}  // namespace DialogPending
