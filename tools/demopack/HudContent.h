#pragma once
// The HUD, the town menu, the result panels and the screens' backgrounds:
// frames of UI sets 2, 48 and 60 assigned by index, and the effect sets 1,
// 17, 23, 26, 33, 37, 38 (frame 3), 44, 47, 50, 51, 52 and 59 (frame 1),
// all drawn by program with readable labels.
struct DemoPack;

void addHudContent(DemoPack& demo);
