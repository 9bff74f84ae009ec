#pragma once
// Event-script words as text, one word a line:
//
//     <kind> <condition> <OPCODE> name=value ...
//
// e.g. "12 0 ACTOR sub=5 g=5 a=20 b=8" or "7 0 TEXT text=1 textKind=1".
// Fields not named are 0; the control word's d is written signed (-15..16).
// Operand bits no field of the opcode covers, and every operand of opcode
// 15, are kept as "raw=0x..." so that any word survives a round trip.
// A '#' starts a comment; blank lines are skipped.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// One line for one word.
std::string disassembleWord(int32_t word);
// Lines for a whole script.
std::string disassembleScript(const std::vector<int32_t>& words);

// One line into a word; false with a message for a line it cannot read.
bool assembleWord(const std::string& line, int32_t& word, std::string* error = nullptr);
// Every word of a text; false with the line number and message of the first
// bad line (nothing is appended then).
bool assembleScript(const std::string& text, std::vector<int32_t>& words, std::string* error = nullptr);
// The same for content the program itself writes: a bad line aborts.
std::vector<int32_t> assembleOrDie(const std::string& text);

}  // namespace content
