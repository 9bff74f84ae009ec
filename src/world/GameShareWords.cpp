// The word loop of the event scripts and every opcode. An operand that
// would index past a table does nothing: the word logs a line and the
// script goes on with the next word.
#include <algorithm>
#include <string>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Memory.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "canvas/SoundTable.h"
#include "screens/GameUI.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/ScriptCallees.h"
#include "world/ScriptWord.h"

using script::bits;

namespace {

constexpr int kMonsterKind = 2;
constexpr int kBossKind = 3;
constexpr int kLessonMap = 3;
constexpr int kChestStageKind = 4;
// The chest question in opControlGuide spells this amount out as "10" in its text, so the price
// charged and the text have to be changed together.
constexpr int kChestPrice = 10;
constexpr int kChallengeTicks = 2970;
// The timer operand of opControl counts in these units: an operand of 4 sets nScriptTimer to 3000.
constexpr int kTimerTicksPerUnit = 750;
// Index 1 is used when nHeroIndex is 1; any other hero index takes the first entry.
constexpr int kStartWeapon[2] = {84, 120};

// Callers often pack two operands into one number to log both: a map state error logged as 3012 is
// map 3, entry 12.
void badOperand(const char* what, int value) { eng::log("script word: bad %s %d, skipped", what, value); }

// Checks the pointer first, then frames and state, so after a true answer a caller may read
// o->state without testing it again. Null counts as not live.
bool isLive(const XObj* o) { return o && o->frames && o->state && !o->isDead(true); }

}  // namespace

// ---- the word loop ----

int GameShare::trigger(GameShare* r) {
    Games* g = pGames;
    if (!g || !r) return 0;
    const int index = r->nScriptIndex;
    // An index outside the table ends in the same null as a missing script, so both are retired
    // below instead of being read.
    const int32_t* words = (g->scriptWords && index >= 0 && index < g->scriptCount()) ? g->scriptWords[index] : nullptr;
    if (!words || r->nValue == 16) {
        retire(r);
        return 0;
    }
    const int n = GTW::arrayCount(words);
    int answer = 0;
    // The loop starts from the stored nPc, not from 0, which is how a stopped record picks up
    // where it left off.
    for (; r->nPc < n; ++r->nPc) {
        const uint32_t w = static_cast<uint32_t>(words[r->nPc]);
        const int condition = script::conditionOf(w);
        // A word runs when its kind equals the record's kind and its condition is 0 or equals
        // nValue. With nValue 2, words with condition 0 or 2 run and a word with condition 3 is
        // passed over.
        if (script::kindOf(w) != r->nKind || (condition != 0 && condition != r->nValue)) continue;
        if (r->nKind == TK_TOUCH) {
            // A touch stops the hero where it stands before the word runs.
            XPlayer* hero = g->player;
            // The count must exceed 75 because state[75] is written below. A hero that still has a
            // path to walk, or whose state[10] is 2, is not stopped.
            if (hero && hero->state && hero->stateCount() > 75 && !(hero->vecPath && hero->vecPath->size() > 0) &&
                hero->state[10] != 2) {
                // While the cross-map flight flag is set the hero is put in action 12 rather than
                // 0, and state[75] and state[24] keep their values.
                if (GamesData::bFlyCrossMap) {
                    hero->setAction(hero->state[9], hero->state[11], 12, false);
                } else {
                    hero->state[75] = hero->state[33];
                    hero->state[24] = hero->state[34];
                    hero->setAction(hero->state[9], hero->state[11], 0, false);
                }
            }
            // This clean-up and the answer of 1 happen for a matching touch word, not for each
            // call: a touch record without a matching word leaves keys, pointer and answer alone.
            if (g->bufferMap) g->bufferMap->isBlackScreenRequest = 0;
            if (g->catdisp) {
                g->catdisp->clearKey();
                g->catdisp->clearPointer();
            }
            answer = 1;
        }
        // Stop breaks out before the loop's increment, so nPc stays on the word that stopped
        // unless its handler moved it, as opMapChange does.
        if (execute(r, w, answer) == Leave::Stop) break;
    }
    // Also catches a map change in the last word: at index 4 of 5 words the handler raises nPc to
    // 5, and the record is retired here although the loop was left by Stop.
    if (r->nPc >= n) retire(r);
    return answer;
}

// Notes on the record which step it is waiting in and ends this run of the loop. nPc is not
// touched, so the record still points at the word that asked for the wait.
GameShare::Leave GameShare::wait(GameShare* r, int step) {
    r->nStep = step;
    return Leave::Stop;
}

// Answers a test by changing the kind of the record. On the next run the loop passes over words of
// the old kind and runs those marked for yes or for no, so a script writes the two outcomes as
// words of those kinds after the test.
GameShare::Leave GameShare::branch(GameShare* r, bool taken) {
    r->nKind = taken ? TK_YES : TK_NO;
    return Leave::Stop;
}

// Map operands are stored plus one so that 0 can mean the current map: 5 is map 4. The result is
// not checked against the number of maps; opNpcState does that before it indexes.
int GameShare::mapField(int v) const { return v == 0 ? pGames->nCurMap : v - 1; }

// Gives null for a missing table, a script index out of range or a text number past the end, so
// callers need just one test. The string stays the property of the text table and must not be
// freed.
const char* GameShare::text(const GameShare* r, int i) const {
    Games* g = pGames;
    const int index = r->nScriptIndex;
    if (!g->scriptTexts || index < 0 || index >= g->scriptCount()) return nullptr;
    char** texts = g->scriptTexts[index];
    if (!texts || i < 0 || i >= GTW::arrayCount(texts)) return nullptr;
    return texts[i];
}

