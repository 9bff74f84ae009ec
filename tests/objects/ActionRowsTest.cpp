// Animation rows that light map objects pick (they keep only 14 state
// bytes), the facing of an attack, and the mirroring of hit effects.
#include "GameFixture.h"

#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"

namespace {

class ActionRows : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        monsterFrames = disp->nClassFrames[3];
    }
    void TearDown() override {
        for (XObj* o : owned) deleteXObj(o);
        GameFixture::TearDown();
    }
    XObj* object(bool full, int side) {
        XObj* o = new XObj(g);
        owned.push_back(o);
        o->init(full);
        o->frames = monsterFrames;
        o->nType = (2 << 4) | 3;
        o->nKind = 2;
        o->state[0] = o->state[1] = 5;
        int16_t p[2];
        g->gridToPos(5, 5, p);
        o->attrs[0] = p[0];
        o->attrs[1] = p[1];
        o->state[13] = static_cast<int8_t>(side);
        return o;
    }
    Games* g = nullptr;
    short** monsterFrames = nullptr;
    std::vector<XObj*> owned;
};

TEST_F(ActionRows, LightObjectsPickTheRowsOfFullOnes) {
    // Bytes past the 14 a light object keeps read as 0.
    struct Case {
        int dir, dir2, state, row, frame;
        bool useRow;
    } cases[] = {
        {1, 0, 0, 0, 0, false},   // idle
        {1, 4, 0, 4, 0, true},    // idle on the row a script asks for
        {1, 0, 1, 1, 0, false},   // walk
        {3, 0, 3, 10, 0, false},  // attack of another side
        {3, 0, 9, 12, 0, false},  // f + 12, facing left
        {1, 0, 9, 13, 0, false},
        {1, 0, 13, 0, 0, false},  // cast row from byte 61: 0
        {1, 0, 96, 2, 0, false},  // appear
        {1, 0, 104, 9, 0, false}, // pose frame from byte 99: 0
        {1, 0, 102, 10, 9, false},
        {3, 0, 42, 0, 0, false},  // any other state: row f
        {1, 0, 42, 1, 0, false},
    };
    XObj* o = object(false, 2);
    ASSERT_EQ(o->stateCount(), kObjStateLight);
    for (const Case& c : cases) {
        o->state[6] = 5;
        o->setAction(c.dir, c.dir2, c.state, c.useRow);
        EXPECT_EQ(o->state[7], c.row) << "state " << c.state << " dir " << c.dir;
        EXPECT_EQ(o->state[6], c.frame) << "state " << c.state;
        EXPECT_EQ(o->state[10], c.state);
    }
    // The flying rows keep the frame index.
    o->state[6] = 3;
    o->setAction(1, 0, 12, false);
    EXPECT_EQ(o->state[7], 21);
    EXPECT_EQ(o->state[6], 3);
}

TEST_F(ActionRows, EveryAttackerTurnsByTheHerosLastAttackKey) {
    XObj* monster = object(true, 2);
    struct Case {
        int key, startFacing, facing;
    } cases[] = {{-3, 1, 0}, {104, 1, 0}, {-12, 1, 0}, {-4, 0, 1}, {106, 0, 1}, {-13, 0, 1}, {0, 1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        g->player->nLastAttackKey = c.key;
        monster->nFacing = c.startFacing;
        monster->setAction(0, 0, 3, false);
        EXPECT_EQ(monster->nFacing, c.facing) << "key " << c.key;
        EXPECT_EQ(monster->state[7], 10);
    }
}

TEST_F(ActionRows, HitEffectIsMirroredOnlyByFlagZero) {
    // The map's first building class stands in for the hit-effect class.
    int16_t* savedTable = g->classTables[0];
    g->classTables[0] = new int16_t[2]{3, 3};
    XObj* o = object(true, 2);
    o->state[7] = 0;
    o->state[47] = 0;
    eng::Node* target = eng::Node::create();
    target->retain();
    eng::Node* previous = GTW::g->drawTarget;
    GTW::g->drawTarget = target;
    for (int flip = 0; flip < 4; ++flip) {
        target->removeAllChildren();
        o->nHitEffectFlip = static_cast<int8_t>(flip);
        o->state[45] = 1;
        o->drawHit(GTW::g, g->viewRect);
        bool mirrored = false, drawn = false;
        for (eng::Node* child : target->getChildren()) {
            if (auto* s = dynamic_cast<eng::Sprite*>(child)) {
                drawn = true;
                mirrored = mirrored || s->getScaleX() < 0;
            }
        }
        ASSERT_TRUE(drawn) << "flip " << flip;
        EXPECT_EQ(mirrored, flip == 0) << "flip " << flip;
    }
    GTW::g->drawTarget = previous;
    target->removeAllChildren();
    target->release();
    delete[] g->classTables[0];
    g->classTables[0] = savedTable;
}

}  // namespace
