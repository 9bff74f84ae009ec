// What the script words call in the hero, the world objects, the combat
// code and the screens. Where the callee is not built yet the body does the
// least the script needs and says what it stands in for.
#include "world/ScriptCallees.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace ScriptCallees {

// Level set-up of a placed monster: the world object's own rules.
void setLevel(XObj* o, int kind, int level, int extra, bool flag) {
    if (o) o->setLevel(kind, level, extra, flag);
}

void setLevelRandom(XObj* o, int kind, int level, int extra, bool flag) {
    if (o) o->setLevelRandom(kind, level, extra, flag);
}

void createMagic(Games* g, int x, int y, int cls, int ticks) {
    if (g && g->gamesData) g->gamesData->Fin_CreatMagic(x, y, 0, cls, ticks, nullptr, nullptr, false);
}

// The AI's path move; on a map without a path finder the walker steps onto
// the target cell at once.
void autoMove(GameShare* share, XObj* o, int col, int row) {
    if (!o || !o->games || !o->attrs || !o->state) return;
    if (share && o->games->findRound) {
        share->aiAutoMove(o, col, row);
        return;
    }
    int16_t p[2] = {0, 0};
    o->games->gridToPos(col, row, p);
    o->attrs[0] = p[0];
    o->attrs[1] = p[1];
    o->state[0] = static_cast<int8_t>(col);
    o->state[1] = static_cast<int8_t>(row);
}

// The head mark is the emote bubble over the object.
void setHeadMark(XObj* o, int mark) {
    if (o) o->nEmote = static_cast<uint8_t>(mark);
}

void setScriptWalk(XObj*, bool) {}
bool isActionFinished(const XObj* o) { return o && o->isActionDone; }
void setActionFinished(XObj* o, bool on) {
    if (o) o->isActionDone = on ? 1 : 0;
}

void eventTask(Games* g, XObj* source, int sub, int task, int v, int d) {
    if (g && g->gamesData) g->gamesData->EventTask(source, sub, task, v, d);
}

void addExp(XPlayer* hero, int v) {
    if (hero) hero->addExp(v, true);
}

void addLevelPoints(XPlayer* hero, int which, int v) {
    if (!hero) return;
    if (which == 1) hero->nLevelShort = static_cast<int16_t>(hero->nLevelShort + v);
    else hero->nKeptShort2 = static_cast<int16_t>(hero->nKeptShort2 + v);
}

int checkObj(XPlayer* hero, int kind, int id, int count) { return hero ? hero->CheckObj(kind, id, count) : 0; }

void addWord(XPlayer* hero, const std::string& text) {
    std::string shown = text;
    if (hero) hero->addWord(shown);
}

// The hero's follow byte is not among its members yet.
void setFollow(XPlayer*, bool) {}

void setHidden(XPlayer* hero, bool hidden, bool second) {
    if (!hero) return;
    hero->isHidden = hidden ? 1 : 0;
    hero->isStoryView = second ? 1 : 0;
}

// The guide's flags: the lesson tracks by their guide number, and the three
// further flags of numbers 11 and 12 and of group 3.
void setGuideFlag(XPlayer* hero, int t) {
    if (!hero) return;
    if (t == 11) hero->guideFlag11 = 1;
    else if (t == 12) hero->guideFlag12 = 1;
    else if (t == -3) hero->guideFlagG3 = 1;
    else if (uint8_t XPlayer::*flag = Catdisp::guideTrackFlag(t)) hero->*flag = 1;
}

void setGuideStep(XPlayer* hero, int step) {
    if (hero) hero->nGuideStep = step;
}

void setGuideDelay(XPlayer* hero, int delay) {
    if (hero) hero->nGuideDelay = delay;
}

void setGuideShort10(XPlayer* hero, int v) {
    if (hero) hero->guideShort10 = static_cast<int16_t>(v);
}

// The hero's four strike members are not among its members yet.
void setStrike(XPlayer*, int, int, int, XObj*) {}

std::string heroName(int) { return "Hero"; }

// Screens not built yet: the status the word sets is enough for the game to
// show them once they are.
void openEvents(Games*, int map, int scriptIndex, int s) {
    eng::log("events screen for map %d script %d page %d (not built)", map, scriptIndex, s);
}

void openStageSelect(Games*) {}

void openStageClear(Games*) {}

// The canvas plays the set the word chose; the script waits while it runs.
void startOverlayAnime(Catdisp* c) {
    if (c) c->loadUiAnime(c->nUiAnimeId);
}

bool runOverlayAnime(Catdisp* c, GTW::Graphics* gr) {
    if (!c) return false;
    c->drawUiAnime(gr, true);
    return c->isUiAnimeOn != 0;
}

}  // namespace ScriptCallees
