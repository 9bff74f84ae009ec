// The screen animation overlay a script plays: frame by frame into the
// animation layer, then the script's flag cleared; a bad delay or a set
// without frames never stalls the script.
#include "GuideFixture.h"

#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "shell/SceneLayer.h"

namespace {

// The demo pack's opening banner.
constexpr int kGuideBannerSet = 62;

class UiAnime : public GuideFixture {
protected:
    // Plays the banner set cut down to its first `frames` frames.
    void start(int delay, int frames) {
        disp->isUiAnimeOn = 1;
        disp->nUiAnimeDelay = delay;
        disp->loadUiAnime(kGuideBannerSet);
        ASSERT_EQ(disp->isUiAnimeOn, 1);
        GTW::Vector* set = disp->vecUiAnime;
        auto* full = static_cast<int16_t*>(set->elementAt(1));
        auto* cut = new int16_t[frames];
        for (int i = 0; i < frames; ++i) cut[i] = full[i];
        set->removeElementAt(1);
        set->insertElementAt(cut, 1);
        delete[] full;
    }
    eng::Node* animeLayer() { return getSceneLayer(LAYER_UI_ANIME); }
};

TEST_F(UiAnime, DelayTwoOverFourFramesTickByTick) {
    start(2, 4);
    // Frame shown on each call: the frame steps when the tick count is a
    // multiple of 3, counting from the first call.
    const int shown[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int tick = 0; tick < 10; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_EQ(disp->isUiAnimeOn, 1);
        EXPECT_EQ(disp->isUiAnimeRestart ? 0 : disp->nUiAnimeFrame, shown[tick]);
        disp->drawUiAnime(GTW::g, true);
        if (tick < 9) EXPECT_EQ(animeLayer()->getChildrenCount(), 1u) << "one banner piece in the layer";
        EXPECT_EQ(GTW::g->drawTarget, getSceneLayer(LAYER_ITEMS));
    }
    EXPECT_EQ(disp->isUiAnimeOn, 0) << "the script goes on";
    EXPECT_EQ(animeLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(disp->nUiAnimeFrame, 0);
    EXPECT_EQ(disp->nUiAnimeTicks, 0);
}

TEST_F(UiAnime, WithoutTheEndFlagTheAnimationLoopsAndKeepsTheScriptWaiting) {
    start(0, 2);
    for (int tick = 0; tick < 5; ++tick) disp->drawUiAnime(GTW::g, false);
    EXPECT_EQ(disp->isUiAnimeOn, 1);
}

TEST_F(UiAnime, ABadDelayOrAMissingSetDoesNotStall) {
    start(-1, 3);
    int calls = 0;
    while (disp->isUiAnimeOn && calls < 10) {
        disp->drawUiAnime(GTW::g, true);
        ++calls;
    }
    EXPECT_EQ(calls, 3) << "a delay of -1 plays one frame a tick";

    for (int missing : {64, 1000, -5}) {
        SCOPED_TRACE(missing);
        disp->isUiAnimeOn = 1;
        disp->loadUiAnime(missing);
        EXPECT_EQ(disp->isUiAnimeOn, 0);
        disp->isUiAnimeOn = 1;
        disp->drawUiAnime(GTW::g, true);
        EXPECT_EQ(disp->isUiAnimeOn, 0) << "drawing an empty set ends it too";
    }
}

TEST_F(UiAnime, ShowHideClearAndTheItemsText) {
    eng::Node* layer = animeLayer();
    ASSERT_NE(layer, nullptr);
    start(5, 2);
    disp->drawUiAnime(GTW::g, true);
    disp->hideUiAnime();
    EXPECT_FALSE(layer->isVisible());
    disp->showUiAnime();
    EXPECT_TRUE(layer->isVisible());
    disp->clearUiAnime();
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    eng::Node* items = getSceneLayer(LAYER_ITEMS);
    eng::Node* before = GTW::g->drawTarget = getSceneLayer(LAYER_FRAME);
    const size_t count = items->getChildrenCount();
    disp->drawUIString("Gold roll", 10, 20, GTW::g, 0xFFFFFF, 0, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT);
    ASSERT_EQ(items->getChildrenCount(), count + 1);
    EXPECT_EQ(static_cast<eng::Label*>(items->getChildren().back())->getString(), "Gold roll");
    EXPECT_EQ(GTW::g->drawTarget, before);
}

}  // namespace
