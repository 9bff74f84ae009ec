// The hero's passive-skill and class bonuses.
#include "objects/XPlayer.h"

int XPlayer::getPlayerAdditonalCri() { return 0; }
int XPlayer::getPlayerAdditonalCriHurt() { return 0; }
int XPlayer::getPlayerAdditonalMiss() { return 0; }
int XPlayer::getPlayerAdditonalAtk() { return 0; }
int XPlayer::getPlayerAdditonalDef() { return 0; }
int XPlayer::getPlayerAdditonalAnger() { return 0; }
int XPlayer::getPlayerAdditonalBaoQiTimer() { return 0; }
int XPlayer::getPlayerAddCriDmg() { return 0; }
int XPlayer::getPlayerAddDmg() { return 0; }
int XPlayer::getAddClassAtk() { return 0; }
