// Least forms of the crafting screen's suit state until the screen is built:
// no piece is ever ready, so the forge red dot stays off.
#include "screens/UI_Combining.h"

void UI_Combining::initSuitInfo(int, int) {}
bool UI_Combining::isSuitPieceReady(int) const { return false; }
