#pragma once
// The game's dice: all three draw from the C library's one process-wide
// 48-bit generator (lrand48). The game never seeds it, so every run of the
// process produces the same sequence; tests set its state with seed48.

#include <initializer_list>

namespace GTW {

// The next non-negative 31-bit number of the generator.
int getRand1();

// A number from min(a, b) up to but not including max(a, b). Equal bounds
// answer the bound; a number is drawn all the same, so every call consumes
// exactly one draw and the order of later draws does not depend on the bounds.
int getRand2(int a, int b);

// r mod n for the next number r; 0 for n == 0 without drawing.
int getRand3(int n);

// Tests script the dice: the next draws answer these numbers in order (each
// must be non-negative), then the generator takes over again. An empty list
// clears what is left.
void scriptDraws(const std::initializer_list<int>& draws);
// Draws still scripted.
int scriptedDrawsLeft();

}  // namespace GTW
