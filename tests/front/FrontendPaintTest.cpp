// The front end's paint pass, read off the nodes it adds to its drawing
// target: the loading screen's fade and bar, the cover fade-in, the slot
// page's labels and sparkles, and the dialog over the screens.
#include <gtest/gtest.h>

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "dialog/Dialog.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "save/RMSMg.h"
#include "save/SettingsRecord.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "shell/StartupEntry.h"
#include "support/LaunchedGame.h"
#include "world/Games.h"

namespace {

class FrontPaint : public LaunchedGameTest {
protected:
    void SetUp() override {
        LaunchedGameTest::SetUp();
        if (HasFatalFailure()) return;
        engine.step(4);
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_LOGO_SCENE);
        target = eng::Node::create();
        target->retain();
    }
    void TearDown() override {
        target->release();
        LaunchedGameTest::TearDown();
    }
    const std::vector<eng::Node*>& paint() {
        target->removeAllChildren();
        eng::Node* old = ggg->drawTarget;
        ggg->drawTarget = target;
        disp->paint(ggg);
        ggg->drawTarget = old;
        return target->getChildren();
    }
    // Nodes of one kind, in drawing order.
    template <class T>
    std::vector<T*> all(const std::vector<eng::Node*>& nodes) {
        std::vector<T*> out;
        for (eng::Node* n : nodes)
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    std::vector<std::string> labelTexts(const std::vector<eng::Node*>& nodes) {
        std::vector<std::string> out;
        for (eng::Label* l : all<eng::Label>(nodes)) out.push_back(l->getString());
        return out;
    }
    size_t sparkles() const { return getSceneLayer(LAYER_MAP_EFFECT)->getChildrenCount(); }

    eng::Node* target = nullptr;
};

// A map change away from a stage fades the old map out first; every other
// load shows the loading picture from its first step.
TEST_F(FrontPaint, LoadingScreenFadesOnlyWhenLeavingAStage) {
    struct Case {
        int type, map, step;
        int fade;  // opacity of the lone black rectangle, -1: the loading picture shows
    };
    const Case cases[] = {
        {3, 5, 0, 0}, {3, 5, 20, 100}, {3, 5, 48, 240}, {3, 5, 50, -1},
        {3, 1, 0, -1}, {3, 2, 20, -1}, {1, 5, 0, -1}, {2, 5, 20, -1},
    };
    disp->nCanvasStatus = CANVAS_LOADING;
    for (const Case& c : cases) {
        disp->nLoadType = static_cast<int8_t>(c.type);
        disp->games->nCurMap = static_cast<int16_t>(c.map);
        disp->nLoadStep = static_cast<uint8_t>(c.step);
        const std::vector<eng::Node*>& nodes = paint();
        const std::string what = std::to_string(c.type) + "/" + std::to_string(c.map) + "/" + std::to_string(c.step);
        ASSERT_FALSE(nodes.empty()) << what;
        if (c.fade >= 0) {
            ASSERT_EQ(nodes.size(), 1u) << what;
            auto* veil = dynamic_cast<eng::ColorLayer*>(nodes[0]);
            ASSERT_NE(veil, nullptr) << what;
            EXPECT_EQ(veil->getOpacity(), c.fade) << what;
        } else {
            auto* picture = dynamic_cast<eng::Sprite*>(nodes[0]);
            ASSERT_NE(picture, nullptr) << what;
            EXPECT_EQ(picture->getTexture(), disp->imgLoading->texture) << what;
            EXPECT_EQ(labelTexts(nodes).front(), "Tips:") << what;
        }
    }
}

// The bar's head moves 7 pixels per step and hero 0 rides it; hero 1 runs 6
// pixels per step and is 100 pixels behind at the end.
TEST_F(FrontPaint, LoadingBarHeadAndRunners) {
    disp->nCanvasStatus = CANVAS_LOADING;
    disp->nLoadType = 1;
    // The runner and the bar's head are the last two pieces before the "Tips:" text.
    auto headAndRunner = [&](int step, int hero) {
        disp->nLoadStep = static_cast<uint8_t>(step);
        disp->games->nHeroIndex = static_cast<int16_t>(hero);
        const std::vector<eng::Node*>& nodes = paint();
        size_t tips = 0;
        while (tips < nodes.size() && !dynamic_cast<eng::Label*>(nodes[tips])) ++tips;
        EXPECT_GE(tips, 4u);
        return std::pair<float, float>{nodes[tips - 2]->getPositionX(), nodes[tips - 1]->getPositionX()};
    };
    const auto start0 = headAndRunner(0, 0), end0 = headAndRunner(100, 0);
    const auto start1 = headAndRunner(0, 1), end1 = headAndRunner(100, 1);
    EXPECT_EQ(end0.first - start0.first, 700.0f);
    EXPECT_EQ(end0.second - end0.first, start0.second - start0.first) << "hero 0 stays on the head";
    EXPECT_EQ(start1.second, start0.second) << "both runners start together";
    EXPECT_EQ(end0.second - end1.second, 100.0f) << "hero 1 falls 100 pixels behind";
}

TEST_F(FrontPaint, CoverFadesInFrom55) {
    disp->nCanvasStatus = CANVAS_MENU;
    disp->nMenuSubStatus = 2;
    disp->nMenuFadeTicks = 0;
    auto coverOpacity = [&] {
        for (eng::Sprite* s : all<eng::Sprite>(paint()))
            if (s->getTexture() == disp->imgCover->texture) return int(s->getOpacity());
        return -1;
    };
    EXPECT_EQ(coverOpacity(), 55);
    for (int pass = 2; pass < 30; ++pass) coverOpacity();
    EXPECT_EQ(coverOpacity(), 200) << "the 30th pass";
    disp->nMenuSubStatus = 0;
    EXPECT_EQ(coverOpacity(), 255);
}

// Levels count in tiers of 120: the label shows the hero's class of the tier
// and the level within it. Only a selected saved slot starts sparkles.
TEST_F(FrontPaint, SlotPageLabelsAndSparkles) {
    disp->doSelect(0, 0);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    ASSERT_EQ(disp->nSelectPage, 1) << "no slot in use: the hero page";
    disp->nSelectPage = 0;
    const size_t before = sparkles();
    EXPECT_TRUE(labelTexts(paint()).empty());
    EXPECT_EQ(sparkles(), before) << "both slots empty: no particles";

    useSlot(0, 0, 241);
    useSlot(1, 1, 120);
    disp->nSaveSlot = 0;
    const std::vector<std::string> labels = labelTexts(paint());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], GameText::strEnchantClass[2] + " : LV 1");
    EXPECT_EQ(labels[1], GameText::strEnchantClass[3] + " : LV 120");
    EXPECT_EQ(sparkles(), before + 1) << "one particle per pass under the selected slot";

    useSlot(0, 1, 125);
    EXPECT_EQ(labelTexts(paint())[0], GameText::strEnchantClass[4] + " : LV 5");
}

