// World objects on the first demo stage: the sorted draw list and the
// depth-ordered pass, animation states and their frame timing, key-frame
// words decoded into body and attack boxes, and the map buildings.
#include "GameFixture.h"

#include <string>
#include <vector>

#include "anim/CCED_Sprite.h"
#include "content/KeyFrameWords.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XBuilding.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"

namespace {

// Records the order in which the depth-ordered pass draws it.
class Probe : public XObj {
public:
    Probe(Games* g, std::vector<std::string>* log, std::string name) : XObj(g), log(log), name(std::move(name)) {}
    void draw(GTW::Graphics*, short*) override { log->push_back(name); }
    std::vector<std::string>* log;
    std::string name;
};

class WorldObjects : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        monsterFrames = disp->nClassFrames[3];
        g->vecDrawList->removeAllElements();
    }
    void TearDown() override {
        if (g) g->vecDrawList->removeAllElements();
        for (XObj* o : owned) deleteXObj(o);
        GameFixture::TearDown();
    }
    // A shown monster-class object standing in cell (col, row).
    template <typename T = XObj, typename... A>
    T* at(int col, int row, A... args) {
        T* o = new T(g, args...);
        owned.push_back(o);
        o->init(true);
        o->frames = monsterFrames;
        o->nType = (2 << 4) | 3;
        o->nKind = 2;
        o->state[0] = static_cast<int8_t>(col);
        o->state[1] = static_cast<int8_t>(row);
        int16_t p[2];
        g->gridToPos(col, row, p);
        o->attrs[0] = p[0];
        o->attrs[1] = p[1];
        o->state[7] = 0;
        return o;
    }
    Games* g = nullptr;
    short** monsterFrames = nullptr;
    std::vector<XObj*> owned;
};

TEST_F(WorldObjects, InsertKeepsTheListSortedAndPlacesEqualKeys) {
    XObj* a = at(2, 3);
    XObj* b = at(4, 5);
    XObj* c = at(6, 7);
    for (XObj* o : {c, a, b}) ASSERT_EQ(g->insert(o), 1);
    ASSERT_EQ(g->vecDrawList->size(), 3);
    EXPECT_EQ(g->vecDrawList->elementAt(0), a);
    EXPECT_EQ(g->vecDrawList->elementAt(1), b);
    EXPECT_EQ(g->vecDrawList->elementAt(2), c);

    // Equal to the first: before it; equal to the last: after it; equal to a
    // middle key met by the search: right after that element.
    XObj* first = at(8, 3);
    XObj* last = at(1, 7);
    XObj* middle = at(9, 5);
    g->insert(first);
    g->insert(last);
    g->insert(middle);
    EXPECT_EQ(g->vecDrawList->elementAt(0), first);
    EXPECT_EQ(g->vecDrawList->elementAt(1), a);
    EXPECT_EQ(g->vecDrawList->elementAt(2), b);
    EXPECT_EQ(g->vecDrawList->elementAt(3), middle);
    EXPECT_EQ(g->vecDrawList->lastElement(), last);

    // Objects without frames or hidden ones never join.
    XObj* hidden = at(3, 3);
    hidden->state[7] = kNoRow;
    EXPECT_EQ(g->insert(hidden), 0);
    hidden->frames = nullptr;
    EXPECT_EQ(g->insert(hidden), 0);
}

TEST_F(WorldObjects, DepthPassDrawsByCellScanAndStopsAtAnObjectOffTheMap) {
    std::vector<std::string> drawn;
    g->player->state[7] = kNoRow;   // the hero is drawn by its own rules; keep it out
    auto* upper = at<Probe>(5, 2, &drawn, std::string("upper"));
    auto* left = at<Probe>(3, 4, &drawn, std::string("left"));
    auto* right = at<Probe>(12, 4, &drawn, std::string("right"));
    auto* lower = at<Probe>(1, 9, &drawn, std::string("lower"));
    // Crossing keys: sorted by y the right one comes first, the scan reaches it first too.
    for (XObj* o : {upper, right, left, lower}) g->vecDrawList->addElement(o);
    g->bufferMap->drawItem(GTW::g);
    EXPECT_EQ(drawn, (std::vector<std::string>{"upper", "right", "left", "lower"}));

    // A list element that the scan reaches late holds back every element behind it.
    drawn.clear();
    g->vecDrawList->removeAllElements();
    for (XObj* o : {upper, lower, left}) g->vecDrawList->addElement(o);
    g->bufferMap->drawItem(GTW::g);
    EXPECT_EQ(drawn, (std::vector<std::string>{"upper", "lower", "left"}));

    drawn.clear();
    g->vecDrawList->removeAllElements();
    lower->state[1] = 40;   // below the map's 14 rows
    for (XObj* o : {upper, lower, left}) g->vecDrawList->addElement(o);
    g->bufferMap->drawItem(GTW::g);
    EXPECT_EQ(drawn, (std::vector<std::string>{"upper"}));
}

