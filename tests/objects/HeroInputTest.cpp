// The hero's touch input: joystick sectors, the HUD's touch rectangles in
// each layout, held battle commands and purchases.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "canvas/TouchInput.h"
#include "objects/HudNumbers.h"
#include "objects/XPlayer.h"
#include "screens/UI_StageClear.h"
#include "world/Games.h"

namespace {

// Starts every test on the first map with the input locks cleared, then reaches the hero's input
// in two ways. Geometry tests ask move() and isInUI() for the code of a screen point; behaviour
// tests put a code in nTouchCmd through hold(), or call doKey() themselves, and read the hero's
// state afterwards. Tests set the flags they depend on just before the query, since a layout is
// chosen by such flags.
class HeroInput : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        hero = g->player;
        ASSERT_NE(hero, nullptr);
        g->isSkipMapStart = 0;
        g->isGuideInputLock = 0;
        // A running touch delay makes isInUI() answer 0 at any button, so it has to be zero before
        // a position is tested.
        g->nTouchDelay = 0;
        g->setStatus(GS_PLAY);
    }
    // The centre of anchor k of a frame placed at (px, py).
    bool anchorOf(GTW::Vector* set, int frame, int px, int py, int k, int& x, int& y) {
        // Fin_getFrame() writes the anchor's screen position into p. When it fails, x and y keep
        // their old values, so callers assert the result before using the point.
        short p[2] = {0, 0};
        if (!disp->Fin_getFrame(nullptr, set, px, py, frame, k, p)) return false;
        x = p[0];
        y = p[1];
        return true;
    }
    // Holds a command the way a finger on the button does and runs one tick of input.
    void hold(int cmd) {
        // The key passed to doKey() is 0, so the command can come only from nTouchCmd, with one
        // finger counted as down. Nothing is released here: the command stays set for a later
        // doKey() unless the test overwrites it.
        hero->nTouchCmd = cmd;
        disp->nTouchCount = 1;
        hero->doKey(0, false, 0);
    }
    Games* g = nullptr;
    XPlayer* hero = nullptr;
};

TEST_F(HeroInput, JoystickSectorsAndDeadZone) {
    const float cx = disp->ptJoyCentre.x, cy = disp->ptJoyCentre.y;
    // Gives the code for a point r pixels from the stick's centre. Screen y grows downwards, so a
    // positive angle points down; left mirrors x alone, which lets one angle test both sides. For
    // example, angle 0.41 at 150 pixels is about 138 across and 60 down.
    auto at = [&](double angle, double r, bool left) {
        const double s = left ? -1.0 : 1.0;
        return hero->move(static_cast<int>(std::lround(cx + s * r * std::cos(angle))),
                          static_cast<int>(std::lround(cy + r * std::sin(angle))), true);
    };
    // The angles sit in pairs just either side of the sector borders, near pi/8 (0.393) and 3pi/8
    // (1.178). From 0.38 to 0.41 the right side changes from 106 to the diagonal 243; from 1.16 to
    // 1.19 both sides meet in the same vertical code, 108 below or 102 above.
    struct Case {
        double angle;
        int right, left;
    } cases[] = {{0.0, 106, 104},   {0.38, 106, 104},  {0.41, 243, 244},  {1.16, 243, 244},
                 {1.19, 108, 108},  {-0.38, 106, 104}, {-0.41, 246, 245}, {-1.16, 246, 245},
                 {-1.19, 102, 102}};
    for (const Case& k : cases) {
        EXPECT_EQ(at(k.angle, 150, false), k.right) << k.angle;
        EXPECT_EQ(at(k.angle, 150, true), k.left) << k.angle;
    }
    EXPECT_EQ(at(0.0, 401, false), 0) << "400 pixels or more";
    // The cast drops the fraction of the centre, so the point lies at most a little over 3 pixels
    // away, well within 5.
    const int px = static_cast<int>(cx) + 3, py = static_cast<int>(cy);
    EXPECT_EQ(hero->move(px, py, false), 0) << "inside the dead zone of 5";
    EXPECT_EQ(hero->move(px, py, true), 106) << "no dead zone from the HUD";
    // A sideways push asks for the facing at the next turn.
    hero->nFacingNext = 1;
    // Both fields start at the opposite of the expected values, so the push itself has to write
    // them.
    hero->isFacingChanged = 0;
    at(0.0, 150, true);
    EXPECT_EQ(hero->nFacingNext, 0);
    EXPECT_EQ(hero->isFacingChanged, 1);
}

