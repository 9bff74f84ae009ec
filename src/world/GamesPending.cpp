// Least forms of the game's stage operations until they are built.
#include "canvas/Catdisp.h"
#include "objects/XObj.h"
#include "world/Games.h"

int Games::CalculationFormula(int, XObj*) { return 0; }

void changeImage(void*, int, int) {}
