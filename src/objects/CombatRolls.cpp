#include "objects/XObj.h"

bool XObj::AttackHitObj(XObj*) { return true; }
int XObj::AttackProbability(XObj*, int) { return 100; }
int XObj::getSkillStrenth(int) { return 0; }
void XObj::hanldeMonsterReflect(int) {}
void XObj::RunAttack(short*, int, signed char, short*) {}
void XObj::setLevel(int, int, int, bool) {}
void XObj::setLevelRandom(int, int, int, bool) {}
void XObj::destoryRandom() {}
