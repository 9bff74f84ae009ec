// Games::passAble: cells and their quarters, the border, objects and projectiles.
#include "dialog/Dialog.h"
#include "objects/Magic.h"
#include "objects/XBuilding.h"
#include "world/CanvasWorldFixture.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/WorldFixture.h"

namespace {

class Collision : public WorldFixture {
protected:
    // 6 x 6 cells of 32 pixels, all open.
    void SetUp() override { load(latticeMap(6, 6, 32)); }

    void setCell(int col, int row, int shape) {
        content::MapFile m = latticeMap(6, 6, 32);
        m.cell(col, row) = m.cellWord(shape, 0, 0, 0);
        load(m);
    }

    XObj* test(XObj* mover, int x, int y, int flags = 3) {
        return game.passAble(x, y, 0, 0, mover, true, nullptr, flags);
    }
};

// Cell (2, 2) covers 64-95 on both axes; quarter k of it holds shape 3 + k.
TEST_F(Collision, EachQuarterBlocksOnlyItsOwnCorner) {
    const int centres[4][2] = {{72, 72}, {88, 72}, {88, 88}, {72, 88}};
    for (int k = 0; k < 4; ++k) {
        setCell(2, 2, 3 + k);
        XPlayer* h = hero(0, 0);
        for (int q = 0; q < 4; ++q) {
            XObj* answer = test(h, centres[q][0], centres[q][1], 2);
            if (q == k) EXPECT_EQ(answer, h) << "quarter " << k << " at its own corner";
            else EXPECT_EQ(answer, nullptr) << "quarter " << k << " at corner " << q;
        }
    }
}

TEST_F(Collision, WallsUnknownShapesAndOpenGround) {
    XPlayer* h = hero(0, 0);
    EXPECT_EQ(test(h, 80, 80, 2), nullptr);
    setCell(2, 2, 2);   // solid
    EXPECT_EQ(test(h, 80, 80, 2), h);
    setCell(2, 2, 0);   // no shape: the cell blocks
    EXPECT_EQ(test(h, 80, 80, 2), h);
    setCell(2, 2, 9);   // a shape the map does not have blocks too
    EXPECT_EQ(test(h, 80, 80, 2), h);
}

// Collision value v names shape word v - 1 of the file's list.
TEST_F(Collision, ACollisionValueNamesItsShapeWord) {
    content::MapFile m = latticeMap(6, 6, 32);
    m.shapeWords = {15, 0, 4, 0};
    XPlayer* h = hero(0, 0);
    const struct {
        int value;
        int x, y;
        bool blocked;
    } cases[] = {
        {1, 80, 80, true},    // word 0: whole cell
        {2, 80, 80, false},   // word 1: open
        {3, 88, 88, true},    // word 2: bottom-right quarter
        {3, 72, 72, false},
        {4, 80, 80, false},   // word 3: open
        {5, 80, 80, true},    // past the list: blocks
    };
    for (const auto& c : cases) {
        m.cell(2, 2) = m.cellWord(c.value, 0, 0, 0);
        load(m);
        EXPECT_EQ(test(h, c.x, c.y, 2), c.blocked ? h : nullptr) << "value " << c.value << " at " << c.x;
    }
}

// A point on a cell's centre line tests that column and the one to its left.
TEST_F(Collision, CellsTestedAroundTheCentreLine) {
    setCell(1, 2, 2);
    // A box reaching into column 1 (x 63), tested from x 80, the centre line of column 2.
    EXPECT_TRUE(game.cellsBlock(80, 80, 63, 80, 63, 80));
    // One pixel further right columns 2 and 3 are tested: column 1 is not.
    EXPECT_FALSE(game.cellsBlock(81, 80, 63, 80, 63, 80));
}

TEST_F(Collision, TheBorderBlocks) {
    XPlayer* h = hero(0, 0);
    EXPECT_EQ(test(h, 187, 100), nullptr);
    EXPECT_EQ(test(h, 188, 100), h);   // box reaches 192 = 6 x 32
    EXPECT_EQ(test(h, 3, 100), h);     // box starts at -1
    EXPECT_EQ(test(h, 100, 188, 1), h);   // also without the cell bit
}

TEST_F(Collision, AirborneObjectsAndThePetPassAtOnce) {
    setCell(2, 2, 2);
    XPlayer* h = hero(0, 0);
    h->state[10] = 11;
    EXPECT_EQ(test(h, 80, 80), nullptr);
    EXPECT_EQ(test(h, 2, 2), nullptr);   // not even the border
    XObj* pet = object(47, 0, 0);
    EXPECT_EQ(test(pet, 80, 80), nullptr);
}

TEST_F(Collision, MonstersOverlapTheHeroButNotBuildings) {
    XPlayer* h = hero(100, 100);
    XObj* monster = object(5, 0, 0);
    EXPECT_EQ(test(monster, 102, 100), nullptr);

    XBuilding* b = object<XBuilding>(1, 40, 150);
    b->frames = nullptr;   // map objects: a tile-sized body
    game.vecBuildings->addElement(b);
    EXPECT_EQ(test(monster, 50, 150), h);
    EXPECT_EQ(b->tintG, 0);
    EXPECT_EQ(b->tintR, 255);
    game.vecBuildings->removeAllElements();
}

TEST_F(Collision, TheHeroWalksThroughMonstersButNotBosses) {
    XPlayer* h = hero(0, 0);
    XObj* monster = object(5, 100, 100);
    game.vecNpcs->addElement(monster);
    EXPECT_EQ(test(h, 102, 100), nullptr);
    monster->state[27] = 3;   // a boss
    EXPECT_EQ(test(h, 102, 100), monster);
    h->state[7] = 1;          // except in the hero's row 1
    EXPECT_EQ(test(h, 102, 100), nullptr);
    h->state[7] = 0;
    monster->nType = 60 << 4;  // not a fighting kind
    EXPECT_EQ(test(h, 102, 100), monster);
    game.vecNpcs->removeAllElements();
}

TEST_F(Collision, PortalsAndBuildingsStopTheHero) {
    XPlayer* h = hero(0, 0);
    XObj* portal = object(50, 100, 100);
    game.vecNpcs->addElement(portal);
    EXPECT_EQ(test(h, 100, 100), portal);
    game.vecNpcs->removeAllElements();

    XBuilding* house = object<XBuilding>(1, 150, 60);
    game.vecBuildings->addElement(house);
    EXPECT_EQ(test(h, 150, 60), house);
    EXPECT_EQ(house->tintB, 0);
    house->nKind = 50;   // an open portal building lets the hero through
    EXPECT_EQ(test(h, 150, 60), nullptr);
    house->isBlocking = 1;
    EXPECT_EQ(test(h, 150, 60), house);
    game.vecBuildings->removeAllElements();
}

TEST_F(Collision, ProjectilesHitTheOtherSideOnly) {
    XPlayer* h = hero(100, 100);
    XObj* monster = object(5, 150, 100);
    game.vecDrawList->addElement(h);
    game.vecDrawList->addElement(monster);
    Magic* ours = object<Magic>(20, 0, 0);
    ours->state[12] = 1;   // side byte; byte 13 is the pool slot
    ours->state[13] = 2;
    // Projectiles pass their caster: the border answers it, which frees the projectile.
    EXPECT_EQ(game.passAble(100, 100, 0, 0, h, true, ours, 1), nullptr);   // never the hero
    EXPECT_EQ(game.passAble(150, 100, 0, 0, h, true, ours, 1), monster);
    EXPECT_EQ(game.passAble(2, 100, 0, 0, h, true, ours, 1), h);
    Magic* theirs = object<Magic>(20, 0, 0);
    theirs->state[12] = 0;
    theirs->state[13] = 1;
    EXPECT_EQ(game.passAble(150, 100, 0, 0, monster, true, theirs, 1), nullptr);
    EXPECT_EQ(game.passAble(100, 100, 0, 0, monster, true, theirs, 1), h);
    game.vecDrawList->removeAllElements();
}

TEST_F(Collision, WithoutTheObjectBitNothingButCellsAndBorder) {
    XPlayer* h = hero(0, 0);
    XObj* boss = object(5, 100, 100);
    boss->state[27] = 3;
    game.vecNpcs->addElement(boss);
    EXPECT_EQ(test(h, 100, 100, 2), nullptr);
    game.vecNpcs->removeAllElements();
}

// The hero in the demo town: touch triggers of invisible NPCs and the pick-up
// of dropped goods on the way through passAble.
class HeroInTown : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        ASSERT_EQ(game->newGame(), 1);
        ASSERT_EQ(game->loadMap(2, 8, 17, 0, false), 1);
        hero = game->player;
        x = hero->attrs[0];
        y = hero->attrs[1];
        game->setStatus(GS_PLAY);
    }
    void TearDown() override {
        Dialog::getInstance(game.get())->resetDialog();
        CanvasWorld::TearDown();
    }
    XObj* walk(int px, int py) { return game->passAble(px, py, 0, 0, hero, true, nullptr, 3); }
    // The invisible marker of the town (the well).
    XObj* marker() {
        for (int i = 0; i < game->vecNpcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(game->vecNpcs->elementAt(i));
            if (!o->frames) return o;
        }
        return nullptr;
    }
    void dropAtHero(int kind, int idOrAmount) {
        DroppedGoods g;
        g.idOrAmount = static_cast<int16_t>(idOrAmount);
        g.x = static_cast<int16_t>(x + 50);
        g.y = static_cast<int16_t>(y);
        g.restY = g.y;
        g.kind = static_cast<int16_t>(kind);
        g.count = 1;
        game->gamesData->droppedGoods.push_back(g);
    }
    XPlayer* hero = nullptr;
    int x = 0, y = 0;
};

