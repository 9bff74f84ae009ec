#pragma once
// The demo maps: map 0, the two towns (1 and 2), the first story stage (3),
// and the global script that sends a new game to the stage.
struct DemoPack;

void addWorldMaps(DemoPack& demo);

// First map of a new game and the hero's cell there.
constexpr int kDemoFirstMap = 3;
constexpr int kDemoFirstCol = 3;
constexpr int kDemoFirstRow = 6;
constexpr int kDemoMapCount = 4;
