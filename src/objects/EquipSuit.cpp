#include "objects/EquipSuit.h"

EquipSuit* EquipSuit::getInstance(Games* game) {
    static EquipSuit* instance = new EquipSuit();
    if (!instance->games) instance->games = game;
    return instance;
}
void EquipSuit::getCurrentSuitState() {}
int EquipSuit::entries(int) const { return 0; }
int EquipSuit::sumOf(int) const { return 0; }
int EquipSuit::valueOf(int) const { return 0; }
int EquipSuit::fifthOfAttack(int) const { return 0; }
int EquipSuit::addCriRate() { return sumOf(0); }
int EquipSuit::addStunRate() { return sumOf(1); }
int EquipSuit::addHpDrain() { return valueOf(2); }
int EquipSuit::addDropGoldRate() { return sumOf(3); }
int EquipSuit::addItemDropRate() { return sumOf(3); }
int EquipSuit::addBaoqiDmg() { return valueOf(5); }
int EquipSuit::addBaoqiTime() { return valueOf(6); }
int EquipSuit::addSkillDmg() { return sumOf(7); }
int EquipSuit::addHp() { return sumOf(8); }
int EquipSuit::resetCd() { return sumOf(10); }
int EquipSuit::reflectDmg() { return fifthOfAttack(12); }
int EquipSuit::addAttack() { return fifthOfAttack(13); }
int EquipSuit::addAngerRecover() { return entries(16) > 0; }
int EquipSuit::addAtkafterDmg() { return sumOf(17); }
int EquipSuit::reduceCd() { return entries(18) > 0 ? 5 : 0; }
int EquipSuit::reduce20PecentDmg() { return sumOf(21); }
int EquipSuit::reduceAngaddCd() { return entries(22) > 0; }
int EquipSuit::bigSkillDmg3plus() { return entries(23) > 0; }
int EquipSuit::addHpHot() { return entries(27) > 0; }
int EquipSuit::addDmgRecoverAng() { return entries(28) > 0; }
int EquipSuit::addCriDmg() { return entries(30) > 0 ? 20 : 0; }
int EquipSuit::addPetAtk() { return entries(32) > 0; }
