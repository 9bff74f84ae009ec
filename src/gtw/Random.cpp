/*
 * Supplies the game's random numbers through getRand1, which uses up the scripted list before
 * asking lrand48. getRand2 and getRand3 draw through it, so scripted numbers reach them too.
 */
#include "gtw/Random.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace GTW {

namespace {
std::vector<int> scripted;   // reversed: the next draw is at the back
}

void scriptDraws(const std::initializer_list<int>& draws) {
    scripted.assign(draws.begin(), draws.end());
    std::reverse(scripted.begin(), scripted.end());
}

int scriptedDrawsLeft() { return static_cast<int>(scripted.size()); }

int getRand1() {
    if (!scripted.empty()) {
        const int r = scripted.back();
        scripted.pop_back();
        return r;
    }
    return static_cast<int>(lrand48());
}

int getRand2(int a, int b) {
    const int r = getRand1();
    // 64 bits hold the span even from INT_MIN to INT_MAX. For a = 7, b = 3 and r = 10 the answer
    // is 3 + 10 % 4 = 5.
    const int64_t low = a < b ? a : b;
    const int64_t high = a < b ? b : a;
    if (low == high) return a;
    return static_cast<int>(low + r % (high - low));
}

int getRand3(int n) {
    if (n == 0) return 0;
    return getRand1() % n;
}

}  // namespace GTW