// Finds an actor by group number: 1 is the hero, 0 finds nobody, and from 2 up it is the first
// live NPC whose state[13] holds the number. If several share a group, the one earliest in vecNpcs
// wins. The hero is returned without the isLive test that NPCs must pass.
XObj* GameShare::target(int g) const {
    if (g == 1) return pGames->player;
    if (g < 2 || !pGames->vecNpcs) return nullptr;
    for (int i = 0; i < pGames->vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(pGames->vecNpcs->elementAt(i));
        if (isLive(o) && o->state[13] == g) return o;
    }
    return nullptr;
}

// Sends a word to its handler, which cuts its operands out of bits 0 to 19. The returned Leave
// tells the loop to go on or stop, while answer is passed by reference so that a handler can
// replace what trigger returns.
GameShare::Leave GameShare::execute(GameShare* r, uint32_t w, int& answer) {
    Games* g = pGames;
    switch (script::opOf(w)) {
        case OP_TEXT:
            g->nTextIndex = bits(w, 14, 19);
            g->nTextKind = bits(w, 10, 13);
            g->nTextParam = bits(w, 4, 9);
            g->nTextSound = bits(w, 0, 3);
            // A new text starts at its first line, whatever line the text before it had reached.
            g->nTextLine = 0;
            return wait(r, 8);
        case OP_MAP_CHANGE:
            return opMapChange(r, w, answer);
        case OP_SET_VALUE: {
            // The operand has 20 bits but attrs[2] keeps 16, so 70000 is stored as 4464. Without a
            // source object the whole value goes to getSetStatus, with the status chosen by
            // whether this is script 0.
            const int v = bits(w, 0, 19);
            if (r->pSource && r->pSource->attrs) r->pSource->attrs[2] = static_cast<int16_t>(v & 0xFFFF);
            else g->getSetStatus(r->nScriptIndex == 0 ? STATUS_HIGH16 : STATUS_LOW16, v, true);
            return Leave::Next;
        }
        case OP_NPC_STATE:
            opNpcState(r, w, false);
            return Leave::Next;
        case OP_CONTROL:
            return opControl(r, w);
        case OP_SPAWN_SETUP:
            opSpawnSetup(r, w);
            return Leave::Next;
        case OP_GIVE:
            opGive(w);
            return Leave::Next;
        case OP_GROW: {
            // m 0 gives experience, 1 and 2 give level points of that sort, and 3 to 7 do nothing.
            // The amount has 17 bits, so it reaches 131071.
            const int m = bits(w, 17, 19), v = bits(w, 0, 16);
            if (m == 0) ScriptCallees::addExp(g->player, v);
            else if (m == 1 || m == 2) ScriptCallees::addLevelPoints(g->player, m, v);
            return Leave::Next;
        }
        case OP_MAP_STATE:
            opNpcState(r, w, true);
            return Leave::Next;
        case OP_ACTOR:
            return opActor(r, w, answer);
        case OP_TASK:
            return opTask(r, w);
        case OP_ASK:
            return opAsk(r, w);
        case OP_SELECT:
            return opSelect(r, w);
        case OP_PLACE:
            opPlace(r, w);
            return Leave::Next;
        case OP_HERO_STRIKE:
            opHeroStrike(r, w);
            return Leave::Next;
        // An unknown opcode is passed over without a log line, so the words after it still run.
        default:
            return Leave::Next;
    }
}

// ---- map change, states ----

GameShare::Leave GameShare::opMapChange(GameShare* r, uint32_t w, int& answer) {
    Games* g = pGames;
    // A change takes two words. Mode 0 reads a as the map and keeps it in nTargetMap; mode 1 then
    // reads a as the column plus one and b as the row. With a=5 in the first word and a=12, b=7 in
    // the second, the hero enters map 4 at column 11, row 7.
    const int mode = bits(w, 18, 19), a = bits(w, 10, 17), b = bits(w, 2, 9), dir = bits(w, 0, 1);
    if (mode == 0) {
        nTargetMap = mapField(a);
        return Leave::Next;
    }
    if (mode != 1) return Leave::Next;
    Catdisp* c = g->catdisp;
    answer = 1;
    r->nPc += 1;   // the record does not run this word again once the map has changed
    // Staying on the same map, a load type of 1 or a missing canvas needs no loading screen, so
    // the hero is moved at once.
    if ((c && c->nLoadType == 1) || nTargetMap == g->nCurMap || !c) {
        Transport(nTargetMap, a - 1, b, dir);
        return Leave::Stop;
    }
    // For a real change the old map's effects are removed first. Then the target cell and
    // direction are left on the canvas, where the loading run starts from step 0.
    if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) effects->removeAllChildren(true);
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    c->nLoadType = 3;
    c->nEntryMap = nTargetMap;
    c->nEntryCol = a - 1;
    c->nEntryRow = b;
    c->nEntryDir = dir;
    c->getLoadingPicture();
    return Leave::Stop;
}

