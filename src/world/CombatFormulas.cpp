#include "world/Games.h"
#include "objects/XObj.h"

int Games::CalculationFormula(int, XObj*) { return 0; }
int Games::TalentNeedLevel(int) { return 0; }
int Games::getTalentValue(int, int, int) { return 0; }
int Games::getSkillCDIndex(int) { return 0; }
int Games::getSkillTakeMPIndex(int) { return 0; }
int Games::getPassiveSkillValue(int) { return 0; }
void Games::randSelect(int*, int, int, short* out) { for (int i = 0; i < 4; ++i) out[i] = 0; }
void Games::getTempAffix(int, const std::string&, short* out) { for (int i = 0; i < 4; ++i) out[i] = 0; }
int Games::getAffixNum(int) { return 0; }
void Games::GettingCard(int, bool, int) {}
