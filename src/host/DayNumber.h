#pragma once
// The day number the game asks its host for: whole days since 1970-01-01 in
// the local calendar, so it changes at local midnight.
#include <ctime>

namespace host {

int localDayNumber(std::time_t now);
// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int daysFromCivil(int year, int month, int day);

}  // namespace host
