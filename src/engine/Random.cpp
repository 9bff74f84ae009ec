/*
 * Expands one seed into two state words, which next() then advances; equal seeds give equal
 * sequences.
 */
#include "engine/Random.h"

namespace eng {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(uint64_t seed) {
    s_[0] = splitmix(seed);
    s_[1] = splitmix(seed);
    // An all-zero state would produce zeros forever.
    if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

// xorshift128+
uint32_t Random::next() {
    uint64_t s1 = s_[0];
    const uint64_t s0 = s_[1];
    s_[0] = s0;
    s1 ^= s1 << 23;
    s_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return uint32_t((s_[1] + s0) >> 32);
}

// Keeps the top 24 bits, which a float holds exactly, so rounding never reaches 1.
float Random::nextFloat() { return float(next() >> 8) * (1.0f / 16777216.0f); }

Random& Random::engine() {
    // The fixed seed repeats the same sequence in every run.
    static Random r(12345);
    return r;
}

}  // namespace eng
