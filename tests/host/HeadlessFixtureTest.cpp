/*
 * Brings up a HeadlessEngine, shows a green layer through the Display, reads the pixels back and
 * plays an effect, then checks after the scope closes that the render device, the scene and the
 * save folder are gone.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include "engine/AudioEngine.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/ColorLayer.h"
#include "engine/Scene.h"
#include "support/HeadlessEngine.h"

// The fixture other tests build on: engine up, frames stepped, pixels read, all taken down again.
TEST(HeadlessFixture, DrawsAFrameAndLeavesTheEngineClean) {
    // Declared outside the inner scope so the path is still known once the engine has been
    // destroyed.
    std::string saveDir;
    {
        HeadlessEngine engine({64, 32, true});
        ASSERT_TRUE(engine.ok());
        saveDir = engine.saveDir();
        EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), saveDir);
        eng::Display* director = eng::Display::getInstance();
        director->setDesignResolution(32, 32);  // bars of 16 pixels left and right
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::ColorLayer::create({0, 200, 0, 255}, 32, 32));
        director->show(scene);
        engine.step(2);
        const eng::Bitmap shot = engine.screenshot();
        ASSERT_EQ(shot.width, 64);
        // Four bytes a pixel, and + 1 picks green: x = 32 lies within the design columns 16 to 47,
        // while x = 4 below does not.
        EXPECT_EQ(shot.rgba[(10 * 64 + 32) * 4 + 1], 200);  // design area
        EXPECT_EQ(shot.rgba[(10 * 64 + 4) * 4 + 1], 0);     // bar
        ASSERT_NE(engine.audio(), nullptr);
        eng::AudioEngine::getInstance()->playEffect("x.wav");
        EXPECT_FALSE(engine.audio()->calls().empty());
    }
    EXPECT_EQ(eng::Display::getInstance()->getRenderDevice(), nullptr);
    EXPECT_EQ(eng::Display::getInstance()->getRunningScene(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(saveDir));
}
