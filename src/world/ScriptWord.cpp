/*
 * Keeps the operand layout of every script opcode as constant data and answers lookups on it. The
 * field tables are gathered in kLayouts, which is indexed by opcode number; fieldsOf and opName
 * read it directly, and unusedBits builds on fieldsOf. The returned pointers lead into these
 * static tables, so they stay valid and are not to be freed.
 */
#include "world/ScriptWord.h"

namespace script {

namespace {

const Field kText[] = {{"text", 14, 19, false}, {"textKind", 10, 13, false}, {"param", 4, 9, false}, {"sound", 0, 3, false}};
const Field kMapChange[] = {{"mode", 18, 19, false}, {"a", 10, 17, false}, {"b", 2, 9, false}, {"dir", 0, 1, false}};
const Field kSetValue[] = {{"value", 0, 19, false}};
// Opcodes 3 and 8 share this table, so a change here alters both.
const Field kNpcState[] = {{"map", 12, 19, false}, {"npc", 5, 11, false}, {"state", 0, 4, false}};
// d is stored with 15 added, so its five bits cover -15 to 16.
const Field kControl[] = {{"group", 17, 19, false}, {"t", 10, 16, false}, {"s", 5, 9, false}, {"d", 0, 4, true}};
const Field kSpawn[] = {{"levelKind", 13, 13, false}, {"level", 2, 12, false}, {"dir", 0, 1, false}};
const Field kGive[] = {{"k", 18, 19, false}, {"id", 8, 17, false}, {"count", 0, 7, false}};
const Field kGrow[] = {{"m", 17, 19, false}, {"v", 0, 16, false}};
const Field kActor[] = {{"sub", 17, 19, false}, {"g", 12, 16, false}, {"a", 6, 11, false}, {"b", 0, 5, false}};
const Field kTask[] = {{"sub", 17, 19, false}, {"task", 10, 16, false}, {"v", 2, 9, false}, {"d", 0, 1, false}};
const Field kAsk[] = {{"text", 17, 19, false}, {"itemKind", 15, 16, false}, {"item", 7, 14, false}, {"count", 0, 6, false}};
const Field kSelect[] = {{"text", 14, 19, false}, {"flag", 8, 13, false}};
const Field kPlace[] = {{"g", 16, 19, false}, {"m", 14, 15, false}, {"col", 7, 13, false}, {"row", 0, 6, false}};
const Field kStrike[] = {{"a", 17, 19, false}, {"b", 5, 16, false}, {"c", 0, 4, false}};

struct Layout {
    const char* name;
    const Field* fields;
    int n;
};

#define LAYOUT(name, f) {name, f, static_cast<int>(sizeof(f) / sizeof(f[0]))}
// The order must match ScriptOp, since the opcode is the index.
const Layout kLayouts[16] = {
    LAYOUT("TEXT", kText),        LAYOUT("MAP_CHANGE", kMapChange), LAYOUT("SET_VALUE", kSetValue),
    LAYOUT("NPC_STATE", kNpcState), LAYOUT("CONTROL", kControl),   LAYOUT("SPAWN_SETUP", kSpawn),
    LAYOUT("GIVE", kGive),        LAYOUT("GROW", kGrow),           LAYOUT("MAP_STATE", kNpcState),
    LAYOUT("ACTOR", kActor),      LAYOUT("TASK", kTask),           LAYOUT("ASK", kAsk),
    LAYOUT("SELECT", kSelect),    LAYOUT("PLACE", kPlace),         LAYOUT("HERO_STRIKE", kStrike),
    {"OP15", nullptr, 0},
};
#undef LAYOUT

}  // namespace

const Field* fieldsOf(int op, int& n) {
    if (op < 0 || op > 15) {
        n = 0;
        return nullptr;
    }
    n = kLayouts[op].n;
    return kLayouts[op].fields;
}

const char* opName(int op) { return (op >= 0 && op <= 15) ? kLayouts[op].name : "?"; }

// For opcode 12 the fields cover bits 8 to 19, which leaves 0xFF. An opcode without fields gives
// all twenty bits, 0xFFFFF.
uint32_t unusedBits(int op) {
    int n = 0;
    const Field* f = fieldsOf(op, n);
    uint32_t used = 0;
    for (int i = 0; i < n; ++i) used |= ((1u << (f[i].hi - f[i].lo + 1)) - 1u) << f[i].lo;
    return 0xFFFFFu & ~used;
}

}  // namespace script
