// The first result's tutorial on the two result screens: at step 0 the whole
// screen is its next button, at step 1 the next button on the result panel
// ends the tutorial, after which the screen collects.
#pragma once

class GameUI;

namespace stageResultGuide {

enum class Step { NotRunning, Waiting, Ended };

// One tick of the tutorial for a screen; Ended means: collect now.
Step run(GameUI& screen, int packedTouch);

}  // namespace stageResultGuide
