#pragma once
// Demo content of the stage select screen, the challenge screen and the
// tower result: the stage, random-stage and map tables' rows, goods 20-31,
// equipment 156-167, and UI sets 59, 28, 29, 25, 46, 45 with frames 19, 20
// and 51 of the digit set 2, drawn by program.
struct DemoPack;

// After the hero's tables and the HUD content (it keeps the first stage row).
void addStageContent(DemoPack& demo);