TEST_F(WorldObjects, ActionStatesPickRowsFramesAndFacing) {
    XObj* o = at(5, 5);
    o->state[13] = 2;   // a monster's side
    struct Case {
        int dir, state, row, frame, facing;
    } cases[] = {
        {1, 0, 0, 0, 1},     // idle, facing right
        {3, 1, 1, 0, 0},     // walk, direction 3 faces left
        {0, 1, 1, 0, 0},     // direction 0 keeps the facing
        {4, 3, 10, 0, 1},    // a monster's attack row
        {6, 9, 12, 0, 0},    // f + 12, facing left
        {7, 102, 10, 9, 0},  // frame index 9
        {5, 96, 2, 0, 1},    // appear
        {2, 42, 1, 0, 1},    // any other state: row f
    };
    for (const Case& c : cases) {
        o->state[6] = 4;
        o->setAction(c.dir, 0, c.state, false);
        EXPECT_EQ(o->state[7], c.row) << "state " << c.state;
        EXPECT_EQ(o->state[6], c.frame) << "state " << c.state;
        EXPECT_EQ(o->nFacing, c.facing) << "state " << c.state;
        EXPECT_EQ(o->state[43], kNoRow);
        EXPECT_EQ(o->nKeyFlag, 1);
    }
    // The flying states keep their frame.
    o->state[6] = 3;
    o->setAction(1, 0, 11, false);
    EXPECT_EQ(o->state[6], 3);
    EXPECT_EQ(o->state[7], 21);

    // Hurt of a kind-2 object in its special action changes nothing.
    o->setAction(1, 0, 0, false);
    o->specialPhase[0] = 3;
    o->state[6] = 2;
    o->setAction(1, 0, 8, false);
    EXPECT_EQ(o->state[7], 0);
    EXPECT_EQ(o->state[6], 2);
    EXPECT_EQ(o->state[10], 8);

    // Without a frame table: the state bytes and the facing, row 255.
    o->frames = nullptr;
    o->setAction(3, 2, 1, false);
    EXPECT_EQ(o->state[7], kNoRow);
    EXPECT_EQ(o->state[10], 1);
    EXPECT_EQ(o->state[11], 2);
    EXPECT_EQ(o->nFacing, 0);
}

TEST_F(WorldObjects, HurtRowsFollowTheHitEffect) {
    XObj* o = at(5, 5);
    o->state[13] = 2;
    o->state[7] = 3;
    o->nHitEffect = 5;
    o->setAction(1, 0, 8, false);
    EXPECT_EQ(o->state[7], 10);
    o->nHitEffect = 10;
    o->setAction(1, 0, 8, false);
    EXPECT_EQ(o->state[7], 8);
    EXPECT_EQ(o->isKnockedDown, 1);
    o->nHitEffect = 12;
    o->setAction(1, 0, 8, false);
    EXPECT_EQ(o->state[7], 7);
    // From row 4 an ordinary hit always answers row 3.
    o->state[7] = 4;
    o->nHitEffect = 2;
    o->setAction(1, 0, 8, false);
    EXPECT_EQ(o->state[7], 3);
    // The hero's side: 3 or 4.
    o->state[13] = 1;
    o->nHitEffect = 12;
    o->setAction(1, 0, 8, false);
    EXPECT_EQ(o->state[7], 4);
}

TEST_F(WorldObjects, FramesStepByTheDelayOfTheTypeWord) {
    // Delays 6, 7 and 12-14 take one tick more: the 1/30 steps fall short of the product.
    struct Case {
        int delay, ticksPerFrame;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, 7}, {7, 8}, {8, 8}, {11, 11}, {12, 13}, {14, 15}, {15, 15}};
    for (const Case& c : cases) {
        XObj* o = at(5, 5);
        o->nType = (2 << 4) | c.delay;
        o->setAction(1, 0, 1, false);   // walk row: 2 frames
        o->state[10] = 10;              // a state without work: only the frames step
        int steps = 0, firstStep = -1;
        for (int t = 1; t <= 60; ++t) {
            const int before = o->state[6];
            o->run(0, 0);
            if (o->state[6] != before) {
                if (firstStep < 0) firstStep = t;
                ++steps;
            }
        }
        EXPECT_EQ(firstStep, c.ticksPerFrame) << "delay " << c.delay;
        EXPECT_EQ(steps, 60 / c.ticksPerFrame) << "delay " << c.delay;
    }
}