// Serves two opcodes. With mapState set it writes the table entry directly, unless the state is 0,
// and puts -1 in state[7] of the matching objects on the current map. Without it the change goes
// through getSetNPCStatus. An operand past the table is logged just in the second case; the first
// returns silently.
void GameShare::opNpcState(GameShare* r, uint32_t w, bool mapState) {
    Games* g = pGames;
    const int map = mapField(bits(w, 12, 19)), npc = npcField(r, bits(w, 5, 11)), state = bits(w, 0, 4);
    int8_t* states = (g->mapStates && map >= 0 && map < g->mapCount()) ? g->mapStates[map] : nullptr;
    if (!states || npc < 0 || npc >= GTW::arrayCount(states)) {
        if (!mapState) badOperand("npc state", map * 1000 + npc);
        return;
    }
    if (mapState) {
        if (state != 0) states[npc] = static_cast<int8_t>(state);
        // This also runs for state 0, so a word with state 0 resets the objects without changing
        // the stored state.
        if (map == g->nCurMap)
            for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
                XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
                if (o && o->state && o->state[8] == npc) o->state[7] = -1;
            }
        return;
    }
    // The old state is read before the write at the end, so that the chest is marked pending on
    // the first change to 15 and not when the entry already holds 15.
    const int before = states[npc];
    if (state == 15) {
        if (g->nCurMap == kLessonMap) g->refreshLessonMonster();
        if (g->catdisp && g->catdisp->nStageKind == kChestStageKind && before != 15)
            for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
                XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
                if (isLive(o) && o->state[8] == npc && o->state[7] == 0) g->isOpenChestPending = 1;
            }
    }
    g->getSetNPCStatus(map, npc, state, true);
}

// ---- control ----

GameShare::Leave GameShare::opControl(GameShare* r, uint32_t w) {
    Games* g = pGames;
    Catdisp* c = g->catdisp;
    XPlayer* hero = g->player;
    // The same bits serve each group, but t and s change meaning with it. The last field is stored
    // plus 15 to allow negative steps: 20 means 5, 12 means -3, and the range is -15 to 16.
    const int group = bits(w, 17, 19), t = bits(w, 10, 16), s = bits(w, 5, 9), d = bits(w, 0, 4) - 15;
    switch (group) {
        case 0:
            // s picks the timer action: 1 sets it, 3 answers yes while time is left, and 4 clears
            // it. For s 2 the mark is inverted: t 0 raises it, t 1 lowers it, and a larger t is
            // ignored.
            if (s == 1) g->nScriptTimer = t * kTimerTicksPerUnit;
            else if (s == 2 && t <= 1) g->isScriptMark = t == 0 ? 1 : 0;
            else if (s == 3) return branch(r, g->nScriptTimer > 0);
            else if (s == 4) g->nScriptTimer = 0;
            return Leave::Next;
        case 1:
            if (s == 7 && c) c->clearPointer();
            return Leave::Next;
        case 2:
            return opControlGuide(r, t, s);
        case 3:
            if (t == 0) ScriptCallees::setGuideFlag(hero, -3);
            else if (t == 1) GamesData::bFlyCrossMap = 0;
            return Leave::Next;
        case 4: {
            // Here t is the map index itself, without the plus-one rule of mapField, so 0 is map 0
            // and not the current map. The entry is changed by the signed step: state 5 with a
            // field of 12 becomes 2.
            int8_t* states = (g->mapStates && t < g->mapCount()) ? g->mapStates[t] : nullptr;
            if (!states || s >= GTW::arrayCount(states)) badOperand("map state", t * 100 + s);
            else states[s] = static_cast<int8_t>(states[s] + d);
            return Leave::Next;
        }
        case 5:
            // Flags are numbered from 1 in the script and from 0 in the array, hence the check for
            // s below 1. t 0 sets the flag and t 1 adds to it. A flag is one byte, so 250 plus 10
            // wraps to 4.
            if (s < 1 || s > kScriptFlagCount || t > 1) {
                badOperand("script flag", s);
                return Leave::Next;
            }
            g->scriptFlags[s - 1] = static_cast<uint8_t>(t == 0 ? d : g->scriptFlags[s - 1] + d);
            return Leave::Next;
        case 6:
            // Closes a run of flag tests. isScriptCondition is raised by a test that failed, so
            // yes means that none did. It is cleared before branching so that the next run of
            // tests starts fresh.
            if (t == 0) {
                const bool set = g->isScriptCondition != 0;
                g->isScriptCondition = 0;
                return branch(r, !set);
            }
            if (t > kScriptFlagCount) {
                badOperand("script flag", t);
                return Leave::Next;
            }
            // s 0 demands a flag of at least d, s 1 a flag below d; failing either raises the
            // mark. A flag of 3 tested with s 0 and d 5 raises it, and the closing word then
            // branches to no. Tests that pass leave the mark alone, so several of them combine as
            // "and".
            if (s == 0 && g->scriptFlags[t - 1] < d) g->isScriptCondition = 1;
            else if (s == 1 && g->scriptFlags[t - 1] >= d) g->isScriptCondition = 1;
            return Leave::Next;
        case 7:
            switch (s) {
                case 0:
                    // Entries 4 and 6 of attrs are both touched, so the array must hold at least
                    // seven values.
                    if (hero && hero->stats && hero->attrs && hero->attrCount() > 6) {
                        hero->stats[0] = hero->stats[1];
                        hero->attrs[4] = hero->attrs[6];
                    }
                    if (c) {
                        Dialog* dialog = Dialog::getInstance(g);
                        dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, 2);
                        dialog->ask(c->getString(4, 9), 0);
                    }
                    return Leave::Next;
                case 2:
                    return branch(r, g->nScriptCounter >= t);
                case 3:
                    // Column 5 of the skill row is written, so a row shorter than six entries is
                    // refused like a skill number past the end.
                    if (!hero || !hero->skills || t >= hero->nSkillCount || !hero->skills[t] ||
                        GTW::arrayCount(hero->skills[t]) < 6)
                        badOperand("skill", t);
                    else
                        hero->skills[t][5] = 1;
                    return Leave::Next;
                case 4:
                    // Lets one script serve different heroes: hero index 1 gives nValue 2, after
                    // which the loop runs words with condition 2 or 0 and skips those meant for
                    // another hero.
                    r->nValue = g->nHeroIndex + 1;
                    g->setStatus(GS_SCRIPT);
                    return wait(r, 5);
                case 7:
                    if (c) c->clearPointer();
                    GameUI::nDrawClass = 10;
                    ScriptCallees::openStageClear(g);
                    g->isResultShown = 1;
                    g->nResultFlash = 32;
                    g->nResultFlashRepeats = 3;
                    return Leave::Next;
                case 8:
                    // Without a canvas there is no animation to wait for, so the script goes on
                    // instead of stopping.
                    if (!c) return Leave::Next;
                    c->isUiAnimeOn = 1;
                    // Animation numbers below 9 are raised to 9: an operand of 4 plays 9, an
                    // operand of 12 stays 12.
                    c->nUiAnimeId = std::max(t, 9);
                    c->nUiAnimeDelay = d;
                    ScriptCallees::startOverlayAnime(c);
                    return wait(r, 16);
                default:
                    return Leave::Next;
            }
        default:
            return Leave::Next;
    }
}

