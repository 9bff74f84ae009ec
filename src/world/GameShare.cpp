// The system object of the event scripts: records and their lifetime, the
// per-tick step of a waiting record, the map change and the scripted frames.
// The words themselves run in GameShareWords.cpp, the text step in
// GameShareText.cpp.
#include "world/GameShare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"
#include "world/ScriptCallees.h"

// Only the system object gets pGames and the scratch point; in a trigger record both stay null, so
// the methods here that need the game must be called on the system object.
GameShare::GameShare(Games* game) : pGames(game) { pScratchPoint = new int16_t[2](); }

GameShare::GameShare(int scriptIndex, int kind, int value, XObj* source)
    : nScriptIndex(scriptIndex), nValue(value), pSource(source), nKind(kind) {}

GameShare::~GameShare() {
    delete[] pScratchPoint;
    for (GameShare* r : retired_) {
        // A box still bound to a record must not answer into freed memory.
        if (heldByDialog(r)) Dialog::getInstance(pGames)->pActionPtrs[0] = nullptr;
        delete r;
    }
}

// ---- record lifetime ----

bool GameShare::heldByDialog(const GameShare* record) const {
    if (!Dialog::strInfo) return false;
    Dialog* d = Dialog::getInstance(pGames);
    return d->nActionPtrCount > 0 && d->pActionPtrs[0] == record;
}

// Takes the record off the queue but only parks it in retired_, so a caller can go on using the
// pointer until collectRetired runs. The search before push_back keeps a record retired twice from
// being deleted twice. The system object itself is refused.
void GameShare::retire(GameShare* record) {
    if (!record || record == this) return;
    if (pGames && pGames->triggerQueue) pGames->triggerQueue->removeElement(record);
    if (std::find(retired_.begin(), retired_.end(), record) == retired_.end()) retired_.push_back(record);
}

bool GameShare::isRetired(const GameShare* record) const {
    return std::find(retired_.begin(), retired_.end(), record) != retired_.end();
}

void GameShare::retireAll() {
    GTW::Vector* q = pGames ? pGames->triggerQueue : nullptr;
    while (q && q->size() > 0) retire(static_cast<GameShare*>(q->lastElement()));
}

// Records a Dialog still points to stay parked for a later pass. curTrigger is cleared before the
// delete so that it does not point to freed memory.
void GameShare::collectRetired() {
    auto keep = std::remove_if(retired_.begin(), retired_.end(), [this](GameShare* r) {
        if (heldByDialog(r)) return false;
        if (pGames && pGames->curTrigger == r) pGames->curTrigger = nullptr;
        delete r;
        return true;
    });
    retired_.erase(keep, retired_.end());
}

// ---- raisers ----

int GameShare::isTrigger(const int32_t* words, int kind, int value) {
    // The top four bits of a word are its kind and the next four its condition, where 0 matches
    // each accepted value. A word 0x43000000 is kind 4 with condition 3: it answers for value 3
    // but not for 2.
    if (!words || value > 15) return 0;
    if (kind != TK_MAP_ENTRY && kind != TK_TOUCH && kind != TK_TALK) return 0;
    const int n = GTW::arrayCount(words);
    for (int i = 0; i < n; ++i) {
        // Unsigned, so that the shift by 28 gives 0 to 15 even when the top bit is set.
        const uint32_t w = static_cast<uint32_t>(words[i]);
        const int c = static_cast<int>((w >> 24) & 15);
        if (static_cast<int>(w >> 28) == kind && (c == 0 || c == value)) return 1;
    }
    return 0;
}

