/*
 * Follows short on-screen messages from flashString through their life: each gets a holder node in
 * a shared container, and the holder goes away when its time is up. The tests advance the engine
 * frame by frame and count the holders, since a leftover one would be a leak. The text last shown
 * is static state, which the fixture clears after each test.
 */
#include "anim/CommonAnimation.h"
#include "engine/Label.h"
#include "present/PresentFixture.h"
#include "support/Golden.h"

namespace {

class Toast : public PresentFixture {
protected:
    eng::Node* container() { return scene->getChildByTag(CommonAnimation::kToastContainerTag); }
    // Before the first toast there may be no container, which counts as no holders.
    int holders() { return container() ? int(container()->getChildrenCount()) : 0; }
    // Counts 60 frames to the second plus one to pass the mark: 0.5 s is 31 steps.
    void seconds(float s) { engine.step(int(s * 60) + 1); }
    void TearDown() override {
        CommonAnimation::lastString.clear();
        PresentFixture::TearDown();
    }
};

TEST_F(Toast, ShownThenRemovedAfterItsTime) {
    CommonAnimation::flashString("Successful purchase", false);
    ASSERT_EQ(holders(), 1);
    eng::Node* holder = container()->getChildren()[0];
    ASSERT_EQ(holder->getChildrenCount(), 1u);  // the label only: no bar outside towns
    auto* label = dynamic_cast<eng::Label*>(holder->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Successful purchase");
    seconds(0.5f);
    EXPECT_EQ(holders(), 1);
    seconds(0.3f);
    EXPECT_EQ(holders(), 0);
    EXPECT_EQ(CommonAnimation::lastString, "");
}

TEST_F(Toast, SameTextShowsOnceUntilItEnds) {
    CommonAnimation::flashString("Gain", false);
    CommonAnimation::flashString("Gain", false);
    EXPECT_EQ(holders(), 1);
    seconds(0.8f);
    CommonAnimation::flashString("Gain", false);
    EXPECT_EQ(holders(), 1);
}

TEST_F(Toast, TwoHundredToastsLeaveNoNodeBehind) {
    for (int i = 0; i < 200; ++i) {
        // The number makes each text different, so none is dropped as a repeat.
        CommonAnimation::flashString("toast " + std::to_string(i), false);
        engine.step(1);
    }
    EXPECT_LE(CommonAnimation::static_string_num, 101);
    seconds(1.0f);
    EXPECT_EQ(holders(), 0);
}

TEST_F(Toast, TownToastHasItsBar) {
    disp->isInTown = 1;
    CommonAnimation::flashString("Warehouse is full", false);
    ASSERT_EQ(holders(), 1);
    EXPECT_EQ(container()->getChildren()[0]->getChildrenCount(), 2u);
    seconds(0.8f);
    EXPECT_EQ(holders(), 0);
}

TEST_F(Toast, Golden) {
    CommonAnimation::flashString("领取离线奖励成功！", false);
    seconds(0.3f);  // fully grown, not yet fading
    expectMatchesGolden(engine.screenshot(), "present_toast");
}

}  // namespace
