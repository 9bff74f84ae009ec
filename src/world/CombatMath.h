// Small helpers shared by the combat rules: bounded reads of an object's
// arrays, the damage clamp and the floating hit numbers.
#pragma once

#include <cstdint>

#include "gtw/Memory.h"
#include "objects/XObj.h"

namespace combat {

constexpr int64_t kDamageCap = 99999999;

// Entry i of an object array; 0 when the array is missing or shorter.
template <typename T>
inline int at(const T* a, int i) {
    return a && i >= 0 && i < GTW::arrayCount(a) ? static_cast<int>(a[i]) : 0;
}
template <typename T, typename V>
inline void put(T* a, int i, V v) {
    if (a && i >= 0 && i < GTW::arrayCount(a)) a[i] = static_cast<T>(v);
}

inline int clampInt(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
}

// A hit's damage limited to 1 .. 99,999,999.
inline int capDamage(int64_t d) { return static_cast<int>(d < 1 ? 1 : d > kDamageCap ? kDamageCap : d); }

// Queues the hit number {value, 1, style} in front of the object's numbers;
// old records are reused once a few are waiting, so hits allocate nothing
// after the first ones.
void queueHitNumber(XObj* o, int value, int style);

// Lowers an object's HP by damage (never raising it), HP stays at 0 or above.
// Answers true when this hit took the HP from above 0 to 0.
bool lowerHp(XObj* o, int64_t damage);

// The object's side byte (1 the hero's side).
inline int side(const XObj* o) { return o ? at(o->state, 13) : 0; }
inline int rank(const XObj* o) { return o ? at(o->state, 27) : 0; }
inline int actionState(const XObj* o) { return o ? at(o->state, 10) : 0; }

}  // namespace combat
