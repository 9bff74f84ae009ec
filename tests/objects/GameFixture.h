#pragma once
// The whole game started headless on the demo pack, as the front-end tests
// start it, with helpers to reach the menu and to start each kind of load.
#include <vector>

#include "engine/Display.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "engine/Node.h"
#include "screens/UI_Huodong.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_Task.h"
#include "screens/UI_WareHouse.h"
#include "shell/SceneLayer.h"
#include "support/LaunchedGame.h"

class GameFixture : public LaunchedGameTest {
protected:
    using LaunchedGameTest::LaunchedGameTest;

    // Past the logo, straight into the menu.
    void toMenu() {
        engine.step(4);
        // Screens live for the whole run and keep the game they were made with;
        // every test makes a new game, so point the screens a load touches at it.
        Games* g = disp->games;
        UI_Task::getInstance(g)->games = g;
        UI_StageClear::getInstance(g)->games = g;
        UI_Huodong::getInstance(g)->games = g;
        UI_WareHouse::getInstance(g)->games = g;
        disp->nCanvasStatus = CANVAS_MENU;
        disp->nMenuSubStatus = 0;
        // The skipped logo must not end later and send the game back to the menu.
        if (eng::Node* top = getSceneLayer(LAYER_TOP)) top->removeAllChildren();
    }

    // A tap at a design point as a finger gives it: down, 6 frames, up, then
    // 8 frames for the release to take effect.
    void tap(float x, float y) {
        const eng::Viewport v = eng::Display::getInstance()->getViewport();
        const float px = v.offsetX + x * v.scale, py = v.offsetY + y * v.scale;
        engine.press(px, py);
        engine.step(6);
        engine.release(px, py);
        engine.step(8);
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

    // From the menu, a new game with the first hero as a player starts one:
    // ends with the load under way.
    void startNewGameFromTheMenu() {
        toMenu();
        engine.step(10);
        tap(850, 490);   // start: all slots empty, the hero page opens
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
        engine.step(20);
        tap(677, 415);   // confirm the first hero
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_LOADING);
    }

    // A tap in design units, as a finger would: press, hold 6 frames, lift.
    void tapDesign(float x, float y) {
        const eng::Viewport v = eng::Display::getInstance()->getViewport();
        const float px = v.offsetX + x * v.scale, py = v.offsetY + y * v.scale;
        engine.press(px, py);
        engine.step(6);
        engine.release(px, py);
        engine.step(8);
    }

    // A map change to the harbour town, onto the cell a saved game resumes on.
    void startLoadToTown() {
        disp->nEntryMap = 2;
        disp->nEntryCol = 8;
        disp->nEntryRow = 17;
        disp->nEntryDir = 0;
        startLoad(3);
    }

    // Takes the first stage's start script (script 1, run once its monsters
    // have appeared) off the loaded map, for tests of the battle itself.
    static void withoutStartScript(Games* g) {
        if (!g->scriptWords || g->scriptCount() < 2) return;
        delete[] g->scriptWords[1];
        g->scriptWords[1] = nullptr;
    }

    // A new game on the first map, its stage monsters brought into play.
    Games* newGameOnFirstMap() {
        toMenu();
        startLoad(1);
        ticksOfLoad();
        return disp->games;
    }

    // Past the first stage's lessons, its monsters brought in by their map-entry word:
    // those on the screen, appearing (one beyond it waits hidden).
    std::vector<XObj*> stageMonstersInPlay(Games* g) {
        disp->isAttackUnlocked = disp->isSkillUnlocked = 1;
        disp->run();   // the map-entry scripts run on the first tick
        std::vector<XObj*> monsters;
        for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
            auto* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
            if (o && o->nKind == 2 && o->frames && o->state[10] == 96) monsters.push_back(o);
        }
        return monsters;
    }
};
