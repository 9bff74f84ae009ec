// The first demo stage's monsters fighting on their own level rows: nothing
// is given to them here, so sight, speed, rank and the behaviour list all
// come from the demo pack's tables, as a player meets them.
#include "GameFixture.h"

#include "dialog/Dialog.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"

class DemoStageFight : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        monsters = stageMonstersInPlay(g);
        // The stage's start script plays once its monsters appear: pass its lines as a player does.
        for (int i = 0; i < 300 && g->getStatus() != GS_SCRIPT; ++i) engine.step(1);
        ASSERT_EQ(g->getStatus(), GS_SCRIPT) << "the start script began";
        for (int i = 0; i < 120 && g->getStatus() == GS_SCRIPT; ++i) {
            if (Dialog::strInfo) tap(570, 600);
            else engine.step(5);
        }
        ASSERT_EQ(g->getStatus(), GS_PLAY);
        ASSERT_GE(monsters.size(), 2u);
        int16_t p[2];
        g->gridToPos(13, 7, p);   // on the monsters' side of the wall
        g->player->moveTo(p[0], p[1]);
    }
    // Ticks until `done` or the limit; answers whether `done` held.
    template <typename F>
    bool runUntil(int limit, F done) {
        for (int t = 0; t < limit; ++t) {
            if (done()) return true;
            disp->run();
        }
        return done();
    }
    Games* g = nullptr;
    std::vector<XObj*> monsters;
};

TEST_F(DemoStageFight, MonstersNoticeTheHeroAndStrikeHim) {
    XPlayer* h = g->player;
    const int hp = h->stats[0];
    ASSERT_GT(hp, 0);
    for (XObj* m : monsters) {
        EXPECT_GT(m->state[74], 0) << "a sight range";
        EXPECT_GT(m->state[24], 0) << "a speed";
        EXPECT_NE(m->behaviours, nullptr) << "an attack list";
    }
    bool noticed = false;
    EXPECT_TRUE(runUntil(900, [&] {
        for (XObj* m : monsters) noticed = noticed || m->state[31] >= 2;
        return h->stats[0] < hp;
    })) << "a monster's strike hurt the hero";
    EXPECT_TRUE(noticed);
}

// The stage's countdown runs once its monsters are in the fight: a hero who
// has not beaten them when it runs out dies, and the death dialog opens.
TEST_F(DemoStageFight, TheStageCountdownKillsTheHeroAndTheDeathDialogOpens) {
    ASSERT_GT(disp->nStageTimeLeft, 0) << "the monsters' coming started the countdown";
    const int limit = disp->nStageTimeLeft;
    EXPECT_TRUE(runUntil(limit + 60, [&] { return g->getStatus() == 18; }));
    EXPECT_EQ(UI_WareHouse::getInstance(g)->isTimeOver, 1);
}