TEST_F(WorldObjects, KeyFrameWordsDecodeIntoBodyAndAttackBoxes) {
    // Own frames and areas: frame 0 body and two attack boxes, frame 1 body
    // only, frame 2 no word, frame 3 a count of 0, frame 4 body index 255.
    int* savedAreas = disp->nAreas;
    int** savedFrames = disp->nFrames;
    const int savedCount = disp->nFrameTableCount;
    const std::vector<int32_t> attack =
        content::attackAreaWords({{10, -40, 50, -10}, {-20, -60, 0, -30}});
    std::vector<int32_t> areas = {content::bodyAreaWord({-12, -50, 12, 0})};
    areas.insert(areas.end(), attack.begin(), attack.end());
    areas.push_back(content::attackAreaWords({{1, 2, 3, 4}})[0] & 0x07FFFFFF);  // count 0
    areas.push_back(1);
    disp->nAreas = new int[areas.size()];
    std::copy(areas.begin(), areas.end(), disp->nAreas);
    const int32_t words[5] = {content::keyFrameWord(9, 1, 0), content::keyFrameWord(0, content::kNoAttackArea, 0), 0,
                              content::keyFrameWord(0, 5, content::kNoBodyArea), content::keyFrameWord(0, 99, 255)};
    disp->nFrames = new int*[5];
    for (int i = 0; i < 5; ++i) {
        // One (position, piece) pair; all but frame 2 end in a key-frame word.
        disp->nFrames[i] = i == 2 ? new int[2]{0, 0} : new int[3]{0, 0, words[i]};
    }
    disp->nFrameTableCount = 5;
    short* row = new short[5]{0, 1, 2, 3, 4};
    short** table = new short*[1]{row};

    XObj* o = at(5, 5);
    o->frames = table;
    EXPECT_EQ(o->fillKeyFrameData(0, 0, 0), 1);
    EXPECT_EQ(o->nKeyFlag, 9);
    EXPECT_EQ(o->fillKeyFrameData(0, 0, 2), 4);
    EXPECT_EQ(std::vector<int>(o->bodyBox, o->bodyBox + 4), (std::vector<int>{-12, -50, 12, 0}));
    EXPECT_EQ(o->fillKeyFrameData(0, 0, 1), 2);
    ASSERT_EQ(GTW::arrayCount(o->attackBoxes), 8);
    EXPECT_EQ(std::vector<int>(o->attackBoxes, o->attackBoxes + 8),
              (std::vector<int>{10, -40, 50, -10, -20, -60, 0, -30}));

    // Facing left, box 0 mirrors about x; an absolute box is mirrored whole.
    o->nFacing = 0;
    short box[4];
    o->mirrorAttRect(box, 0, false);
    const int x = o->attrs[0], y = o->attrs[1];
    EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{x - 50, y - 40, x - 10, y - 10}));
    short abs[4] = {static_cast<short>(x + 10), 5, static_cast<short>(x + 50), 9};
    o->mirrorAttRect(abs, 0, true);
    EXPECT_EQ(std::vector<int>(abs, abs + 4), (std::vector<int>{x - 50, 5, x - 10, 9}));

    // No attack boxes: zeros, count kept, body unchanged.
    EXPECT_EQ(o->fillKeyFrameData(0, 1, 1), 0);
    EXPECT_EQ(GTW::arrayCount(o->attackBoxes), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(o->attackBoxes[i], 0);
    // No word at all: the same, and the body box stays.
    o->attackBoxes[0] = 7;
    EXPECT_EQ(o->fillKeyFrameData(0, 2, 2), 0);
    EXPECT_EQ(o->attackBoxes[0], 0);
    EXPECT_EQ(o->bodyBox[0], -12);
    // Count 0 gives an empty array; body index 255 is none; an index past the table reads 0.
    EXPECT_EQ(o->fillKeyFrameData(0, 3, 1), 2);
    EXPECT_EQ(GTW::arrayCount(o->attackBoxes), 0);
    EXPECT_EQ(o->fillKeyFrameData(0, 3, 2), 0);
    EXPECT_EQ(o->fillKeyFrameData(0, 4, 1), 0);
    EXPECT_EQ(o->fillKeyFrameData(0, 9, 0), 0) << "a column past the row";

    o->frames = monsterFrames;
    delete[] row;
    delete[] table;
    for (int i = 0; i < 5; ++i) delete[] disp->nFrames[i];
    delete[] disp->nFrames;
    delete[] disp->nAreas;
    disp->nAreas = savedAreas;
    disp->nFrames = savedFrames;
    disp->nFrameTableCount = savedCount;
}