void GameShare::triggerSystem(int kind, bool mapScript) {
    Games* g = pGames;
    if (!g) return;
    if (!mapScript) {
        // A new game runs the canvas's global script in place of the map scripts.
        const int* global = disp ? disp->nGlobalScript : nullptr;
        const int n = GTW::arrayCount(global);
        // Stays null when the canvas has no global script; replaceScripts is called either way.
        int32_t* copy = nullptr;
        if (n > 0) {
            copy = new int32_t[static_cast<size_t>(n)];
            std::memcpy(copy, global, sizeof(int32_t) * static_cast<size_t>(n));
        }
        g->replaceScripts(copy);
    } else if (!g->scriptWords) {
        return;
    }
    // Never queued: a word that waits stops the system script there. The
    // record lives on the heap all the same, as a Dialog may be bound to it.
    GameShare* record = new GameShare(0, kind, g->getSetStatus(STATUS_SYSTEM, 0, false), nullptr);
    // A new game keeps the map-start status its loader set: the global
    // script only picks the first map, and an empty queue in GS_SCRIPT would
    // hand the game to a return status nobody has set yet.
    if (mapScript) g->setStatus(GS_SCRIPT);
    trigger(record);
    retire(record);
}

// ---- the per-tick step (GS_SCRIPT) ----

void GameShare::stepRecord(GameShare* record) {
    Games* g = pGames;
    // Freed before the record is stepped, so one that is retired while its own words run lives at
    // least until the next step.
    collectRetired();
    if (!g || !record) return;
    g->curTrigger = record;
    Catdisp* c = g->catdisp;
    switch (record->nStep) {
        case 0:
            trigger(record);
            break;
        case 1: case 2: case 3: case 4: case 5: {
            // Indexed by nStep: step 1 queues a record for the TK_YES words, step 2 one for TK_NO.
            // Entry 0 is a filler, as step 0 has its own case.
            static const int kFollowKinds[6] = {0, TK_YES, TK_NO, TK_MISSING, TK_STEP4, TK_CHOICE};
            GameShare* next = new GameShare(record->nScriptIndex, kFollowKinds[record->nStep], record->nValue,
                                            record->pSource);
            // This record moves past its waiting word now, because the follow-up is queued behind
            // it and, as the last in the queue, is stepped first. When this one gets its turn
            // again it goes on with the next word.
            advance(record);
            if (g->triggerQueue) g->triggerQueue->addElement(next);
            else delete next;
            break;
        }
        case 6: {
            g->nRedrawFlags |= 1;
            BufferMap* b = g->bufferMap;
            // This step does not move the bars, it only watches them: opening ends at height 40,
            // closing at 0. Without a buffer map it ends at once, so the script does not stall.
            const bool done = !b || (b->isBarsOpening ? b->nBarHeight >= 40 : b->nBarHeight <= 0);
            if (done) advance(record);
            break;
        }
        case 7:
            // runMoveScreen stores each new position in nCameraX and nCameraY, so the next tick
            // starts from where this one stopped.
            if (runMoveScreen(g->nCameraX, g->nCameraY, g->nCameraToX, g->nCameraToY, 16)) {
                g->isCinematic = 0;
                advance(record);
            }
            break;
        case 8:
            runText(record);
            break;
        case 9:
            // Tested before counting: a limit of 3 plays three frames and the fourth tick
            // advances; a limit of 0 plays none.
            if (g->nScriptWaitCount >= g->nScriptWaitLimit) {
                advance(record);
            } else {
                g->nScriptWaitCount += 1;
                runDynamic(true, true);
                if (g->isScriptWaitMagic) g->runMagic();
                g->runDownGoods();
            }
            break;
        case 10:
            stepWaitWalk(record);
            break;
        case 11:
            if (doAction()) {
                g->isActorBusy = 0;
                g->isCinematic = 0;
                ScriptCallees::setActionFinished(g->pScriptActor, false);
                advance(record);
            }
            break;
        case 12:
            stepTaskScreen(record);
            break;
        case 16:
            // One frame of the overlay a tick; the record goes on once it has ended.
            if (!c || !c->isUiAnimeOn || !ScriptCallees::runOverlayAnime(c, GTW::g)) advance(record);
            break;
        // A step without a case changes neither nStep nor nPc, so the record stays where it is
        // until other code moves it on.
        default:
            break;
    }
}

