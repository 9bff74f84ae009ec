/*
 * Counts days with years that begin in March, so the leap day comes last; 1970-01-01 gives 584388
 * + 135080 - 719468 = 0.
 */
#include "host/DayNumber.h"

namespace host {

int daysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    // Rounds down below zero too: year -1 belongs to era -1, not 0.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int localDayNumber(std::time_t now) {
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace host