// Handles control group 2, where t picks the guide or screen action. s matters just for the events
// screen in case 2. A t without a case does nothing and the script goes on.
GameShare::Leave GameShare::opControlGuide(GameShare* r, int t, int s) {
    Games* g = pGames;
    Catdisp* c = g->catdisp;
    XPlayer* hero = g->player;
    switch (t) {
        case 1:
            // An unconditional yes, so that a script can switch to its yes words without a test.
            return branch(r, true);
        case 2:
            ScriptCallees::openEvents(g, g->nCurMap, r->nScriptIndex, s);
            g->setUIScale();
            eng::log("trigger data %d", r->nScriptIndex);
            g->isUIOpen = 1;
            g->setStatus(GS_UI_HUODONG);
            if (c) c->nGameReturnStatus = GS_PLAY;
            retire(r);
            return Leave::Next;
        case 3: {
            Dialog* dialog = Dialog::getInstance(g);
            const int cost[1] = {kChestPrice};
            // The record travels with the dialog in ptrs, so the answer can be matched to the
            // script that asked. Stop keeps the words behind this one from running before the
            // player has answered.
            void* ptrs[1] = {r};
            dialog->setDialogInfo(this, cost, 1, nullptr, 0, ptrs, 1, 12);
            dialog->ask(std::string("Are you sure want to Consume") + "10钻石" + "Open Chest", 0);
            return Leave::Stop;
        }
        case 4: case 5: case 6: case 9: case 14: case 21:
            ScriptCallees::setGuideFlag(hero, t);
            g->isGuideInputLock = 1;
            ScriptCallees::setGuideStep(hero, 0);
            return Leave::Next;
        case 7:
            ScriptCallees::setGuideFlag(hero, t);
            g->isGuideInputLock = 1;
            ScriptCallees::setGuideStep(hero, 0);
            if (hero) {
                hero->addObj(kStartWeapon[g->nHeroIndex == 1 ? 1 : 0], 0, 1, false, -1);
                // The new weapon stands first in the bag (nothing to swap in an empty one).
                GTW::Vector* bag = hero->vecBag;
                if (bag && bag->size() > 1) {
                    // Swaps the first and last items, taking the last for the new weapon: a bag of
                    // A, B, W becomes W, B, A. The last is removed before the first, while its
                    // index still holds, and both pointers are fetched before either removal.
                    void* first = bag->firstElement();
                    void* last = bag->lastElement();
                    bag->removeElementAt(bag->size() - 1);
                    bag->removeElementAt(0);
                    bag->insertElementAt(last, 0);
                    bag->addElement(first);
                }
            }
            return Leave::Next;
        case 10:
            ScriptCallees::setGuideShort10(hero, 0);
            return Leave::Next;
        case 11: case 12:
            ScriptCallees::setGuideFlag(hero, t);
            return Leave::Next;
        case 13:
            g->isScriptMark13 = 1;
            return Leave::Next;
        case 15:
            if (c) c->isEventsOpen = 1;
            return Leave::Next;
        case 17:
            if (c) c->clearPointer();
            g->setStatus(GS_UI_SELECT_STAGE);
            GameUI::nDrawClass = 6;
            ScriptCallees::openStageSelect(g);
            g->isUIOpen = 1;
            if (c) c->nGameReturnStatus = GS_PLAY;
            return Leave::Next;
        case 18:
            ScriptCallees::setGuideFlag(hero, t);
            ScriptCallees::setGuideStep(hero, 0);
            ScriptCallees::setGuideDelay(hero, 40);
            g->isGuideInputLock = 1;
            if (c) c->isMoveGuideSeen = 1;
            return Leave::Next;
        case 19: case 22: case 23: case 24: case 25:
            ScriptCallees::setGuideFlag(hero, t);
            g->isGuideInputLock = 1;
            ScriptCallees::setGuideStep(hero, 0);
            ScriptCallees::setGuideDelay(hero, 40);
            return Leave::Next;
        default:
            return Leave::Next;
    }
}

// ---- stage set-up of a placed object ----

