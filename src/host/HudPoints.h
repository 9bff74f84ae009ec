// Where the running game draws its joystick and its battle buttons, in
// design units; the keyboard's fingers press there.
#pragma once

#include "engine/Types.h"

namespace host {

enum class HudButton { Attack, SkillA, SkillB, SkillC, Ultimate, Burst, Potion };

// The joystick's centre; false while no game runs.
bool joystickCentre(eng::Vec2& design);
// The centre of a battle button; false while no game runs or the HUD has no such anchor.
bool hudButtonPoint(HudButton button, eng::Vec2& design);

}  // namespace host
