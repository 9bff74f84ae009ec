#pragma once
// The whole game started headless on the demo pack, as the front-end tests
// start it, with helpers to reach the menu and to start each kind of load.
#include <gtest/gtest.h>

#include <functional>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "save/RMSMg.h"
#include "screens/UI_Huodong.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_Task.h"
#include "screens/UI_WareHouse.h"
#include "engine/Node.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "support/HeadlessEngine.h"
#include "world/Games.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr int kW = 1140, kH = 640;

    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Director::getInstance()->setFrameSize(kW, kH);
        gameStartupEntry(kW, kH);
        ASSERT_NE(disp, nullptr);
        for (std::string& label : RMSMg::nStrSave) label.clear();
    }
    void TearDown() override {
        if (disp && disp->games) Dialog::getInstance(disp->games)->resetDialog();
        if (disp) {
            delete disp->games;
            disp->games = nullptr;
        }
        gameShutdown();
        eng::setLogToStderr(true);
    }

    bool stepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.step(1);
        }
        return done();
    }

    // Past the logo, straight into the menu.
    void toMenu() {
        engine.step(4);
        // Screens live for the whole run and keep the game they were made with;
        // every test makes a new game, so point the screens a load touches at it.
        Games* g = disp->games;
        UI_Task::getInstance(g)->game = g;
        UI_StageClear::getInstance(g)->game = g;
        UI_Huodong::getInstance(g)->game = g;
        UI_WareHouse::getInstance(g)->game = g;
        disp->nCanvasStatus = CANVAS_MENU;
        disp->nMenuSubStatus = 0;
        // The skipped logo must not end later and send the game back to the menu.
        if (eng::Node* top = getSceneLayer(LAYER_TOP)) top->removeAllChildren();
    }

    // Starts a load the way its callers do.
    void startLoad(int type) {
        disp->nCanvasStatus = CANVAS_LOADING;
        disp->nLoadStep = 0;
        disp->nLoadType = static_cast<int8_t>(type);
        disp->getLoadingPicture();
    }

    // Ticks until the load ends; answers the number of ticks spent in status 104.
    int ticksOfLoad() {
        int ticks = 0;
        while (disp->nCanvasStatus == CANVAS_LOADING && ticks < 200) {
            disp->run();
            ++ticks;
        }
        return ticks;
    }

    // A new game on the first map, its stage monsters brought into play.
    Games* newGameOnFirstMap() {
        toMenu();
        startLoad(1);
        ticksOfLoad();
        return disp->games;
    }

    HeadlessEngine engine{HeadlessOptions{kW, kH}};
};
