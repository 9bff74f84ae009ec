#pragma once
// Sprite classes of combat: the two hit-effect classes every map lists first
// among its building classes, and the archer's bolt (class kind 39) that the
// maps list among their NPC classes.
struct DemoPack;

void addCombatEffects(DemoPack& demo);

constexpr int kDemoHitEffectClassA = 40;   // normal hits, monster hits
constexpr int kDemoHitEffectClassB = 41;   // critical hits, the missed mark
constexpr int kDemoBoltClass = 42;
constexpr int kDemoBoltKind = 39;
constexpr int kDemoCombatPictures[3] = {300, 301, 302};