// The open dialog is drawn last, over every status but the two full-screen
// questions, which draw no dialog.
TEST_F(FrontPaint, DialogDrawsLastExceptOverTheExitAndContinueScreens) {
    Dialog* dialog = Dialog::getInstance(disp->games);
    disp->nMenuSubStatus = 0;
    for (int status : {int(CANVAS_MENU), int(CANVAS_ABOUT), int(CANVAS_LOADING), 102, 110}) {
        disp->nCanvasStatus = static_cast<int8_t>(status);
        dialog->resetDialog();
        const size_t painterNodes = paint().size();
        dialog->ask("Delete Data?", 0);
        ASSERT_NE(Dialog::strInfo, nullptr);
        const std::vector<eng::Node*>& nodes = paint();
        size_t text = nodes.size();
        for (size_t i = 0; i < nodes.size() && text == nodes.size(); ++i)
            if (auto* l = dynamic_cast<eng::Label*>(nodes[i]))
                if (l->getString().find("Delete Data?") != std::string::npos) text = i;
        if (status == 102 || status == 110) {
            EXPECT_EQ(nodes.size(), painterNodes) << "status " << status;
        } else {
            EXPECT_LT(text, nodes.size()) << "status " << status;
            EXPECT_GE(text, painterNodes) << "status " << status << ": the dialog comes after the screen";
        }
    }
    dialog->resetDialog();
}

}  // namespace
