/*
 * Looks up touch points in the running game's display object; on failure both functions return
 * false and leave the output as it was.
 */
#include "host/HudPoints.h"

#include "canvas/Catdisp.h"

namespace host {

bool joystickCentre(eng::Vec2& design) {
    if (!disp || !disp->games) return false;
    design = {disp->ptJoyCentre.x, disp->ptJoyCentre.y};
    return true;
}

bool hudButtonPoint(HudButton button, eng::Vec2& design) {
    if (!disp || !disp->games) return false;
    // Anchors of the HUD's layout frame placed at the bottom right.
    static const int kAnchors[] = {7, 3, 4, 5, 6, 31, 46};
    short p[2] = {0, 0};
    // The button's enum value indexes kAnchors, so HudButton and that table must keep the same
    // order.
    if (!disp->Fin_getFrame(nullptr, disp->vecUI2, disp->nScreenWidth, disp->nScreenHeight, 0,
                            kAnchors[static_cast<int>(button)], p))
        return false;
    design = {static_cast<float>(p[0]), static_cast<float>(p[1])};
    return true;
}

}  // namespace host
