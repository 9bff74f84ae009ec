/*
 * Runs the shell on a headless engine at 1140 x 640 and checks it by picture and by state. One
 * test hangs a hand-made layer in the real layer tree, lets it draw shapes, pictures and text, and
 * compares the screenshot with a stored golden image. The other goes through the game's own
 * start-up entry, counts ticks, sends touches and a back event, and shuts the game down again.
 */
#include <cmath>
#include <memory>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "shell/BaseSence.h"
#include "shell/GameApplication.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "support/Golden.h"
#include "support/HeadlessEngine.h"

namespace {

// Opaque test picture whose colours tell position: red grows with x, blue with y, and green
// switches between 200 and 60 in 8-pixel squares, so a flip, a turn or a wrong source rectangle
// changes the golden. Both sides must be at least 2, because the ramps divide by w - 1 and h - 1.
eng::Bitmap pattern(int w, int h) {
    eng::Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &b.rgba[static_cast<size_t>((y * w + x) * 4)];
            const bool check = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
            p[1] = check ? 200 : 60;
            p[2] = static_cast<uint8_t>(y * 255 / (h - 1));
            p[3] = 255;
        }
    }
    return b;
}

// An engine layer whose paint pass uses every kind of drawing call.
class EveryCallSence : public BaseSence {
public:
    // Balances the retain in createCanvas; name is still null if that never ran.
    ~EveryCallSence() override {
        if (name) name->release();
    }
    std::unique_ptr<GTW::Image> picture, glow;
    eng::Label* name = nullptr;

protected:
    void createCanvas() override {
        picture = std::make_unique<GTW::Image>(eng::Texture::createWithBitmap(pattern(64, 32), eng::PixelFormat::RGBA8888),
                                               false);
        glow = std::make_unique<GTW::Image>(eng::Texture::createWithBitmap(pattern(32, 32), eng::PixelFormat::RGBA8888),
                                            true);
        name = eng::Label::create("Goblin", "Arial", 22);
        name->retain();
    }
    void paintCanvas(GTW::Graphics* g) override {
        using namespace GTW;
        // Lines draw at once, under every node of this frame's layer: no full-screen fill here.
        g->fillrect(40, 40, 300, 200, 0xFFFFFF, 96);
        g->drawImage(picture.get(), 190, 140, ANCHOR_HCENTER | ANCHOR_VCENTER, 255);
        g->drawImageEx1(picture.get(), 400, 60, 16, 0, 32, 32, ANCHOR_TOP | ANCHOR_LEFT, 200);
        g->drawRegion(picture.get(), 500, 60, 0, 0, 64, 32, 64, 32, TRANS_NONE, 0x11, 2, 2, 0, 255);
        g->drawRegion(picture.get(), 700, 150, 0, 0, 64, 32, 64, 32, TRANS_NONE, 0x11, 1.5f, 1.5f, 30, 255);
        g->drawRegion(picture.get(), 820, 60, 0, 0, 64, 32, 64, 32, TRANS_MIRROR, 0x11, 1, 1, 0, 255);
        g->drawRegion(picture.get(), 1000, 60, 0, 0, 64, 32, 64, 32, TRANS_NONE, 0x11, -1, 1, 0, 128);
        g->drawRegion(glow.get(), 200, 120, 0, 0, 32, 32, 32, 32, TRANS_NONE, 0x11, 1, 1, 0, 255);
        g->drawString("Top left", 40, 300, 0xFFFF00, ANCHOR_TOP | ANCHOR_LEFT, 255);
        g->setGsize(36);
        g->drawString(std::string("Centre 中文"), 570, 360, 0x00FFFF, ANCHOR_HCENTER | ANCHOR_VCENTER, 255);
        g->resetGsize();
        g->drawString("Bottom right", 1100, 600, 0xFF8080, ANCHOR_BOTTOM | ANCHOR_RIGHT, 180);
        g->drawEnemyName(name, eng::Vec2{300, 450}, 0xFF4040, ANCHOR_BOTTOM | ANCHOR_HCENTER);
        g->drawrect(600, 420, 200, 120, 0x00FF00, 255, 2);
        g->drawline(40, 620, 1100, 500, 0xFF00FF, 255, 3);
        // The target is swapped for one call and then put back, since whatever is drawn afterwards
        // through the same Graphics would otherwise go to LAYER_ITEMS too.
        eng::Node* frameTarget = g->drawTarget;
        g->drawTarget = getSceneLayer(LAYER_ITEMS);
        g->fillrect(900, 420, 100, 100, 0xFF8000, 255);  // shows from the next frame
        g->drawTarget = frameTarget;
    }
};

class HeadlessShellTest : public ::testing::Test {
protected:
    HeadlessEngine engine{HeadlessOptions{1140, 640}};
};

TEST_F(HeadlessShellTest, FrameWithEveryKindOfCallMatchesGolden) {
    ASSERT_TRUE(engine.ok());
    eng::Display* director = eng::Display::getInstance();
    director->setDesignResolution(1140, 640);
    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::createNode<EveryCallSence>();
    ASSERT_NE(layer, nullptr);
    GameApplication::buildLayerTree(scene, layer);
    director->show(scene);
    // More than one step is needed for the orange square, which paintCanvas sends to LAYER_ITEMS
    // and which shows a frame late.
    engine.step(2);
    expectMatchesGolden(engine.screenshot(), "shell_every_call");
    director->reset();
}

TEST_F(HeadlessShellTest, GameStartsWithTheFixedTreeTicksPaintsAndTakesInput) {
    ASSERT_TRUE(engine.ok());
    gameStartupEntry(1140, 640);
    ASSERT_NE(disp, nullptr);
    ASSERT_NE(getSceneLayer(LAYER_TOP), nullptr);
    ASSERT_NE(getSceneLayer(LAYER_SCREEN_EFFECT), nullptr);
    auto* layer = dynamic_cast<BaseSence*>(getSceneLayer(LAYER_FRAME));
    ASSERT_NE(layer, nullptr);
    engine.step(60);
    // One tick for every two steps, the same ratio StartupTest expects from 1/60 s frames.
    EXPECT_EQ(layer->ticksRun(), 30u);
    // Between frames the drawing interface must point at the frame layer again, whatever the paint
    // pass did with it.
    EXPECT_EQ(ggg->drawTarget, getSceneLayer(LAYER_FRAME));
    // The input has no expectation of its own: the game only has to keep running for ten more
    // steps and still give a full-size screenshot.
    engine.press(100, 500);
    engine.drag(200, 500);
    engine.release(200, 500);
    engine.press(900, 100, 1);
    engine.release(900, 100, 1);
    engine.back();
    engine.step(10);
    const eng::Bitmap shot = engine.screenshot();
    EXPECT_EQ(shot.width, 1140);
    EXPECT_EQ(shot.height, 640);
    gameShutdown();
    EXPECT_EQ(disp, nullptr);
}

}  // namespace
