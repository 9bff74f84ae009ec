// The 32-bit event-script word: kind (bits 28-31), condition (24-27),
// opcode (20-23) and twenty operand bits laid out per opcode. The
// interpreter, the map writer's assembler and the dump all read the fields
// through these tables, so a layout lives in one place.
#pragma once

#include <cstdint>

enum ScriptOp : int {
    OP_TEXT = 0,
    OP_MAP_CHANGE = 1,
    OP_SET_VALUE = 2,
    OP_NPC_STATE = 3,
    OP_CONTROL = 4,
    OP_SPAWN_SETUP = 5,
    OP_GIVE = 6,
    OP_GROW = 7,
    OP_MAP_STATE = 8,
    OP_ACTOR = 9,
    OP_TASK = 10,
    OP_ASK = 11,
    OP_SELECT = 12,
    OP_PLACE = 13,
    OP_HERO_STRIKE = 14,
};

namespace script {

inline int kindOf(uint32_t w) { return static_cast<int>(w >> 28); }
inline int conditionOf(uint32_t w) { return static_cast<int>((w >> 24) & 15); }
inline int opOf(uint32_t w) { return static_cast<int>((w >> 20) & 15); }
// Bits lo..hi (inclusive) of the word.
inline int bits(uint32_t w, int lo, int hi) {
    return static_cast<int>((w >> lo) & ((1u << (hi - lo + 1)) - 1u));
}

// One operand field: its name as the map writer spells it and its bits.
struct Field {
    const char* name;
    int lo, hi;
    bool isSigned;   // stored as value + 15 (the control word's d)
};

// The operand fields of an opcode, highest bits first; count in n. Opcode
// 15 has none (its operands are kept raw).
const Field* fieldsOf(int op, int& n);
const char* opName(int op);

// Field values of a word by the opcode's layout (signed fields decoded).
inline int fieldValue(uint32_t w, const Field& f) {
    const int v = bits(w, f.lo, f.hi);
    return f.isSigned ? v - 15 : v;
}

// Operand bits not covered by the opcode's fields (kept raw by the assembler).
uint32_t unusedBits(int op);

}  // namespace script
