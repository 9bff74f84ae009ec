// The guide's overlay as recorded draw calls: the nodes one paint of the
// overlay adds to its drawing target, in order.
#include "GuideFixture.h"

#include <vector>

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "gtw/Graphics.h"

namespace {

class GuideOverlay : public GuideFixture {
protected:
    // The game must exist before the target is made, so the base SetUp runs first. The fixture
    // holds its own reference to the layer until TearDown releases it.
    void SetUp() override {
        GuideFixture::SetUp();
        target = eng::Layer::create();
        target->retain();
    }
    void TearDown() override {
        target->removeAllChildren();
        target->release();
        GuideFixture::TearDown();
    }

    // One paint of the overlay at tick T into the empty target.
    const std::vector<eng::Node*>& paint(int T) {
        // words[0] is the tick from which the overlay picks its animation pieces. The target is
        // emptied first, so the children are those of this paint alone. The returned reference is
        // to the target's live list: the next paint changes it, so read what you need before
        // painting again.
        g->statusRecord.words[0] = T;
        target->removeAllChildren();
        GTW::g->drawTarget = target;
        disp->drawGuild(GTW::g);
        return target->getChildren();
    }

    // Keeps the order of painting, and a node of a class derived from T counts as a T.
    template <class T>
    static std::vector<T*> only(const std::vector<eng::Node*>& nodes) {
        std::vector<T*> out;
        for (eng::Node* n : nodes)
            if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    // Sprites of a piece size (the demo pack gives each kind of piece its own).
    static std::vector<eng::Sprite*> sized(const std::vector<eng::Node*>& nodes, float w, float h) {
        std::vector<eng::Sprite*> out;
        for (eng::Sprite* s : only<eng::Sprite>(nodes))
            if (s->getTextureRect().w == w && s->getTextureRect().h == h) out.push_back(s);
        return out;
    }

    eng::Layer* target = nullptr;
};

TEST_F(GuideOverlay, MoveStepZeroDimsShowsThePictureAndPromptsOnceTheDelayIsOut) {
    p->isGuideMove = 1;
    // drawGuild does not count the delay down here, since the guide's own tick never runs in this
    // test; the value stays at 5 until it is set to 0 below.
    p->nGuideDelay = 5;
    const std::vector<eng::Node*>& waiting = paint(0);
    ASSERT_EQ(waiting.size(), 2u) << "dim and picture; no prompt during the delay";
    // Children are in paint order, so the dim at index 0 lies under the picture at index 1.
    auto* dim = dynamic_cast<eng::ColorLayer*>(waiting[0]);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 180);
    auto* picture = dynamic_cast<eng::Sprite*>(waiting[1]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureRect().w, 560);

