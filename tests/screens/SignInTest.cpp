// The seven-day sign-in: the claim rules, the rewards and the popup's input.
#include <filesystem>

#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "shell/JavaBridge.h"
#include "screens/ItemFixture.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Huodong.h"

namespace {

// Each test puts the canvas in a known state, sends a claim code through claimDay or a packed
// touch through doKey, and reads back the counter, the ready flag and the balances. nSignInDay
// says which day is next, isSignInReady whether a claim is due, and nCurrentDay whether a day is
// known at all; a claim needs all three to agree. Codes run from 301 for day one to 307 for day
// seven.
class SignIn : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // The popup is pointed by hand at this test's game and canvas, whichever ones it held
        // before.
        popup = UI_Huodong::getInstance(game.get());
        popup->games = game.get();
        popup->catdisp = canvas.get();
        popup->initHuodong(UI_Huodong::kSignIn);
        // No day signed, the flag raised and a usable day number: code 301 can be claimed at once.
        // 500 is neither of the values, 0 and 11111, that a claim refuses.
        canvas->nSignInDay = 0;
        canvas->isSignInReady = 1;
        canvas->nCurrentDay = 500;
        canvas->nGold = canvas->nDiamond = 0;
        for (PetRecord& p : canvas->petRecords) p = PetRecord();
        // A running touch lock would make doKey drop the first tap.
        game->nTouchDelay = 0;
    }
    void TearDown() override {
        // The host method is registered outside the fixture, so without this a day set by newDay
        // would still answer in the next test.
        JavaBridge::registerIntMethod("getGameTime", nullptr);
        ItemFixture::TearDown();
    }
    // A day number from the host, as a finished load sees it.
    void newDay(int day) {
        // The day is captured by value because the callback is called after this parameter may be
        // gone.
        JavaBridge::registerIntMethod("getGameTime", [day] { return day; });
        canvas->isMeetDailyRewards();
    }
    UI_Huodong* popup = nullptr;
};

TEST_F(SignIn, SevenDaysPayTheirRewardsAndTheCycleStartsAgain) {
    struct Reward {
        int gold, diamonds, souls21, souls27;
    };
    // Running totals after each claim, not daily amounts: day 4 adds 30000 gold and 20 diamonds to
    // day 3, and day 7 adds 120 diamonds and the souls of record 27 but no gold.
    const Reward rewards[7] = {{10000, 0, 0, 0},     {10000, 60, 0, 0},     {10000, 120, 20, 0},
                               {40000, 140, 20, 0},  {100000, 170, 20, 0},  {220000, 210, 20, 0},
                               {220000, 330, 20, 20}};
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d + 1);
        // Every claim lowers the flag, so it is raised by hand in place of a new day.
        canvas->isSignInReady = 1;
        ASSERT_TRUE(popup->claimDay(301 + d));
        EXPECT_EQ(CommonAnimation::lastString, "Get daily rewards ok");
        EXPECT_EQ(canvas->nGold, rewards[d].gold);
        EXPECT_EQ(canvas->nDiamond, rewards[d].diamonds);
        EXPECT_EQ(canvas->petRecords[21].nSouls, rewards[d].souls21);
        EXPECT_EQ(canvas->petRecords[27].nSouls, rewards[d].souls27);
        // Six signed days plus one is 7, and 7 % 7 is 0, which makes day one the next claim.
        EXPECT_EQ(canvas->nSignInDay, (d + 1) % 7);
        EXPECT_EQ(canvas->isSignInReady, 0);
    }
    canvas->isSignInReady = 1;
    EXPECT_TRUE(popup->claimDay(301));   // day 1 again
}

TEST_F(SignIn, GoldIsPaidPastTheUsualCap) {
    canvas->nGold = 99999999;
    ASSERT_TRUE(popup->claimDay(301));
    EXPECT_EQ(canvas->nGold, 100009999);
}

