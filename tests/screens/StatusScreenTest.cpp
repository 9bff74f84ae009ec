// The status screen's training, its price and rotation, and the level jump.
#include "canvas/TouchInput.h"
#include "screens/HeroFigureActions.h"
#include "screens/ItemFixture.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Status.h"

namespace {

// Drives the status screen and heroActions::levelJump on the fixture's hero and canvas, and checks
// what they take from the gold or diamond balance and what they add to the hero. The tests set the
// balances, levels or return states they depend on, then send keys and touches through doKey or
// call levelJump directly, and compare the fields afterwards. A refused purchase shows in
// CommonAnimation::lastString and in values that stay as they were.
class StatusScreen : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        status = UI_Status::getInstance(game.get());
        // Both pointers are set here, so the screen works on this test's game and canvas whatever
        // getInstance does with its argument.
        status->games = game.get();
        status->catdisp = canvas.get();
        game->setStatus(GS_UI_STATUS);
        status->initStatus();
        status->isFadeIn = 0;
    }
    // A training button as the player meets it: the touch arms it, the
    // pressed look ends, the injected key buys.
    void train(int code) {
        status->doKey(code, GS_UI_STATUS, 0);
        ASSERT_EQ(status->nArmedCode, code);
        // No ticks run between the two keys, so the pressed look has to be ended by hand.
        status->nPressTicks = 0;
        status->isPressed = 0;
        status->doKey(code, GS_UI_STATUS, 0);
        // Reset so that train can be called again from the same state, as the price loop does.
        status->isTrainShow = 0;
    }
    UI_Status* status = nullptr;
};

TEST_F(StatusScreen, GoldTrainingPriceAndStatByTrainingsBought) {
    struct Case {
        int trainings, price;
        int16_t* stat;
        int gain;
    };
    // The price is 100 gold times the trainings bought plus one, held at 30000: 11 gives 1200, 299
    // gives 30000, and 300 stays there instead of reaching 30100. A null stat stands for
    // hero->stats[1].
    const Case cases[] = {{0, 100, &hero->attrs[7], 20}, {11, 1200, &hero->attrs[7], 20},
                          {299, 30000, nullptr, 50}, {300, 30000, &hero->bonuses[0], 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trainings);
        canvas->nTrainings = c.trainings;
        canvas->nGold = 100000;
        const int before = c.stat ? *c.stat : hero->stats[1];
        const int today = canvas->nDailyTaskCount[2];
        EXPECT_EQ(status->getGoldXidianValue(), c.price);
        train(1);
        EXPECT_EQ(canvas->nGold, 100000 - c.price);
        EXPECT_EQ((c.stat ? *c.stat : hero->stats[1]) - before, c.gain);
        if (!c.stat) EXPECT_EQ(hero->stats[0], hero->stats[1]);
        EXPECT_EQ(canvas->nTrainings, c.trainings + 1);
        EXPECT_EQ(canvas->nDailyTaskCount[2], today + 1);
    }
}

TEST_F(StatusScreen, DiamondTrainingWithExactlyTwentyGainsThreefold) {
    canvas->nDiamond = 20;
    const int16_t attack = hero->attrs[7];
    train(2);
    EXPECT_EQ(canvas->nDiamond, 0);
    // Three times the 20 that the first gold training adds to the same attribute.
    EXPECT_EQ(hero->attrs[7], attack + 60);
    train(2);   // none left
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Diamonds");
    EXPECT_EQ(canvas->nTrainings, 1);
}

TEST_F(StatusScreen, TooLittleGoldChangesNothing) {
    // One below the 100 that the first training costs.
    canvas->nGold = 99;
    const int16_t attack = hero->attrs[7];
    train(1);
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Gold");
    EXPECT_EQ(canvas->nGold, 99);
    EXPECT_EQ(hero->attrs[7], attack);
    EXPECT_EQ(canvas->nTrainings, 0);
}

