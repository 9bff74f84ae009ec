// Least forms of the script machinery until it is built: trigger records,
// the queue step that finishes a record, and the one opcode a new game needs
// (the global script's map change).
#include "world/GameShare.h"

#include <cstring>

#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

GameShare::GameShare(Games* game) : pGames(game) { pScratchPoint = new int16_t[2](); }

GameShare::GameShare(int scriptIndex, int kind, int value, XObj* source)
    : nScriptIndex(scriptIndex), nValue(value), pSource(source), nKind(kind) {}

GameShare::~GameShare() { delete[] pScratchPoint; }

void GameShare::triggerSystem(int kind, bool mapScript) {
    Games* g = pGames;
    if (!g) return;
    if (!mapScript) {
        // A new game runs the canvas's global script in place of the map scripts.
        const int* global = disp ? disp->nGlobalScript : nullptr;
        const int n = GTW::arrayCount(global);
        int32_t* copy = nullptr;
        if (n > 0) {
            copy = new int32_t[static_cast<size_t>(n)];
            std::memcpy(copy, global, sizeof(int32_t) * static_cast<size_t>(n));
        }
        g->replaceScripts(copy);
    } else if (!g->scriptWords) {
        return;
    }
    GameShare record(0, kind, g->getSetStatus(STATUS_SYSTEM, 0, false), nullptr);
    // A new game keeps its map-start status; nothing of the global script waits yet.
    if (mapScript) g->getSetStatus(STATUS_GAME, GS_SCRIPT, true);
    trigger(&record);
}

int GameShare::trigger(GameShare* record) {
    Games* g = pGames;
    if (!g || !record) return 0;
    const int index = record->nScriptIndex;
    if (index < 0 || index >= g->scriptCount() || !g->scriptWords) return 0;
    const int32_t* words = g->scriptWords[index];
    const int n = GTW::arrayCount(words);
    for (; record->nPc < n; ++record->nPc) {
        const uint32_t w = static_cast<uint32_t>(words[record->nPc]);
        const int kind = static_cast<int>(w >> 28);
        const int condition = static_cast<int>((w >> 24) & 15);
        const int op = static_cast<int>((w >> 20) & 15);
        if (kind != record->nKind || (condition != 0 && condition != record->nValue)) continue;
        if (op != 1) continue;   // only the map change until the interpreter is built
        const int mode = static_cast<int>((w >> 18) & 3);
        const int a = static_cast<int>((w >> 10) & 255);
        if (mode == 0) {
            nTargetMap = a == 0 ? g->nCurMap : a - 1;
        } else if (mode == 1) {
            const int b = static_cast<int>((w >> 2) & 255);
            const int dir = static_cast<int>(w & 3);
            record->nPc = n;
            // [objects] a new game's load changes the map at once, inside its own load
            if (nTargetMap == g->nCurMap || (g->catdisp && g->catdisp->nLoadType == 1)) {
                Transport(nTargetMap, a - 1, b, dir);
                return 1;
            }
            // Another map: through the loading screen, which calls Transport.
            if (Catdisp* c = g->catdisp) {
                c->nLoadStep = 0;
                c->nCanvasStatus = CANVAS_LOADING;
                c->nLoadType = 3;
                c->nEntryMap = nTargetMap;
                c->nEntryCol = a - 1;
                c->nEntryRow = b;
                c->nEntryDir = dir;
                c->getLoadingPicture();
            }
            return 1;
        }
    }
    return 0;
}

void GameShare::stepRecord(GameShare* record) {
    Games* g = pGames;
    if (!g || !record) return;
    if (record->nStep == 0) trigger(record);
    // Nothing waits yet: a record that has run is finished.
    if (g->triggerQueue) g->triggerQueue->removeElement(record);
    if (g->curTrigger == record) g->curTrigger = nullptr;
    delete record;
}

int GameShare::Transport(int map, int col, int row, int dir) {
    Games* g = pGames;
    if (!g) return 0;
    g->loadMap(map, col, row, dir, false);
    if (g->vecDrawList) {
        g->vecDrawList->removeAllElements();
        if (g->player) g->insert(g->player);
    }
    g->nRedrawFlags = 127;
    // The queue owns its records; the one running now is freed by its stepper.
    if (g->triggerQueue) {
        for (int i = 0; i < g->triggerQueue->size(); ++i) {
            auto* queued = static_cast<GameShare*>(g->triggerQueue->elementAt(i));
            if (queued != g->curTrigger) delete queued;
        }
        g->triggerQueue->removeAllElements();
    }
    g->nTransportMap = map;
    g->nTransportCol = col;
    g->nTransportRow = row;
    g->nTransportDir = dir;
    g->transportTrigger = this;
    return 0;
}
