// Actions that the status and bag screens share: the level jump to the next
// tier and the pose of the hero figure.
#pragma once

class Games;
class GameUI;
namespace GTW {
class Graphics;
}

namespace heroActions {

// Level jump of panel type 1 (diamonds, to the end of the tier), 2 and 3
// (gold, into the next tier); 0 does nothing. The price missing gives its toast.
void levelJump(Games* game, int type);
// Starts a pose when none runs (pose 0); false while one runs.
bool startPose(Games* game, int& pose, int& poseTicks);
// The tier pieces, the level jump panel by its type and the level within the tier.
void drawTierPanel(GameUI* screen, GTW::Graphics* g);

}  // namespace heroActions
