#include "gtw/Numbers.h"

#include <ctime>

namespace GTW {

int my_ctoi(const char* text) {
    if (!text) return 0;
    // Unsigned arithmetic: a long or odd text wraps instead of overflowing.
    unsigned value = 0;
    for (; *text; ++text) value = value * 10u + static_cast<unsigned>(*text - '0');
    return static_cast<int>(value);
}

char* my_itoc(char* buffer, int value) {
    if (!buffer) return nullptr;
    // Work on the magnitude as unsigned so INT_MIN has a positive form.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    char* out = buffer;
    if (value < 0) *out++ = '-';
    while (count > 0) *out++ = digits[--count];
    *out = '\0';
    return buffer;
}

long getCurrentTimeMillis() { return static_cast<long>(std::clock()); }

}  // namespace GTW