    p->nGuideDelay = 0;
    const std::vector<eng::Node*>& free = paint(0);
    ASSERT_EQ(free.size(), 3u);
    EXPECT_EQ(sized(free, 200, 36).size(), 1u) << "the tap prompt";
    EXPECT_TRUE(only<eng::Label>(free).empty()) << "no panel text on the first step";
}

TEST_F(GuideOverlay, FingerAndPromptStepWithTheTick) {
    p->isGuideBurst = 1;  // step 0 draws both the finger and the prompt
    struct Look {
        eng::Vec2 finger;
        int promptOpacity;
    };
    // Returns copies of the position and opacity, not the sprites, because the next paint removes
    // those nodes from the target.
    auto look = [&](int T) {
        const std::vector<eng::Node*>& nodes = paint(T);
        std::vector<eng::Sprite*> fingers = sized(nodes, 48, 64), prompts = sized(nodes, 200, 36);
        EXPECT_EQ(fingers.size(), 1u);
        EXPECT_EQ(prompts.size(), 1u);
        return Look{fingers.empty() ? eng::Vec2{} : fingers[0]->getPosition(),
                    prompts.empty() ? 0 : prompts[0]->getOpacity()};
    };
    // Tick 0 gives piece 0, tick 6 gives 6 / 2 = 3, and tick 36 gives 18, which is 0 mod 18. The
    // prompt has a cycle of 8, so at tick 36 it is at piece 2, and only the finger is compared
    // with the first look.
    const Look first = look(0), later = look(6), wrapped = look(36);
    EXPECT_NE(first.finger.y, later.finger.y) << "finger piece (T/2) mod 18 moves";
    EXPECT_EQ(first.finger.y, wrapped.finger.y) << "piece 18 is piece 0 again";
    EXPECT_EQ(first.promptOpacity, 120);
    EXPECT_EQ(later.promptOpacity, 255) << "prompt piece (T/2) mod 8 = 3";
}

TEST_F(GuideOverlay, TimerShowsMinutesTensOnlyFromTenMinutes) {
    p->isGuideTimeLimit = 1;
    auto digits = [&](int seconds) {
        // The stage time is kept in ticks, 30 to the second, so 545 seconds are stored as 16350.
        disp->nStageTimeLeft = 30 * seconds;
        std::vector<int> out;  // digit of each piece, 10 for the colon
        for (eng::Sprite* s : sized(paint(0), 16, 24)) out.push_back(int(s->getTextureRect().x) / 16);
        return out;
    };
    // 545 seconds read as 9, colon, 0, 5: the seconds keep their leading zero while the minutes
    // gain a second digit from 10 up. The colon's piece comes out as 12 in this list, its texture
    // x divided by 16.
    EXPECT_EQ(digits(9 * 60 + 5), (std::vector<int>{9, 12, 0, 5}));
    EXPECT_EQ(digits(12 * 60 + 34), (std::vector<int>{1, 2, 12, 3, 4}));
    EXPECT_EQ(digits(-90), (std::vector<int>{0, 12, 0, 0})) << "a negative time shows 0:00";
    EXPECT_EQ(only<eng::Label>(paint(0)).size(), 3u);
}

TEST_F(GuideOverlay, AFlashingResultHidesEveryOverlayAfterIt) {
    // The potion notice has nothing to do with the result, yet it too must stay unpainted while
    // the flash runs. Once the flash is over both texts appear, the result's ahead of the
    // potion's.
    p->isGuideStageClear = 1;
    p->isGuidePotion = 1;
    g->nResultFlash = 12;
    g->nResultFlashRepeats = 2;
    EXPECT_TRUE(paint(0).empty());
    g->nResultFlash = 0;
    g->nResultFlashRepeats = 0;
    const std::vector<eng::Node*>& nodes = paint(0);
    std::vector<std::string> texts;
    for (eng::Label* l : only<eng::Label>(nodes)) texts.push_back(l->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"you can get golds, exp, pet pieces \n after complete a battle",
                                               "press red potion to recover your hp"}));
}

TEST_F(GuideOverlay, ScreenStepsDrawTheirTextTables) {
    struct Row {
        uint8_t XPlayer::*flag;
        int step;
        const char* text;
    };
    const Row rows[] = {
        {&XPlayer::isGuideEquip, 3, "Click equip"},
        {&XPlayer::isGuideStatus, 2, "Click enhance\nneed gold or diamond. Diamond  increase more status"},
        {&XPlayer::isGuideSkillScreen, 4, "Click activate"},
        {&XPlayer::isGuideEnhance, 4,
         "point at \u201cenhance\u201d nenhance consumes golds or diamonds\uff0c\n using dimaonds has higher success "
         "rate.\nthis time is free"},
        {&XPlayer::isGuidePet, 8, "you can also using level max\nconsume diamonds and set pets max level."},
        {&XPlayer::isGuideStage, 3, "press \u201cfighting\u201d,let's start game\uff01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        p->*r.flag = 1;
        p->nGuideStep = r.step;
        std::vector<eng::Label*> labels = only<eng::Label>(paint(0));
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), r.text);
        // The tracks share nGuideStep, so a flag left on could draw its own text at the next row's
        // step and spoil the count of one label.
        p->*r.flag = 0;
    }
}

}  // namespace
