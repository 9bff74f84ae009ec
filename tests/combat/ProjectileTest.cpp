// Projectiles: launches, flights, staying effects, the hit gate and the damage of a hit.
#include "canvas/Catdisp.h"
#include "combat/CombatFixture.h"
#include "gtw/Memory.h"

namespace {

class Projectiles : public CombatFixture {
protected:
    Magic* bolt() {
        Magic* m = new Magic(game.get());
        game->gamesData->pool.push_back(m);
        m->nSlot = static_cast<int>(game->gamesData->pool.size()) - 1;
        return m;
    }
    // Runs the projectile until it is free or n ticks passed; answers the ticks run.
    int runUntilFree(Magic* m, int n) {
        int t = 0;
        while (!m->isFree() && t < n) {
            m->run(m->nSlot);
            ++t;
        }
        return t;
    }
    // The map's NPC class table: the demo monster class (15 rows of two frames).
    void monsterClasses() {
        delete[] game->classTables[1];
        game->classTables[1] = new int16_t[1]{3};
    }
};

TEST_F(Projectiles, HeroBoltsFlyFortyPixelsATickToTheBorder) {
    XPlayer* h = hero(100, 100);
    Magic* m = bolt();
    m->setBullet(100, 100, frameTable, 1 << 10, 0, 1, 14, h, m->nSlot, nullptr);
    EXPECT_EQ(m->pos[MP_RANGE], 1250);
    EXPECT_EQ(m->state[MS_SPEED], 1);
    m->run(m->nSlot);
    EXPECT_EQ(m->pos[MP_X], 100 + 40 + 1);
    EXPECT_EQ(m->pos[MP_TRAVELLED], 0);   // the 40-pixel steps do not count
    // Mode 1 tests no cells: a wall does not stop it, the border does.
    const int ticks = runUntilFree(m, 100);
    EXPECT_TRUE(m->isFree());
    EXPECT_LE(ticks, 16);   // 640 pixels of map
}

TEST_F(Projectiles, MonsterBoltsBreakOnWallsAndHitTheHero) {
    content::MapFile map = latticeMap(20, 12, 32);
    for (int r = 0; r < 12; ++r) map.cell(10, r) = map.cellWord(2, 0, 0, 0);   // a wall at x 320-351
    load(map);
    XPlayer* h = hero(500, 100);
    XObj* caster = monster(100, 100, 100, 40);
    caster->state[73] = 8;    // card step: the bolt's speed
    caster->state[63] = 10;   // damage factor 10: the whole damage
    Magic* m = bolt();
    m->setBullet(100, 100, frameTable, 0, 0, 1, 39, caster, m->nSlot, nullptr);
    EXPECT_EQ(m->state[MS_SPEED], 8);
    EXPECT_EQ(m->state[MS_SIDE], 0);
    runUntilFree(m, 200);
    EXPECT_TRUE(m->isFree());
    EXPECT_LT(m->pos[MP_X], 320);   // it stopped at the wall
    EXPECT_EQ(h->stats[0], 1000);

    // Without the wall it reaches the hero: 40 damage, the bolt is gone.
    load(latticeMap(20, 12, 32));
    m->setBullet(100, 100, frameTable, 0, 0, 1, 39, caster, m->nSlot, nullptr);
    runUntilFree(m, 200);
    EXPECT_TRUE(m->isFree());
    EXPECT_EQ(h->stats[0], 960);
    EXPECT_EQ(h->stats[2], 40);
    ASSERT_GT(h->vecHitNumbers->size(), 0);
}

TEST_F(Projectiles, TheHitGate) {
    XPlayer* h = hero(100, 100);
    XObj* m = monster(200, 100, 100, 5);
    XPet* pet = object<XPet>(47, 200, 100, 1);
    game->pet = pet;
    pet->stats[0] = pet->stats[1] = 100;
    Magic* b = bolt();
    b->setBullet(200, 100, frameTable, 0, 0, 1, 39, m, b->nSlot, nullptr);
    b->hurt(pet, m, b->nSlot);   // the pet is never hurt
    EXPECT_EQ(pet->stats[0], 100);
    EXPECT_FALSE(b->isFree());
    h->nInvincible = 10;
    b->hurt(h, m, b->nSlot);
    EXPECT_EQ(h->stats[0], 1000);
    h->nInvincible = 0;
    h->state[10] = 12;   // flying
    b->hurt(h, m, b->nSlot);
    EXPECT_EQ(h->stats[0], 1000);
    // A null caster skips the caster's side and still hits.
    h->state[10] = 0;
    b->pos[MP_DAMAGE] = 7;
    b->hurt(h, nullptr, b->nSlot);
    EXPECT_EQ(h->stats[0], 993);
    EXPECT_TRUE(b->isFree());
}

TEST_F(Projectiles, HeroProjectileDamageWithPiercingAndKindExtras) {
    XPlayer* h = hero(100, 100);
    XObj* m = monster(200, 100, 100000, 5);
    Magic* b = bolt();
    const struct {
        int piercing, damage;
    } cases[] = {{0, 550}, {50, 775}, {150, 1000}};   // reduction 45 at defence 1000
    m->attrs[12] = 1000;
    EXPECT_EQ(game->CalculationFormula(11, m), 99);
    m->attrs[12] = 45;
    for (const auto& c : cases) {
        b->setBullet(200, 100, frameTable, 0, 0, 1, 33, h, b->nSlot, nullptr);
        b->pos[MP_DAMAGE] = 1000;
        h->bonuses[4] = static_cast<int16_t>(c.piercing);
        GTW::scriptDraws({99});
        b->OperationHurt(m, 1, 0, h, b->nSlot);
        EXPECT_EQ(m->stats[2], c.damage) << "piercing " << c.piercing;
    }
    // Kind 33 is spent: the same slot does not hit the target again.
    EXPECT_EQ(b->isSpent, 1);
    EXPECT_EQ(m->hitBySlot[b->nSlot], 1);
    const int hp = m->stats[0];
    b->hurt(m, h, b->nSlot);
    EXPECT_EQ(m->stats[0], hp);

    // Kind extras of the hero (no skill levels): kind 14 doubles plus 3 x attack,
    // kind 46 takes the target's max HP.
    h->bonuses[4] = 100;
    h->attrs[7] = 10;
    b->setBullet(200, 100, frameTable, 0, 0, 1, 14, h, b->nSlot, nullptr);
    b->pos[MP_DAMAGE] = 100;
    GTW::scriptDraws({99});
    b->OperationHurt(m, 1, 0, h, b->nSlot);
    EXPECT_EQ(m->stats[2], 230);
    b->setBullet(200, 100, frameTable, 0, 0, 1, 46, h, b->nSlot, nullptr);
    GTW::scriptDraws({99});
    b->OperationHurt(m, 1, 0, h, b->nSlot);
    EXPECT_EQ(m->stats[2], 100000);
    EXPECT_EQ(m->stats[0], 0);

    // A hero's projectile may deal nothing, but never heals.
    XObj* n = monster(200, 100, 500, 5);
    b->setBullet(200, 100, frameTable, 0, 0, 1, 33, h, b->nSlot, nullptr);
    b->pos[MP_DAMAGE] = -300;
    b->OperationHurt(n, 1, 0, h, b->nSlot);
    EXPECT_EQ(n->stats[0], 500);
}

TEST_F(Projectiles, CardBoltExtrasOfMonsters) {
    XPlayer* h = hero(100, 100);
    XObj* m = monster(200, 100, 100, 50);
    m->state[63] = 20;   // twice
    m->state[66] = 12;   // slows
    Magic* b = bolt();
    b->setBullet(200, 100, frameTable, 0, 0, 1, 39, m, b->nSlot, nullptr);
    GTW::scriptDraws({99, 0});
    b->OperationHurt(h, 1, 0, m, b->nSlot);
    EXPECT_EQ(h->stats[2], 100);
    EXPECT_EQ(h->bonuses[12], 50);
    EXPECT_EQ(b->isSpent, 1);   // byte 72 of the caster is 0
    // A factor of 0 still deals 1.
    m->state[63] = 0;
    b->OperationHurt(h, 1, 0, m, b->nSlot);
    EXPECT_EQ(h->stats[2], 1);
}

TEST_F(Projectiles, BossCountFallsOnlyOnTheKillingHit) {
    XPlayer* h = hero(100, 100);
    XObj* boss = monster(200, 100, 10, 5);
    boss->state[27] = 3;
    canvas->nBossCount = 2;
    Magic* b = bolt();
    b->setBullet(200, 100, frameTable, 0, 0, 1, 22, h, b->nSlot, nullptr);
    b->pos[MP_DAMAGE] = 100;
    b->OperationHurt(boss, 1, 0, h, b->nSlot);
    EXPECT_EQ(boss->stats[0], 0);
    EXPECT_EQ(canvas->nBossCount, 1);
    b->OperationHurt(boss, 1, 0, h, b->nSlot);   // a dead boss hit again
    EXPECT_EQ(canvas->nBossCount, 1);
    EXPECT_FLOAT_EQ(game->fGlobalSpeed, 1.0f);
}

TEST_F(Projectiles, StayingEffectsRepeatAndChain) {
    monsterClasses();
    XPlayer* h = hero(100, 100);
    GamesData* data = game->gamesData;
    // Kind 22 in row 0 chains to row 1, row 1 to row 2, and row 2 ends it.
    ASSERT_EQ(data->Fin_CreatMagic(300, 200, 0, 35, 22, h, nullptr, false), 1);
    std::vector<int> rows;
    for (int tick = 0; tick < 400; ++tick) {
        for (Magic* m : data->poolSnapshot()) {
            if (m->isFree()) continue;
            if (rows.empty() || rows.back() != m->state[MS_ROW]) rows.push_back(m->state[MS_ROW]);
            m->run(m->nSlot);
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
    for (Magic* m : data->pool) EXPECT_TRUE(m->isFree());

    // Repeats: an effect with pos[5] = 3 plays its row three times.
    Magic* m = bolt();
    m->setBullet(300, 200, game->classTables[1] ? canvas->nClassFrames[3] : nullptr, 0, 3, 0, 24, h, m->nSlot, nullptr);
    m->pos[MP_REPEATS] = 3;
    int wraps = 0, last = 0;
    for (int tick = 0; tick < 400 && !m->isFree(); ++tick) {
        m->run(m->nSlot);
        if (m->state[MS_FRAME] == 0 && last != 0) ++wraps;
        last = m->state[MS_FRAME];
    }
    EXPECT_TRUE(m->isFree());
    EXPECT_EQ(wraps, 3);
}

TEST_F(Projectiles, PiercingBoltsHurtEachObjectOnce) {
    XPlayer* h = hero(100, 100);
    XObj* a = monster(200, 100, 1000, 5);
    XObj* b = monster(300, 100, 1000, 5);
    h->state[70] = 1;    // move kind 1: piercing
    h->state[73] = 10;   // step
    Magic* m = bolt();
    m->setBullet(120, 100, frameTable, 0, 0, 1, 38, h, m->nSlot, nullptr);
    m->pos[MP_DAMAGE] = 50;
    runUntilFree(m, 200);
    EXPECT_TRUE(m->isFree());
    EXPECT_EQ(a->stats[0], 950);
    EXPECT_EQ(b->stats[0], 950);
    EXPECT_EQ(a->isPierced, 1);
}

}  // namespace