void GameShare::stepWaitWalk(GameShare* r) {
    Games* g = pGames;
    // While anyone walks, startMove has already played this tick's frame and the record keeps
    // waiting. The walk, follow and camera flags are reset only once everybody has stopped.
    if (!startMove()) return;
    for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
        if (o && o->frames) ScriptCallees::setScriptWalk(o, false);
    }
    ScriptCallees::setScriptWalk(g->player, false);
    ScriptCallees::setFollow(g->player, false);
    g->nRedrawFlags |= 2;
    g->isCameraFree = 0;
    g->isCinematic = 0;
    advance(r);
}

void GameShare::stepTaskScreen(GameShare* r) {
    Games* g = pGames;
    GameUI::isJieRenWu = 1;
    // Any value but -1 keeps the record waiting. No world frame runs here, so the count that
    // runDynamic raises per frame is raised by hand.
    if (g->nTaskScreenTask != -1) {
        g->statusRecord.words[0] += 1;
        return;
    }
    const int t = g->nScriptTask;
    if (t >= 0 && t < kTaskCount && g->taskRecords[t].state == 1) {
        TaskRecord& task = g->taskRecords[t];
        if (task.kind == 1) {
            // For kind 1 the target is counted from behind the special items: target 4 with 10
            // special items asks for item 14. Kind 3 passes its target unshifted.
            const int base = g->player ? g->player->nSpecialItemCount : 0;
            task.current = g->ItemAmount(task.target + base, false, false);
            g->Fin_GameTask(t);
        } else if (task.kind == 3) {
            task.current = g->ItemAmount(task.target, true, true);
            g->Fin_GameTask(t);
        } else {
            task.current = 0;
        }
    }
    if (g->catdisp) g->catdisp->nGameReturnStatus = GS_PLAY;
    advance(r);
}

// ---- scripted frames ----

void GameShare::runDynamic(bool cameraAtTarget, bool heroOnly) {
    Games* g = pGames;
    if (!g) return;
    XPlayer* hero = g->player;
    if (hero) {
        // The input fields are overwritten before the hero runs, so what the player pressed is not
        // carried into a scripted frame.
        hero->nTouchCmd = 0;
        hero->nJoyState = 255;
        hero->isAttackStarted = 0;
        hero->run(0, 0);
    }
    if (!heroOnly) {
        g->runNPC(0, 0);
        g->runMagic();
    }
    // With cameraAtTarget the view follows nCameraX and nCameraY, so a caller that pans must store
    // them before this call. Otherwise the view centres on the hero, unless isCameraFree is set.
    if (cameraAtTarget) g->setCenter(g->nCameraX, g->nCameraY, false, false);
    else if (!g->isCameraFree && g->bufferMap && hero) g->bufferMap->PlayerCenter(hero);
    // Emptied and refilled after everything has moved, so an object that left vecNpcs during this
    // frame is no longer listed.
    if (g->vecDrawList) {
        g->vecDrawList->removeAllElements();
        if (hero) g->insert(hero);
        for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i)
            g->insert(static_cast<XObj*>(g->vecNpcs->elementAt(i)));
    }
    g->statusRecord.words[0] += 1;
    if (g->catdisp) g->catdisp->sleep(50);
}