TEST_F(WorldObjects, BodyTestCountsOverlapNotTouchingEdges) {
    XObj* o = at(5, 5);
    for (int i = 0; i < 4; ++i) o->bodyBox[i] = static_cast<int8_t>(i < 2 ? -10 : 10);
    int16_t p[2];
    g->posToGrid(o->attrs[0], o->attrs[1], p, false);
    short inside[4] = {static_cast<short>(p[0] - 2), static_cast<short>(p[1] - 2), static_cast<short>(p[0] + 2),
                       static_cast<short>(p[1] + 2)};
    short touching[4] = {static_cast<short>(p[0] + 10), static_cast<short>(p[1] - 2), static_cast<short>(p[0] + 20),
                         static_cast<short>(p[1] + 2)};
    EXPECT_TRUE(o->hitObj(inside));
    EXPECT_FALSE(o->hitObj(touching));
    o->setAction(1, 0, 5, false);   // dying
    EXPECT_FALSE(o->hitObj(inside));
}

TEST_F(WorldObjects, VisibilityTestLeavesTheSharedViewAlone) {
    XObj* o = at(5, 5);
    short view[4] = {0, 0, 1440, 640};
    EXPECT_EQ(o->isOnScreen(view), 1);
    EXPECT_EQ(std::vector<int>(view, view + 4), (std::vector<int>{0, 0, 1440, 640}));
    o->state[7] = kNoRow;
    EXPECT_EQ(o->isOnScreen(view), 0) << "a dead object with frames";
}

TEST_F(WorldObjects, BuildingsScrollByKindAndKeepTheirKindBits) {
    struct Case {
        int kind, x, cx, w, expected;
    } cases[] = {
        {7, 1000, -900, 854, 700},   // 300 left of its own x
        {7, 1000, -3000, 854, 854},  // -1000 mod 854 = -146
        {6, 100, -400, 854, -200},
        {8, 100, -5000, 854, 100},   // fixed on the screen
        {2, 100, -40, 854, 60},
    };
    for (const Case& c : cases) EXPECT_EQ(XBuilding::screenX(c.kind, c.x, c.cx, c.w), c.expected) << c.kind;

    // Delay 3 becomes 5; a delay of 14 stays 15 and never reaches the kind bits.
    auto* b = new XBuilding(g);
    owned.push_back(b);
    b->init(true);
    b->setData(4, 4, monsterFrames, (2 << 4) | 14, 0, 2);
    EXPECT_EQ(b->nType & 15, 15);
    EXPECT_EQ(b->objKind(), 2);
    EXPECT_EQ(b->state[7], 0);
    ASSERT_NE(b->sprite, nullptr);
    EXPECT_EQ(b->sprite->getParent(), getWorldSubLayer(2));
    // A kind without a world sub-layer joins the buildings' sub-layer.
    auto* odd = new XBuilding(g);
    owned.push_back(odd);
    odd->init(true);
    odd->setData(4, 4, monsterFrames, (33 << 4) | 3, 0, 2);
    ASSERT_NE(odd->sprite, nullptr);
    EXPECT_EQ(odd->sprite->getParent(), getWorldSubLayer(2));
    EXPECT_EQ(odd->nType & 15, 5);

    // With delay 5 the frame steps every 5 drawn frames while on screen.
    short area[4] = {-64, 0, 1204, 640};
    odd->nType = (2 << 4) | 5;
    int steps = 0;
    for (int f = 0; f < 20; ++f) {
        const int before = odd->state[6];
        odd->draw(GTW::g, area);
        steps += odd->state[6] != before;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(odd->sprite->isVisible());
    // The black screen hides it and stops its frames.
    g->bufferMap->isBlackScreen = 1;
    const int frame = odd->state[6];
    for (int f = 0; f < 10; ++f) odd->draw(GTW::g, area);
    EXPECT_FALSE(odd->sprite->isVisible());
    EXPECT_EQ(odd->state[6], frame);
    g->bufferMap->isBlackScreen = 0;
    // Off the area it hides too.
    odd->attrs[0] = 3000;
    odd->draw(GTW::g, area);
    EXPECT_FALSE(odd->sprite->isVisible());
}

TEST_F(WorldObjects, FloatingNumbersWrapTheirCountersAndGoAway) {
    XObj* o = at(5, 5);
    XObj::nDamageNumberCounter = 199;
    for (int i = 0; i < 3; ++i) {
        o->vecHitNumbers->addElement(new int[3]{123, 1, 100});
        o->drawDamageNumber(i == 0, false);
    }
    EXPECT_EQ(XObj::nDamageNumberCounter, 1) << "199, 200, then back to 0";
    XObj::nHpGoldCounter = 100;
    o->drawHpGoldNumer(0, 50);
    EXPECT_EQ(XObj::nHpGoldCounter, 0);
    eng::Node* numbers = getSceneLayer(LAYER_WORLD)->getChildByTag(30);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->getChildrenCount(), 4u);
    engine.step(90);   // 1.5 s: every number has risen and faded
    EXPECT_EQ(numbers->getChildrenCount(), 0u);
}

}  // namespace
