#pragma once
// Shared by the stage benchmarks: the game started headless at 1140 x 640 on
// the demo pack and loaded into the first stage, and the game's paint pass.
#include <memory>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "host/EngineSetup.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "world/Games.h"

class FirstStageSession {
public:
    static constexpr int kW = 1140, kH = 640;

    FirstStageSession() {
        eng::setLogToStderr(false);
        host::EngineConfig config;
        config.width = kW;
        config.height = kH;
        config.assetsDir = ARPG_DEMO_PACK_DIR;
        setup = std::make_unique<host::EngineSetup>(config);
        eng::Display::getInstance()->setFrameSize(kW, kH);
        gameStartupEntry(kW, kH);
        for (int i = 0; i < 4; ++i) eng::Display::getInstance()->frame(1.0f / 60.0f);
        if (eng::Node* top = getSceneLayer(LAYER_TOP)) top->removeAllChildren();   // no logo ending later
        disp->nCanvasStatus = CANVAS_LOADING;
        disp->nLoadStep = 0;
        disp->nLoadType = 1;
        while (disp->nCanvasStatus == CANVAS_LOADING) disp->run();
    }
    ~FirstStageSession() {
        if (disp) {
            delete disp->games;
            disp->games = nullptr;
        }
        gameShutdown();
        setup.reset();
    }
    FirstStageSession(const FirstStageSession&) = delete;
    FirstStageSession& operator=(const FirstStageSession&) = delete;

    std::unique_ptr<host::EngineSetup> setup;
};

// Starts a staged map change to that map, entering at cell (8, 17), as the game's callers do.
inline void startMapChange(int map) {
    disp->nEntryMap = map;
    disp->nEntryCol = 8;
    disp->nEntryRow = 17;
    disp->nEntryDir = 0;
    disp->nCanvasStatus = CANVAS_LOADING;
    disp->nLoadStep = 0;
    disp->nLoadType = 3;
    disp->getLoadingPicture();
}

inline void emptyFrameLayers() {
    for (SceneLayer l : {LAYER_FRAME, LAYER_ITEMS, LAYER_SPARE, LAYER_MAP_OVERLAY})
        if (eng::Node* n = getSceneLayer(l)) n->removeAllChildren();
}

// One paint pass of the game into fresh frame layers.
inline void paintOnce(GTW::Graphics* g) {
    emptyFrameLayers();
    g->drawTarget = getSceneLayer(LAYER_FRAME);
    disp->paint(g);
}
