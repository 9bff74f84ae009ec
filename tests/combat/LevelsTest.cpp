// Monster levels from the level tables, the hero's growth, and deaths.
#include "canvas/Catdisp.h"
#include "combat/CombatFixture.h"
#include "gtw/Memory.h"
#include "world/GameShare.h"

namespace {

constexpr int kSlimeRow = 3, kBossRow = 6;

class Levels : public CombatFixture {
protected:
    void setCell(GTW::Vector* table, int row, int column, int value) {
        Catdisp::vecGetSetData(table, row, column, value, nullptr, true);
    }
    XObj* leveled(int row, int level = 1) {
        XObj* m = monster(200, 100, 1, 1);
        m->setLevel(level, row, 0, false);
        return m;
    }
};

TEST_F(Levels, TableRowGivesTheMonsterItsNumbers) {
    hero(100, 100);
    setCell(canvas->vecMonsterLevel, kSlimeRow, 1, 1234);
    XObj* m = leveled(kSlimeRow);
    EXPECT_EQ(m->state[25], 1);
    EXPECT_EQ(m->state[26], 2);
    EXPECT_EQ(m->state[27], 3);
    EXPECT_EQ(m->state[28], 4);
    EXPECT_EQ(m->state[41], 2);
    EXPECT_EQ(m->stats[1], 260);
    EXPECT_EQ(m->stats[0], 260);
    EXPECT_EQ(m->stats[4], 18);
    EXPECT_EQ(m->stats[5], 26);
    EXPECT_EQ(m->attrs[12], 10);
    EXPECT_EQ(m->attrs[14], 30);   // experience
    EXPECT_EQ(m->attrs[16], 40);   // the gold of its drop slot
    EXPECT_EQ(m->state[15], 30);   // its drop chance
    EXPECT_EQ(m->state[24], 12);   // a monster moves at twice its table speed (6)
    EXPECT_EQ(m->state[74], 12);   // sight
    EXPECT_EQ(m->state[53], 1);    // attack mode
    EXPECT_EQ(m->attrs[17], 10);   // with factor 10
    ASSERT_NE(m->behaviours, nullptr);
    ASSERT_EQ(GTW::arrayCount(m->behaviours), 1);
    EXPECT_EQ(m->behaviours[0][1], 2);     // strikes within 2 cells
    EXPECT_EQ(m->behaviours[0][3], 100);   // always
    ASSERT_NE(m->nameLabel, nullptr);
    m->setLevel(1, kSlimeRow, 0, false);   // a new label replaces the old one (no leak under the sanitizer)
    EXPECT_NE(m->nameLabel, nullptr);
    // A row past the table reads 0, but row 163 always has 6 HP.
    XObj* prison = leveled(163);
    EXPECT_EQ(prison->stats[1], 6);
    EXPECT_EQ(leveled(200)->stats[1], 0);
}

TEST_F(Levels, LevelRollAndCap) {
    XPlayer* h = hero(100, 100);
    for (int heroLevel : {1, 360}) {
        h->attrs[27] = static_cast<int16_t>(heroLevel);
        for (int i = 0; i < 40; ++i) {
            XObj* m = leveled(kSlimeRow, 0);
            ASSERT_GE(m->attrs[27], std::max(1, heroLevel - 1));
            ASSERT_LE(m->attrs[27], std::min(360, heroLevel + 3));
        }
    }
    // A level-up past 360 stays at 360 and grows nothing.
    h->stats[1] = 1000;
    h->setLevel(361, 1, 0, true);
    EXPECT_EQ(h->attrs[27], 360);
    EXPECT_EQ(h->stats[1], 1000);
    h->setLevel(12, 1, 0, true);   // the swordsman's growth: 15 HP, 5 attack, 5 defence
    EXPECT_EQ(h->attrs[27], 12);
    EXPECT_EQ(h->stats[1], 1015);
}

TEST_F(Levels, EliteStagesScaleByMap) {
    hero(100, 100);
    canvas->nStageMode = 1;
    const struct {
        int map, crit, critAfter, hp;
    } cases[] = {{57, 60, 100, 520}, {57, 30, 60, 520}, {56, 30, 36, 338}, {56, 90, 100, 338}};
    for (const auto& c : cases) {
        game->nCurMap = static_cast<int16_t>(c.map);
        setCell(canvas->vecMonsterLevel, kSlimeRow, 39, c.crit);
        XObj* m = leveled(kSlimeRow);
        EXPECT_EQ(m->nCritRate, c.critAfter) << "map " << c.map << " crit " << c.crit;
        EXPECT_EQ(m->stats[1], c.hp) << "map " << c.map;
        EXPECT_EQ(m->stats[0], m->stats[1]);
        EXPECT_EQ(m->state[16], 1 + 2);   // slot levels rise by 2 on elite stages
    }
}

TEST_F(Levels, TowerFloorScaling) {
    hero(100, 100);
    canvas->nChallengeMode = 1;
    game->nChallengeFloor = 10;
    XObj* m = monster(200, 100, 1, 1);
    m->setLevelRandom(1, 3, 0, false);
    EXPECT_EQ(m->stats[4], 21);
    EXPECT_EQ(m->stats[5], 30);
    EXPECT_EQ(m->stats[1], 3000);
    EXPECT_EQ(m->state[15], 50);
    setCell(canvas->vecRandomMonsterLevel, 3, 1, 30);   // tens digit 3: a boss
    XObj* boss = monster(200, 100, 1, 1);
    boss->setLevelRandom(1, 3, 0, false);
    EXPECT_EQ(boss->stats[1], 3000);
    EXPECT_EQ(boss->attrs[15], 0);
    // Modes 2 and 3 take the floor from the difficulty.
    canvas->nChallengeMode = 2;
    canvas->nChallengeLevel = 1;
    XObj* n = monster(200, 100, 1, 1);
    n->setLevelRandom(1, 3, 0, false);
    EXPECT_EQ(game->nChallengeFloor, 60);
}

class Deaths : public Levels {
protected:
    XObj* dying(int wave = 0) {
        XObj* m = monster(200, 100, 0, 1);
        m->state[8] = static_cast<int8_t>(wave);
        return m;
    }
};

TEST_F(Deaths, MinionsNeverCountAndPlainStagesAreWon) {
    hero(100, 100);
    canvas->nStageKind = 0;
    canvas->nRemainMonsters = 2;
    XObj* minion = dying();
    minion->nKind = 28;
    minion->destory();
    EXPECT_EQ(canvas->nRemainMonsters, 2);
    EXPECT_EQ(minion->state[7], kNoRow);
    dying()->destory();
    EXPECT_EQ(canvas->nRemainMonsters, 1);
    EXPECT_EQ(canvas->isStageCleared, 0);
    dying()->destory();
    EXPECT_EQ(canvas->isStageCleared, 1);
    // The hero and the pet never run a monster's death.
    XPlayer* h = game->player;
    canvas->nRemainMonsters = 5;
    h->XObj::destory();
    EXPECT_EQ(canvas->nRemainMonsters, 5);
}

TEST_F(Deaths, SectionedStagesAreWonInTheLastLockedSection) {
    hero(100, 100);
    canvas->nStageKind = 3;
    canvas->nSection = 1;
    canvas->nLastSection = 2;
    canvas->isSectionLocked = 1;
    canvas->nRemainMonsters = 1;
    dying()->destory();
    EXPECT_EQ(canvas->nSection, 2);
    EXPECT_EQ(canvas->isSectionLocked, 0);
    EXPECT_EQ(canvas->isStageCleared, 0);
    canvas->nRemainMonsters = 1;
    dying()->destory();   // the last section, not locked: nothing yet
    EXPECT_EQ(canvas->isStageCleared, 0);
    canvas->isSectionLocked = 1;
    canvas->nRemainMonsters = 1;
    dying()->destory();
    EXPECT_EQ(canvas->isStageCleared, 1);
}

TEST_F(Deaths, WaveFiveBossStartsItsScript) {
    hero(100, 100);
    canvas->nStageKind = 6;
    canvas->nRemainMonsters = 1;
    XObj* boss = dying(5);
    boss->state[27] = 3;
    XObj* minion = monster(300, 100, 10, 1);
    minion->nKind = 28;
    game->player->isMinionOut = 1;
    const int queued = game->triggerQueue ? game->triggerQueue->size() : 0;
    boss->destory();
    EXPECT_EQ(game->getStatus(), GS_SCRIPT);
    ASSERT_NE(game->triggerQueue, nullptr);
    EXPECT_EQ(game->triggerQueue->size(), queued + 1);
    EXPECT_EQ(game->player->isMinionOut, 0);
    EXPECT_EQ(minion->state[10], 5);   // the minions die with it
    EXPECT_EQ(boss->state[7], kNoRow);
}

}  // namespace
