/*
 * Runs a seven-day sign-in popup from a claimed-day count and a ready flag, both held in the
 * shared catdisp object. initHuodong has to store kind 8 first, because input and drawing return
 * early for other kinds. doKey turns a touch into a button code, claimDay checks it against the
 * count, payReward credits the reward, and the advanced count is then saved. drawUI reads the same
 * count and flag, so it needs no notice of a claim.
 */
#include "screens/UI_Huodong.h"

#include <climits>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "engine/Log.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

namespace {

constexpr int kSet = 27;
constexpr int kClickSound = 57;
constexpr int kFirstDay = 301, kClose = 308;
constexpr int kDays = 7;

// Gold, diamonds, and souls of one pet (-1 none) of each day.
struct Reward {
    int gold, diamonds, pet, souls;
};
constexpr Reward kRewards[kDays] = {{10000, 0, -1, 0},  {0, 60, -1, 0},     {0, 60, 21, 20},  {30000, 20, -1, 0},
                                    {60000, 30, -1, 0}, {120000, 40, -1, 0}, {0, 120, 27, 20}};

GTW::Vector* screenSet() { return disp ? disp->uiSetById(kSet) : nullptr; }

// Adds in long long so the sum cannot wrap: 2147483000 held plus 10000 gives INT_MAX.
int addUncapped(int held, int amount) {
    const long long sum = static_cast<long long>(held) + amount;
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

}  // namespace

UI_Huodong* UI_Huodong::getInstance(Games* game) {
    static UI_Huodong* instance = new UI_Huodong(game);
    return instance;
}

void UI_Huodong::initHuodong(int kind) {
    nPopupKind = kind;
    if (kind == kSignIn) signInDays();
}

// Repairs the count as well as reading it: a stored 9 is logged and overwritten with 0, so callers
// can use the result as a day index.
int UI_Huodong::signInDays() {
    if (!catdisp) return 0;
    if (catdisp->nSignInDay < 0 || catdisp->nSignInDay >= kDays) {
        eng::log("sign-in: stored day count %d is outside 0-6; read as 0", catdisp->nSignInDay);
        catdisp->nSignInDay = 0;
    }
    return catdisp->nSignInDay;
}

void UI_Huodong::payReward(int day) {
    if (!catdisp || day < 1 || day > kDays) return;
    const Reward& r = kRewards[day - 1];
    // The sign-in pays gold past the usual cap.
    catdisp->nGold = addUncapped(catdisp->nGold, r.gold);
    catdisp->nDiamond = addUncapped(catdisp->nDiamond, r.diamonds);
    // The -1 of a day without souls must not reach petRecords as an index.
    if (r.pet >= 0) catdisp->petRecords[r.pet].nSouls += r.souls;
}

bool UI_Huodong::claimDay(int code) {
    if (!catdisp) return false;
    const int today = catdisp->nCurrentDay;
    if (today == kNoDay || today == 0) {
        CommonAnimation::flashString(GameText::txtOpenNetwork, false);
        return false;
    }
    // Zero-based day, compared with the number already claimed. With 3 claimed, button 303 gives 2
    // and is already taken, 304 gives 3 and is paid if the ready flag is set, and 305 gives 4 and
    // has to wait.
    const int d = code - kFirstDay;
    const int claimed = signInDays();
    if (d < claimed) {
        CommonAnimation::flashString(GameText::txtRewardsAlreadyTaken, false);
        return false;
    }
    if (d != claimed || !catdisp->isSignInReady) {
        CommonAnimation::flashString(GameText::txtTryTomorrow, false);
        return false;
    }
    payReward(d + 1);
    // After the seventh day (6 + 1) % 7 gives 0, which starts the next cycle. Count and flag
    // change before AutoSave, so the day is already used up when the save is made.
    catdisp->nSignInDay = (claimed + 1) % kDays;
    catdisp->isSignInReady = 0;
    CommonAnimation::flashString(GameText::txtDailyRewardsOk, false);
    // Souls live in the game slot, gold and diamonds in the settings: both are written.
    catdisp->AutoSave();
    if (games) games->nTouchDelay = 8;
    return true;
}

void UI_Huodong::close() {
    ExitGameUI();
    games->isUIOpen = 0;
    games->judgeTaskComplete();
    if (games->player) games->player->judgeRedPoint(3);
}

void UI_Huodong::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp || nPopupKind != kSignIn) return;
    if (games->nTouchDelay > 0) return;
    int code = 0;
    if (packedTouch != 0) {
        catdisp->playSound(kClickSound);
        games->nTouchDelay = 8;
        Catdisp::ClearPointerRect();
        // The rectangles have to be in place before PointerArea is asked for a code. Day buttons
        // take anchors 4 to 10, the same ones drawUI uses, so touch areas follow the drawn days.
        layout::rectAt(0, layout::anchor(0, 2, screenSet()), 60, 60, kClose);
        for (int i = 0; i < kDays; ++i) layout::rectAt(1 + i, layout::anchor(0, 4 + i, screenSet()), 120, 150, kFirstDay + i);
        code = catdisp->PointerArea(touchX(packedTouch), touchY(packedTouch));
    } else if (key == KEY_BACK) {
        code = kClose;   // the back key closes the popup as its close button does
    }
    if (code >= kFirstDay && code < kFirstDay + kDays) {
        catdisp->playSound(kClickSound);
        if (claimDay(code)) return;
    } else if (code == kClose) {
        catdisp->playSound(kClickSound);
        close();
    }
    catdisp->clearKey();
    nDrawClass = 30;
}

void UI_Huodong::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || nPopupKind != kSignIn) return;
    GTW::Vector* s = screenSet();
    layout::piece(g, 0, -1, 255, s);
    const int claimed = signInDays();
    const int counter = layout::frameCounter();
    for (int i = 0; i < kDays; ++i) {
        const ScreenPoint p = layout::anchor(0, 4 + i, s);
        if (!p.ok) continue;
        // The one claimable day is animated through frames 0 to 10, each held for two counts.
        if (i == claimed && catdisp->isSignInReady) layout::pieceAt(g, s, p.x, p.y, 2, (counter / 2) % 11);
        else layout::pieceAt(g, s, p.x, p.y, 1, 0);
        if (i < claimed) layout::pieceAt(g, s, p.x, p.y, 1, 1);
    }
}
