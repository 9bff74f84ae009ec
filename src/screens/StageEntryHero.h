#pragma once
// What both stage entries (story and challenge) do to the hero before the
// load: full HP, no rage, no burst and no burst charges.
class XPlayer;

void readyHeroForStage(XPlayer* hero);