TEST_F(HeroInTown, WalkingIntoATouchScriptQueuesOneTrigger) {
    XObj* well = marker();
    ASSERT_NE(well, nullptr);
    const int wx = well->attrs[0], wy = well->attrs[1];
    const int queued = game->triggerQueue->size();
    well->state[7] = 0;   // shown: only active objects are tested
    // The well's script has no touch word: it is passed over.
    well->state[8] = 1;
    EXPECT_EQ(walk(wx, wy), nullptr);
    EXPECT_EQ(game->triggerQueue->size(), queued);
    EXPECT_EQ(game->getStatus(), GS_PLAY);

    game->scriptWords[1][0] = content::scriptWord(TK_TOUCH, 0, 0, 0);
    hero->state[10] = 5;   // busy: the trigger object just blocks
    EXPECT_EQ(walk(wx, wy), well);
    EXPECT_EQ(game->triggerQueue->size(), queued);

    hero->state[10] = 0;
    canvas->nGameReturnStatus = GS_UI_STATUS;
    EXPECT_EQ(walk(wx, wy), well);
    ASSERT_EQ(game->triggerQueue->size(), queued + 1);
    const GameShare* record = static_cast<const GameShare*>(game->triggerQueue->lastElement());
    EXPECT_EQ(record->nKind, TK_TOUCH);
    EXPECT_EQ(game->getStatus(), GS_SCRIPT);
    EXPECT_EQ(canvas->nGameReturnStatus, GS_PLAY);
}

