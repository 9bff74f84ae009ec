// The hero's HUD (until drawn in full).
#include "objects/XPlayer.h"

void XPlayer::drawUI(GTW::Graphics*) {}
void XPlayer::drawUIMenu(GTW::Graphics*) {}
void XPlayer::drawUIButton(GTW::Graphics*) {}
int XPlayer::drawMenu(GTW::Graphics*, int, int, bool) { return 0; }
void XPlayer::drawJieSuanUI(GTW::Graphics*) {}
void XPlayer::drawJieSuanRandom(GTW::Graphics*, int) {}
