// Least forms of the hero operations the per-tick update calls, until the
// hero's growth, pick-ups and skill camera are built.
#include "objects/XPlayer.h"

void XPlayer::addExp(int amount, bool) {
    if (amount > 0) expRecord[0] += amount;
}

void XPlayer::Collection() {}

void XPlayer::moveScreen() {}
