#pragma once
// The game's dice: all three draw from the C library's one process-wide
// 48-bit generator (lrand48). The game never seeds it, so every run of the
// process produces the same sequence; tests set its state with seed48.

namespace GTW {

// The next non-negative 31-bit number of the generator.
int getRand1();

// A number from min(a, b) up to but not including max(a, b). Equal bounds
// answer the bound; a number is drawn all the same, so every call consumes
// exactly one draw and the order of later draws does not depend on the bounds.
int getRand2(int a, int b);

// r mod n for the next number r; 0 for n == 0 without drawing.
int getRand3(int n);

}  // namespace GTW
