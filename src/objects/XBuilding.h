// An animated map object: decorations, props and background pictures that
// the map's building layer places on the grid. It only animates and draws
// itself (no AI, no combat) and is not in the game's draw list: the camera
// draws every building first in each frame. Kinds 6, 7 and 8 are far
// backgrounds that scroll slower than the map or not at all.
#pragma once

#include "objects/XObj.h"

class XBuilding : public XObj {
public:
    XBuilding() = default;
    explicit XBuilding(Games* g) : XObj(g) {}

    void draw(GTW::Graphics* g, short* area) override;
    void setData(int col, int row, short** frameTable, int type, int scriptIndex, int spriteId) override;

    // Screen x of a building of that kind at camera offset cx on a screen w wide.
    static int screenX(int kind, int x, int cx, int w);
};