// Arrived means that less than one step is left on both axes. At speed 16 from (100,50) to
// (140,60) the calls give (116,60) and (132,60), and the third answers 1 with 8 left on x. An axis
// with less than a step to go jumps to its target while the other still moves. The answering call
// plays no frame.
int GameShare::runMoveScreen(int16_t x, int16_t y, int16_t toX, int16_t toY, int speed) {
    Games* g = pGames;
    auto sign = [](int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    const int sx = speed * sign(toX - x), sy = speed * sign(toY - y);
    const bool xMoves = std::abs(x - toX) >= std::abs(sx) && sx != 0;
    const bool yMoves = std::abs(y - toY) >= std::abs(sy) && sy != 0;
    int nx;
    if (xMoves) nx = x + sx;
    else if (yMoves) nx = toX;
    else return 1;
    const int ny = std::abs(y - toY) < std::abs(sy) ? toY : y + sy;
    if (g) {
        g->nCameraX = static_cast<int16_t>(nx);
        g->nCameraY = static_cast<int16_t>(ny);
    }
    runDynamic(true, true);
    return 0;
}

int GameShare::startMove() {
    Games* g = pGames;
    if (!g) return 1;
    auto walking = [](const XObj* o) {
        // Path points still waiting count as walking even when the action state is not 1, so a
        // pause between steps does not end the wait. An object without a state array never holds
        // it up.
        return o && o->state && ((o->vecPath && o->vecPath->size() > 0) || o->state[10] == 1);
    };
    bool busy = walking(g->player);
    for (int i = 0; !busy && g->vecNpcs && i < g->vecNpcs->size(); ++i) {
        const XObj* o = static_cast<const XObj*>(g->vecNpcs->elementAt(i));
        busy = o && o->frames && walking(o);
    }
    if (!busy) return 1;
    runDynamic(false, false);
    return 0;
}

int GameShare::doAction() {
    Games* g = pGames;
    if (!g) return 1;
    XObj* actor = g->pScriptActor;
    // Without an actor the answer is 1, so the script goes on instead of waiting for nobody.
    if (!actor || !actor->state) return 1;
    // The first call only notes the start and plays a frame; the tests for the end begin with the
    // second call.
    if (!g->isActorStarted) {
        g->isActorStarted = 1;
        runDynamic(true, false);
        return 0;
    }
    // Leaving the state kept in nActorState ends the wait as well, since an interrupted action
    // might never report its end.
    if (actor->state[10] != g->nActorState || ScriptCallees::isActionFinished(actor)) return 1;
    runDynamic(true, false);
    return 0;
}

int GameShare::playCedAnimation() {
    Games* g = pGames;
    if (!g || !g->isPlayAnimation) return 1;
    runDynamic(true, true);
    return 0;
}

// ---- the map change ----

int GameShare::Transport(int map, int col, int row, int dir) {
    Games* g = pGames;
    if (!g) return 0;
    Catdisp* c = g->catdisp;
    if (c) {
        c->nScriptKillCount = 0;
        c->nBossCount = 0;
    }
    // The world objects leave with their sprites in the loader's own clean-up.
    if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) {
        effects->removeChildByTag(10);
        effects->removeChildByTag(2);
    }
    if (c) c->nLoadingTip = static_cast<int8_t>(GTW::getRand3(13));

    // A map that cannot be read leaves the game through the load's own failure path.
    if (!g->loadMap(map, col, row, dir, false)) return 0;

    if (XPlayer* hero = g->player; hero && hero->state) {
        // The mask keeps the direction within the eight vectors. The camera aims one cell ahead of
        // the hero: at column 10, row 5 with vector {1, 0} that is column 11, row 5.
        const int d = hero->state[9] & 7;
        int16_t p[2] = {0, 0};
        g->gridToPos(col + g->dirVectors[d][0], row + g->dirVectors[d][1], p);
        g->nCameraX = p[0];
        g->nCameraY = p[1];
        g->setCenter(g->nCameraX, g->nCameraY, false, false);
    }
    // Only the hero is listed at first; the new map's NPCs join when runDynamic next rebuilds the
    // list.
    if (g->vecDrawList) {
        g->vecDrawList->removeAllElements();
        if (g->player) g->insert(g->player);
    }
    g->nRedrawFlags = 127;
    // Waiting records carry script indexes from before the change, so none may run on. They are
    // only parked, which lets the record that asked for this change finish its call.
    retireAll();
    g->nTransportMap = map;
    g->nTransportCol = col;
    g->nTransportRow = row;
    g->nTransportDir = dir;
    g->transportTrigger = this;
    // Entry 49 exists only in arrays of at least 50 entries, hence the count test.
    if (XPlayer* hero = g->player; hero && hero->state && hero->stateCount() > 49) hero->state[49] = 0;
    return 0;
}