void GameShare::opSpawnSetup(GameShare* r, uint32_t w) {
    // Sets up the record's source object according to the stage. Outside challenge mode the stage
    // kind decides the action, the counters and the camera; in challenge modes up to 3 the group
    // number decides. Without a source, its state or a canvas nothing happens.
    Games* g = pGames;
    Catdisp* c = g->catdisp;
    XObj* o = r->pSource;
    if (!o || !o->state || !c) return;
    const int k = bits(w, 13, 13), field = bits(w, 2, 12), d = bits(w, 0, 1);
    // Follows the plus-one rule of mapField, but the number is used as a level: 0 takes the number
    // of the current map, 12 gives level 11.
    const int level = field == 0 ? g->nCurMap : field - 1;
    const bool isBoss = o->stateCount() > 27 && o->state[27] == 3;
    // The kill count and the number of remaining monsters rise together here, and a change to one
    // should keep the other in step. Objects put in action 105 instead do not pass through this
    // helper.
    auto count = [&](XObj* m) {
        m->setAction(d, d, 96, false);
        c->nScriptKillCount += 1;
        c->nRemainMonsters += 1;
    };
    // Holds the stage in its first section, with the camera limit one screen width in.
    auto lockCamera = [&] {
        c->nSection = 1;
        c->isSectionLocked = 1;
        g->nLockCameraX = c->nScreenWidth;
    };
    if (c->nChallengeMode == 0) {
        // This is the group number that target() later searches for, so actor words can reach the
        // object by the index of its script.
        o->state[13] = static_cast<int8_t>(r->nScriptIndex);
        ScriptCallees::setLevel(o, k, level, 0, false);
        // The limit is turned into ticks at 30 per unit: a limit of 60 gives 1800.
        if (c->nStageTimeLimit > 0) c->nStageTimeLeft = c->nStageTimeLimit * 30;
        // Objects other than monsters leave here, before any counter is touched, so they cannot
        // hold up the end of a stage through the monster count.
        if (o->nKind != kMonsterKind) {
            o->setAction(d, d, 0, false);
            return;
        }
        if (isBoss) c->nBossCount += 1;
        const int kind = c->nStageKind;
        const int x = o->attrs ? o->attrs[0] : 0;
        switch (kind) {
            case 3:
                // Three outcomes: on the lesson map before attacking is unlocked the monster gets
                // action 105 behind a locked camera; near or past the right edge of the screen it
                // gets 105 with the camera limit alone; otherwise it is counted. With a width of
                // 800 the edge zone starts at x 701.
                if (g->nCurMap == kLessonMap && !c->isAttackUnlocked) {
                    o->setAction(d, d, 105, false);
                    lockCamera();
                } else if (x >= c->nScreenWidth - 99) {
                    o->setAction(d, d, 105, false);
                    g->nLockCameraX = c->nScreenWidth;
                } else {
                    count(o);
                    lockCamera();
                }
                break;
            case 4:
                // This kind counts the monster although it gets action 105, so the counters are
                // raised by hand instead of through count, which would set action 96.
                o->setAction(d, d, 105, false);
                c->nScriptKillCount += 1;
                c->nRemainMonsters += 1;
                g->isSkipMapStart = 0;
                break;
            case 5:
                if (isBoss) {
                    o->setAction(d, d, 105, false);
                } else {
                    count(o);
                    g->isSkipMapStart = 0;
                    // At least one wave remains even if the stage names none; kind 2 below takes
                    // the number as it is.
                    c->nRemainWaves = std::max(1, c->nStageWaves);
                }
                break;
            case 6:
                // state[13] was set from the script index above, so just the monsters placed by
                // script 3 are counted at once.
                if (o->state[13] == 3) {
                    count(o);
                    g->isSkipMapStart = 0;
                } else {
                    o->setAction(d, d, 105, false);
                }
                break;
            default:
                count(o);
                g->isSkipMapStart = 1;
                if (kind == 1 && c->nStageTimeLimit > 0) c->nStageTimeLeft = c->nStageTimeLimit * 30;
                if (kind == 2) c->nRemainWaves = c->nStageWaves;
                break;
        }
        return;
    }
    if (c->nChallengeMode > 3) return;
    // Set again by each object that runs this word. At 30 ticks per unit, as used for the stage
    // limit, this equals 99 units.
    c->nStageTimeLeft = kChallengeTicks;
    o->state[13] = static_cast<int8_t>(r->nScriptIndex);
    const int group = o->state[13];
    // Monsters and bosses of groups 3 to 6 get their level from the challenge level and are
    // counted; anything else gets its level from the operand and keeps its action.
    if ((o->nKind == kMonsterKind || o->nKind == kBossKind) && group >= 3 && group <= 6) {
        ScriptCallees::setLevelRandom(o, k, c->nChallengeLevel, 0, false);
        count(o);
        if (isBoss) c->nBossCount += 1;
        g->isSkipMapStart = 1;
    } else {
        ScriptCallees::setLevel(o, k, level, 0, false);
    }
}

// ---- grants ----

void GameShare::opGive(uint32_t w) {
    Games* g = pGames;
    static const int kItemKinds[4] = {4, 0, 6, 5};
    // The amount is stored plus 100 so that a script can also take away: 180 means 80, 90 means
    // -10, and the range is -100 to 155.
    const int k = bits(w, 18, 19), id = bits(w, 8, 17), n = bits(w, 0, 7) - 100;
    const int kind = kItemKinds[k];
    int first = id;
    XPlayer* hero = g->player;
    if (kind == 4) {
        // In the currency kind, id 500 stands for diamonds and is added to the canvas total here.
        // Any other id is gold, where the amount replaces the id in hundreds: n 5 hands 500 to
        // addObj.
        if (id == 500) {
            if (g->catdisp) g->catdisp->nDiamond += n;
            ScriptCallees::addWord(hero, "Gain" + std::to_string(n) + "Diamond");
        } else {
            first = n * 100;
            ScriptCallees::addWord(hero, "Gain" + std::to_string(first) + "Gold");
        }
    }
    if (!hero) return;
    if (hero->addObj(first, kind, n, true, -1) != 0) return;
    // A full bag: the item lies on the ground beside the hero.
    if (!g->gamesData || !hero->state) return;
    int16_t p[2] = {0, 0};
    // The drop cell is the hero's cell plus the configured offset, converted to a position because
    // the ground list stores x and y and not cells.
    g->gridToPos(hero->state[0] + g->gamesData->nDropOffsetCol, hero->state[1] + g->gamesData->nDropOffsetRow, p);
    DroppedGoods goods;
    goods.idOrAmount = static_cast<int16_t>(first);
    goods.x = p[0];
    goods.y = p[1];
    goods.kind = static_cast<int16_t>(kind);
    goods.count = static_cast<int16_t>(n);
    g->gamesData->droppedGoods.push_back(goods);
}

