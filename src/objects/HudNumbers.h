// The numbers the HUD and the hero's input derive from their counters.
#pragma once

#include <string>

// Cooldown of a cast in ticks: the seconds less the reductions, 3 when that
// leaves 2 or less, 25 ticks a second.
int skillCooldownTicks(int seconds, int reduction);
// Degrees of a cooldown sweep: ticks x 14400 / divisor (a skill's divisor is
// its seconds x 1000, the potion's 2000).
float sweepDegrees(int ticks, int divisor);
// The stage clock (1500 ticks a minute, 25 a second): "MM:" and "SS".
std::string clockMinutes(int ticks);
std::string clockSeconds(int ticks);
// The online reward's countdown (30 ticks a second): the last digit of the
// minutes, and the seconds' tens and units.
int onlineMinuteDigit(int ticks);
int onlineSecondTens(int ticks);
int onlineSecondUnits(int ticks);
