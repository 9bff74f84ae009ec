#include "gtw/Random.h"

#include <cstdint>
#include <cstdlib>

namespace GTW {

int getRand1() { return static_cast<int>(lrand48()); }

int getRand2(int a, int b) {
    const int r = getRand1();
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
