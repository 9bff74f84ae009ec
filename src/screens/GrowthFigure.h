// The hero figure of the crafting and enchanting screens: the hero's
// animation row `pose` with its equipment look, standing at (x, y).
#pragma once

class Games;
namespace GTW {
class Graphics;
}

namespace growth {

void drawHeroFigure(Games* game, GTW::Graphics* g, int x, int y, int pose);

}  // namespace growth
