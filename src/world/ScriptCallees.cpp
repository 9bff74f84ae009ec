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
#include "screens/UI_Huodong.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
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

// The head mark is the emote bubble over the object.
void setHeadMark(XObj* o, int mark) {
    if (o) o->nEmote = static_cast<uint8_t>(mark);
}

void setScriptWalk(XObj* o, bool on) {
    if (o) o->isScriptWalk = on ? 1 : 0;
}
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

void setFollow(XPlayer* hero, bool on) {
    if (hero) hero->isFollowing = on ? 1 : 0;
}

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

void setStrike(XPlayer* hero, int kind, int strength, int count, XObj* source) {
    if (!hero) return;
    hero->nStrikeKind = kind;
    hero->nStrikeStrength = strength;
    hero->nStrikeCount = count;
    hero->pStrikeSource = source;
}

std::string heroName(int) { return "Hero"; }

// The screens the words open.
void openEvents(Games* g, int, int, int s) {
    UI_Huodong* events = UI_Huodong::getInstance(g);
    events->initHuodong(s);
    events->isFadeIn = 1;
    events->nFadeAlpha = 255;
}

// The guide's way into stage select: the screen opens in its opening state.
void openStageSelect(Games* g) { UI_SelectStage::getInstance(g)->initStage(); }

// The story result of the stage last chosen on the stage select screen.
void openStageClear(Games* g) {
    UI_StageClear* result = UI_StageClear::getInstance(g);
    result->initStageClear();
    result->checkRewards(UI_SelectStage::getInstance(g)->nSelectedStage);
}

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
