// Leaving a stage for the hero's home map (the pause menu's give-up and the
// death dialog's give-up share it).
#pragma once

class Games;

namespace stageExit {

// Staged load of the home map at (8, 16) facing right, the home screen sets,
// the screen closed, the stage counted as ended and the challenge choice cleared.
void goHome(Games* game);

}  // namespace stageExit
