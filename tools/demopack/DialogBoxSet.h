#pragma once
// Screen set 31: the modal dialog's box, yes and no buttons, the story's
// continue mark and the skip button.
struct DemoPack;

void addDialogBoxSet(DemoPack& demo);