TEST_F(HeroInput, BattleButtonsAppearWithTheirShownFlags) {
    // Each row places frame 0 at a screen corner and names the anchor, the expected code and the
    // flag that shows the button. A null flag marks a button tested without one.
    const int W = disp->nScreenWidth, H = disp->nScreenHeight;
    struct Case {
        int frameX, frameY, anchor, code;
        uint8_t Catdisp::*flag;
    } cases[] = {{W, H, 3, 101, &Catdisp::isSkillUnlocked}, {W, H, 4, 103, &Catdisp::isSkillUnlocked},
                 {W, H, 5, 107, &Catdisp::isSkillUnlocked}, {W, H, 6, 109, &Catdisp::isBurstUnlocked},
                 {W, H, 7, 105, &Catdisp::isAttackUnlocked}, {W, H, 31, 211, &Catdisp::isBurstUnlocked},
                 {W, H, 46, 15, nullptr},                   {0, H, 55, 17, nullptr}};
    for (const Case& k : cases) {
        int x = 0, y = 0;
        ASSERT_TRUE(anchorOf(disp->vecUI2, 0, k.frameX, k.frameY, k.anchor, x, y)) << k.code;
        if (k.flag) {
            disp->*k.flag = 0;
            // Only the button's own code is ruled out, because another touch area may still answer
            // at that point.
            EXPECT_NE(hero->isInUI(x, y), k.code) << "hidden " << k.code;
            disp->*k.flag = 1;
        }
        EXPECT_EQ(hero->isInUI(x, y), k.code) << k.code;
    }
    // The pause button only once saving is on; the bag purchase always.
    int x = 0, y = 0;
    ASSERT_TRUE(anchorOf(disp->vecUI2, 0, W, 0, 42, x, y));
    disp->isNoSave = 1;
    EXPECT_NE(hero->isInUI(x, y), 520);
    disp->isNoSave = 0;
    EXPECT_EQ(hero->isInUI(x, y), 520);
    EXPECT_EQ(hero->isInUI(x, y + 200), 521);
    // While the touch lock runs the HUD answers nothing.
    g->nTouchDelay = 3;
    EXPECT_EQ(hero->isInUI(x, y), 0);
}

