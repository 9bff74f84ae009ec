#pragma once
// The whole game launched headless on the demo pack through its start-up
// entry at 1140 x 640, with every save slot empty; after each test the running
// game is freed and the game shut down.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "save/RMSMg.h"
#include "save/SettingsRecord.h"
#include "shell/StartupEntry.h"
#include "support/HeadlessEngine.h"
#include "world/Games.h"

class LaunchedGameTest : public ::testing::Test {
protected:
    static constexpr int kW = 1140, kH = 640;

    LaunchedGameTest() : LaunchedGameTest(HeadlessOptions{kW, kH}) {}
    explicit LaunchedGameTest(const HeadlessOptions& options) : engine(options) {}

    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Display::getInstance()->setFrameSize(kW, kH);
        gameStartupEntry(kW, kH);
        ASSERT_NE(disp, nullptr);
        for (std::string& label : RMSMg::nStrSave) label.clear();
    }
    void TearDown() override {
        if (disp && disp->games) Dialog::getInstance(disp->games)->resetDialog();
        // Each test starts a fresh running game.
        if (disp) {
            delete disp->games;
            disp->games = nullptr;
        }
        gameShutdown();
        eng::setLogToStderr(true);
    }

    // Steps display frames until the condition holds; false after 'limit' frames.
    bool stepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.step(1);
        }
        return done();
    }

    // A point of the current logical resolution in output pixels.
    eng::Vec2 out(float x, float y) const {
        const eng::Viewport v = eng::Display::getInstance()->getViewport();
        return {v.offsetX + x * v.scale, v.offsetY + y * v.scale};
    }
    // A tap at a point of the current logical resolution: held 6 frames, then 8 more.
    void tap(float x, float y) {
        const eng::Vec2 p = out(x, y);
        engine.press(p.x, p.y);
        engine.step(6);
        engine.release(p.x, p.y);
        engine.step(8);
    }

    // Marks a save slot as used by a hero of a level.
    void useSlot(int slot, int hero, int level) {
        RMSMg::nStrSave[slot] = "Saved";
        disp->games->slotSummaries[SUMMARY_LEVEL][slot] = static_cast<int16_t>(level);
        disp->games->slotSummaries[SUMMARY_HERO][slot] = static_cast<int16_t>(hero);
    }

    HeadlessEngine engine;
};
