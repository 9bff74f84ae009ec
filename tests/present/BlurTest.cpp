/*
 * Checks how blur effects start, end and take tags in the screen-effect layer. Stage blurs share
 * the flag isInEffet, which admits one at a time, while object blurs run beside them on a separate
 * tag counter. The tests start blurs through CommonAnimation, let frames pass with seconds() where
 * an ending matters, and then read the layer's children, the flag and the counters. The flag and
 * the counters are static, so they carry over from one test to the next unless the fixture resets
 * them.
 */
#include "anim/BlurHandler.h"
#include "anim/CommonAnimation.h"
#include "present/PresentFixture.h"
#include "shell/SceneLayer.h"

namespace {

// The screen-effect layer (2/3/11) under the running scene, and fresh counters.
class Blur : public PresentFixture {
protected:
    void SetUp() override {
        PresentFixture::SetUp();
        CommonAnimation::isInEffet = false;
        CommonAnimation::objEffectIdx = 1000;
        CommonAnimation::stageEffectIdx = 2000;
        // The blur calls are given no layer, so they have to find it in the tree: these parent
        // links and tags must match.
        world = eng::Node::create();
        scene->addChild(world, 2, TAG_WORLD);
        objects = eng::Node::create();
        world->addChild(objects, 0, TAG_WORLD_OBJECTS);
        addEffectLayer();
    }
    void TearDown() override {
        // A test may stop while a stage blur is still running; a flag left set would block stage
        // blurs in later tests.
        CommonAnimation::isInEffet = false;
        PresentFixture::TearDown();
    }
    void addEffectLayer() {
        effects = eng::Node::create();
        objects->addChild(effects, 0, TAG_SCREEN_EFFECT);
    }
    // Runs whole frames at 60 per second, plus one to get past the end: 0.4 s gives 24 + 1 = 25
    // frames.
    void seconds(float s) { engine.step(int(s * 60) + 1); }

    eng::Node* world = nullptr;
    eng::Node* objects = nullptr;
    eng::Node* effects = nullptr;
};

TEST_F(Blur, OneStageBlurAtATimeWhileTheTagStillAdvances) {
    CommonAnimation::createStageBlurEffect(nullptr, true, 0);
    ASSERT_NE(effects->getChildByTag(2001), nullptr);
    EXPECT_TRUE(CommonAnimation::isInEffet);
    CommonAnimation::createStageBlurMoveEffect(nullptr, false);  // dropped
    CommonAnimation::createStageBlurEffect(nullptr, false, 0);   // dropped
    // The counter moved from 2000 to 2001 for the blur shown and then once for each dropped call,
    // so the next blur gets 2004.
    EXPECT_EQ(CommonAnimation::stageEffectIdx, 2003);
    EXPECT_EQ(effects->getChildrenCount(), 1u);
    seconds(0.4f);  // the faint blur lasts 0.3 s
    EXPECT_EQ(effects->getChildrenCount(), 0u);
    EXPECT_FALSE(CommonAnimation::isInEffet);
    CommonAnimation::createStageBlurMoveEffect(nullptr, false);  // 0.6 s of slides
    EXPECT_NE(effects->getChildByTag(2004), nullptr);
    seconds(0.7f);
    EXPECT_EQ(effects->getChildrenCount(), 0u);
    EXPECT_FALSE(CommonAnimation::isInEffet);
}

TEST_F(Blur, TagCountersWrapIntoTheirOwnRanges) {
    struct Case {
        int objectBefore, objectTag, stageBefore, stageTag;
    };
    // Object tags run from 1001 to 2000 and stage tags from 2001 to 3001. A counter at or past its
    // limit restarts, so 2000 gives 1001 rather than 2001, which belongs to a stage blur.
    const Case cases[] = {{1000, 1001, 2000, 2001}, {1999, 2000, 2999, 3000}, {2000, 1001, 3000, 3001},
                          {2001, 1001, 3001, 2001}};
    eng::Node* sprite = eng::Node::create();
    for (const Case& c : cases) {
        CommonAnimation::objEffectIdx = c.objectBefore;
        CommonAnimation::createObjBlurEffect(sprite, false, 0.1f);
        EXPECT_EQ(CommonAnimation::objEffectIdx, c.objectTag) << c.objectBefore;
        EXPECT_NE(effects->getChildByTag(c.objectTag), nullptr) << c.objectBefore;
        CommonAnimation::stageEffectIdx = c.stageBefore;
        CommonAnimation::isInEffet = true;  // dropped, counted
        CommonAnimation::createStageBlurEffect(nullptr, true, 0);
        EXPECT_EQ(CommonAnimation::stageEffectIdx, c.stageTag) << c.stageBefore;
    }
}

// An object blur ending while a stage blur is on screen takes only its own node.
TEST_F(Blur, ObjectBlurEndingLeavesTheStageBlurAlone) {
    CommonAnimation::createStageBlurEffect(nullptr, true, 0);  // 0.3 s, tag 2001
    // Without the wrap the next object blur would take 2001, the stage blur's tag, and its ending
    // could remove the wrong node. With it the two get 1001 and 1002.
    CommonAnimation::objEffectIdx = 2000;
    CommonAnimation::createObjBlurEffect(eng::Node::create(), true, 0.1f);
    CommonAnimation::createObjBlurEffect(eng::Node::create(), true, 0.1f);
    seconds(0.15f);
    EXPECT_NE(effects->getChildByTag(2001), nullptr);
    EXPECT_EQ(effects->getChildrenCount(), 1u);
    EXPECT_TRUE(CommonAnimation::isInEffet);
    seconds(0.2f);
    EXPECT_EQ(effects->getChildrenCount(), 0u);
    EXPECT_FALSE(CommonAnimation::isInEffet);
}

// Replacing the layer (leaving for the menu) must not leave stage blurs blocked.
TEST_F(Blur, StageBlurLostWithItsLayerFreesTheNextOne) {
    CommonAnimation::createStageBlurEffect(nullptr, false, 0);
    ASSERT_TRUE(CommonAnimation::isInEffet);
    // The blur goes away with its layer instead of running to its end, yet the flag must still
    // drop.
    effects->removeFromParent();
    seconds(0.1f);
    EXPECT_FALSE(CommonAnimation::isInEffet);
    addEffectLayer();
    CommonAnimation::createStageBlurEffect(nullptr, true, 0);
    EXPECT_EQ(effects->getChildrenCount(), 1u);
}

}  // namespace
