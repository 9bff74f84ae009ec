/*
 * Gives engine tests a known starting state and lets them step time by hand. SetUp resets the
 * display singleton and lends it the fixture's recording devices; a test then shows a scene, runs
 * frames and reads what the devices recorded. The singletons outlive a test but the devices do
 * not, so TearDown empties the shared state first and detaches the devices last.
 */
#pragma once
// A clean engine per test: recording devices, design 960x640 in a 1280x720
// output, empty caches, a scratch asset folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingFontRasterizer.h"
#include "engine/RecordingRenderDevice.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Display* d = eng::Display::getInstance();
        d->reset();
        d->setRenderDevice(&device);
        d->setFontRasterizer(&fonts);
        d->setDesignResolution(960, 640);
        eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
        // The folder is keyed by the test's name. A parameterised test has a name like
        // OutputPixelMapsToDesignPoint/0, which makes nested folders, hence mkdir -p.
        assets = std::string(ARPG_TEST_OUTPUT_DIR) + "/engine-assets/" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::string cmd = "mkdir -p '" + assets + "'";
        ASSERT_EQ(0, std::system(cmd.c_str()));
        eng::FileUtils::getInstance()->setSearchPaths({assets});
    }

    void TearDown() override {
        eng::Display* d = eng::Display::getInstance();
        d->reset();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::TextCache::getInstance()->clear();
        eng::NotificationCenter::getInstance()->reset();
        eng::AutoreleasePool::instance().drain();
        // The devices die with this fixture object, so the display must not carry their addresses
        // into the next test. Detaching them last keeps them in place while the caches and the
        // pool let go.
        d->setRenderDevice(nullptr);
        d->setFontRasterizer(nullptr);
    }

    // A scene made running.
    eng::Scene* runScene() {
        eng::Scene* s = eng::Scene::create();
        eng::Display::getInstance()->show(s);
        return s;
    }

    // With the default step, 6 frames are 0.1 s and 30 are 0.5 s; the tests turn their timings
    // into frame counts this way.
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) eng::Display::getInstance()->frame(dt);
    }

    void writeAsset(const std::string& name, const std::vector<uint8_t>& bytes) {
        const size_t slash = name.find_last_of('/');
        if (slash != std::string::npos) {
            // A name such as res/mwlogo.ccbi needs its res folder before the file can be written.
            std::string cmd = "mkdir -p '" + assets + name.substr(0, slash) + "'";
            ASSERT_EQ(0, std::system(cmd.c_str()));
        }
        ASSERT_TRUE(eng::FileUtils::writeFile(assets + name, bytes));
    }
    void writeAsset(const std::string& name, const std::string& text) {
        writeAsset(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Writes an opaque white picture in the recording device's own encoding, whatever extension
    // the name carries.
    void writePicture(const std::string& name, int w, int h) {
        writeAsset(name, eng::RecordingRenderDevice::encodeRaw(
                             eng::RecordingRenderDevice::solidBitmap(w, h, {255, 255, 255, 255})));
    }

    eng::RecordingRenderDevice device{1280, 720};
    eng::RecordingFontRasterizer fonts;
    std::string assets;
};
