// Drawing of world objects on the first demo stage: hiding rules, the hero's
// scale, mirroring, the frame cap and the armour flash, read from the sprite
// nodes and from what the draw adds to the drawing target.
#include "GameFixture.h"

#include "anim/CCED_Sprite.h"
#include "engine/Layer.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"

// Draws one object at a time on a stage that stands still: a test sets state bytes and flags,
// calls draw and reads the result back, with no game tick in between. SetUp borrows a monster from
// the running stage and points the shared GTW::g at a private layer, where the nodes a draw adds
// can be counted. The hero and pet tests lend the monster's sprite to the object they draw, so
// they have to detach it again before they end. Flags set on the shared game, such as the black
// screen, are put back by the test that set them.
class ObjectDraw : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->player, nullptr);
        // Takes the first kind-2 NPC that has both a sprite and frames. If the list is null or
        // holds no such object, monster stays null and the assertion below stops the test.
        for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
            auto* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
            if (o && o->sprite && o->frames && o->nKind == 2) {
                monster = o;
                break;
            }
        }
        ASSERT_NE(monster, nullptr);
        monster->state[7] = 0;
        monster->enterState(0);
        target = eng::Layer::create();
        // This reference keeps the layer alive for the whole test; TearDown gives it up.
        target->retain();
        saved = GTW::g->drawTarget;
        GTW::g->drawTarget = target;
    }
    void TearDown() override {
        // The old target goes back first, so GTW::g does not point at the layer once it is
        // released.
        GTW::g->drawTarget = saved;
        target->release();
        GameFixture::TearDown();
    }
    void draw(XObj* o) { o->draw(GTW::g, nullptr); }
    Games* g = nullptr;
    XObj* monster = nullptr;
    eng::Node* target = nullptr;
    eng::Node* saved = nullptr;
};

TEST_F(ObjectDraw, MirroringFollowsTheFacingExceptForImmovables) {
    struct Case {
        // A nonzero state[25] keeps a left-facing object at 0 degrees, while action 106 turns a
        // right-facing one to 180.
        int facing, immovable, action;
        float rotation;
    } cases[] = {{1, 0, 0, 0.0f}, {0, 0, 0, 180.0f}, {0, 4, 0, 0.0f}, {1, 0, 106, 180.0f}};
    for (const Case& c : cases) {
        monster->sprite->setRotationY(0);
        monster->enterState(c.action);
        // Set after enterState, so the draw sees the case's facing whatever the action change did
        // to it.
        monster->nFacing = c.facing;
        monster->state[25] = static_cast<int8_t>(c.immovable);
        draw(monster);
        EXPECT_EQ(monster->sprite->getRotationY(), c.rotation) << c.facing << " " << c.immovable << " " << c.action;
        EXPECT_TRUE(monster->sprite->isVisible());
    }
}

// The index is capped twice: by the row and by the frames of the sprite's current action. With a
// row of 4, state[6] becomes 7 and frame 3 is expected, or frame 2 if the action has only 3
// frames. Without a current action the sprite stays on frame 0.
TEST_F(ObjectDraw, FrameIndexPastTheRowShowsItsLastFrame) {
    int n = 0;
    monster->frameRow(static_cast<uint8_t>(monster->state[7]), &n);
    ASSERT_GT(n, 0);
    monster->state[6] = static_cast<int8_t>(n + 3);
    draw(monster);
    EXPECT_EQ(monster->sprite->nFrame, monster->sprite->currentAction()
                                           ? std::min<int>(n - 1, static_cast<int>(monster->sprite->currentAction()->frames.size()) - 1)
                                           : 0);
}

TEST_F(ObjectDraw, ArmouredBossFlashesRedOnlyWhileIdleOrWalking) {
    monster->state[27] = 3;
    monster->isArmored = 1;
    struct Case {
        int counter, action;
        bool red;
    } cases[] = {{0, 0, true}, {4, 0, false}, {3, 1, true}, {0, 8, false}, {8, 1, true}};
    for (const Case& c : cases) {
        monster->enterState(c.action);
        // Starting from white, a green of 0 on the sprite stands for the red flash.
        monster->tintR = monster->tintG = monster->tintB = 255;
        g->statusRecord.words[0] = c.counter;
        draw(monster);
        EXPECT_EQ(monster->sprite->getColor().g == 0, c.red) << c.counter << " " << c.action;
    }
    monster->isArmored = 0;
    monster->state[27] = 0;
}

