#pragma once
// A game started through the host's entry on the recording engine, with the
// demo pack as assets and recording audio; shut down after each test.
#include "RecordingEngine.h"
#include "canvas/Catdisp.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudioDevice.h"
#include "objects/XPlayer.h"
#include "shell/BaseSence.h"
#include "shell/GameApplication.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "world/Games.h"

class StartedGameTest : public RecordingEngineTest {
protected:
    void SetUp() override {
        RecordingEngineTest::SetUp();
        savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({ARPG_DEMO_PACK_DIR});
        eng::AudioEngine::getInstance()->setDevice(&audio);
    }
    void TearDown() override {
        dropHero();
        gameShutdown();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        XPlayer::joypadLock = 0;
        RecordingEngineTest::TearDown();
    }

    // Starts on a frame whose design size equals it (1140 x 640), so output
    // pixels are design units.
    void start(int w = 1140, int h = 640) {
        eng::Display::getInstance()->setFrameSize(w, h);
        gameStartupEntry(w, h);
        ASSERT_NE(gameApplication(), nullptr);
        ASSERT_NE(disp, nullptr);
    }

    BaseSence* frameLayer() const { return dynamic_cast<BaseSence*>(getSceneLayer(LAYER_FRAME)); }

    // A running game with a hero, as in play, without running the front end.
    XPlayer* giveHero() {
        if (!disp->games) {
            disp->games = new Games(disp, 0);
            ownGames = true;
        }
        if (!disp->games->player) {
            disp->games->player = new XPlayer();
            ownHero = true;
        }
        return disp->games->player;
    }

    void dropHero() {
        if (!disp || !disp->games) return;
        if (ownHero) {
            delete disp->games->player;
            disp->games->player = nullptr;
        }
        if (ownGames) {
            delete disp->games;
            disp->games = nullptr;
        }
        ownHero = ownGames = false;
    }

    eng::RecordingAudioDevice audio;
    std::vector<std::string> savedPaths;
    bool ownGames = false, ownHero = false;
};
