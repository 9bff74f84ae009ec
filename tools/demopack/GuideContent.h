#pragma once
// The tutorial guide's pictures and screen animation frames: the hint panel,
// swipe and finger (set 38), the HUD anchors and pieces the lessons point at
// (frames of set 2), the glows (sets 26 and 33), the town-menu pieces (frames
// of set 48), the move lesson's picture and the first stage's opening banner.
#include "demopack/DemoPack.h"

// Screen animation set of the banner the first stage's start script plays.
constexpr int kGuideBannerSet = 62;

void addGuideContent(DemoPack& demo);
