// What a screen does until it is built: its background fades in, its name
// and a close button show, and the close button (or the back key, -7)
// leaves through GameUI::ExitGameUI, so no button strands the player.
#pragma once

#include "screens/GameUI.h"

namespace ScreenStub {

// Frames of the main UI set: a plain panel for screens without a background
// of their own, and the close button.
constexpr int kPanelFrame = 90;
constexpr int kCloseFrame = 91;

// Centre of the close button in screen pixels; its touch area is 80 x 80.
int closeX();
int closeY();

void doKey(GameUI& screen, int key, int packedTouch);
void drawUI(GameUI& screen, GTW::Graphics* g, const char* title);

}  // namespace ScreenStub
