#pragma once
// Decimal texts of numbers and the processor clock.

namespace GTW {

// Bytes a buffer of my_itoc must hold: a sign, ten digits and the terminator.
constexpr int kItocBufferSize = 12;

// value = value * 10 + (c - '0') for every character; no sign, no check.
// Empty text (or null) gives 0.
int my_ctoi(const char* text);

// Writes the decimal form of value (a '-' for negatives, every digit) and a
// terminating 0 into buffer, which must hold kItocBufferSize bytes.
// Answers buffer, or null when buffer is null.
char* my_itoc(char* buffer, int value);

// The C library's processor-time clock.
long getCurrentTimeMillis();

}  // namespace GTW
