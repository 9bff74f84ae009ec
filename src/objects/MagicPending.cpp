// Least projectile until projectiles are built.
#include "objects/Magic.h"

void Magic::run(int) { ++nRuns; }
