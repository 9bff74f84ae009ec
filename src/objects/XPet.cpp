#include "objects/XPet.h"

XPet::XPet() : XPet(nullptr) {}
XPet::XPet(Games* game) : XObj(game) {}
void XPet::reset() {}
int XPet::sumOfKind(int) { return 0; }
int XPet::addPlayerAttack() const { return sumOfKind(0); }
int XPet::addPlayerSkillAttak() const { return sumOfKind(1); }
int XPet::addPlayerCri() const { return sumOfKind(2); }
int XPet::addPlayerMiss() const { return sumOfKind(3); }
int XPet::addPlayerHP() const { return sumOfKind(4); }
int XPet::addPlayerCriHurt() const { return sumOfKind(5); }
int XPet::addPlayerRefelctDmg() const { return sumOfKind(6); }
int XPet::addPlayerDef() const { return sumOfKind(7); }
int XPet::addInstKillEnemy() const { return sumOfKind(8); }
int XPet::addPlayerRedCd() const { return 0; }
int XPet::addPlayerHPRenew() const { return sumOfKind(10); }
int XPet::addPlayerAllSepStatus() const { return sumOfKind(11); }
int XPet::addPlayerBaoqiTimer() const { return 0; }
int XPet::addPlayerRevival() const { return 0; }
int XPet::addPlayerFireAtk() const { return sumOfKind(14); }
void XPet::setPetStatesInfo(std::string& out) const { out.clear(); }
