// Least forms of the hero's HUD, input and result panels, until the HUD is
// built.
#include "objects/XPlayer.h"

int XPlayer::isInUI(int, int) { return 0; }
void XPlayer::doKey(int, bool, int) {}
void XPlayer::drawUI(GTW::Graphics*) {}
void XPlayer::drawUIMenu(GTW::Graphics*) {}
void XPlayer::drawJieSuanUI(GTW::Graphics*) {}
void XPlayer::drawJieSuanRandom(GTW::Graphics*, int) {}
