// The options screen, the pause menu and the death dialog.
#include "canvas/TouchInput.h"
#include "objects/XPet.h"
#include "screens/ItemFixture.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Pause.h"
#include "screens/UI_System.h"
#include "screens/UI_WareHouse.h"

namespace {

// Keys and packed touches go straight into doKey of the options screen, the pause menu and the
// death dialog, and the tests then check the game status, the canvas's load request and the hero's
// values. The death dialog is UI_WareHouse under the status GS_UI_WAREHOUSE. A way out of a stage
// shows as CANVAS_LOADING, while resuming goes back to nGameReturnStatus.
class StageDialogs : public ItemFixture {
protected:
    // Gives any of the screens this test's game and canvas, with loading and fade-in already over,
    // as no frames are run here to finish them.
    template <typename T>
    T* screen() {
        T* s = T::getInstance(game.get());
        s->games = game.get();
        s->catdisp = canvas.get();
        s->isLoading = 0;
        s->isFadeIn = 0;
        return s;
    }
};

TEST_F(StageDialogs, OptionsMusicButtonActsOnEveryTouch) {
    UI_System* options = screen<UI_System>();
    game->setStatus(GS_UI_SYSTEM);
    options->initSystem();
    const ScreenPoint music = layout::anchor(62, 11);
    ASSERT_TRUE(music.ok);
    canvas->isMusicOn = 1;
    options->doKey(0, GS_UI_SYSTEM, packTouch(music.x, music.y));
    EXPECT_EQ(canvas->isMusicOn, 0);
    EXPECT_EQ(game->nTouchDelay, 8);
    // The lock of 8 from the first touch is still set, yet this touch switches the music back on:
    // the options screen does not wait for it.
    options->doKey(0, GS_UI_SYSTEM, packTouch(music.x, music.y));   // the next tick
    EXPECT_EQ(canvas->isMusicOn, 1);
    const ScreenPoint sound = layout::anchor(62, 10);
    canvas->isSoundOn = 1;
    options->doKey(0, GS_UI_SYSTEM, packTouch(sound.x, sound.y));
    EXPECT_EQ(canvas->isSoundOn, 0);
    canvas->nGameReturnStatus = GS_PLAY;
    options->doKey(KEY_BACK, GS_UI_SYSTEM, 0);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

TEST_F(StageDialogs, PauseSwitchesMusicAndSoundTogether) {
    UI_Pause* pause = screen<UI_Pause>();
    struct Case {
        uint8_t music, sound, after;
    };
    // The music flag alone decides: both flags take its opposite. Music off with sound on turns
    // both on, and music on with sound off turns both off.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 0}, Case{1, 1, 0}}) {
        canvas->isMusicOn = c.music;
        canvas->isSoundOn = c.sound;
        pause->doKey(4, GS_UI_PAUSE, 0);
        EXPECT_EQ(canvas->isMusicOn, c.after);
        EXPECT_EQ(canvas->isSoundOn, c.after);
    }
}

TEST_F(StageDialogs, PauseResumesOnItsButtonAndTheBackKey) {
    UI_Pause* pause = screen<UI_Pause>();
    // Key 2 is the resume button; both keys must lead to the status stored before the pause.
    for (int key : {2, int(KEY_BACK)}) {
        game->setStatus(GS_UI_PAUSE);
        canvas->nGameReturnStatus = GS_PLAY;
        pause->doKey(key, GS_UI_PAUSE, 0);
        EXPECT_EQ(game->getStatus(), GS_PLAY) << key;
    }
}

TEST_F(StageDialogs, PauseGiveUpTakesThePetBonusOffAndGoesHome) {
    UI_Pause* pause = screen<UI_Pause>();
    game->setStatus(GS_UI_PAUSE);
    // The burst values start nonzero so that their clearing can be seen.
    hero->attrs[4] = 80;
    hero->isBurst = 1;
    // Read before the key, because giving up changes the maximum HP it is compared with. Without a
    // pet, or with a bonus of 0 or less, nothing is expected to come off.
    const int petHp = game->pet ? game->pet->addPlayerHP() : 0;
    const int maxHp = hero->stats[1];
    canvas->nChallengeChoice = 2;
    const int ended = canvas->nStageEndCount;
    pause->doKey(3, GS_UI_PAUSE, 0);
    EXPECT_EQ(canvas->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(canvas->nLoadType, 3);
    EXPECT_EQ(canvas->nEntryCol, 8);
    EXPECT_EQ(canvas->nEntryRow, 16);
    EXPECT_EQ(canvas->nEntryDir, 1);
    EXPECT_EQ(hero->stats[1], maxHp - (petHp > 0 ? petHp : 0));
    // The current HP is set to the lowered maximum, so it cannot stay above it.
    EXPECT_EQ(hero->stats[0], hero->stats[1]);
    EXPECT_EQ(hero->attrs[4], 0);
    EXPECT_EQ(hero->isBurst, 0);
    EXPECT_EQ(canvas->nStageEndCount, ended + 1);
    EXPECT_EQ(canvas->nChallengeChoice, 0);
}

TEST_F(StageDialogs, DeathGiveUpLosesATenth) {
    UI_WareHouse* death = screen<UI_WareHouse>();
    struct Case {
        int gold, exp, need, goldAfter, expAfter;
    };
    // Gold loses a tenth of itself, and experience a tenth of what the level needs. 1000 gold
    // becomes 900; with 300 needed, 35 becomes 5 and 20 stops at 0. For 9 gold the tenth rounds
    // down to 0, so nothing is lost.
    for (const Case& c : {Case{1000, 35, 300, 900, 5}, Case{1000, 20, 300, 900, 0}, Case{9, 0, 300, 9, 0}}) {
        game->setStatus(GS_UI_WAREHOUSE);
        canvas->nChallengeMode = 0;
        canvas->nGold = c.gold;
        hero->nExp[0] = c.exp;
        hero->nExp[1] = c.need;
        death->doKey(KEY_BACK, GS_UI_WAREHOUSE, 0);
        EXPECT_EQ(canvas->nGold, c.goldAfter);
        EXPECT_EQ(hero->nExp[0], c.expAfter);
        EXPECT_EQ(canvas->nCanvasStatus, CANVAS_LOADING);
        // Put back so that the next pass has to start its own loading.
        canvas->nCanvasStatus = CANVAS_GAME;
    }
}

TEST_F(StageDialogs, DeathGiveUpInTheTowerShowsItsResult) {
    UI_WareHouse* death = screen<UI_WareHouse>();
    game->setStatus(GS_UI_WAREHOUSE);
    // In challenge mode 1 giving up costs no gold or experience and leads to the result screen
    // instead of a load.
    canvas->nChallengeMode = 1;
    canvas->nGold = 1000;
    hero->nExp[0] = 35;
    death->doKey(KEY_BACK, GS_UI_WAREHOUSE, 0);
    EXPECT_EQ(game->getStatus(), GS_UI_STAGE_CLEAR_RANDOM);
    EXPECT_EQ(canvas->nGold, 1000);
    EXPECT_EQ(hero->nExp[0], 35);
}

TEST_F(StageDialogs, ReviveForDiamonds) {
    UI_WareHouse* death = screen<UI_WareHouse>();
    game->setStatus(GS_UI_WAREHOUSE);
    canvas->nGameReturnStatus = GS_PLAY;
    // One short of the price of 20: the dialog stays open with its message.
    canvas->nDiamond = 19;
    death->doKey(KEY_CONFIRM, GS_UI_WAREHOUSE, 0);
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Diamonds");
    EXPECT_EQ(game->getStatus(), GS_UI_WAREHOUSE);
    canvas->nDiamond = 20;
    death->doKey(KEY_CONFIRM, GS_UI_WAREHOUSE, 0);
    EXPECT_EQ(canvas->nDiamond, 0);
    EXPECT_EQ(hero->nInvincible, 200);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

TEST_F(StageDialogs, VideoReviveRequestsOneVideoWithinItsDelay) {
    UI_WareHouse* death = screen<UI_WareHouse>();
    death->isVideoOffered = 1;
    canvas->nRewardVideoDelay = 0;
    const int videos = canvas->nVideosToday;
    death->doKey(121, GS_UI_WAREHOUSE, 0);
    // The first request set the delay to 20, so this second one is dropped and the day's count
    // rises by one only.
    death->doKey(121, GS_UI_WAREHOUSE, 0);
    EXPECT_EQ(canvas->nVideosToday, videos + 1);
    EXPECT_EQ(canvas->nRewardVideoKind, 2);
    EXPECT_EQ(canvas->nRewardVideoDelay, 20);
}

}  // namespace
