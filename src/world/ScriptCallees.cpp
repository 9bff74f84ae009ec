// Least forms of what the script words call, until their owners build them:
// each says what it stands in for. The bodies keep the script going and leave
// the world in a state the next word expects.
#include "world/ScriptCallees.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "world/GameShare.h"
#include "world/Games.h"

namespace ScriptCallees {

// Level set-up of a placed monster: the world object's own rules.
void setLevel(XObj* o, int kind, int level, int extra, bool flag) {
    if (o) o->setLevel(kind, level, extra, flag);
}

void setLevelRandom(XObj* o, int kind, int level, int extra, bool flag) {
    if (o) o->setLevelRandom(kind, level, extra, flag);
}

// The projectile pool (GamesData::Fin_CreatMagic) is not built: no effect.
void createMagic(Games*, int x, int y, int cls, int) { eng::log("script effect %d at %d,%d (no projectile pool)", cls, x, y); }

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

// GamesData::EventTask: the task overlay marks are not built.
void eventTask(Games*, XObj*, int sub, int task, int, int) { eng::log("script task event %d of task %d", sub, task); }

// The hero's experience rules (XPlayer::addExp) are not built: the
// experience record counts up.
void addExp(XPlayer* hero, int v) {
    if (hero) hero->nExp[0] += v;
}

void addLevelPoints(XPlayer* hero, int which, int v) {
    if (!hero) return;
    if (which == 1) hero->nLevelShort = static_cast<int16_t>(hero->nLevelShort + v);
    else hero->nKeptShort2 = static_cast<int16_t>(hero->nKeptShort2 + v);
}

// XPlayer::CheckObj: counts the bag's records of that id for equipment and
// the goods slots' counts for goods and special items.
int checkObj(XPlayer* hero, int kind, int id, int count) {
    if (!hero) return 0;
    int have = 0;
    if (kind == 0 && hero->vecBag) {
        for (int i = 0; i < hero->vecBag->size(); ++i) {
            const int16_t* r = static_cast<const int16_t*>(hero->vecBag->elementAt(i));
            if (r && r[0] == id) ++have;
        }
    } else if (hero->goodsSlots) {
        const int slot = id + (kind == 5 ? hero->nSpecialItemCount : 0);
        if (slot >= 0 && slot < hero->nGoodsSlotCount && hero->goodsSlots[slot]) have = hero->goodsSlots[slot][2];
    }
    return have >= count ? 1 : 0;
}

// The hero's floating words: the prompt line of the game until they exist.
void addWord(XPlayer* hero, const std::string& text) {
    if (hero && hero->games) hero->games->addWord2(text);
}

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
