/*
 * Builds what the presentation tests need in order of dependence: scene, drawing interface, target
 * layer, canvas, then game. TearDown takes it apart in reverse and clears each shared pointer
 * before its object goes. Derived fixtures call the base SetUp first and the base TearDown last.
 */
#pragma once
// The engine up headless with recording audio, a running scene, the drawing
// interface and a canvas without resource files (the global disp), plus a
// running game for the parts that read it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "gtw/Graphics.h"
#include "support/HeadlessEngine.h"
#include "world/Games.h"

class PresentFixture : public ::testing::Test {
protected:
    static constexpr int kW = 1140, kH = 640;

    static HeadlessOptions options() {
        HeadlessOptions o;
        o.width = kW;
        o.height = kH;
        o.recordAudio = true;
        return o;
    }

    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Display::getInstance()->setDesignResolution(kW, kH);
        scene = eng::Scene::create();
        eng::Display::getInstance()->show(scene);
        GTW::Graphics::getInstanceGraphics();
        layer = eng::Layer::create();
        // The layer is not added to the scene, so this reference keeps it alive across frames
        // until TearDown releases it.
        layer->retain();
        GTW::g->drawTarget = layer;
        canvas = std::make_unique<Catdisp>();
        disp = canvas.get();
        disp->nScreenWidth = kW;
        disp->nScreenHeight = kH;
        disp->nWindowWidth = kW;
        disp->nWindowHeight = kH;
        game = std::make_unique<Games>(disp, 4);
        disp->games = game.get();
    }

    void TearDown() override {
        // Cleared first so the canvas does not hold a pointer to a destroyed game.
        disp->games = nullptr;
        game.reset();
        disp = nullptr;
        canvas.reset();
        GTW::g->drawTarget = nullptr;
        layer->removeAllChildren();
        layer->release();
        GTW::Graphics::destroyInstance();
        eng::setLogToStderr(true);
    }

    void setStatus(int status) { game->getSetStatus(STATUS_GAME, status, true); }

    // Constructed before SetUp runs and, being declared before the canvas and the game, destroyed
    // after them.
    HeadlessEngine engine{options()};
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    std::unique_ptr<Catdisp> canvas;
    std::unique_ptr<Games> game;
};