// ---- actors and camera ----

GameShare::Leave GameShare::opActor(GameShare* r, uint32_t w, int& answer) {
    Games* g = pGames;
    const int sub = bits(w, 17, 19), gf = bits(w, 12, 16), a = bits(w, 6, 11), b = bits(w, 0, 5);
    // Subcommands 5 to 7 use this field as a selector, so no actor is looked up for them.
    // Subcommand 3 passes it on to createMagic and ignores the lookup.
    XObj* t = (sub <= 4) ? target(gf) : nullptr;
    switch (sub) {
        case 0:
            if (!t) return Leave::Next;
            if (t->state[13] == 1 && t->state[10] == 12) ScriptCallees::setFollow(g->player, true);
            g->isCinematic = 1;
            ScriptCallees::autoMove(this, t, a, b);
            return Leave::Next;
        case 1:
            g->isCinematic = 1;
            // The camera is freed just for an NPC that was found; group 1 is the hero. The wait
            // follows either way.
            if (gf > 1 && t) {
                g->isCameraFree = 1;
                ScriptCallees::setScriptWalk(t, true);
            }
            return wait(r, 10);
        case 2:
            // A missing actor skips the wait too, so the script does not stop for someone who is
            // not there.
            if (!t) return Leave::Next;
            g->isCinematic = 1;
            g->isActorBusy = 1;
            ScriptCallees::setActionFinished(t, false);
            t->setAction(b, a, 0, true);
            g->isActorStarted = 0;
            // A borrowed pointer: the actor still belongs to the hero slot or the NPC list. The
            // busy, started and state fields are reset with it so that the wait begins with
            // nothing left from an earlier actor.
            g->pScriptActor = t;
            g->nActorState = 0;
            return wait(r, 11);
        case 3: {
            int16_t p[2] = {0, 0};
            g->gridToPos(a, b, p);
            ScriptCallees::createMagic(g, p[0], p[1], gf, 80);
            return Leave::Next;
        }
        case 4:
            if (!t) return Leave::Next;
            // Gives the same action call as subcommand 2 but without a wait, so the next word runs
            // while the actor is still moving.
            t->setAction(b, a, 0, true);
            if (b == 11) GamesData::bFlyCrossMap = 1;
            ScriptCallees::setActionFinished(t, false);
            if (t->state[10] == 5 && t->stateCount() > 48) t->state[48] = 7;
            return Leave::Next;
        case 5:
            return opActorScreen(r, gf, a, b);
        case 6:
            if (gf == 0) {
                ScriptCallees::setHidden(g->player, a == 1, b == 1);
            } else if (gf == 1) {
                g->isLeaveGame = 1;
                retireAll();
                // Leaving the game overrides the 1 that a touch word has already put in answer,
                // and Stop keeps the loop from running another word of a retired record.
                answer = 0;
                return Leave::Stop;
            }
            return Leave::Next;
        case 7:
            if (gf == 0 && g->catdisp) {
                // With b 0 the sound is numbered from 1 to 15 and played as 0 to 14. Otherwise the
                // two six-bit fields join into one id, a plus b times 64: a 10 with b 2 is 138,
                // which must exist in the sound table.
                if (b == 0 && a >= 1 && a <= 15) g->catdisp->playSound(a - 1, -1);
                else if (b != 0 && SoundTable::entryForId(a + b * 64) >= 0) g->catdisp->playSound(a + b * 64);
                else badOperand("sound", a + b * 64);
            } else if (gf == 1) {
                Games::getRand(10);
            }
            return Leave::Next;
        default:
            return Leave::Next;
    }
}

