#pragma once
// The engine's own random numbers (shake, particles). Deterministic and
// separate from the C library's generator, whose sequence the game's rules
// depend on: the engine never calls rand/random/lrand48/drand48.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint32_t next();
    // [0, 1)
    float nextFloat();
    // [-1, 1)
    float nextSigned() { return nextFloat() * 2.0f - 1.0f; }

    // The generator of the engine's effects.
    static Random& engine();

private:
    uint64_t s_[2];
};

}  // namespace eng
