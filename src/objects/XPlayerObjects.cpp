// Least forms of the hero operations that the world drawing and the staged
// loading call, until the hero's HUD and red dots are built.
#include "objects/XPlayer.h"

void XPlayer::judgeRedPoint(int) {}
void XPlayer::drawUI(GTW::Graphics*) {}
void XPlayer::drawUIMenu(GTW::Graphics*) {}
void XPlayer::drawJieSuanUI(GTW::Graphics*) {}
void XPlayer::drawJieSuanRandom(GTW::Graphics*, int) {}