TEST_F(HeroInTown, GoodsArePickedUpAndAFullBagAsksOncePerStage) {
    const int gold = canvas->nGold;
    dropAtHero(4, 50);
    EXPECT_EQ(walk(x, y), nullptr);
    EXPECT_EQ(canvas->nGold, gold + 50);
    EXPECT_TRUE(game->gamesData->droppedGoods.empty());

    // An equipment piece the bag cannot take stays where it lies.
    dropAtHero(0, 1);
    canvas->isBagFullAsked = 0;
    hero->nBagCapacity = 48;
    hero->nBagUsed = 48;   // full
    walk(x, y);
    EXPECT_EQ(game->gamesData->droppedGoods.size(), 1u);
    EXPECT_EQ(canvas->isBagFullAsked, 1);
    EXPECT_TRUE(Dialog::getInstance(game.get())->isOpen());
    EXPECT_EQ(Dialog::getInstance(game.get())->nAction, 36);
    Dialog::getInstance(game.get())->resetDialog();
    walk(x, y);   // asked already in this stage: only the toast
    EXPECT_FALSE(Dialog::getInstance(game.get())->isOpen());

    canvas->isBagFullAsked = 0;   // a new stage, but a bag already grown past 48
    hero->nBagCapacity = 64;
    hero->nBagUsed = 64;
    walk(x, y);
    EXPECT_FALSE(Dialog::getInstance(game.get())->isOpen());
    EXPECT_EQ(canvas->isBagFullAsked, 0);

    hero->state[10] = 11;   // airborne: nothing is picked up
    dropAtHero(4, 7);
    walk(x, y);
    EXPECT_EQ(canvas->nGold, gold + 50);
}

}  // namespace
