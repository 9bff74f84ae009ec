// Melee attack resolution with scripted dice.
#include "combat/CombatFixture.h"

namespace {

class Attack : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        h = hero(100, 100);
        h->stats[3] = 100;
        h->state[64] = 1;   // the hero's strikes do not roll the dodge
        boxAt(box, 130, 100);
    }
    XPlayer* h = nullptr;
    short box[4] = {};
};

TEST_F(Attack, HeroBaseDamageAndCritical) {
    XObj* m = monster(130, 100, 10000, 5);
    // Critical roll, then the spread draw: 91.
    GTW::scriptDraws({99, 0});
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(m->stats[0], 10000 - 91);
    EXPECT_EQ(m->stats[2], 91);
    EXPECT_EQ(m->state[43], 1);   // the hero's camp hit it last
    EXPECT_EQ(h->nComboCount, 1);
    EXPECT_EQ(h->attrs[4], 4);     // rage

    // A 1 % critical chance with a roll of 0: one and a half times.
    h->nCritRate = 100;
    m->stats[0] = 10000;
    GTW::scriptDraws({0, 0});
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(m->stats[2], 136);   // trunc(91 x 1.5)
    EXPECT_EQ(h->isCritFlash, 1);
}

TEST_F(Attack, DefenceAndPiercingReduceTheHeroHit) {
    XObj* m = monster(130, 100, 10000, 5);
    m->attrs[12] = 50;   // 50 % reduction
    GTW::scriptDraws({99, 9});   // 100
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(m->stats[2], 50);
    h->bonuses[4] = 50;   // piercing 50 halves the reduction
    GTW::scriptDraws({99, 9});
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(m->stats[2], 75);
}

TEST_F(Attack, DamageTakenTalentLeavesNinetyPercent) {
    XObj* m = monster(100, 100, 100, 100);
    canvas->nTalentLevel[1] = 0;
    m->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);   // the box misses the hero
    EXPECT_EQ(h->stats[0], 1000);
    boxAt(box, 100, 100);
    m->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(h->stats[0], 900);
    canvas->nTalentLevel[1] = 10;
    m->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(h->stats[2], 90);
    EXPECT_EQ(h->stats[0], 810);
}

TEST_F(Attack, WhoCanBeHit) {
    XObj* a = monster(100, 100, 100, 30);
    XObj* b = monster(100, 100, 100, 30);
    boxAt(box, 100, 100);
    // Monsters never hit monsters.
    a->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(b->stats[0], 100);
    EXPECT_EQ(h->stats[0], 970);
    // The protection after a revival: no attacker but the hero hits anything.
    h->nInvincible = 200;
    a->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(h->stats[0], 970);
    GTW::scriptDraws({99, 0});
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_LT(a->stats[0], 100);
    // Entering monsters, dying ones and objects of kind above 44 are left alone.
    const int before = b->stats[0];
    b->state[10] = 5;
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(b->stats[0], before);
}

TEST_F(Attack, RageFillsBurstChargesUpToThree) {
    XObj* m = monster(130, 100, 100000, 5);
    h->attrs[4] = 96;
    h->nBurstCharges = 2;
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(h->nBurstCharges, 3);
    EXPECT_EQ(h->attrs[4], 0);
    h->attrs[4] = 98;
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(h->nBurstCharges, 3);
    EXPECT_EQ(h->attrs[4], 100);
    EXPECT_GT(m->stats[0], 0);
}

TEST_F(Attack, BossTakesSuperArmourAfterItsTenthHit) {
    XObj* boss = monster(130, 100, 1000000, 5);
    boss->state[27] = 3;
    for (int i = 0; i < 9; ++i) h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(boss->isArmored, 0);
    EXPECT_EQ(boss->nBossHitCount, 9);
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(boss->isArmored, 1);
    EXPECT_EQ(boss->nArmorTimer, 200);
    EXPECT_EQ(boss->nBossHitCount, 0);
    // While armoured, hits leave no stun or freeze and no knock-back.
    boss->bonuses[9] = 20;
    boss->bonuses[11] = 40;
    boss->nHitEffect = 0;
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(boss->bonuses[9], 0);
    EXPECT_EQ(boss->bonuses[11], 0);
    EXPECT_EQ(boss->nBossHitCount, 0);
}

TEST_F(Attack, KillingTheLastBossStartsSlowMotion) {
    XObj* m = monster(130, 100, 1, 5);
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(m->stats[0], 0);
    EXPECT_FLOAT_EQ(game->fGlobalSpeed, 1.0f);   // an ordinary monster

    XObj* boss = monster(130, 100, 1, 5);
    boss->state[27] = 3;
    canvas->nBossCount = 2;
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(canvas->nBossCount, 1);
    EXPECT_FLOAT_EQ(game->fGlobalSpeed, 1.0f);
    XObj* last = monster(130, 100, 1, 5);
    last->state[27] = 3;
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(canvas->nBossCount, 0);
    EXPECT_FLOAT_EQ(game->fGlobalSpeed, 0.2f);
    EXPECT_EQ(h->isBossKilled, 1);
    EXPECT_EQ(h->isBossBarOn, 1);
}

TEST_F(Attack, PetrifiedTargetsTakeMore) {
    XObj* m = monster(130, 100, 10000, 5);
    m->nEffectMode = 4;
    GTW::scriptDraws({99, 9});   // 100
    h->RunAttack(box, XObj::HIT_NORMAL, 0, nullptr);
    EXPECT_EQ(m->stats[2], 120);
    EXPECT_EQ(m->stats[0], 10000 - 120);
    const int* number = static_cast<const int*>(m->vecHitNumbers->elementAt(0));
    EXPECT_EQ(number[0], 120);
}

TEST_F(Attack, SkillFramesScaleByTheCardFactor) {
    XObj* m = monster(130, 100, 10000, 5);
    h->state[63] = 5;   // half
    GTW::scriptDraws({99, 9});
    h->RunAttack(box, XObj::HIT_SKILL_FRAME, 0, nullptr);
    EXPECT_EQ(m->stats[2], 50);
    // Status 2 (stun) of a skill frame tests the chance alone.
    h->state[66] = 2;
    h->state[80] = 100;
    m->bonuses[9] = 0;
    h->RunAttack(box, XObj::HIT_SKILL_FRAME, 0, nullptr);
    EXPECT_EQ(m->bonuses[9], 20);
}

}  // namespace