// Carries out subcommand 5 of opActor, with gf naming the screen effect. Shake, black screen and
// overlay let the script go on, while the bars and the camera move make it wait.
GameShare::Leave GameShare::opActorScreen(GameShare* r, int gf, int a, int b) {
    Games* g = pGames;
    BufferMap* map = g->bufferMap;
    switch (gf) {
        case 0:
            if (map) {
                map->nShakeTicks = static_cast<int16_t>(a);
                map->nShakeMask = static_cast<uint8_t>(b);
            }
            return Leave::Next;
        case 1:
            if (map) map->isBlackScreen = a == 1 ? 1 : 0;
            return Leave::Next;
        case 2:
            if (map) {
                if (a == 1) {
                    XPlayer* hero = g->player;
                    // The same copy that trigger makes when a touch stops the hero.
                    if (hero && hero->state && hero->stateCount() > 75) hero->state[75] = hero->state[33];
                    map->nBarHeight = 0;
                    map->isBarsOpening = 1;
                } else {
                    map->isBarsOpening = 0;
                }
            }
            // The wait applies to opening and closing alike.
            return wait(r, 6);
        case 4:
            if (g->catdisp) g->catdisp->isScriptOverlay = a == 1 ? 1 : 0;
            return Leave::Next;
        case 5: {
            int16_t p[2] = {0, 0};
            g->gridToPos(a, b, p);
            g->nCameraToX = p[0];
            g->nCameraToY = p[1];
            g->isCinematic = 1;
            return wait(r, 7);
        }
        case 6:
            if (map) {
                // A shake without a set end: 30000 ticks still fits the 16-bit counter, and a
                // script stops it with any a other than 1.
                map->nShakeTicks = static_cast<int16_t>(a == 1 ? 30000 : 0);
                map->nShakeMask = static_cast<uint8_t>(b);
            }
            return Leave::Next;
        case 7: {
            XPlayer* hero = g->player;
            const int rows = g->catdisp ? Catdisp::dataSetRows(g->catdisp->vecEquip) : 0;
            // Equipment rows count from 1, so b may equal rows. Without a canvas rows is 0 and
            // each request is refused. The length test covers attrs[15 + a], the entry written
            // below.
            if (!hero || a >= 8 || b < 1 || b > rows || !hero->attrs || hero->attrCount() <= 15 + a) {
                badOperand("worn equipment", a * 1000 + b);
                return Leave::Next;
            }
            // Worn equipment is held in two places that must agree: a 2 with b 30 writes 30 to
            // equipSlots[2][0] and to attrs[17].
            hero->equipSlots[a][0] = static_cast<int16_t>(b);
            hero->attrs[15 + a] = static_cast<int16_t>(b);
            return Leave::Next;
        }
        default:
            return Leave::Next;
    }
}

// ---- tasks ----

GameShare::Leave GameShare::opTask(GameShare* r, uint32_t w) {
    Games* g = pGames;
    Catdisp* c = g->catdisp;
    const int sub = bits(w, 17, 19), t = bits(w, 10, 16), v = bits(w, 2, 9), d = bits(w, 0, 1);
    // These subcommands, and 5 below, are handled before the range check because they do not use t
    // as an index into taskRecords.
    if (sub == 0 || sub == 6 || sub == 7) {
        ScriptCallees::eventTask(g, r->pSource, sub, t, v, d);
        return Leave::Next;
    }
    if (sub == 5) {
        // t 1 marks the hero; any other t is an NPC number compared with state[8], and the first
        // live match alone gets the mark. A v of 0 changes nothing.
        if (t == 1) {
            if (v != 0) ScriptCallees::setHeadMark(g->player, v);
        } else if (v != 0) {
            for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
                XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
                if (isLive(o) && o->state[8] == t) {
                    ScriptCallees::setHeadMark(o, v);
                    break;
                }
            }
        }
        return Leave::Next;
    }
    // t has seven bits and can reach 127, so it is checked once here for the subcommands that
    // index the table.
    if (t >= kTaskCount) {
        badOperand("task", t);
        return Leave::Next;
    }
    TaskRecord& task = g->taskRecords[t];
    switch (sub) {
        case 1:
            // Value 1 opens the task screen and waits; the task's state is not written here. Other
            // values go straight into the state.
            if (v == 1) {
                g->nTaskScreenTask = static_cast<int8_t>(t);
                g->isUIOpen = 1;
                g->setStatus(GS_UI_TASK);
                g->nScriptTask = t;
                return wait(r, 12);
            }
            task.state = static_cast<int8_t>(v);
            // The reward depends on the task number alone and is paid whatever the state was
            // before this word.
            if (v == 3 && c) {
                // The reward of a collected task.
                if (t >= 54) {
                    c->nGold += 1000;
                    ScriptCallees::addWord(g->player, "任务完成，获得金币1000");
                } else if (t % 2 == 1) {
                    // Odd tasks pay gold by pairs: task 7 gives 3 * 200 + 1000 = 1600.
                    const int gold = (t / 2) * 200 + 1000;
                    c->nGold += gold;
                    ScriptCallees::addWord(g->player, "任务完成，获得金币" + std::to_string(gold));
                } else {
                    // Even tasks below 54 pay diamonds: task 8 gives 13.
                    c->nDiamond += t + 5;
                    ScriptCallees::addWord(g->player, "任务完成，获得钻石" + std::to_string(t + 5));
                }
            }
            return Leave::Next;
        case 2:
            // Asking for state 1 also accepts 2; any other value must match exactly.
            return branch(r, v == 1 ? (task.state == 1 || task.state == 2) : task.state == v);
        case 3:
            // Progress counts just for a task in state 1 or 2. The amount is added before
            // Fin_GameTask runs, so that call works with the new count.
            if (task.state == 1 || task.state == 2) {
                task.current = static_cast<int8_t>(task.current + v);
                g->Fin_GameTask(t);
            }
            return Leave::Next;
        case 4:
            // Kinds 1 and 3 are measured by what the hero has, through checkObj; the other kinds
            // compare the counter raised by subcommand 3.
            if (task.kind == 1 || task.kind == 3)
                return branch(r, ScriptCallees::checkObj(g->player, d, v, task.required) != 0);
            return branch(r, task.current >= task.required);
        default:
            return Leave::Next;
    }
}

// ---- questions, selections ----