TEST_F(StatusScreen, LevelJumpToTheTierEndGrowsByTheClassTable) {
    struct Case {
        int hero;
        int hp, attack, defence, critical, dodge;
    };
    // The jump from 50 to 120 is 70 levels, so each figure is 70 times a gain per level. Class 1
    // gets 12 HP and 3 attack a level, and 10 each of critical and dodge (700 / 70).
    for (const Case& c : {Case{0, 70 * 15, 70 * 5, 70 * 5, 0, 0}, Case{1, 70 * 12, 70 * 3, 0, 700, 700}}) {
        SCOPED_TRACE(c.hero);
        game->nHeroIndex = c.hero;
        // The previous round leaves the level at 120 and no diamonds, so both are set again; the
        // gains are measured as differences because the same hero keeps growing.
        hero->attrs[27] = 50;
        canvas->nDiamond = 188;
        const int hp = hero->stats[1], attack = hero->stats[3];
        const int defence = hero->attrs[12], critical = hero->bonuses[0], dodge = hero->bonuses[1];
        heroActions::levelJump(game.get(), 1);
        EXPECT_EQ(hero->attrs[27], 120);
        EXPECT_EQ(canvas->nDiamond, 0);
        EXPECT_EQ(hero->stats[1] - hp, c.hp);
        EXPECT_EQ(hero->stats[3] - attack, c.attack);
        EXPECT_EQ(hero->attrs[12] - defence, c.defence);
        EXPECT_EQ(hero->bonuses[0] - critical, c.critical);
        EXPECT_EQ(hero->bonuses[1] - dodge, c.dodge);
    }
    hero->attrs[27] = 50;
    // One diamond below the 188 that just sufficed for the same jump.
    canvas->nDiamond = 187;
    heroActions::levelJump(game.get(), 1);
    EXPECT_EQ(hero->attrs[27], 50);
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Diamonds");
}

TEST_F(StatusScreen, EvolvingAtTheTierEndForGold) {
    hero->attrs[27] = 120;
    canvas->nGold = 600000;
    heroActions::levelJump(game.get(), 2);
    EXPECT_EQ(hero->attrs[27], 121);
    EXPECT_EQ(hero->nExp[0], 0);
    EXPECT_EQ(hero->nExp[1], 610061);
    EXPECT_EQ(canvas->nGold, 0);
    EXPECT_EQ(CommonAnimation::lastString, "Evolved!");
    // The last message is still "Evolved!" here, so the final check can only pass if the second
    // call writes its own refusal.
    canvas->nGold = 2999999;
    hero->attrs[27] = 240;
    heroActions::levelJump(game.get(), 3);
    EXPECT_EQ(hero->attrs[27], 240);
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Gold");
}

TEST_F(StatusScreen, BackReturnsToTheTaskScreenWhenReachedFromIt) {
    canvas->nShortcutReturnStatus = GS_UI_TASK;
    status->doKey(KEY_BACK, GS_UI_STATUS, 0);
    EXPECT_EQ(game->getStatus(), GS_UI_TASK);
    // The shortcut target is used once and cleared. With it at 0, the second back key falls
    // through to nGameReturnStatus.
    EXPECT_EQ(canvas->nShortcutReturnStatus, 0);
    game->setStatus(GS_UI_STATUS);
    canvas->nGameReturnStatus = GS_PLAY;
    status->doKey(KEY_BACK, GS_UI_STATUS, 0);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

TEST_F(StatusScreen, TheGuideGivesOneFreeTraining) {
    hero->isGuideStatus = 1;
    hero->nGuideStep = 2;
    canvas->nGold = 0;
    status->doKey(0, GS_UI_STATUS, packTouch(1, 1));   // outside the highlighted button
    EXPECT_EQ(canvas->nTrainings, 0);
    const ScreenPoint p = layout::anchor(13, 12);
    ASSERT_TRUE(p.ok) << "the demo pack places the guide's button";
    // One touch is enough here, without the arming that train needs, and it succeeds with no gold.
    // It also ends the guide: the step goes to -1 and the flag to 0.
    status->doKey(0, GS_UI_STATUS, packTouch(p.x, p.y));
    EXPECT_EQ(canvas->nTrainings, 1);
    EXPECT_EQ(hero->nGuideStep, -1);
    EXPECT_EQ(hero->isGuideStatus, 0);
}

}  // namespace
