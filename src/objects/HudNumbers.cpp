/*
 * Turns raw tick counts into cooldown lengths, sweep angles and clock digits; each function works
 * from its arguments alone, and integer division drops any part of a unit not yet complete.
 */
#include "objects/HudNumbers.h"

namespace {
std::string twoDigits(int n) { return (n <= 9 ? "0" : "") + std::to_string(n); }
}  // namespace

int skillCooldownTicks(int seconds, int reduction) {
    int c = seconds - reduction;
    if (c <= 2) c = 3;
    return c * 25;
}

float sweepDegrees(int ticks, int divisor) {
    return divisor > 0 ? static_cast<float>(ticks) * 14400.0f / static_cast<float>(divisor) : 0.0f;
}

// 3750 ticks give "02:" here and "30" from clockSeconds: 3750 / 1500 = 2, and the remaining 750 /
// 25 = 30.
std::string clockMinutes(int ticks) { return twoDigits(ticks / 1500) + ":"; }
std::string clockSeconds(int ticks) { return twoDigits((ticks % 1500) / 25); }

int onlineMinuteDigit(int ticks) { return (ticks / 1800) % 10; }
int onlineSecondTens(int ticks) { return (ticks / 30) % 60 / 10; }
int onlineSecondUnits(int ticks) { return (ticks / 30) % 60 % 10; }
