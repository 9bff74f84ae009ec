// The hero's growth, death and revival.
#include "objects/XPlayer.h"

void XPlayer::addExp(int, bool) {}
void XPlayer::addCombineExp(int) {}
int XPlayer::getUserClass() const { return 0; }
int XPlayer::showDirectType() const { return 1; }
int XPlayer::getCurrentFakeLevel() const { return heroLevel(); }
void XPlayer::renewHp() {}
void XPlayer::destory() {}
void XPlayer::restartWithoutMoney() {}
void XPlayer::setVillage(int) {}
int XPlayer::getReturnHomeMapId() { return 2; }
void XPlayer::dead() {}
void XPlayer::restart() {}
void XPlayer::payForGodAngry() {}
