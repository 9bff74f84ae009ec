// The black layer that covers the world while a screen is open (child 1 of
// the screen-effect layer).
#pragma once

void showScreenCover(bool visible);
