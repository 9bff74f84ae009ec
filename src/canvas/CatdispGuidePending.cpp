// Least bodies of the tutorial guide until it is built: no lesson runs and
// nothing is drawn over the world.
#include "canvas/Catdisp.h"

void Catdisp::runGuild() {}
void Catdisp::drawGuild(GTW::Graphics* /*g*/) {}