GameShare::Leave GameShare::opAsk(GameShare* r, uint32_t w) {
    Games* g = pGames;
    const int count = bits(w, 0, 6), id = bits(w, 7, 14), kind = bits(w, 15, 16);
    // A count of 0 means the question has no item condition. If checkObj answers 0 the question is
    // not shown and the script waits in step 3.
    if (count != 0 && ScriptCallees::checkObj(g->player, kind, id, count) == 0) {
        g->setStatus(GS_SCRIPT);
        return wait(r, 3);
    }
    const char* question = text(r, bits(w, 17, 19));
    if (!question) {
        // Nothing to ask: the script goes on as if the answer were no.
        badOperand("question text", bits(w, 17, 19));
        g->setStatus(GS_SCRIPT);
        return wait(r, 2);
    }
    Dialog* dialog = Dialog::getInstance(g);
    void* ptrs[1] = {r};
    // The record goes along with the dialog, and the script stays stopped on this word while the
    // question is open.
    dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, ptrs, 1, 7);
    dialog->ask(question, 0);
    return Leave::Stop;
}

GameShare::Leave GameShare::opSelect(GameShare* r, uint32_t w) {
    Games* g = pGames;
    const std::vector<std::string> lines = splitLines(text(r, bits(w, 14, 19)));
    // The first line is the prompt and the rest are choices, so one line or none leaves nothing to
    // choose. "Go?", "Yes" and "No" on three lines give the prompt "Go?" with two choices.
    if (lines.size() <= 1) {
        g->setStatus(GS_SCRIPT);
        return wait(r, 5);
    }
    Dialog* dialog = Dialog::getInstance(g);
    void* ptrs[1] = {r};
    dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, ptrs, 1, 35);
    dialog->select(lines[0], std::vector<std::string>(lines.begin() + 1, lines.end()), bits(w, 8, 13) != 0);
    return Leave::Stop;
}

// Cuts a text at its newlines and keeps empty lines, so "a" followed by a newline gives "a" and an
// empty line. Null gives an empty list, and whatever lies beyond 250 lines is dropped.
std::vector<std::string> GameShare::splitLines(const char* text) {
    constexpr size_t kMaxLines = 250;
    std::vector<std::string> lines;
    if (!text) return lines;
    const std::string s(text);
    size_t start = 0;
    while (lines.size() < kMaxLines) {
        const size_t end = s.find('\n', start);
        // start may equal the length after a final newline; substr accepts that and returns an
        // empty string.
        lines.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The loop turns an empty text into one empty line; clearing it makes empty text and null look
    // the same to opSelect.
    if (s.empty()) lines.clear();
    return lines;
}

// ---- placing ----

void GameShare::opPlace(GameShare* r, uint32_t w) {
    (void)r;
    Games* g = pGames;
    Catdisp* c = g->catdisp;
    // m 0 moves the hero to col and row. m 1 creates an NPC of class gf, and then the same two
    // fields are no cell: row becomes its number in state[8] and col its group in state[13], which
    // target() searches.
    const int gf = bits(w, 16, 19), m = bits(w, 14, 15), col = bits(w, 7, 13), row = bits(w, 0, 6);
    if (m == 0) {
        XPlayer* hero = g->player;
        if (!hero || !hero->state || !hero->attrs) return;
        int16_t p[2] = {0, 0};
        g->gridToPos(col, row, p);
        // The cell in state and the position in attrs describe the same place and are written
        // together. Seven-bit operands reach 127 and so fit a signed byte.
        hero->state[0] = static_cast<int8_t>(col);
        hero->state[1] = static_cast<int8_t>(row);
        hero->attrs[0] = p[0];
        hero->attrs[1] = p[1];
        return;
    }
    if (m != 1) return;
    // The class is found in two steps, gf to a class number and that number to its word in
    // nClassIds, and each index is checked before use.
    const int16_t* classes = g->classTables[1];
    if (!classes || gf >= GTW::arrayCount(classes) || !c || !c->nClassIds) {
        badOperand("npc class", gf);
        return;
    }
    const int cls = classes[gf];
    if (cls < 0 || cls >= GTW::arrayCount(c->nClassIds)) {
        badOperand("npc class", cls);
        return;
    }
    const int word = c->nClassIds[cls];
    short** frames = (c->nClassFrames && cls < GTW::arrayCount(c->nClassFrames))
                         ? reinterpret_cast<short**>(c->nClassFrames[cls])
                         : nullptr;
    XObj* o = new XObj();
    o->games = g;
    // The flag is false without frames, and also when bits 4 to 9 of the class word hold 50, as in
    // the word 800.
    o->init(frames != nullptr && ((word >> 4) & 63) != 50);
    o->setData(21, 15, frames, word, 0, cls);
    if (o->state) {
        o->state[8] = static_cast<int8_t>(row);
        o->state[13] = static_cast<int8_t>(col);
    }
    // The NPC list takes over the new object. Without a list it is deleted at once, which is why
    // the action below is set just when the list exists.
    if (g->vecNpcs) g->vecNpcs->addElement(o);
    else deleteXObj(o);
    if (g->vecNpcs) o->setAction(o->state ? o->state[9] : 0, o->state ? o->state[11] : 0, 0, false);
}

void GameShare::opHeroStrike(GameShare* r, uint32_t w) {
    Games* g = pGames;
    XPlayer* hero = g->player;
    XObj* src = r->pSource;
    if (!hero || !hero->state) return;
    // Strike 0 asks for a random one; 1 to 7 are taken as given.
    int a = bits(w, 17, 19);
    if (a == 0) a = 1 + GTW::getRand3(3);
    ScriptCallees::setStrike(hero, a, bits(w, 5, 16), bits(w, 0, 4), src);
    // The first entry starts as the direction the hero already faces, so without a source position
    // the strike goes that way. Otherwise getAutoDir gets the buffer of eight, and the first entry
    // is used.
    signed char dirs[8] = {hero->state[9]};
    if (src && src->attrs) hero->getAutoDir(dirs, src->attrs[0], src->attrs[1]);
    hero->setAction(dirs[0], dirs[0], 2, false);
}
