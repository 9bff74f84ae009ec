// Entries of an item record (bag, worn slot or working list) and the small
// look-ups the item services and the screens share.
#pragma once

#include <algorithm>
#include <cstdint>

#include "canvas/Catdisp.h"
#include "screens/GameUI.h"
#include "world/TableCells.h"

namespace item {

constexpr int kId = 0;         // bag: equipment row; worn: row + 1; stacks: slot index
constexpr int kCategory = 1;   // 0 equipment, 1 special item, 2 goods, 3 pet piece
constexpr int kCount = 2;
constexpr int kKind = 3;       // 1-8 equipment (one worn slot each), above 8 stacks
constexpr int kEnchant = 4;
constexpr int kGems = 5;       // 5-7
constexpr int kRefine = 8;
constexpr int kNew = 9;
constexpr int kIcon = 10;
constexpr int kClasses = 11;
constexpr int kLevel = 12;
constexpr int kAffixIds = 13;     // 13-16
constexpr int kAffixValues = 17;  // 17-20
constexpr int kAffixSlots = 4;
constexpr int kWornIdFirst = 15;  // ObjAttrs 15-22: worn row + 1 per kind
constexpr int kWornIdLast = 22;
constexpr int kWornPieces = 6;    // worn slots shown and counted for sets

inline int equipInt(int row, int column) { return tableInt(disp ? disp->vecEquip : nullptr, row, column); }

inline GameUI::EquipmentRecord toRecord(const int16_t* r) {
    GameUI::EquipmentRecord out{};
    if (r) std::copy(r, r + GameUI::kRecordLen, out.begin());
    return out;
}

// Entries 4-9 and 13-20 agree (and entry 0 when withId).
inline bool sameIdentity(const int16_t* a, const int16_t* b, bool withId) {
    if (withId && a[kId] != b[kId]) return false;
    for (int e = kEnchant; e <= kNew; ++e)
        if (a[e] != b[e]) return false;
    for (int e = kAffixIds; e < GameUI::kRecordLen; ++e)
        if (a[e] != b[e]) return false;
    return true;
}

}  // namespace item