TEST_F(HeroInput, TownAndResultLayouts) {
    const int W = disp->nScreenWidth, H = disp->nScreenHeight;
    int x = 0, y = 0;
    disp->isInTown = 1;
    // The town's frames must be loaded before anchorOf() can read their anchors.
    disp->resLoadUI(48, disp->vecUI48, true);
    ASSERT_TRUE(anchorOf(disp->vecUI48, 0, W, H / 2 - 80, 0, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 507);
    ASSERT_TRUE(anchorOf(disp->vecUI48, 6, W, H, 3, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 511);
    ASSERT_TRUE(anchorOf(disp->vecUI48, 10, W / 2 - 30, 0, 4, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 205);
    hero->isMenuOpen = 1;
    ASSERT_TRUE(anchorOf(disp->vecUI48, 3, W, H / 2 - 80, 5, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 501);
    hero->isMenuAnimating = 1;
    EXPECT_NE(hero->isInUI(x, y), 501) << "no buttons while the bar moves";
    disp->isInTown = 0;

    // A story result: nothing until the reveal ends, then collect (52/53 with a video).
    g->isResultShown = 1;
    g->nResultFlash = 5;
    g->nResultFlashRepeats = 1;
    ASSERT_TRUE(anchorOf(disp->vecUI2, 42, W, H / 2, 8, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 0);
    // The point is unchanged from the check above; only the two reveal counters differ, so they
    // alone turn 0 into 53.
    g->nResultFlash = g->nResultFlashRepeats = 0;
    UI_StageClear* clear = UI_StageClear::getInstance(g);
    clear->isVideoOffered = 0;
    EXPECT_EQ(hero->isInUI(x, y), 53);
    clear->isVideoOffered = 1;
    clear->isVideoGranted = 0;
    ASSERT_TRUE(anchorOf(disp->vecUI2, 42, W, H / 2, 4, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 52);
    // The after-collect page: back to town alone, or with retry and next.
    g->isResultShown = 0;
    g->isResultMenu = 1;
    g->isResultExtra = 0;
    ASSERT_TRUE(anchorOf(disp->vecUI2, 48, W, H / 2, 1, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 20);
    g->isResultExtra = 1;
    ASSERT_TRUE(anchorOf(disp->vecUI2, 43, W, H / 2, 3, x, y));
    EXPECT_EQ(hero->isInUI(x, y), 51);
}

TEST_F(HeroInput, CooldownsAndSweepsAndClocks) {
    // Columns are base seconds, seconds taken off, and ticks at 25 a second, with a floor of 3
    // seconds. 30 less 5 gives 25 x 25 = 625; 4 less 3 would be 1 second, so it becomes 3 x 25 =
    // 75.
    const int cooldowns[][3] = {{4, 3, 75}, {4, 0, 100}, {2, 0, 75}, {30, 5, 625}, {5, 10, 75}};
    for (const auto& k : cooldowns) EXPECT_EQ(skillCooldownTicks(k[0], k[1]), k[2]) << k[0] << " less " << k[1];
    EXPECT_FLOAT_EQ(sweepDegrees(50, 2000), 360.0f) << "the potion's sweep is full at 50 ticks";
    // A tick is 40 ms here: 49 x 40 = 1960 of 2000 ms, and 0.98 x 360 = 352.8.
    EXPECT_FLOAT_EQ(sweepDegrees(49, 2000), 352.8f);
    EXPECT_FLOAT_EQ(sweepDegrees(75, 3 * 1000), 360.0f);
    // 1625 ticks at 25 a second are 65 seconds, shown as 01:05.
    EXPECT_EQ(clockMinutes(1625), "01:");
    EXPECT_EQ(clockSeconds(1625), "05");
    EXPECT_EQ(clockMinutes(16 * 1500), "16:");
    // The online clock runs at 30 ticks a second, unlike the one above: 18000 / 30 = 600 seconds,
    // and 17999 gives 9:59.
    EXPECT_EQ(onlineMinuteDigit(18000), 0) << "ten minutes show their last digit";
    EXPECT_EQ(onlineMinuteDigit(17999), 9);
    EXPECT_EQ(onlineSecondTens(17999), 5);
    EXPECT_EQ(onlineSecondUnits(17999), 9);
}

TEST_F(HeroInput, SkillBAloneCastsWhileTimeStands) {
    for (int s = 0; s < 3; ++s) {
        hero->quickSlots[s][0] = static_cast<int16_t>(s * 3);
        hero->quickSlots[s][2] = hero->quickSlots[s][4] = 4;   // ready
        hero->nSkillCd[s] = 0;
    }
    hero->attrs[4] = 100;
    g->isTimeStop = 1;
    hero->isGuideSkill = 1;
    struct Case {
        int cmd, lastSlot;
    } cases[] = {{101, -1}, {107, -1}, {103, 1}};
    for (const Case& k : cases) {
        // Reset before each press, so -1 afterwards means that no slot was cast.
        hero->nLastSkillSlot = -1;
        hold(k.cmd);
        EXPECT_EQ(hero->nLastSkillSlot, k.lastSlot) << k.cmd;
    }
    EXPECT_EQ(hero->isGuideSkill, 1) << "skill A did not run";
    // The same press of 101 now casts slot 0, which shows that the stopped time held it back and
    // not an unready slot.
    g->isTimeStop = 0;
    hold(101);
    EXPECT_EQ(hero->nLastSkillSlot, 0);
    EXPECT_EQ(hero->isGuideSkill, 0);
}

TEST_F(HeroInput, ComboStepsWrapByHero) {
    for (int heroIndex : {0, 1}) {
        g->nHeroIndex = heroIndex;
        const int last = heroIndex == 0 ? 4 : 5;
        int frames = 0;
        hero->frameRow(static_cast<uint8_t>(hero->state[7]), &frames);
        // With a single frame, the last frame and frame 0 would be the same, and the two halves of
        // the test would contradict each other.
        ASSERT_GE(frames, 2);
        for (int step = 0; step <= last; ++step) {
            hero->state[10] = 3;
            // On the last frame of the attack a press moves to the next step and clears the lock.
            // Step 4 wraps to 0 for hero 0 but goes on to 5 for hero 1.
            hero->state[6] = static_cast<int8_t>(frames - 1);
            hero->state[12] = static_cast<int8_t>(step);
            hero->isComboLock = 1;
            hold(105);
            EXPECT_EQ(hero->state[12], step == last ? 0 : step + 1) << "hero " << heroIndex << " step " << step;
            EXPECT_EQ(hero->isComboLock, 0);
        }
        // Earlier in the attack a press does not chain.
        hero->state[10] = 3;
        hero->state[6] = 0;
        hero->state[12] = 2;
        hero->isComboLock = 1;
        hold(105);
        EXPECT_EQ(hero->state[12], 2);
    }
}

TEST_F(HeroInput, BagPurchaseAndPotion) {
    disp->isNoSave = 0;
    disp->nDiamond = 100;
    hero->nBagCapacity = 48;
    hero->doKey(521, false, 0);
    EXPECT_EQ(hero->nBagCapacity, 64);
    EXPECT_EQ(disp->nDiamond, 80);
    // The second purchase is refused at the limit, and the 20 diamonds are not taken.
    hero->doKey(521, false, 0);
    EXPECT_EQ(hero->nBagCapacity, 64) << "no more than 64 slots";
    EXPECT_EQ(disp->nDiamond, 80);

    // A potion at full health does nothing and costs nothing.
    hero->stats[1] = 1000;
    hero->stats[0] = 1000;
    disp->nPotionsLeft = 1;
    disp->nGold = 5000;
    hero->itemTimers[4] = 0;
    g->nPotionDelay = 0;
    hold(15);
    EXPECT_EQ(disp->nPotionsLeft, 1);
    EXPECT_EQ(disp->nGold, 5000);
    EXPECT_EQ(hero->itemTimers[4], 0);
    // Hurt: the free heal first, then 1000 gold; HP + 60 % capped.
    hero->stats[0] = 300;
    hold(15);
    // 60 % of the maximum of 1000 is 600, so 300 becomes 900; the second potion would reach 1500
    // and stops at 1000.
    EXPECT_EQ(hero->stats[0], 900);
    EXPECT_EQ(disp->nPotionsLeft, 0);
    EXPECT_EQ(hero->itemTimers[4], 50);
    EXPECT_EQ(g->nPotionDelay, 10);
    // The first potion started both timers; they are cleared so that the second press begins from
    // the same conditions.
    hero->itemTimers[4] = 0;
    g->nPotionDelay = 0;
    hold(15);
    EXPECT_EQ(hero->stats[0], 1000);
    EXPECT_EQ(disp->nGold, 4000);
}

TEST_F(HeroInput, DiagonalsStopTheWalkAndAReleasedStickTurnsUp) {
    hero->setAction(1, 1, 1, false);   // walking right
    hero->nJoyDirKey = 243;
    hero->nJoyState = 1;
    disp->nTouchCount = 1;
    // No button command is held, so the stick's direction is what acts on the walk.
    hero->nTouchCmd = 0;
    hero->doKey(0, false, 0);
    EXPECT_EQ(hero->state[10], 0) << "a diagonal code stops the walk";

    hero->setAction(1, 1, 0, false);
    hero->nJoyDirKey = -1;
    hero->nJoyState = 255;
    hero->doKey(-6, false, 0);   // a key with the stick released
    EXPECT_EQ(hero->state[9], 2);
    EXPECT_EQ(hero->state[10], 0) << "turned up, not walking";
}

TEST_F(HeroInput, TheHarbourTownIsOpenWhereAResultSendsTheHero) {
    newGameOnFirstMap();
    disp->nEntryMap = 2;
    disp->nEntryCol = 8;
    disp->nEntryRow = 16;
    disp->nEntryDir = 1;
    startLoad(3);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
    // The game is read again from disp, because g still holds the one stored by SetUp().
    Games* town = disp->games;
    ASSERT_EQ(town->nCurMap, 2);
    EXPECT_EQ(town->player->state[0], 8);
    EXPECT_EQ(town->player->state[1], 16);
    // The mask compares only the low byte of the cell's collision value.
    EXPECT_EQ(town->getLayerData(8, 16, CELL_COLLISION) & 0xFF, 1) << "open ground";
}

}  // namespace
