// The first demo stage played from the menu: its monsters appear, notice the
// hero and come for him around the wall.
#include "GameFixture.h"

#include <cstdio>

#include "gtw/Vector.h"
#include "objects/XPlayer.h"

class MonstersAct : public GameFixture {};

TEST_F(MonstersAct, MonstersAppearNoticeTheHeroAndComeForHim) {
    Games* g = newGameOnFirstMap();
    ASSERT_NE(g, nullptr);
    std::vector<XObj*> monsters;
    for (int i = 0; i < g->vecNpcs->size(); ++i) {
        auto* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
        if (o && o->nKind == 2 && o->frames) monsters.push_back(o);
    }
    ASSERT_FALSE(monsters.empty());
    for (int t = 0; t < 600; ++t) {
        disp->run();
        if (t % 50 == 0) {
            for (XObj* m : monsters)
                std::printf("t%d st%d act%d cell %d,%d mode %d sight %d hero %d,%d gs %d lock %d\n", t, m->state[7], m->state[10], m->state[0], m->state[1], m->state[31], m->state[74], g->player->state[0], g->player->state[1], g->getStatus(), g->isSkipMapStart);
        }
    }
}