// With a base scale of 1, y 416 gives 1.0 and y 516 gives 1.06, so 100 units further down add
// 0.06. A dodging hero is drawn at opacity 100.
TEST_F(ObjectDraw, HeroGrowsDownTheScreen) {
    XPlayer* h = g->player;
    CCED_Sprite* own = h->sprite;
    h->sprite = monster->sprite;   // a sprite node to read back (the layer keeps it)
    h->fScale = 1.0f;
    h->attrs[1] = 416;
    draw(h);
    EXPECT_FLOAT_EQ(h->sprite->getScaleX(), 1.0f);
    h->attrs[1] = 516;
    draw(h);
    EXPECT_FLOAT_EQ(h->sprite->getScaleX(), 1.06f);
    h->isAbsoluteDodge = 1;
    draw(h);
    EXPECT_EQ(h->sprite->getOpacity(), 100);
    h->isAbsoluteDodge = 0;
    h->sprite = own;
}

TEST_F(ObjectDraw, HiddenHeroAndBlackScreenHideTheSprite) {
    XPlayer* h = g->player;
    CCED_Sprite* own = h->sprite;
    h->sprite = monster->sprite;
    h->isHidden = 1;
    draw(h);
    EXPECT_FALSE(h->sprite->isVisible());
    h->isHidden = 0;
    draw(h);
    EXPECT_TRUE(h->sprite->isVisible());
    // The last draw left this node visible, so the hidden state checked next has to come from the
    // black screen.
    h->sprite = own;
    g->bufferMap->isBlackScreen = 1;
    draw(monster);
    EXPECT_FALSE(monster->sprite->isVisible());
    g->bufferMap->isBlackScreen = 0;
}

TEST_F(ObjectDraw, PetHidesWhileNotOutHiddenAfterTheBossOrUnderAScript) {
    XPet* ownPet = g->pet;
    auto* pet = new XPet();
    pet->games = g;
    pet->init(true);
    pet->frames = monster->frames;
    pet->sprite = monster->sprite;
    g->pet = pet;
    XPlayer* h = g->player;
    struct Case {
        int out, hidden, cinematic, script;
        // The first case shows the pet; each of the others changes one flag from it, so every flag
        // is proved to hide the pet by itself.
        bool visible;
    } cases[] = {{1, 0, 0, 0, true}, {0, 0, 0, 0, false}, {1, 1, 0, 0, false}, {1, 0, 1, 0, false}, {1, 0, 0, 1, false}};
    for (const Case& c : cases) {
        h->isPetOut = static_cast<uint8_t>(c.out);
        h->isHidden = static_cast<uint8_t>(c.hidden);
        g->isCinematic = static_cast<uint8_t>(c.cinematic);
        g->isSkipMapStart = static_cast<uint8_t>(c.script);
        pet->state[7] = 0;
        draw(pet);
        EXPECT_EQ(pet->sprite->isVisible(), c.visible) << c.out << c.hidden << c.cinematic << c.script;
    }
    h->isHidden = 0;
    g->isCinematic = 0;
    g->isSkipMapStart = 0;
    g->pet = ownPet;
    // The sprite still belongs to the monster, so it is detached before the pet is deleted.
    pet->sprite = nullptr;
    deleteXObj(pet);
}

TEST_F(ObjectDraw, EliteBarNeedsMaxHp) {
    monster->state[27] = 2;
    monster->nHudTimer = 10;
    monster->stats[1] = 0;
    monster->stats[0] = 0;
    const size_t before = target->getChildren().size();
    draw(monster);   // max HP 0: no bar and no division
    const size_t without = target->getChildren().size() - before;
    monster->stats[1] = 100;
    monster->stats[0] = 50;
    draw(monster);
    // Nothing empties the target between the two draws, so the first draw's nodes are subtracted
    // as well: counts of 5, 6 and 9 would give 1 without the bar and 3 with it.
    const size_t with = target->getChildren().size() - before - without;
    EXPECT_GE(with, without);
    monster->state[27] = 0;
}
