/*
 * Checks that nodes and rendered texts are reused without carrying over old state. Pooled nodes
 * return to their free list when the last reference goes, and are reset before they are handed out
 * again. Label textures are cached by text, font and size, so the recording rasterizer's render
 * count shows whether a lookup hit. The pools and the cache outlive a single test, which is why
 * counts are compared with a baseline and the capacity is put back.
 */
#include "EngineFixture.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/NodePool.h"
#include "engine/Sprite.h"

namespace {

using PoolAndTextTest = EngineTest;
using Kind = eng::RecordingRenderDevice::Kind;

TEST_F(PoolAndTextTest, PooledNodesComeBackAfterTheirLayerIsEmptied) {
    eng::Scene* s = runScene();
    eng::Node* layer = eng::Node::create();
    s->addChild(layer);
    auto& sprites = eng::NodePool<eng::Sprite>::instance();
    auto& rects = eng::NodePool<eng::ColorLayer>::instance();
    std::vector<eng::Node*> first;
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* sp = eng::Sprite::createPooled();
        // Marks the sprite with values a new one would not have, so a missing reset shows up in
        // the loop below.
        sp->setOpacity(10);
        sp->setTag(i);
        first.push_back(sp);
        layer->addChild(sp);
        layer->addChild(eng::ColorLayer::createPooled());
    }
    frames(1);
    // The baseline is taken here because the pools are shared by the whole process and may have
    // made nodes before this test.
    const size_t spritesMade = sprites.createdCount(), rectsMade = rects.createdCount();
    for (int frame = 0; frame < 3; ++frame) {
        // Emptying the layer must bring the nodes back at once: the requests below come before the
        // next frame and may not create new ones.
        layer->removeAllChildren();
        for (int i = 0; i < 5; ++i) {
            eng::Sprite* sp = eng::Sprite::createPooled();
            // Reset to a new sprite's state.
            EXPECT_EQ(255, sp->getOpacity());
            EXPECT_EQ(eng::Node::kInvalidTag, sp->getTag());
            EXPECT_EQ(nullptr, sp->getParent());
            EXPECT_FLOAT_EQ(0.5f, sp->getAnchorPoint().x);
            layer->addChild(sp);
            eng::ColorLayer* r = eng::ColorLayer::createPooled();
            EXPECT_TRUE(r->isIgnoreAnchorPointForPosition());
            layer->addChild(r);
        }
        frames(1);
    }
    EXPECT_EQ(spritesMade, sprites.createdCount());
    EXPECT_EQ(rectsMade, rects.createdCount());
    // Pointers are only compared, never followed: the first child is one of the five original
    // sprites.
    EXPECT_NE(std::find(first.begin(), first.end(), layer->getChildren()[0]), first.end());
}

TEST_F(PoolAndTextTest, LabelTextsAreRenderedOnceAndMeasured) {
    eng::Scene* s = runScene();
    for (int frame = 0; frame < 3; ++frame) {
        eng::Label* l = eng::Label::createPooled();
        l->set("Arial", 26, "hello");
        l->setColor({0, 255, 0});
        s->addChild(l);
        // The recording rasterizer gives each code point half the font size: 5 * 26 / 2 = 65 wide
        // and 26 high.
        EXPECT_FLOAT_EQ(5 * 13, l->getContentSize().width);
        EXPECT_FLOAT_EQ(26, l->getContentSize().height);
        frames(1);
        s->removeAllChildren();
    }
    // Three labels in three frames, but one render; the later two found the texture in the cache.
    EXPECT_EQ(1, fonts.renders);
    // Size and font are part of the key; colour is not.
    eng::Label* big = eng::Label::create("hello", "Arial", 30);
    EXPECT_FLOAT_EQ(5 * 15, big->getContentSize().width);
    eng::Label* cjk = eng::Label::create("\xe4\xbd\xa0\xe5\xa5\xbd", "Helvetica", 26);  // two code points
    // The text is six bytes long but measures as two characters, so width follows code points.
    EXPECT_FLOAT_EQ(2 * 13, cjk->getContentSize().width);
    EXPECT_EQ(3, fonts.renders);
    s->addChild(cjk);
    frames(1);
    auto quads = device.commandsOfKind(Kind::Quad);
    ASSERT_EQ(1u, quads.size());
    EXPECT_EQ(255, quads[0].quad.color.r);
}

TEST_F(PoolAndTextTest, TextCacheIsBoundedAndLabelsKeepEvictedTextures) {
    eng::TextCache* cache = eng::TextCache::getInstance();
    cache->setCapacity(2);
    eng::Label* keep = eng::Label::create("one", "Arial", 20);
    keep->retain();
    eng::Label::create("two", "Arial", 20);
    eng::Label::create("three", "Arial", 20);
    // The third text pushed one entry out; "one" is the oldest, yet its label must still draw
    // below.
    EXPECT_EQ(2u, cache->size());
    eng::Scene* s = runScene();
    s->addChild(keep);
    frames(1);
    EXPECT_EQ(1u, device.countOf(Kind::Quad));
    keep->release();
    // The cache is a singleton and TearDown sets no capacity, so a limit of 2 would carry over
    // into later tests.
    cache->setCapacity(2048);
}

// A static owner made before the pool's first use is torn down after the pool
// at exit; the node it lets go of then is deleted, not pushed into the
// destroyed free list.
struct LateOwner {
    // Owns one reference, taken by retain() in the test and given back at exit.
    eng::ColorLayer* node = nullptr;
    ~LateOwner() {
        if (node) node->release();
    }
};

// Runs in a child process, since the check is made while statics are destroyed. They go in reverse
// order of construction, so the owner has to be declared before createPooled() first touches the
// pool. Draining leaves the owner's reference as the last one, and std::exit runs the static
// destructors; a crash there would spoil the expected exit code 0.
TEST(NodePoolAtExit, ANodeReleasedAfterThePoolIsGoneIsDeleted) {
    EXPECT_EXIT(
        {
            static LateOwner owner;
            owner.node = eng::ColorLayer::createPooled();
            owner.node->retain();
            eng::AutoreleasePool::instance().drain();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
