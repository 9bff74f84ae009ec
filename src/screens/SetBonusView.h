// What the screens show of the active set effects: the HP bonus, the effect
// lines, and recomputing them after the worn pieces changed.
#pragma once

#include <string>

class Games;

int setHpBonus(Games* game);
int setEffectLineCount(Games* game);
std::string setEffectLine(Games* game, int i);
void refreshSetEffects(Games* game);
