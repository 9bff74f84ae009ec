#pragma once
// The front end's share of the demo pack: the pictures, pieces, frames and
// screen animation sets of the logo, the main menu, the save-slot and hero
// pages and the loading bar, the logo scene and the sparkle particle file.
// Runs after the canvas's screen sets, whose generic sets it replaces.
struct DemoPack;

void addFrontendContent(DemoPack& demo);
