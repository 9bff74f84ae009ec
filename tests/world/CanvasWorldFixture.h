/*
 * Builds a canvas and a game directly for each test, with no launch or host setup, and takes them
 * down again. SetUp works from the bottom up: display, search and save paths, graphics, draw
 * layer, canvas with its tables, then the game made from that canvas. TearDown destroys the game
 * before its canvas, and takes the layer out of GTW::g before releasing it.
 */
#pragma once
// The canvas on the demo pack (tables loaded) with one running game, saves
// going to a fresh temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "gtw/Graphics.h"
#include "save/RMSMg.h"
#include "world/Games.h"

class CanvasWorld : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "world-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        saveDir = pattern;
        eng::Display::getInstance()->reset();
        eng::Display::getInstance()->setDesignResolution(1140, 640);
        eng::FileUtils::getInstance()->setSearchPaths({assets()});
        eng::FileUtils::getInstance()->setWritablePath(saveDir);
        GTW::Graphics::getInstanceGraphics();
        layer = eng::Layer::create();
        layer->retain();
        GTW::g->drawTarget = layer;
        canvas = std::make_unique<Catdisp>();
        canvas->Fin_LoadData();
        game = std::make_unique<Games>(canvas.get(), canvas->mapFileCount());
        // A borrowed pointer: the fixture's game keeps ownership, so TearDown clears this one
        // before the reset frees the object.
        canvas->games = game.get();
        RMSMg::destroyInstance();
    }

    void TearDown() override {
        // The dialog is process-wide: a box left open would gate the next test's ticks.
        if (Dialog::strInfo) Dialog::getInstance(game.get())->resetDialog();
        RMSMg::destroyInstance();
        canvas->games = nullptr;
        game.reset();
        canvas.reset();
        GTW::g->drawTarget = nullptr;
        layer->removeAllChildren();
        layer->release();
        GTW::Graphics::destroyInstance();
        eng::Display::getInstance()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(saveDir, ignored);
    }

    // Called from SetUp and not from a constructor, so a subclass's override takes effect.
    virtual std::string assets() const { return ARPG_DEMO_PACK_DIR; }

    std::string saveDir;
    eng::Layer* layer = nullptr;
    std::unique_ptr<Catdisp> canvas;
    std::unique_ptr<Games> game;
};
