#pragma once
// What the demo draws over world objects besides the hit effects (combat's
// building classes 0 and 1 of every map): the four status-mark classes (stun,
// freeze, bleed and slow, among the first stage's NPC classes) and the elite
// health bar (pieces 32 and 33 of frame 1 of screen set 2).
struct DemoPack;
namespace content {
struct MapFile;
}

void addWorldObjectMarks(DemoPack& demo);
// Lists the mark classes after a map's NPC classes, and the pictures of marks and bar.
void addObjectMarkClasses(content::MapFile& map);

constexpr int kMarkClasses[4] = {202, 203, 204, 205};   // kinds 62 stun, 60 freeze, 61 bleed, 58 slow
