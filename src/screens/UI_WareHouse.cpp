/*
 * Handles the choice after the hero's death. doKey registers the touch areas, turns the input into
 * a code and then charges for a revive, starts a reward video or gives up. A paid revive goes
 * through reviveHero, which resets input and closes the dialog; giving up ends in the tower's
 * result panel or in the way home with a penalty. drawUI and the touch areas both follow
 * isVideoOffered, so the buttons shown match those that react.
 */
#include "screens/UI_WareHouse.h"

#include <algorithm>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/StageExit.h"
#include "screens/UI_StageClearRandom.h"
#include "shell/BaseSence.h"
#include "world/Games.h"

namespace {

constexpr int kFrame = 50, kVideoFrame = 55;
constexpr int kReviveDiamonds = 20;
constexpr int kVideo = 121;
constexpr int kVideoDelay = 20;
constexpr int kVideoRevive = 2;
constexpr int kClickSound = 57;
constexpr int kTowerMode = 1;

}  // namespace

UI_WareHouse* UI_WareHouse::getInstance(Games* game) {
    static UI_WareHouse* instance = new UI_WareHouse(game);
    return instance;
}

// Takes no payment itself: doKey has charged the diamonds before the call. Without a hero the
// input is still cleared and the dialog still closes.
void UI_WareHouse::reviveHero(Games* game) {
    Catdisp* c = game ? game->catdisp : nullptr;
    if (!c) return;
    XPlayer* hero = game->player;
    c->isScriptOverlay = 0;
    if (hero && hero->state) hero->setAction(hero->state[9], hero->state[11], 0, false);
    game->isCameraFree = 0;
    if (hero) hero->nInvincible = 200;
    c->clearKey();
    Catdisp::ClearPointerRect();
    c->clearPointer();
    if (hero) hero->restartWithoutMoney();
    GameUI::ExitGameUI();
    game->isUIOpen = 0;
}

void UI_WareHouse::giveUp() {
    Catdisp* c = catdisp;
    if (c->nChallengeMode == kTowerMode) {
        games->setScaleScreen(static_cast<float>(c->nWindowWidth), static_cast<float>(c->nWindowHeight));
        UI_StageClearRandom* result = UI_StageClearRandom::getInstance(games);
        result->initStageClear();
        // These fields are set after initStageClear so that its own setup cannot replace them.
        result->isLoading = 0;
        result->nRollTicks = 0;
        result->isNewRecord = 1;
        games->isUIOpen = 1;
        games->getSetStatus(STATUS_GAME, GS_UI_STAGE_CLEAR_RANDOM, true);
        c->nGameReturnStatus = GS_PLAY;
        games->nResultFlash = 32;
        games->nResultFlashRepeats = 3;
        // The tower run ends here, without the loss of gold and experience below.
        return;
    }
    XPlayer* hero = games->player;
    if (hero) {
        // The loss is a tenth of nExp[1], not of what the hero holds: with 30 held and 500 in
        // nExp[1] it is 50, and the resulting -20 is raised to 0 below.
        hero->nExp[0] -= hero->nExp[1] / 10;
        hero->restartWithoutMoney();
        if (hero->nExp[0] < 0) hero->nExp[0] = 0;
    }
    // Whole-number division rounds the loss down: 1005 gold loses 100 and leaves 905, and fewer
    // than 10 gold loses nothing.
    c->nGold = std::max(0, c->nGold - c->nGold / 10);
    c->clearKey();
    stageExit::goHome(games);
}

void UI_WareHouse::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp || games->nTouchDelay > 0) return;
    Catdisp::ClearPointerRect();
    int code = key;
    if (packedTouch != 0) {
        catdisp->clearPointer();
        layout::rectAt(0, layout::anchor(kFrame, 1), 50, 50, KEY_BACK);
        // With the video on offer the confirm button sits at anchor 4 instead of 3, as drawUI
        // draws it, and the video button is added.
        if (isVideoOffered) {
            layout::rectAt(1, layout::anchor(kFrame, 4), 150, 50, KEY_CONFIRM);
            layout::rectAt(2, layout::anchor(kFrame, 5), 200, 80, kVideo);
        } else {
            layout::rectAt(1, layout::anchor(kFrame, 3), 150, 50, KEY_CONFIRM);
        }
        code = commandAt(packedTouch);
    }
    if (code != 0) catdisp->playSound(kClickSound);
    switch (code) {
    case KEY_CONFIRM:
        if (catdisp->nDiamond < kReviveDiamonds) {
            CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
            break;
        }
        catdisp->nDiamond -= kReviveDiamonds;
        reviveHero(games);
        break;
    case kVideo:
        isVideoOffered = 1;
        // While the delay from an earlier video runs, no new one is started or counted.
        if (catdisp->nRewardVideoDelay > 0) return;
        ++catdisp->nVideosToday;
        BaseSence::viewRewardVedio();
        catdisp->nRewardVideoDelay = kVideoDelay;
        // The hero is not revived here; the branch just records which kind of reward the video is
        // for.
        catdisp->nRewardVideoKind = kVideoRevive;
        break;
    case KEY_BACK:
        giveUp();
        if (catdisp->nChallengeMode == kTowerMode) return;   // the result panel takes over
        break;
    default: break;
    }
    catdisp->clearKey();
    Catdisp::ClearPointerRect();
}

void UI_WareHouse::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp) return;
    for (int p : {0, 1, 2}) layout::piece(g, kFrame, p);
    const ScreenPoint price = layout::anchor(kFrame, 2);
    if (price.ok) {
        // The price is written out as text, so a change to kReviveDiamonds must be made here too.
        drawAttribute(g, price.x + 10, price.y, "20", 14, 10);
        g->setGsize(18);
        catdisp->draw5DString("Death Punishment: －10%gold, if you not revive. ", catdisp->nScreenWidth / 2,
                              price.y - 40, g, 0x000000, 0, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
        g->resetGsize();
    }
    if (isTimeOver == 1) layout::piece(g, kFrame, 6);
    if (isVideoOffered) {
        layout::piece(g, kFrame, 4);
        const ScreenPoint v = layout::anchor(kFrame, 5);
        // A picture lasts two counts and the eight repeat after 16: count 15 gives 7, count 16
        // gives 0 again.
        if (v.ok) layout::pieceAt(g, nullptr, v.x, v.y, kVideoFrame, (layout::frameCounter() / 2) % 8);
    } else {
        layout::piece(g, kFrame, 3);
    }
}
