/*
 * Draws one animation row of the player at a screen point, clipped to the screen. The frame
 * counter is halved, so counts 10 and 11 both pass step 5.
 */
#include "screens/GrowthFigure.h"

#include "canvas/Catdisp.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

namespace growth {

void drawHeroFigure(Games* game, GTW::Graphics* g, int x, int y, int pose) {
    if (!game || !game->player || !disp || !g) return;
    int n = 0;
    short* row = game->player->frameRow(pose, &n);
    if (!row) return;
    short clip[4] = {0, 0, disp->nScreenWidth, disp->nScreenHeight};
    disp->drawFrame(g, row, x, y, layout::frameCounter() / 2, -1, clip, 255, true, 1, 10, 0);
}

}  // namespace growth
