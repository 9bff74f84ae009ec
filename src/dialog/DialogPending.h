#pragma once
// What the dialog's actions need of screens that are not built yet: the least
// forms, named after the screen fields they stand for. The screens replace
// the bodies (DialogPending.cpp) when they are built.
class Games;

namespace DialogPending {

// Crafting screen (UI_Combining): its busy byte, and handing it a direct
// craft's recipe, piece and result record, then its refresh flag.
bool isCombiningBusy(Games* game);
void giveCombiningResult(Games* game, int recipe, int piece, void* resultRecord);
// Adds the crafted item to the screen's temporary goods (GameUI::getSetTempGoods (3, recipe)).
void addToTempGoods(Games* game, int recipe);

// Pet screen (UI_Pet): the price of a "max level" purchase in diamonds, the
// chosen pet, and refilling its detail panel.
int petScreenPrice(Games* game);
int petScreenChosenPet(Games* game);
void petScreenRefresh(Games* game, int pet);

}  // namespace DialogPending