TEST_F(SignIn, RefusalsChangeNothing) {
    struct Case {
        int signedDays, ready, day, code;
        const std::string& toast;
    };
    const Case cases[] = {
        {0, 1, 500, 303, GameText::txtTryTomorrow},          // a later day
        {1, 0, 500, 301, GameText::txtRewardsAlreadyTaken},  // claimed already
        {1, 0, 500, 302, GameText::txtTryTomorrow},          // today's claimed, the next waits
        {0, 1, 11111, 301, GameText::txtOpenNetwork},        // the host has no day
        {0, 1, 0, 301, GameText::txtOpenNetwork},            // no day known at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        canvas->nSignInDay = c.signedDays;
        canvas->isSignInReady = static_cast<uint8_t>(c.ready);
        canvas->nCurrentDay = c.day;
        // Emptied for each case, so that the sum below shows a payment by this claim alone.
        canvas->nGold = canvas->nDiamond = 0;
        EXPECT_FALSE(popup->claimDay(c.code));
        EXPECT_EQ(CommonAnimation::lastString, c.toast);
        EXPECT_EQ(canvas->nSignInDay, c.signedDays);
        EXPECT_EQ(canvas->isSignInReady, c.ready);
        EXPECT_EQ(canvas->nGold + canvas->nDiamond, 0);
    }
}

TEST_F(SignIn, SkippedDaysDoNotSkipTheCycleAndOneClaimComesPerNewDay) {
    canvas->nLastRewardDay = 100;
    canvas->isSignInReady = 0;
    newDay(100);                       // the same day: nothing new
    EXPECT_EQ(canvas->isSignInReady, 0);
    newDay(105);                       // five days later
    ASSERT_EQ(canvas->isSignInReady, 1);
    // Five days have passed, but no day was signed, so the next claim is still day one and 305 is
    // refused.
    EXPECT_FALSE(popup->claimDay(305));
    EXPECT_TRUE(popup->claimDay(301));
    EXPECT_FALSE(popup->claimDay(302));
    newDay(106);
    EXPECT_TRUE(popup->claimDay(302));
    newDay(0);                          // no day: the flag stays as the last claim left it
    EXPECT_EQ(canvas->isSignInReady, 0);
}

TEST_F(SignIn, AStoredCountOutsideTheCycleReadsAsDayOne) {
    // Valid counts are 0 to 6. Each of these is taken as 0, so the claim leaves 1 behind and not
    // 8, 13 or -2.
    for (int stored : {7, 12, -3}) {
        canvas->nSignInDay = stored;
        canvas->isSignInReady = 1;
        EXPECT_TRUE(popup->claimDay(301)) << stored;
        EXPECT_EQ(canvas->nSignInDay, 1);
    }
}

TEST_F(SignIn, AClaimWritesTheGameSlotAsWellAsTheSettings) {
    canvas->isNoSave = 0;
    game->nSaveSlot = 0;
    namespace fs = std::filesystem;
    // Counts the regular files directly in saveDir; folders are neither counted nor entered.
    auto files = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(saveDir)) n += e.is_regular_file() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(files(), 0);
    ASSERT_TRUE(popup->claimDay(301));
    EXPECT_GE(files(), 2);
}

TEST_F(SignIn, TappingADayClaimsAndTheCloseButtonReturns) {
    // The set is loaded before its anchors are read, since the tap positions come from it.
    canvas->resLoadUI(27, canvas->uiSetById(27), false);
    GTW::Vector* set = canvas->uiSetById(27);
    const ScreenPoint day1 = layout::anchor(0, 4, set), close = layout::anchor(0, 2, set);
    ASSERT_TRUE(day1.ok && close.ok);
    canvas->nGameReturnStatus = GS_ENTER_MAP_FIRST;
    game->setStatus(GS_UI_HUODONG);
    popup->doKey(0, GS_UI_HUODONG, packTouch(day1.x, day1.y));
    EXPECT_EQ(canvas->nGold, 10000);
    EXPECT_EQ(game->nTouchDelay, 8);
    popup->doKey(0, GS_UI_HUODONG, packTouch(close.x, close.y));   // the touch lock holds
    EXPECT_EQ(game->getStatus(), GS_UI_HUODONG);
    // No tick runs here to count the lock down, so it is cleared by hand and the same tap is then
    // taken.
    game->nTouchDelay = 0;
    popup->doKey(0, GS_UI_HUODONG, packTouch(close.x, close.y));
    EXPECT_EQ(game->getStatus(), GS_ENTER_MAP_FIRST);
    EXPECT_EQ(game->isUIOpen, 0);
}

}  // namespace
