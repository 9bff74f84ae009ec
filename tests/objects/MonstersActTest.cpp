// The first demo stage played from the menu: its monsters appear, notice the
// hero, come for him and strike; a path move takes one round the wall. The
// monster-level rows of the demo are placeholders, so the test gives the
// monsters the numbers a level row gives (sight, speed, one melee attack).
#include "GameFixture.h"

#include "support/Golden.h"

#include <cstdlib>

#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/GameShare.h"

class MonstersAct : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        withoutStartScript(g);   // the stage's opening is not these tests'
        monsters = stageMonstersInPlay(g);
        ASSERT_GE(monsters.size(), 2u);
        g->player->stats[1] = g->player->stats[0] = 1000;
        for (XObj* m : monsters) {
            m->state[74] = 14;
            m->state[33] = m->state[75] = 1;
            m->state[24] = m->state[34] = 6;
            m->state[27] = 0;
            m->fFrameTime = 1.0f / 30.0f;
            m->stats[1] = m->stats[0] = 500;
            m->stats[3] = m->stats[4] = m->stats[5] = 40;
            if (m->behaviours) {
                for (int i = 0; i < GTW::arrayCount(m->behaviours); ++i) delete[] m->behaviours[i];
                delete[] m->behaviours;
            }
            m->behaviours = new int8_t*[1];
            auto* melee = new int8_t[32]();
            melee[0] = 1;    // kind 1: a strike of the attack row
            melee[1] = 2;    // within 2 cells
            melee[3] = 100;  // always
            melee[4] = 1;
            melee[5] = 20;   // cool-down
            melee[6] = 10;   // the attack row
            melee[21] = -1;  // no follow-up
            m->behaviours[0] = melee;
        }
    }
    int distanceToHero(const XObj* m) const {
        return std::abs(m->state[0] - g->player->state[0]) + std::abs(m->state[1] - g->player->state[1]);
    }
    Games* g = nullptr;
    std::vector<XObj*> monsters;
};

TEST_F(MonstersAct, MonstersAppearNoticeTheHeroAndStrikeHim) {
    XPlayer* h = g->player;
    int16_t p[2];
    g->gridToPos(13, 7, p);   // on the monsters' side of the wall
    h->moveTo(p[0], p[1]);
    const int hp = h->stats[0];
    int closest = 100;
    bool noticed = false;
    for (int t = 0; t < 900 && h->stats[0] == hp; ++t) {
        disp->run();
        for (XObj* m : monsters) {
            closest = std::min(closest, distanceToHero(m));
            noticed = noticed || m->state[31] >= 2;
        }
    }
    EXPECT_EQ(g->isSkipMapStart, 0) << "every monster has appeared";
    EXPECT_TRUE(noticed);
    EXPECT_LE(closest, 2);
    EXPECT_LT(h->stats[0], hp) << "a monster's strike hurt the hero";
}

TEST_F(MonstersAct, PathMoveTakesAMonsterRoundTheWall) {
    for (int t = 0; t < 40; ++t) disp->run();   // appear
    XObj* m = monsters[0];
    for (XObj* o : monsters) o->state[74] = 0;   // they stand until told
    // Fast enough to cross a cell within the ten stuck checks of the AI.
    m->state[24] = m->state[34] = 12;
    ASSERT_NE(g->findRound, nullptr);
    g->gameShare->aiAutoMove(m, 4, 11);   // along the lower field: a body a cell tall clears the wall
    ASSERT_GT(m->vecPath->size(), 0);
    bool roundTheWall = false;
    for (int t = 0; t < 600 && m->state[0] > 4; ++t) {
        disp->run();
        if (m->state[0] == 6) roundTheWall = roundTheWall || m->state[1] < 5 || m->state[1] > 9;
    }
    EXPECT_LE(m->state[0], 5) << "it passed the wall";
    EXPECT_TRUE(roundTheWall);
}

TEST_F(MonstersAct, HeroStrikesTheEliteAndKillsIt) {
    for (int t = 0; t < 40; ++t) disp->run();   // appear
    XPlayer* h = g->player;
    XObj* m = monsters[0];
    for (XObj* o : monsters) o->state[74] = 0;
    m->state[27] = 2;   // elite
    int16_t p[2];
    g->gridToPos(m->state[0] - 1, m->state[1], p);
    h->moveTo(p[0] + 10, m->attrs[1]);
    h->nFacing = 1;
    const int hp = m->stats[0];
    bool flashed = false, barShown = false;
    for (int swing = 0; swing < 10 && m->stats[0] == hp; ++swing) {
        h->setAction(1, 1, 3, false);
        for (int t = 0; t < 30 && m->stats[0] == hp; ++t) disp->run();
    }
    for (int t = 0; t < 3; ++t) {
        flashed = flashed || m->state[10] == 8 || (m->state[10] >= 101 && m->state[10] <= 103);
        barShown = barShown || m->nHudTimer > 0;
        disp->run();
    }
    EXPECT_LT(m->stats[0], hp) << "the hero's strike hurt the elite";
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(barShown);
    engine.step(3);
    expectMatchesGolden(engine.screenshot(), "objects_elite_struck");

    m->stats[0] = 1;
    const int kills = g->nKills;
    for (int swing = 0; swing < 10 && g->nKills == kills; ++swing) {
        if (h->state[10] != 3) h->setAction(1, 1, 3, false);
        for (int t = 0; t < 30 && g->nKills == kills; ++t) disp->run();
    }
    EXPECT_EQ(g->nKills, kills + 1);
}
