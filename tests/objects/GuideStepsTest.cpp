// The tutorial guide's world steps on the demo anchors: each hot spot takes a
// touch on its edge and ignores one a pixel outside, then moves to its next
// step or ends its track; the delays, the notices, the result and the
// lessons the kill counter of the tutorial map starts.
#include "GuideFixture.h"

#include <cctype>
#include <functional>
#include <string>

#include "engine/Display.h"
#include "gtw/Image.h"
#include "screens/GameUI.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Pet.h"
#include "screens/UI_SelectStage.h"

namespace {

using Flag = uint8_t XPlayer::*;

// One row of the hot spot test: the track's flag and step to set up, a touch on the left edge of
// its box, and the checks to make after that touch. The part of the name before the colon becomes
// the test's name.
struct WorldStep {
    const char* name;
    Flag flag;
    int step;
    // Left edge of the hot spot, from the window size.
    std::function<std::pair<int, int>(int W, int H)> edge;
    std::function<void(Games*, XPlayer*)> expect;
};

class GuideSteps : public GuideFixture {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorldStep. Without it a parameter would be printed as raw bytes.
void PrintTo(const WorldStep& s, std::ostream* os) { *os << s.name; }

// Shared by the steps that lead to a screen or stay in play: checks the game status, the step the
// track moved on to, and whether isUIOpen was set.
void expectScreen(Games* g, XPlayer* p, int status, int step, bool uiOpen) {
    EXPECT_EQ(g->getStatus(), status);
    EXPECT_EQ(p->nGuideStep, step);
    EXPECT_EQ(g->isUIOpen, uiOpen ? 1 : 0);
}

// An edge is the anchor's x less half the width of the box, 200 for the joystick and the attack
// and skill buttons, 50 for the rest. With W = 1140 the attack button gives 1140 - 120 - 200 =
// 820, so 820 is taken and 819 is not. The joystick's edge is 150 - 200 = -50, left of the window.
const WorldStep kSteps[] = {
    {"move 1: the joystick ends the track", &XPlayer::isGuideMove, 1,
     [](int, int H) { return std::make_pair(150 - 200, H - 150); },
     [](Games* g, XPlayer* p) {
         EXPECT_EQ(p->isGuideMove, 0);
         EXPECT_EQ(g->isGuideInputLock, 0);
         // The picture is dropped with the track; the test asserts that it was there before the
         // touch.
         EXPECT_EQ(disp->imgMoveGuide, nullptr);
     }},
    {"attack: the attack button ends the track with an attack", &XPlayer::isGuideAttack, 5,
     [](int W, int H) { return std::make_pair(W - 120 - 200, H - 110); },
     [](Games* g, XPlayer* p) {
         EXPECT_EQ(p->isGuideAttack, 0);
         EXPECT_EQ(g->isGuideInputLock, 0);
         EXPECT_EQ(disp->isAttackUnlocked, 1);
         EXPECT_EQ(p->state[10], 3);
     }},
    {"skill button: the hero turns left", &XPlayer::isGuideSkill, 0,
     [](int W, int H) { return std::make_pair(W - 270 - 200, H - 90); },
     [](Games* g, XPlayer* p) {
         EXPECT_EQ(p->isGuideSkill, 0);
         EXPECT_EQ(g->isGuideInputLock, 0);
         EXPECT_EQ(disp->isSkillUnlocked, 1);
         EXPECT_EQ(p->nFacing, 0);
     }},
    {"burst 1: the burst ball", &XPlayer::isGuideBurst, 1,
     [](int W, int H) { return std::make_pair(W - 110 - 50, H - 250); },
     [](Games*, XPlayer* p) {
         // The track goes on: its flag stays set and the next touch has to land on the burst
         // button instead.
         EXPECT_EQ(p->isGuideBurst, 1);
         EXPECT_EQ(p->nGuideStep, 2);
     }},
    {"burst 2: the burst button bursts", &XPlayer::isGuideBurst, 2,
     [](int W, int H) { return std::make_pair(W - 230 - 50, H - 230); },
     [](Games* g, XPlayer* p) {
         EXPECT_EQ(p->isGuideBurst, 0);
         EXPECT_EQ(g->isGuideInputLock, 0);
         EXPECT_EQ(disp->isBurstUnlocked, 1);
         EXPECT_EQ(p->state[10], 93);
         EXPECT_EQ(p->isBurst, 1);
         // 300 ticks are 10 seconds at the stage timer's 30 ticks a second. The count and its
         // maximum are equal because the burst has just begun.
         EXPECT_EQ(p->nBurstTicks, 300);
         EXPECT_EQ(p->nBurstTicksMax, 300);
         EXPECT_EQ(p->nBurstTime, 14);
         EXPECT_FLOAT_EQ(p->fScale, 1.2f);
     }},
    {"equip 0: the menu button", &XPlayer::isGuideEquip, 0,
     [](int W, int H) { return std::make_pair(W - 60 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) { expectScreen(g, p, GS_PLAY, 1, false); }},
    {"equip 1: the bag entry opens the bag", &XPlayer::isGuideEquip, 1,
     [](int W, int H) { return std::make_pair(W - 420 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) {
         expectScreen(g, p, GS_UI_GOODS, 2, true);
         // Screen objects outlive a single opening, so the layer, page and fade have to be set
         // afresh here; otherwise the bag could show whatever was left from its last use.
         EXPECT_EQ(GameUI::nUILayer, 0);
         EXPECT_EQ(UI_Goods::getInstance(g)->nBagPage, 0);
         EXPECT_EQ(UI_Goods::getInstance(g)->isFadeIn, 1);
         EXPECT_EQ(UI_Goods::getInstance(g)->nFadeAlpha, 255);
     }},
    {"refine 1: the bag entry opens the bag", &XPlayer::isGuideEnhance, 1,
     [](int W, int H) { return std::make_pair(W - 420 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) { expectScreen(g, p, GS_UI_GOODS, 2, true); }},
    {"skill screen 1: the skill entry", &XPlayer::isGuideSkillScreen, 1,
     [](int W, int H) { return std::make_pair(W - 340 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) {
         expectScreen(g, p, GS_UI_SKILL, 2, true);
         // The skill screen sets isUIOpen as the bag does, but on layer 1 where the bag uses 0.
         EXPECT_EQ(GameUI::nUILayer, 1);
     }},
    {"status 1: the status entry returns to play", &XPlayer::isGuideStatus, 1,
     [](int W, int H) { return std::make_pair(W - 500 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) {
         expectScreen(g, p, GS_UI_STATUS, 2, true);
         EXPECT_EQ(disp->nGameReturnStatus, GS_PLAY);
     }},
    {"crafting 1: no isUIOpen", &XPlayer::isGuideForge, 1,
     [](int W, int H) { return std::make_pair(W - 180 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) {
         // Crafting and pets open with draw class 3 and leave isUIOpen at 0, unlike the bag, skill
         // and status screens.
         expectScreen(g, p, GS_UI_COMBINING, 2, false);
         EXPECT_EQ(GameUI::nDrawClass, 3);
     }},
    {"pet 1: no isUIOpen", &XPlayer::isGuidePet, 1,
     [](int W, int H) { return std::make_pair(W - 260 - 50, H / 2 - 80); },
     [](Games* g, XPlayer* p) {
         expectScreen(g, p, GS_UI_PET, 2, false);
         EXPECT_EQ(GameUI::nDrawClass, 3);
     }},
    {"gacha 0: the chest keeps the world's resolution", &XPlayer::isGuideGamble, 0,
     [](int W, int) { return std::make_pair(W / 2 - 30 - 50, 60); },
     [](Games* g, XPlayer* p) {
         expectScreen(g, p, GS_UI_GAMBLE, 1, false);
         EXPECT_EQ(disp->nScreenWidth, 1140);
     }},
    {"stage choice 2: the story button, delay 20", &XPlayer::isGuideStage, 0,
     [](int W, int H) { return std::make_pair(W - 110 - 50, H - 110); },
     [](Games* g, XPlayer* p) {
         expectScreen(g, p, GS_UI_SELECT_STAGE, 1, false);
         // The next step has to wait out 20 guide ticks, and the guide already counts as seen now,
         // at step 1, not at the end of its track.
         EXPECT_EQ(p->nGuideDelay, 20);
         EXPECT_EQ(disp->isStageGuideSeen, 1);
     }},
};

class GuideWorldStep : public GuideFixture, public testing::WithParamInterface<WorldStep> {};

TEST_P(GuideWorldStep, TakesATouchOnTheHotSpotsEdgeAndIgnoresOneAPixelOutside) {
    const WorldStep& s = GetParam();
    {
        if (s.flag == &XPlayer::isGuideMove) ASSERT_NE(disp->imgMoveGuide, nullptr) << "made by the new game";
        // The kill counter starts the skill lesson once the attack is learned, so this row is
        // given the same state.
        if (s.flag == &XPlayer::isGuideSkill) disp->isAttackUnlocked = 1;
        p->*s.flag = 1;
        p->nGuideStep = s.step;
        // Set as a started track would have it, so that the rows expecting 0 prove the step
        // released the lock.
        g->isGuideInputLock = 1;
        g->isUIOpen = 0;
        // Puts the hero into a known action, so that the attack and burst rows see a state the
        // touch brought about.
        p->setAction(1, 0, 0, false);
        const auto [x, y] = s.edge(W, H);

        // The miss has to come first, because a hit changes the step or ends the track. For the
        // status entry the edge is 1140 - 500 - 50 = 590: 589 leaves flag, step and status alone,
        // then 590 opens the screen.
        touchTick(x - 1, y);
        EXPECT_EQ(p->*s.flag, 1) << "a pixel outside";
        EXPECT_EQ(p->nGuideStep, s.step);
        EXPECT_EQ(g->getStatus(), GS_PLAY);

        touchTick(x, y);
        s.expect(g, p);
        // The touch is spent: the next tick sees none.
        EXPECT_EQ(disp->getPointer(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideWorldStep, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<WorldStep>& info) {
                             // "move 1: the joystick..." becomes move_1. GoogleTest accepts
                             // letters, digits and underscores and needs unique names, so a new
                             // row must differ from the others before its colon.
                             std::string name;
                             for (const char* c = info.param.name; *c && *c != ':'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(GuideSteps, FirstStepWaitsOutItsFortyTicksThenTakesOneTouch) {
    ASSERT_TRUE(disp->startGuide(18));
    EXPECT_EQ(p->isGuideMove, 1);
    EXPECT_EQ(disp->isMoveGuideSeen, 1);
    EXPECT_EQ(g->isGuideInputLock, 1);
    // Touches during the wait are dropped, not saved up: 39 ticks take the delay from 40 to 1 and
    // the step stays at 0.
    for (int tick = 1; tick < 40; ++tick) touchTick(10, 10);
    EXPECT_EQ(p->nGuideStep, 0) << "the 39th tick still waits";
    EXPECT_EQ(p->nGuideDelay, 1);
    touchTick(10, 10);
    EXPECT_EQ(p->nGuideStep, 1) << "the delay runs out on the 40th tick, which takes the touch";
}

TEST_F(GuideSteps, AHeldFingerAdvancesOnce) {
    p->isGuideBurst = 1;
    // Goes through pointerPressed and whole game ticks instead of touchTick, so the press takes
    // the path of real input. The finger is never lifted during the five ticks.
    disp->pointerPressed(20, 20);
    for (int i = 0; i < 5; ++i) disp->run();
    EXPECT_EQ(p->nGuideStep, 1);
    EXPECT_EQ(p->isGuideBurst, 1);
}

TEST_F(GuideSteps, StartTableGivesTheDelayOnlyToItsTracks) {
    // Ties a guide number to the track flag it must raise and to the delay it must set.
    struct Start {
        int number;
        Flag flag;
        int delay;
    };
    const Start starts[] = {{4, &XPlayer::isGuideForge, 0},      {5, &XPlayer::isGuideEnhance, 0},
                            {6, &XPlayer::isGuideSkillScreen, 0}, {7, &XPlayer::isGuideEquip, 0},
                            {9, &XPlayer::isGuideStatus, 0},      {14, &XPlayer::isGuidePet, 0},
                            {18, &XPlayer::isGuideMove, 40},      {19, &XPlayer::isGuideBurst, 40},
                            {21, &XPlayer::isGuideGamble, 0},     {22, &XPlayer::isGuideStageClear, 40},
                            {23, &XPlayer::isGuideTimeLimit, 40}, {24, &XPlayer::isGuideWaves, 40},
                            {25, &XPlayer::isGuidePotion, 40}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.number);
        // Starts from a step other than 0, so that the check below shows startGuide resetting it.
        p->nGuideStep = 3;
        p->nGuideDelay = 0;
        g->isGuideInputLock = 0;
        ASSERT_TRUE(disp->startGuide(s.number));
        EXPECT_EQ(p->*s.flag, 1);
        EXPECT_EQ(p->nGuideStep, 0);
        EXPECT_EQ(p->nGuideDelay, s.delay);
        EXPECT_EQ(g->isGuideInputLock, 1);
        p->*s.flag = 0;
    }
    g->isGuideInputLock = 0;
    // A refused start must leave the input lock alone, as there would be no new track whose end
    // could release it.
    EXPECT_FALSE(disp->startGuide(10));
    EXPECT_FALSE(disp->startGuide(20));
    EXPECT_EQ(g->isGuideInputLock, 0);
}

TEST_F(GuideSteps, NoticesEndOnATouchAndLeaveItForTheWorld) {
    for (Flag notice : {&XPlayer::isGuideWaves, &XPlayer::isGuideTimeLimit, &XPlayer::isGuidePotion}) {
        p->*notice = 1;
        p->nGuideStep = 0;
        // With a delay of 2 the first tick leaves 1 and ignores the touch; the second reaches 0
        // and takes it in that same tick.
        p->nGuideDelay = 2;
        g->isGuideInputLock = 1;
        touchTick(600, 300);
        EXPECT_EQ(p->*notice, 1) << "one tick of the delay left";
        touchTick(600, 300);
        EXPECT_EQ(p->*notice, 0);
        EXPECT_EQ(g->isGuideInputLock, 0);
        // Unlike a hot spot, a notice does not spend the touch. The lock is gone in the same tick,
        // so the world can still act on the tap.
        EXPECT_EQ(disp->nPointerPacked, packTouch(600, 300));
        EXPECT_EQ(pointerRect[0].id, BTN_GUIDE_NEXT);
    }
}

TEST_F(GuideSteps, ATouchTakenByOneTrackDoesNotCountForALaterOne) {
    // Both tracks use the same nGuideStep, and at step 0 each accepts a touch away from any
    // button, so one tap must not serve both.
    p->isGuideMove = 1;
    p->isGuideBurst = 1;
    touchTick(20, 20);
    EXPECT_EQ(p->nGuideStep, 1) << "the move track took the touch; the burst track saw none";
}

TEST_F(GuideSteps, TheResultWaitsForTheFlashThenCollects) {
    ASSERT_TRUE(disp->startGuide(22));
    g->isResultShown = 1;
    // While the flash runs the guide's delay is frozen: 50 touched ticks leave it at the 40 set by
    // startGuide.
    g->nResultFlash = 32;
    g->nResultFlashRepeats = 3;
    for (int i = 0; i < 50; ++i) touchTick(600, 300);
    EXPECT_EQ(p->nGuideDelay, 40) << "no count-down while the panel flashes";
    EXPECT_EQ(p->nGuideStep, 0);
    g->nResultFlash = 0;
    g->nResultFlashRepeats = 0;
    // These ticks carry no touch because the tick on which the delay reaches 0 would already
    // accept one and move the step on.
    for (int i = 0; i < 40; ++i) idleTick();
    EXPECT_EQ(p->nGuideDelay, 0);

    // A touch without a finger down does not count.
    disp->nTouchCount = 0;
    // Written by hand because touchTick would set the touch count to 1; here a position is present
    // but the count is 0, and the step must not move.
    disp->nPointerPacked = packTouch(600, 300);
    disp->runGuild();
    EXPECT_EQ(p->nGuideStep, 0);
    touchTick(600, 300);
    ASSERT_EQ(p->nGuideStep, 1);

    // Spoils both values first, so that collecting shows stats[0] brought up to stats[1] and
    // attrs[4] cleared.
    p->stats[0] = 1;
    p->attrs[4] = 55;
    // On the 1140 x 640 screen the button's centre is (840, 440) and its box reaches 50 to the
    // left, so 789 misses and 790 collects.
    const int collectX = W - 300, collectY = H / 2 + 120;
    touchTick(collectX - 51, collectY);
    EXPECT_EQ(p->nGuideStep, 1);
    touchTick(collectX - 50, collectY);
    EXPECT_EQ(p->stats[0], p->stats[1]);
    EXPECT_EQ(p->attrs[4], 0);
    EXPECT_EQ(g->isGuideInputLock, 0);
    // The ended track leaves the step at -1, not 0; startGuide sets it to 0 again for the next
    // track.
    EXPECT_EQ(p->nGuideStep, -1);
    EXPECT_EQ(p->isGuideStageClear, 0);
    EXPECT_EQ(g->isResultShown, 0);
    // Collecting swaps the result panel for the result menu in the same tick.
    EXPECT_EQ(g->isResultMenu, 1);
}

TEST_F(GuideSteps, AMissingFrameLeavesTheHotSpotWhereTheLastAnchorWasWritten) {
    disp->freeUI(disp->vecUI48, 0);  // no town menu: the menu button's anchor is missing
    p->isGuideEquip = 1;
    // The box reaches 50 pixels either side of its anchor, so with the anchor at (0, 0) a touch at
    // (45, 10) is inside it.
    touchTick(45, 10);
    EXPECT_EQ(p->nGuideStep, 1) << "with no anchor written this tick the box stands on the origin";

    // An anchor written earlier in the same tick (the move track's joystick) holds instead.
    p->isGuideMove = 1;
    // Step 1 serves both tracks: the move track writes the joystick's anchor, and the bag entry,
    // having no frame of its own, takes that one over. The touch at (45, 10) now misses, since the
    // box starts at x = 100 and, on a 640 high screen, y = 440.
    p->nGuideStep = 1;
    p->isGuideEquip = 1;
    touchTick(45, 10);
    EXPECT_EQ(p->isGuideMove, 1);
    EXPECT_EQ(p->nGuideStep, 1);
    EXPECT_EQ(pointerRect[0].x1, 150 - 50);
    EXPECT_EQ(pointerRect[0].y1, H - 150 - 50);
}

TEST_F(GuideSteps, ANewGameForgetsTheLessonsOfTheLastOne) {
    // Raised first, so that a flag newGame failed to clear would leave the sum above 0.
    disp->isMoveGuideSeen = disp->isAttackUnlocked = disp->isSkillUnlocked = 1;
    disp->isBurstUnlocked = disp->isStageGuideSeen = 1;
    g->newGame();
    EXPECT_EQ(disp->isMoveGuideSeen + disp->isAttackUnlocked + disp->isSkillUnlocked + disp->isBurstUnlocked +
                  disp->isStageGuideSeen,
              0);
}

// The kill counter of the tutorial map (map 3) starts the attack lesson only
// when it reaches exactly 0, and the skill-button lesson at 0 or below once
// the attack is learned.
TEST_F(GuideSteps, TheTutorialMapsKillCounterStartsTheButtonLessons) {
    struct Case {
        // The counter before one kill; the checks see it one lower.
        int before;
        uint8_t attackUnlocked;
        uint8_t attack, skill;
    };
    // From 1 to 0 starts the attack lesson, but from 0 to -1 does not, so that lesson has a single
    // moment to begin. With the attack unlocked both 0 and -1 start the skill lesson.
    const Case cases[] = {{1, 0, 1, 0}, {0, 0, 0, 0}, {1, 1, 0, 1}, {0, 1, 0, 1}};
    g->nCurMap = 3;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.before << " -> " << k.before - 1 << ", attack unlocked "
                                        << int(k.attackUnlocked));
        // Everything a lesson changes is put back for each row, because a flag or lock from the
        // row before would look like a lesson started by this one.
        p->isGuideAttack = p->isGuideSkill = 0;
        g->isGuideInputLock = 0;
        disp->isAttackUnlocked = k.attackUnlocked;
        disp->isSkillUnlocked = 0;
        disp->nScriptKillCount = k.before;
        // Stands for one kill: it takes one off the counter and then decides which lesson, if any,
        // begins.
        p->setTrigger0(true);
        EXPECT_EQ(p->isGuideAttack, k.attack);
        EXPECT_EQ(p->isGuideSkill, k.skill);
        // The lock goes with a started lesson; a kill that starts none must leave the input free.
        EXPECT_EQ(g->isGuideInputLock, (k.attack || k.skill) ? 1 : 0);
    }
}

}  // namespace
