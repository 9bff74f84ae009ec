#pragma once
// How many allocations the process has made (every form of operator new).
// Benchmarks compare two readings to prove a steady frame allocates nothing.
#include <cstdint>

namespace GTW {

uint64_t allocationCount();
// Blocks handed out by operator new and not yet given back (leak watch).
int64_t liveAllocationCount();

}  // namespace GTW
