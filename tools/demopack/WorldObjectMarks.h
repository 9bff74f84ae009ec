#pragma once
// What the demo draws over world objects: the two hit-effect classes (the
// first stage's building classes 0 and 1), the four status-mark classes
// (stun, freeze, bleed and slow, among its NPC classes) and the elite health
// bar (pieces 32 and 33 of frame 1 of screen set 2).
struct DemoPack;
namespace content {
struct MapFile;
}

void addWorldObjectMarks(DemoPack& demo);
// Puts the effect classes first among a map's building classes (call before
// any building is placed) and the mark classes after its NPC classes.
void addObjectMarkClasses(content::MapFile& map);

constexpr int kHitEffectClassA = 200;   // building class entry 0
constexpr int kHitEffectClassB = 201;   // building class entry 1
constexpr int kMarkClasses[4] = {202, 203, 204, 205};   // kinds 62 stun, 60 freeze, 61 bleed, 58 slow
