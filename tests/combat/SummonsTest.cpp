// Summoned monsters, the hero's card skills, and bolts while the hero flies.
#include <algorithm>

#include "combat/CombatFixture.h"
#include "gtw/Memory.h"

namespace {

class Summons : public CombatFixture {
protected:
    void TearDown() override {
        // Summoned monsters belong to the game's list.
        for (int i = 0; i < game->vecNpcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(game->vecNpcs->elementAt(i));
            if (std::find(owned.begin(), owned.end(), o) == owned.end()) owned.push_back(o);
        }
        CombatFixture::TearDown();
    }
};

TEST_F(Summons, CreateEnemyJoinsTheStageWithItsLevelRow) {
    hero(100, 100);
    EXPECT_EQ(game->gamesData->createEnemy(2, 7, 3, 4, 2, 3), nullptr);   // no NPC classes on this map
    game->classTables[1] = new int16_t[2]{0, 3};
    const int before = game->vecNpcs->size();
    XObj* m = game->gamesData->createEnemy(2, 7, 3, 4, 2, 3);   // class kind 2: the demo monster
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(game->vecNpcs->size(), before + 1);
    EXPECT_EQ(m->frames, canvas->nClassFrames[3]);
    EXPECT_EQ(m->state[8], 7);
    EXPECT_EQ(m->state[13], 3);
    EXPECT_EQ(m->stats[1], 260);   // monster row 3
    EXPECT_EQ(m->state[10], 96);   // it enters
    EXPECT_EQ(m->attrs[1], 101);   // one pixel below the hero
    EXPECT_EQ(game->nRedrawFlags & 3, 3);
}

TEST_F(Summons, CardSkillsStartFromIdleStates) {
    XPlayer* h = hero(100, 100);
    int16_t skill[7] = {0, 1, 0, 5, 0, 0, 0};
    h->state[10] = 5;   // dying: no skill
    EXPECT_EQ(game->gamesData->Fin_UsedSkill(h, skill, 1, 0, 2), 0);
    h->state[10] = 0;
    EXPECT_EQ(game->gamesData->Fin_UsedSkill(h, skill, 1, 0, 2), 1);
    EXPECT_EQ(game->nCardSlot, 2);
    EXPECT_EQ(h->state[10], 14);
    h->state[10] = 3;
    int16_t ultimate[7] = {0, 1, 0, 9, 0, 0, 0};   // skill row 9 casts in the burst state
    EXPECT_EQ(game->gamesData->Fin_UsedSkill(h, ultimate, 1, 0, 1), 1);
    EXPECT_EQ(h->state[10], 108);
}

TEST_F(Summons, WhileTheHeroFliesBoltsPassThroughEverything) {
    XPlayer* h = hero(300, 100);
    XObj* m = monster(100, 100, 100, 40);
    m->state[73] = 8;
    h->state[10] = 12;
    Magic* b = new Magic(game.get());
    game->gamesData->pool.push_back(b);
    b->nSlot = 0;
    b->setBullet(250, 100, frameTable, 0, 0, 1, 39, m, 0, nullptr);
    for (int i = 0; i < 20; ++i) b->run(0);
    EXPECT_EQ(h->stats[0], 1000);
    EXPECT_GT(b->pos[MP_X], 300);
}

}  // namespace
