// What the event-script words call in the hero, the world objects, the
// combat code and the screens, in one place. Where the callee is not built
// yet the body here does the least the script needs (ScriptCallees.cpp);
// each body turns into a plain call once its owner lands.
#pragma once

#include <string>

class Catdisp;
class Games;
class GameShare;
class XObj;
class XPlayer;
namespace GTW {
class Graphics;
}

namespace ScriptCallees {

// ---- world objects and combat ----
void setLevel(XObj* o, int kind, int level, int extra, bool flag);
void setLevelRandom(XObj* o, int kind, int level, int extra, bool flag);
// A projectile effect of class cls at (x, y).
void createMagic(Games* g, int x, int y, int cls, int ticks);
// The per-object script bytes: head mark, scripted walk, action finished.
void setHeadMark(XObj* o, int mark);
void setScriptWalk(XObj* o, bool on);
bool isActionFinished(const XObj* o);
void setActionFinished(XObj* o, bool on);
// Task records' event hook (subs 0, 6, 7 of the task word).
void eventTask(Games* g, XObj* source, int sub, int task, int v, int d);

// ---- the hero ----
void addExp(XPlayer* hero, int v);
void addLevelPoints(XPlayer* hero, int which, int v);
// Non-zero when the hero has count of the item (kind, id).
int checkObj(XPlayer* hero, int kind, int id, int count);
// A floating text over the hero.
void addWord(XPlayer* hero, const std::string& text);
void setFollow(XPlayer* hero, bool on);
void setHidden(XPlayer* hero, bool hidden, bool second);
// Raises the tutorial guide flag of a guide number (opcode 4 group 2 / 3).
void setGuideFlag(XPlayer* hero, int t);
void setGuideStep(XPlayer* hero, int step);
void setGuideDelay(XPlayer* hero, int delay);
void setGuideShort10(XPlayer* hero, int v);
// The hero's strike members (a, b, c, source).
void setStrike(XPlayer* hero, int a, int b, int c, XObj* source);
// The hero's name for a hero index.
std::string heroName(int heroIndex);

// ---- screens and the overlay animation ----
void openEvents(Games* g, int map, int scriptIndex, int s);
void openStageSelect(Games* g);
void openStageClear(Games* g);
void startOverlayAnime(Catdisp* c);
// One frame of the overlay animation; false once it has ended.
bool runOverlayAnime(Catdisp* c, GTW::Graphics* gr);

}  // namespace ScriptCallees
