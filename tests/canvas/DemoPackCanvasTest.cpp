// The canvas built headless on the demo pack, and a golden picture of a
// screen set frame drawn through drawUI.
#include "engine/Scene.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "support/Golden.h"
#include "canvas/CanvasFixture.h"

// Builds the canvas on the demo pack for each test, then checks its start values, the tables and
// screen sets it loads, and one rendered frame. SetUp lets the base fixture prepare itself, points
// the file search at the pack and only then constructs the canvas, so the tests can read loaded
// values straight from c. The last test draws through drawUI into the fixture's layer and compares
// a screenshot with a stored picture.
class DemoPackCanvas : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({ARPG_DEMO_PACK_DIR});
        c = construct();
    }
    Catdisp* c = nullptr;
};

TEST_F(DemoPackCanvas, FreshCanvasHasItsStartValues) {
    EXPECT_EQ(c->nCanvasStatus, CANVAS_START);
    EXPECT_EQ(c->isMusicOn, 1);
    EXPECT_EQ(c->isSoundOn, 1);
    EXPECT_EQ(c->games, nullptr);
    EXPECT_EQ(c->isNoSave, 1);
    EXPECT_EQ(c->nBagPages, 1);
    EXPECT_EQ(Catdisp::SAVE_VERSION, 1002);
    EXPECT_EQ(c->nLineHeight, 28);  // measuring font 26 + 2
    EXPECT_EQ(c->nMusicTrack, -1);
    EXPECT_EQ(c->nResumeMusic, -1);
    EXPECT_EQ(c->isRewardVideoDone.load(), 0);
    EXPECT_EQ(Catdisp::dataCount(c->gameBytes, ARRAY_BYTE), 2);
    EXPECT_EQ(Catdisp::dataCount(c->bonusLevels, ARRAY_BYTE), 8);
    EXPECT_EQ(Catdisp::dataCount(c->settingBytes, ARRAY_BYTE), 12);
    EXPECT_EQ(disp, c);
}

TEST_F(DemoPackCanvas, ReadsTheWholePack) {
    EXPECT_NE(c->imgCover, nullptr);
    EXPECT_NE(c->imgLogo, nullptr);
    EXPECT_NE(c->imgContinue, nullptr);
    EXPECT_GT(GTW::arrayCount(c->strTexts), 40);
    EXPECT_EQ(c->nScreenWidth, kDesignW);
    EXPECT_GT(c->nFrameTableCount, 0);
    EXPECT_GT(c->pieceCount(), 0);
    EXPECT_EQ(c->nReplaceRowCount, 2);
    // The checks above need construction only; the screen sets and data tables below are read
    // after this call.
    c->Fin_LoadData();
    for (int id : {33, 2, 4, 5, 6, 12, 11, 13, 59, 49, 40, 41, 42, 43, 23, 30, 31, 26, 63, 14, 17, 37, 38, 50, 44,
                   47, 51, 52})
        EXPECT_EQ(c->uiSetById(id)->size(), 3) << "set " << id;
    EXPECT_EQ(c->vecUI33b->size(), 3);
    for (int id = 0; id < DS_COUNT; id++) {
        if (id == DS_UNUSED) continue;
        EXPECT_GT(Catdisp::dataSetRows(c->dataSetById(id)), 0) << "table " << id;
    }
    // Every one of the 64 screen animation sets exists in the file.
    for (int id = 0; id < 64; id++) {
        GTW::Vector set;
        // False counts the set's pictures without loading them, and freeUI with 0 gives those
        // counts back.
        EXPECT_EQ(c->resLoadUI(id, &set, false), 1) << id;
        c->freeUI(&set, 0);
    }
}

TEST_F(DemoPackCanvas, ScreenSetFrameThroughDrawUIMatchesItsGolden) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    eng::Display::getInstance()->show(scene);
    ASSERT_EQ(c->resLoadUI(0, c->vecUI0, true), 1);
    ASSERT_EQ(c->resLoadUI(14, c->vecUI14, true), 1);
    ASSERT_EQ(c->resLoadUI(2, c->vecUI2, true), 1);
    c->drawUI(GTW::g, c->vecUI0, 570, 320, 0, -1, nullptr, 255, 0);
    c->drawUI(GTW::g, c->vecUI14, 300, 150, 3, -1, nullptr, 200, 0);
    // The order is left, top, right, bottom, and -1 means no limit, so only the top is open here.
    short clip[4] = {800, -1, 1000, 200};
    c->drawUI(GTW::g, c->vecUI14, 900, 120, 5, -1, clip, 255, 0);
    c->drawUI(GTW::g, c->vecUI2, 570, 560, 7, -1, nullptr, 255, 0);
    // drawUI only adds sprites, so one step must render them before the screenshot.
    engine.step(1);
    expectMatchesGolden(engine.screenshot(), "canvas_drawui_screen_set");
    layer->removeFromParent();
}
