// Least form until the set effects are built: no active set effect.
#include "screens/SetBonusView.h"

int setHpBonus(Games*) { return 0; }
int setEffectLineCount(Games*) { return 0; }
std::string setEffectLine(Games*, int) { return std::string(); }
void refreshSetEffects(Games*) {}
