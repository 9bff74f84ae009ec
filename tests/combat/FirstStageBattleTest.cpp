// A battle on the first stage, reached from the menu as a player would: the
// hero's strikes and an archer's bolts hit (with their numbers), a bolt ends
// on the forest wall, and a kill drops gold that flies to the hero.
#include "objects/GameFixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Display.h"
#include "gtw/Vector.h"
#include "objects/Magic.h"
#include "objects/XPlayer.h"
#include "support/Golden.h"
#include "world/GamesData.h"

namespace {

constexpr int kSlimeRow = 3, kArcherRow = 4;
constexpr int kBoltKind = 39;

class FirstStageBattle : public GameFixture {
protected:
    void tap(float x, float y) {
        const eng::Viewport v = eng::Display::getInstance()->getViewport();
        const float px = v.offsetX + x * v.scale, py = v.offsetY + y * v.scale;
        engine.press(px, py);
        engine.step(6);
        engine.release(px, py);
        engine.step(8);
    }

    // The first stage from the menu, its monsters in play with the stage's levels.
    void enterFirstStage() {
        toMenu();
        engine.step(10);
        tap(850, 490);
        tap(677, 415);
        ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
        g = disp->games;
        ASSERT_EQ(g->nCurMap, 3);
        g->reflashNpcs();
        engine.step(2);
        for (int i = 0; i < g->vecNpcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
            if (o && o->frames && o->nKind == 2) {
                o->setLevel(1, kSlimeRow, 0, false);
                o->setAction(o->state[9], o->state[9], 0, false);   // done entering
                o->state[31] = 0;   // [objects] their AI waits: the hero is out of their sight
                o->state[74] = 0;
                monsters.push_back(o);
            }
        }
        ASSERT_GE(monsters.size(), 2u);
        hero = g->player;
        ASSERT_NE(hero, nullptr);
        // The hero's numbers from its level row, as its reset gives them.
        hero->setLevel(1, g->nHeroIndex + 1, 0, false);
        // [objects] On the monsters' side of the boulder wall, so that a bolt's line meets him.
        int16_t p[2] = {0, 0};
        g->gridToPos(9, 7, p);
        hero->moveTo(p[0], p[1]);
    }

    int liveBolts() const {
        int n = 0;
        for (Magic* m : g->gamesData->pool) n += m->isFree() ? 0 : 1;
        return n;
    }

    Games* g = nullptr;
    XPlayer* hero = nullptr;
    std::vector<XObj*> monsters;
};

TEST_F(FirstStageBattle, StrikesBoltsAndLoot) {
    enterFirstStage();
    XObj* slime = monsters[0];
    ASSERT_EQ(slime->stats[0], 260);

    // The hero's strike on the slime: damage, a number, the hit effect.
    short box[4] = {static_cast<short>(slime->attrs[0] - 10), static_cast<short>(slime->attrs[1] - 30),
                    static_cast<short>(slime->attrs[0] + 10), static_cast<short>(slime->attrs[1])};
    hero->state[64] = 1;
    hero->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_LT(slime->stats[0], 260);
    EXPECT_GT(slime->vecHitNumbers->size(), 0);
    EXPECT_GT(slime->state[45], 0);   // the hit effect plays over it
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "combat_first_stage_strike");

    // An archer's bolt flies at the hero and hits him.
    XObj* archer = monsters[1];
    archer->setLevel(1, kArcherRow, 0, false);
    archer->state[73] = 8;    // the bolt's step
    archer->state[63] = 10;   // damage factor 10
    const int hp = hero->stats[0];
    const int dir = archer->attrs[0] < hero->attrs[0] ? 1 : 3;
    // The bolt starts level with the hero so that its straight line meets him.
    ASSERT_EQ(g->gamesData->Fin_CreatMagic(archer->attrs[0], hero->attrs[1], dir, kBoltKind, kBoltKind, archer, nullptr,
                                           false),
              1);
    EXPECT_EQ(liveBolts(), 1);
    ASSERT_TRUE(stepUntil([&] { return liveBolts() == 0; }, 300));
    EXPECT_LT(hero->stats[0], hp);
    EXPECT_GT(hero->vecHitNumbers->size(), 0);

    // A bolt fired up at the forest edge breaks on the wall.
    const int hp2 = hero->stats[0];
    ASSERT_EQ(g->gamesData->Fin_CreatMagic(archer->attrs[0], archer->attrs[1], 2, kBoltKind, kBoltKind, archer,
                                           nullptr, false),
              1);
    ASSERT_TRUE(stepUntil([&] { return liveBolts() == 0; }, 300));
    EXPECT_EQ(hero->stats[0], hp2);

    // A kill drops the slime's gold, which flies to the hero and is picked up.
    slime->stats[0] = 1;
    slime->state[15] = 100;   // its gold slot always drops
    hero->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    ASSERT_EQ(slime->stats[0], 0);
    const int gold = disp->nGold;
    g->gamesData->ObjDownGoods(slime);
    ASSERT_FALSE(g->gamesData->droppedGoods.empty());
    const DroppedGoods drop = g->gamesData->droppedGoods[0];
    EXPECT_EQ(drop.kind, 4);
    EXPECT_GE(drop.idOrAmount, 40 * 85 / 100);
    ASSERT_TRUE(stepUntil([&] {
        const std::vector<DroppedGoods>& goods = g->gamesData->droppedGoods;
        return goods.empty() || (std::abs(goods[0].x - hero->attrs[0]) <= 27 && std::abs(goods[0].y - hero->attrs[1]) <= 27);
    }, 300));
    // The hero picks it up as soon as he moves.
    g->passAble(hero->attrs[0], hero->attrs[1], 0, 0, hero, true, nullptr, 3);
    EXPECT_TRUE(g->gamesData->droppedGoods.empty());
    EXPECT_EQ(disp->nGold, gold + drop.idOrAmount);
}

}  // namespace
