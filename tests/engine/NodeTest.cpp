/*
 * Pins down the node tree's contract: draw order, ownership, actions, opacity and transforms.
 * Probe nodes append their id to a shared log when drawn, so a frame's traversal can be compared
 * with an expected list. Several tests change the tree from inside a draw call, which the
 * traversal has to survive without skipping, repeating or freeing a node too early. Others retain
 * a node themselves so that it can still be inspected after its parent has dropped it.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/ActionComposite.h"
#include "engine/ActionMotion.h"
#include "engine/Layer.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"

namespace {

using Kind = eng::RecordingRenderDevice::Kind;
using NodeTest = EngineTest;

// Draws record which node drew, in order.
class Probe : public eng::Node {
public:
    // The log is borrowed and must outlive the frames that draw the probe; make() has to set it,
    // as draw() uses it unchecked.
    static Probe* make(std::vector<int>* log, int id) {
        Probe* p = eng::createNode<Probe>();
        p->log_ = log;
        p->id_ = id;
        return p;
    }
    void draw(eng::DrawContext&) override {
        // Logged before the hook runs, so a probe's own id comes ahead of those of children the
        // hook adds.
        log_->push_back(id_);
        if (onDraw) onDraw();
    }
    // Optional hook run inside draw(), used to change the tree in mid-traversal.
    std::function<void()> onDraw;

private:
    std::vector<int>* log_ = nullptr;
    int id_ = 0;
};

TEST_F(NodeTest, SiblingsDrawByZThenArrivalAndNegativeZBeforeParent) {
    eng::Scene* s = runScene();
    std::vector<int> order;
    Probe* parent = Probe::make(&order, 0);
    s->addChild(parent);
    parent->addChild(Probe::make(&order, 1), 2);
    parent->addChild(Probe::make(&order, 2), -1);
    parent->addChild(Probe::make(&order, 3), 2);  // same z: after 1
    parent->addChild(Probe::make(&order, 4), 0);
    parent->addChild(Probe::make(&order, 5), -5);
    frames(1);
    // Negative z comes first (5 at -5, 2 at -1), then the parent itself, then z 0 and up; 1 and 3
    // share z 2 and keep the order in which they were added.
    EXPECT_EQ((std::vector<int>{5, 2, 0, 4, 1, 3}), order);

    // Reordering stamps a new arrival: 1 now comes after 3 at equal z.
    order.clear();
    // Moves node 5, which was added last but sits at index 0 because of its z. At z 2 its new
    // arrival places it behind both 1 and 3.
    parent->reorderChild(parent->getChildren()[0], 2);  // first by z order is 5 (z -5)
    frames(1);
    EXPECT_EQ((std::vector<int>{2, 0, 4, 1, 3, 5}), order);
}

TEST_F(NodeTest, RemovalCleansUpRunningActions) {
    eng::Scene* s = runScene();
    eng::Node* n = eng::Node::create();
    // Our own reference keeps the node alive once the scene has let go, so its position can still
    // be read.
    n->retain();
    s->addChild(n);
    n->runAction(eng::MoveBy::create(1.0f, {100, 0}));
    frames(6);
    const float x = n->getPositionX();
    EXPECT_GT(x, 0);
    n->removeFromParent();
    EXPECT_EQ(0u, n->getNumberOfRunningActions());
    frames(6);
    EXPECT_FLOAT_EQ(x, n->getPositionX());

    // Without clean-up the action keeps running.
    s->addChild(n);
    n->runAction(eng::MoveBy::create(1.0f, {100, 0}));
    // Passing false skips the clean-up, and the node then moves on although it is outside the
    // running scene: actions are not stepped through the tree.
    n->removeFromParent(false);
    frames(6);
    EXPECT_GT(n->getPositionX(), x);
    n->release();
}

TEST_F(NodeTest, RetainedNodeSurvivesItsLayerBeingEmptied) {
    eng::Scene* s = runScene();
    eng::Layer* layer = eng::Layer::create();
    s->addChild(layer);
    eng::Sprite* kept = eng::Sprite::create();
    kept->retain();
    // The same sprite leaves and rejoins its layer in each pass. While it is out, only the retain
    // above is sure to hold it.
    for (int frame = 0; frame < 3; ++frame) {
        layer->removeAllChildren();
        layer->addChild(kept);
        layer->addChild(eng::Sprite::create());
        frames(1);
    }
    EXPECT_EQ(2, kept->getReferenceCount());  // ours + the layer's
    layer->removeAllChildren();
    EXPECT_EQ(1, kept->getReferenceCount());
    EXPECT_EQ(nullptr, kept->getParent());
    kept->release();
}

TEST_F(NodeTest, NodesAddedInsideDrawShowInTheSameFrame) {
    eng::Scene* s = runScene();
    std::vector<int> order;
    Probe* painter = Probe::make(&order, 0);
    eng::Node* other = eng::Node::create();  // z 10: drawn after the painter
    s->addChild(painter, 7);
    s->addChild(other, 10);
    int frameNo = 0;
    painter->onDraw = [&] {
        // The game's paint pass: empty the layers, then fill them again.
        painter->removeAllChildren();
        other->removeAllChildren();
        painter->addChild(Probe::make(&order, 100 + frameNo));
        other->addChild(Probe::make(&order, 200 + frameNo));
        ++frameNo;
    };
    frames(1);
    EXPECT_EQ((std::vector<int>{0, 100, 200}), order);
    order.clear();
    frames(1);
    EXPECT_EQ((std::vector<int>{0, 101, 201}), order);
}

TEST_F(NodeTest, DrawThatSwapsANegativeChildForAPositiveOneShowsTheNewChild) {
    eng::Scene* s = runScene();
    std::vector<int> order;
    Probe* painter = Probe::make(&order, 0);
    s->addChild(painter);
    painter->addChild(Probe::make(&order, 1), -1);
    painter->addChild(Probe::make(&order, 2), 5);
    painter->onDraw = [&] {
        // The list goes from {1, 2} to {2, 3} while the traversal is past index 0. Going on at
        // index 1 would draw 3 and skip 2.
        painter->removeChild(painter->getChildren()[0]);  // the z -1 child, already drawn
        painter->addChild(Probe::make(&order, 3), 6);
        painter->onDraw = nullptr;
    };
    frames(1);
    EXPECT_EQ((std::vector<int>{1, 0, 2, 3}), order);
}

TEST_F(NodeTest, NodeRemovedWhileBeingDrawnStaysValidUntilTheFrameEnds) {
    eng::Scene* s = runScene();
    std::vector<int> order;
    Probe* victim = Probe::make(&order, 1);
    s->addChild(victim);
    // The running closure is stored in the node itself, so deleting the node here would destroy
    // the closure in mid-call as well as the node the traversal is visiting.
    victim->onDraw = [&] { victim->removeFromParent(); };  // last reference
    frames(1);  // ASan would catch a use after free here
    EXPECT_EQ((std::vector<int>{1}), order);
    EXPECT_EQ(0u, s->getChildrenCount());
}

TEST_F(NodeTest, OpacityDoesNotCascadeUnlessEnabled) {
    eng::Scene* s = runScene();
    eng::ColorLayer* parent = eng::ColorLayer::create({255, 255, 255, 100}, 10, 10);
    eng::ColorLayer* child = eng::ColorLayer::create({255, 255, 255, 255}, 10, 10);
    parent->addChild(child);
    s->addChild(parent);
    frames(1);
    auto fills = device.commandsOfKind(Kind::Fill);
    ASSERT_EQ(2u, fills.size());
    EXPECT_EQ(100, fills[0].fill.color.a);
    EXPECT_EQ(255, fills[1].fill.color.a);
    parent->setCascadeOpacityEnabled(true);
    frames(1);
    fills = device.commandsOfKind(Kind::Fill);
    // Child alpha 255 times parent alpha 100 over 255 gives 100. Index 1 is the child again, so
    // the device holds the commands of the latest frame only.
    EXPECT_EQ(100, fills[1].fill.color.a);
}

TEST_F(NodeTest, TransformAppliesAnchorScaleMirrorAndClockwiseRotation) {
    eng::Node& n = *eng::Node::create();
    n.setContentSize({100, 50});
    n.setAnchorPoint({0.5f, 0.5f});
    n.setPosition(200, 300);
    // The anchor lies at (50, 25) in the node, so its corner (0, 0) lands at (200 - 50, 300 - 25)
    // = (150, 275).
    eng::Vec2 p = n.getNodeToParentTransform().apply({0, 0});
    EXPECT_FLOAT_EQ(150, p.x);
    EXPECT_FLOAT_EQ(275, p.y);

    n.setScale(-1, 1);  // mirrored about the anchor
    // The corner is 50 left of the anchor; mirroring puts it 50 to the right, at 200 + 50 = 250.
    p = n.getNodeToParentTransform().apply({0, 0});
    EXPECT_FLOAT_EQ(250, p.x);

    n.setScale(1);
    n.setRotation(90);  // clockwise on screen: +x of the node points down
    // The point (100, 25) is 50 to the right of the anchor. A clockwise quarter turn with y up
    // puts it 50 below, at (200, 250).
    p = n.getNodeToParentTransform().apply({100, 25});
    EXPECT_NEAR(200, p.x, 1e-3);
    EXPECT_NEAR(250, p.y, 1e-3);

    n.setRotation(0);
    n.setIgnoreAnchorPointForPosition(true);
    // With the anchor ignored, the position places the node's corner and not its anchor.
    p = n.getNodeToParentTransform().apply({0, 0});
    EXPECT_FLOAT_EQ(200, p.x);
    EXPECT_FLOAT_EQ(300, p.y);
}

TEST_F(NodeTest, ChildAlreadyParentedIsRefusedAndTagLookupsWork) {
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    eng::Node* c = eng::Node::create();
    a->addChild(c, 0, 7);
    // The second addChild changes nothing: the parent stays a and the tag stays 7, not 8.
    b->addChild(c, 0, 8);
    EXPECT_EQ(a, c->getParent());
    EXPECT_EQ(7, c->getTag());
    EXPECT_EQ(c, a->getChildByTag(7));
    a->removeChildByTag(7);
    EXPECT_EQ(nullptr, a->getChildByTag(7));
}

}  // namespace
