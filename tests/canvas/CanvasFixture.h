#pragma once
// A headless engine, a folder of packed resource files written by the content
// toolkit, and a canvas constructed on them. Drawing goes to one layer whose
// sprites the tests inspect.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "content/ContentPack.h"
#include "content/PictureWriter.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "gtw/Graphics.h"
#include "support/HeadlessEngine.h"

class CanvasFixture : public ::testing::Test {
protected:
    static constexpr int kDesignW = 1140, kDesignH = 640;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "canvas-pack-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::Display::getInstance()->setDesignResolution(kDesignW, kDesignH);
        eng::FileUtils::getInstance()->setSearchPaths({dir});
        GTW::Graphics::getInstanceGraphics();
        layer = eng::Layer::create();
        layer->retain();
        GTW::g->drawTarget = layer;
    }

    void TearDown() override {
        canvas.reset();
        GTW::g->drawTarget = nullptr;
        layer->removeAllChildren();
        layer->release();
        GTW::Graphics::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // A picture of the given size, one colour per 8 x 8 block so that the
    // source rectangle of a sprite can be told from its pixels.
    void writePicture(const std::string& name, int w, int h) {
        content::Picture p(w, h, 0xFFFFFFFF);
        for (int y = 0; y < h; y += 8)
            for (int x = 0; x < w; x += 8)
                p.fillRect(x, y, 8, 8, 0x000000FFu | (static_cast<uint32_t>(x) << 24) | (static_cast<uint32_t>(y) << 16));
        ASSERT_TRUE(p.savePng(dir + "/" + name));
    }

    Catdisp* build(const content::ContentPack& pack) {
        EXPECT_TRUE(pack.write(dir));
        return construct();
    }

    Catdisp* construct() {
        canvas.reset();
        canvas = std::make_unique<Catdisp>();
        return canvas.get();
    }

    std::vector<eng::Sprite*> sprites() const {
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : layer->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(n)) out.push_back(s);
        return out;
    }
    void clearDrawn() { layer->removeAllChildren(); }

    // A small pack: picture 1 (64 x 64) with pieces cut from it.
    static content::ContentPack smallPack() {
        content::ContentPack pack;
        pack.pictureCount = 10;
        return pack;
    }

    HeadlessEngine engine;
    std::string dir;
    eng::Layer* layer = nullptr;
    std::unique_ptr<Catdisp> canvas;
};
